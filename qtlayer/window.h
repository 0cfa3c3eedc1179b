#pragma once
#include "controls.h"
#include <QPointer>
#include <QWidget>
#include <functional>
#include <typeinfo>

class QMenuBar;

namespace tav {

// A window of the program. Subclasses build their controls in buildControls(),
// react in openEvent(), and may refuse to close in cancelClose().
//
// Kinds:
//  Document      - close box, fixed size, carries the program's menu bar.
//  MovableModal  - application-modal, no close box; shown without blocking the caller.
//  ProgramHelp   - close box, fixed size, not modal.
class AppWindow : public QWidget {
    Q_OBJECT
public:
    enum Kind { Document, MovableModal, ProgramHelp };

    AppWindow(Kind kind, const QString& title, int width, int height, const QColor& background = QColor());
    ~AppWindow() override;

    Kind kind() const { return kind_; }
    // The area the controls sit on; their coordinates are window coordinates below the menu bar.
    QWidget* surface() const { return surface_; }

    void setBackdrop(const QPixmap* picture);

    // Controls by name (and by name and index for control arrays), within this window only.
    template <class T = QWidget>
    T* control(const QString& name) const { return surface_->findChild<T*>(name); }
    template <class T = QWidget>
    T* control(const QString& name, int index) const
    {
        for (T* c : surface_->findChildren<T*>(name))
            if (c->property("controlIndex").toInt() == index)
                return c;
        return nullptr;
    }

    // Return presses the first default button that is visible and enabled (a window may
    // have several, standing in turn); Escape presses the cancel button, if any.
    // Adding a button that is already a default button changes nothing; removing one that
    // is not changes nothing either.
    void addDefaultButton(QAbstractButton* b);
    void removeDefaultButton(QAbstractButton* b);
    bool isDefaultButton(const QAbstractButton* b) const;
    void setCancelButton(QAbstractButton* b) { cancelButton_ = b; }
    QAbstractButton* cancelButton() const { return cancelButton_; }

    // Builds the controls, runs the controls' Open events (sprite surfaces), then the
    // window's own, and shows the window when declared visible.
    // Called once by the accessor right after construction.
    void setUp();

    // Gives every Document window the program's menu bar.
    static std::function<QMenuBar*(QWidget*)> menuBarFactory;

    // Called at close time (not at deferred deletion) so the accessor forgets the window.
    std::function<void()> forget;

protected:
    virtual void buildControls() {}
    virtual void openEvent() {}
    // Return true to refuse the close.
    virtual bool cancelClose() { return false; }
    virtual void closeEvent_() {}
    bool declaredVisible_ = true;

    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    Kind kind_;
    QWidget* surface_;
    QMenuBar* menuBar_ = nullptr;
    const QPixmap* backdrop_ = nullptr;
    QList<QPointer<QAbstractButton>> defaultButtons_;
    QPointer<QAbstractButton> cancelButton_;
    bool closed_ = false;
    friend class Surface;
    friend AppWindow* existingWindow(const QString& className);
};

// One instance per window class: built on first reference, forgotten when closed.
template <class W>
QPointer<W>& windowSlot()
{
    static QPointer<W> slot;
    return slot;
}

template <class W>
W* instance()
{
    QPointer<W>& slot = windowSlot<W>();
    if (!slot) {
        W* w = new W;
        slot = w;
        w->forget = [] { windowSlot<W>() = nullptr; };
        w->setUp();
    }
    return slot;
}

// The live instance without building one (for code that runs during shutdown).
template <class W>
W* existing()
{
    return windowSlot<W>();
}

// The live window of the class with that name (without "tav::"), or nullptr; never builds
// one. For a window that reads a neighbour's controls without including its header.
AppWindow* existingWindow(const QString& className);

// Asks every window to close, in the order they were made; the first that refuses
// cancels the quit. Otherwise ends the event loop with the given code. Returns
// whether the quit went ahead.
bool quitApplication(int code);

} // namespace tav
