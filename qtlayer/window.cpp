/*
 * Implements AppWindow, a fixed-size top-level widget made of an optional menu bar above a Surface
 * that paints the background and backdrop under the controls. Two registries share window state.
 * liveWindows() lists every constructed window in creation order, for existingWindow() and
 * quitApplication(). instances() maps names to windows, for namedInstance() and
 * existingInstance(). A window is registered, given a forget_ callback, then set up; closeEvent()
 * runs forget_ and asks for deferred deletion, so a name is free at close time, and the destructor
 * frees it for windows deleted without closing.
 */
#include "window.h"
#include "sprite_surface.h"
#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <stdexcept>

namespace tav {

// Left empty, Document windows get no menu bar.
std::function<QMenuBar*(QWidget*)> AppWindow::menuBarFactory;

namespace {
// Function-local statics, so each registry is built on first use; QPointer entries read null once
// their window is deleted.
QList<QPointer<AppWindow>>& liveWindows()
{
    static QList<QPointer<AppWindow>> list;
    return list;
}

QHash<QString, QPointer<AppWindow>>& instances()
{
    static QHash<QString, QPointer<AppWindow>> open;
    return open;
}
} // namespace

AppWindow* namedInstance(const QString& name, const std::function<AppWindow*()>& make)
{
    if (AppWindow* open = instances().value(name))
        return open;
    AppWindow* window = make();
    // Registered before setUp(), so code run while the window builds that asks for the same name
    // gets this window instead of building another.
    instances().insert(name, window);
    // Removes the entry only if it still points to this window, so a newer window under the same
    // name is not dropped.
    window->forget_ = [name, window] {
        if (instances().value(name) == window)
            instances().remove(name);
    };
    window->setUp();
    // The registry is read again rather than returning window: if the window closed during
    // setUp(), forget_ has removed it and nullptr results.
    return instances().value(name);
}

AppWindow* existingInstance(const QString& name) { return instances().value(name); }

// Paints the window's colour and backdrop under the controls.
class Surface : public QWidget {
public:
    Surface(AppWindow* owner, const QColor& background) : QWidget(owner), owner_(owner), background_(background) {}
protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        // The default QColor is invalid, so such windows get no fill.
        if (background_.isValid())
            p.fillRect(rect(), background_);
        if (owner_->backdrop_)
            owner_->backdrop_->draw(p, e->rect());
    }
private:
    AppWindow* owner_;
    QColor background_;
};

AppWindow::AppWindow(Kind kind, const QString& title, int width, int height, const QColor& background)
    : QWidget(nullptr), kind_(kind)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (kind != MovableModal)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    if (kind == MovableModal)
        setWindowModality(Qt::ApplicationModal);
    setWindowTitle(title);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (kind == Document && menuBarFactory) {
        menuBar_ = menuBarFactory(this);
        layout->setMenuBar(menuBar_);
    }
    surface_ = new Surface(this, background);
    surface_->setObjectName("surface");
    surface_->setFixedSize(width, height);
    layout->addWidget(surface_);
    // Makes the window take exactly the layout's size: the surface plus any menu bar.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    liveWindows().append(this);
}

AppWindow::~AppWindow()
{
    liveWindows().removeAll(QPointer<AppWindow>(this));
    // A window already closed freed its name in closeEvent; only an unclosed one needs it here.
    if (!closed_ && forget_)
        forget_();
}

void AppWindow::missingControl(const QString& name, int index) const
{
    // A negative index means a plain name; otherwise the message reads, for example, Well(3).
    const QString control = index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
    throw std::logic_error(QStringLiteral("Window \"%1\" (%2) has no control %3 of the kind asked for")
                               .arg(windowTitle(), QString::fromLatin1(typeid(*this).name()), control)
                               .toStdString());
}

void AppWindow::setBackdrop(const RunPicture* picture)
{
    backdrop_ = picture;
    surface_->update();
}

void AppWindow::addDefaultButton(QAbstractButton* b)
{
    if (b && !isDefaultButton(b))
        defaultButtons_.append(b);
}

void AppWindow::removeDefaultButton(QAbstractButton* b)
{
    defaultButtons_.removeAll(QPointer<QAbstractButton>(b));
}

bool AppWindow::isDefaultButton(const QAbstractButton* b) const
{
    for (const QPointer<QAbstractButton>& d : defaultButtons_)
        if (d.data() == b && b)
            return true;
    return false;
}

void AppWindow::setUp()
{
    buildControls();
    for (SpriteSurface* s : surface_->findChildren<SpriteSurface*>())
        s->raiseOpen();
    openEvent();
    if (declaredVisible_)
        show();
}

void AppWindow::closeEvent(QCloseEvent* e)
{
    // A spontaneous event comes from the window system; a MovableModal window refuses those but
    // still closes when code calls close().
    const bool fromUser = e->spontaneous();
    if ((fromUser && kind_ == MovableModal) || cancelClose()) {
        e->ignore();
        return;
    }
    closeEvent_();
    // Set before forget_ so that existingWindow() skips this window while it waits for deletion.
    closed_ = true;
    if (forget_)
        forget_();
    setAttribute(Qt::WA_DeleteOnClose);
    e->accept();
}

void AppWindow::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Keypad Enter counts. Return with any other modifier falls through to QWidget, while a bare
    // Return is consumed even when no button qualifies.
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        for (const QPointer<QAbstractButton>& b : defaultButtons_) {
            if (b && isVisibleFlag(b) && b->isEnabled()) {
                push(b);
                break;
            }
        }
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        if (cancelButton_)
            push(cancelButton_);
        return;
    }
    QWidget::keyPressEvent(e);
}

AppWindow* existingWindow(const QString& className)
{
    const QString qualified = "tav::" + className;
    for (const QPointer<AppWindow>& w : liveWindows())
        if (w && !w->closed_ && QLatin1String(w->metaObject()->className()) == qualified)
            return w;
    return nullptr;
}

bool quitApplication(int code)
{
    // A copy is taken, so windows made or deleted by close handlers do not disturb the loop.
    const auto windows = liveWindows();
    for (const QPointer<AppWindow>& w : windows) {
        if (w && !w->close())
            return false;
    }
    QCoreApplication::exit(code);
    return true;
}

} // namespace tav
