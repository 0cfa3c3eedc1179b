/*
 * Builds the About window: a movable modal holding static texts, a Close button and an icon
 * canvas, centred on the screen. Two of the texts act as links: hovering turns them from blue to
 * red and back, and a release on either one opens one of two URLs, chosen by which text it was. An
 * event filter on those texts swallows the mouse press and turns the release into the open call.
 */
#include "about_box.h"
#include "maker.h"
#include "qtlayer/screen_centre.h"
#include "common/pictures.h"
#include "common/house_style.h"
#include "qtlayer/control_table.h"
#include "qtlayer/hover.h"
#include "qtlayer/seams.h"
#include <QEvent>

namespace tav {

namespace {

using K = ControlKind;
const QColor LinkBlue(0, 0, 255);
const QColor LinkRed(255, 0, 0);

// The credits text ends with the site appended to it.
const QString Credits = QStringLiteral(
    "Our thanks go to the students and teachers who tried Tavrenix out while it was being developed.\n\n"
    "Some graphics are used with permission, a few of them changed. Graphics by the Tavrenix artists, ")
    + maker::site;

} // namespace

AboutBox::AboutBox() : AppWindow(MovableModal, QString(), 388, 328, QColor(217, 251, 255)) {}

void AboutBox::buildControls()
{
    // Controls are placed at absolute positions, and the calls below look them up by these names,
    // so a renamed row breaks those lookups.
    addControls(this, {
        {.kind = K::StaticText, .name = "StaticText1", .x = 93, .y = 72, .w = 201, .h = 30, .text = "Tavrenix",
         .font = {"Helvetica", 16, true}, .color = HouseBlue, .align = Qt::AlignHCenter},
        {.kind = K::StaticText, .name = "StaticText3", .x = 92, .y = 151, .w = 209, .h = 23,
         .text = "Written by the " + maker::name + " team", .font = {"Helvetica", 12}, .align = Qt::AlignHCenter},
        {.kind = K::StaticText, .name = "StaticText5", .x = 32, .y = 186, .w = 324, .h = 63, .text = Credits,
         .font = {"Helvetica", 10}, .align = Qt::AlignHCenter},
        {.kind = K::StaticText, .name = "StaticText6", .x = 12, .y = 275, .w = 364, .h = 19,
         .text = maker::rightsNotice, .font = {"Charcoal", 10}, .color = HouseBlue, .align = Qt::AlignHCenter},
        {.kind = K::Button, .name = "PushButton1", .x = 299, .y = 298, .w = 69, .h = 20, .text = "Close",
         .font = ButtonFont},
        {.kind = K::Canvas, .name = "Canvas1", .x = 167, .y = 21, .w = 48, .h = 48},
        {.kind = K::StaticText, .name = "StaticText2", .x = 125, .y = 246, .w = 143, .h = 17, .text = maker::site,
         .font = {"System", 10}, .color = LinkBlue, .align = Qt::AlignHCenter},
        {.kind = K::StaticText, .name = "StaticText4", .x = 121, .y = 103, .w = 143, .h = 17,
         .text = "Version 2.6.1", .font = {"System", 10}, .color = LinkBlue, .align = Qt::AlignHCenter},
    });
    // Without the icon's picture the canvas stays an empty square.
    if (const QPixmap* icon = TVXIcon())
        control<Canvas>("Canvas1")->setBackdrop(*icon);
    // Only the address link gets an underline; the other link keeps its plain font.
    auto* address = control<StaticText>("StaticText2");
    QFont underlined = address->font();
    underlined.setUnderline(true);
    address->setFont(underlined);

    connect(control<QAbstractButton>("PushButton1"), &QAbstractButton::clicked, this, &AboutBox::PushButton1_Action);
    for (StaticText* link : {address, control<StaticText>("StaticText4")}) {
        // Each hover callback captures its own link pointer, and the filter is installed on both
        // links so press and release reach this window first.
        onMouseEnterExit(link, [this, link] { Link_MouseEnter(link); }, [this, link] { Link_MouseExit(link); });
        link->installEventFilter(this);
    }
    centreOnScreen(this);
}

void AboutBox::PushButton1_Action() { close(); }

void AboutBox::Link_MouseEnter(StaticText* link) { link->setTextColor(LinkRed); }

void AboutBox::Link_MouseExit(StaticText* link) { link->setTextColor(LinkBlue); }

void AboutBox::Link_MouseUp(StaticText* link)
{
    // The address text opens the site; the other link opens the second address.
    openUrl(QUrl(link->objectName() == "StaticText2" ? maker::site : maker::webServerSite));
}

// A link takes the press, so the release that follows comes back to it wherever it happens.
bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    // qobject_cast gives null for anything that is not a StaticText, and those events go to the
    // base filter.
    auto* link = qobject_cast<StaticText*>(watched);
    if (link && event->type() == QEvent::MouseButtonPress)
        return true;
    if (link && event->type() == QEvent::MouseButtonRelease) {
        Link_MouseUp(link);
        return true;
    }
    // Every other event is left to AppWindow's own filter.
    return AppWindow::eventFilter(watched, event);
}

} // namespace tav
