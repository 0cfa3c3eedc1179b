#pragma once
#include "controls.h"
#include "run_picture.h"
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

    void setBackdrop(const RunPicture* picture);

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

    // A control the window's code cannot do without, for named pointers filled once after
    // the table: a name the table lacks (or a control of another kind) throws
    // std::logic_error naming both, so a misspelt name fails when the window is built.
    template <class T = QWidget>
    T* requiredControl(const QString& name, int index = -1) const
    {
        T* c = index < 0 ? control<T>(name) : control<T>(name, index);
        if (!c)
            missingControl(name, index);
        return c;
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
    [[noreturn]] void missingControl(const QString& name, int index) const;
    Kind kind_;
    QWidget* surface_;
    QMenuBar* menuBar_ = nullptr;
    const RunPicture* backdrop_ = nullptr;
    QList<QPointer<QAbstractButton>> defaultButtons_;
    QPointer<QAbstractButton> cancelButton_;
    bool closed_ = false;
    // Run at close time (not at deferred deletion), so the window's name is free again.
    std::function<void()> forget_;
    friend class Surface;
    friend AppWindow* existingWindow(const QString& className);
    friend AppWindow* namedInstance(const QString& name, const std::function<AppWindow*()>& make);
};

// One instance per name: the open window of that name, or else the window make() builds,
// set up. A window is forgotten when it closes, and the next reference builds a new one.
// Window classes go by their type (instance<W>()), the worked-example pages by their
// class name. Returns nullptr only if the new window closed while it was set up.
AppWindow* namedInstance(const QString& name, const std::function<AppWindow*()>& make);
// The open window of that name, or nullptr; never builds one.
AppWindow* existingInstance(const QString& name);

template <class W>
const QString& instanceName()
{
    static const QString name = QString::fromLatin1(typeid(W).name());
    return name;
}

// One instance per window class: built on first reference, forgotten when closed.
template <class W>
W* instance()
{
    return static_cast<W*>(namedInstance(instanceName<W>(), [] { return new W; }));
}

// The live instance without building one (for code that runs during shutdown).
template <class W>
W* existing()
{
    return static_cast<W*>(existingInstance(instanceName<W>()));
}

// The live window of the class with that name (without "tav::"), or nullptr; never builds
// one. For a window that reads a neighbour's controls without including its header.
AppWindow* existingWindow(const QString& className);

// Asks every window to close, in the order they were made; the first that refuses
// cancels the quit. Otherwise ends the event loop with the given code. Returns
// whether the quit went ahead.
bool quitApplication(int code);

} // namespace tav
