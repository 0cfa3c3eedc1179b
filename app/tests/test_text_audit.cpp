// Every window, drawn element by element: a text's ink may not cross a line, rule,
// rectangle border, sprite surface, picture or another text's ink, and every line of a
// text must be drawn (the layer hides a line whose baseline falls below its box). What
// the control tables themselves cause stands on the allow-list below, with the cause.
#include "app/application.h"
#include "app/window_links.h"
#include "qtlayer/window_registry.h"
#include "qtlayer/controls.h"
#include "qtlayer/seams.h"
#include "qtlayer/sprite_surface.h"
#include "qtlayer/tab_panel.h"
#include "qtlayer/window.h"
#include "sums/module1.h"
#include "sums/random.h"
#include "testing/test_main.h"
#include <QApplication>
#include <algorithm>
#include <optional>
#include <vector>

using namespace tav;

namespace {

// A finding the tables' own geometry causes. Each field is a pattern that must match
// whole: the window; the text, by name or by what it says; what it crosses, by name (empty
// for lines the text's box cannot hold).
struct Allowed {
    // Matched as a whole-string regular expression against the finding's window name.
    const char* window;
    // Matches if either the text's object name or its content matches, e.g. "\\^" matches a text
    // that says "^".
    const char* text;
    // An empty pattern covers only hidden-line findings; a non-empty one covers only crossings,
    // against the crossed element's name.
    const char* other;
    const char* cause;
};

// Each entry must cover at least one finding, because everyTextStandsClear reports any entry that
// matches none.
const Allowed AllowList[] = {
    {"HelpWindow1", "StaticText(5|20|22)", "StaticText(18|23|24)",
     "each pair of notes stands 10-11 px apart, less than one line of their 12-px font"},
    {"HelpWindow6", "StaticText(19|23)", "StaticText(15|24)",
     "each pair of notes stands 9-11 px apart, less than one line of their 12-px font"},
    {"HelpWindow7", "StaticText14", "StaticText15", "the two notes stand 11 px apart, less than one line of their 12-px font"},
    {"HelpWindow4d", "StaticText7", "StaticText13", "Example 24v's two notes: the boxes stand 7 px apart"},
    {"HelpWindow20[123]", "\\^", "Line\\d+", "each column pointer ends on its caret's tip: the two make one arrow"},
    {"HelpWindow204", "\\)", "Line\\d+", "the division bar starts at its bracket's top: the two make one sign"},
    {"HelpWindow202", "StaticText20", "Line1[47]", "the red strike-throughs cross out the digits 9 and 2"},
    {"Revision2", "StaticText43", "StaticText44",
     "\"Loss of 3.\" starts at x 440, inside the 116-px box of \"Think of -3 as a\" (333 to 449), which its text fills"},
    {"Revision2", "StaticText(41|51)", "",
     "\"will result in a total\" is 144 px in a 137 x 21 box of one 16-px line: \"total\" is hidden, and "
     "\"will result in a\" reads on into \"Gain of 6\" / \"Loss of 5\", which start 110 px in"},
    {"Revision3", "StaticText17", "Rectangle1", "the heading's box starts on the band's top border (both at y 25)"},
};

// One element's ink in surface coordinates.
struct Ink {
    QString name;
    QRect rect;
    // Index is (y - top) * width + (x - left), over rect.
    std::vector<bool> mask;  // row by row over rect
    bool at(QPoint p) const
    {
        // A point outside rect is never ink. That lets crossing() walk the intersection of two
        // rects without bounds checks. For example, rect at (10, 20) with width 5 and point (12,
        // 21) gives index 1 * 5 + 2 = 7.
        return rect.contains(p) && mask[size_t((p.y() - rect.y()) * rect.width() + p.x() - rect.x())];
    }
};

QImage drawnAlone(QWidget* w)
{
    // The image starts fully transparent, so pixels the widget leaves untouched have alpha 0 and
    // the ink tests can tell them from drawing. Without the background flag, the parent's
    // background is not drawn in.
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// Marks the pixels of the widget's own drawing that the test says are ink.
template <class Test>
Ink inkOf(QWidget* w, QWidget* surface, Test isInk)
{
    const QImage img = drawnAlone(w);
    // The widget's origin is mapped into surface coordinates, so the inks of widgets under
    // different parents compare in one space.
    Ink ink{w->objectName(), QRect(w->mapTo(surface, QPoint()), w->size()), {}};
    ink.mask.resize(size_t(img.width()) * size_t(img.height()));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ink.mask[size_t(y * img.width() + x)] = isInk(img.pixelColor(x, y), QPoint(x, y));
    return ink;
}

// Anti-aliased edge pixels under half coverage do not count as ink.
bool opaque(const QColor& c) { return c.alpha() >= 128; }

// A text's ink: what it draws apart from its own background.
Ink textInk(StaticText* t, QWidget* surface)
{
    const QColor fill = t->fill();
    return inkOf(t, surface, [&](const QColor& c, QPoint) {
        if (!opaque(c))
            return false;
        // A text with no fill colour: every opaque pixel is ink.
        if (!fill.isValid())
            return true;
        // With a fill, a pixel is ink only if some channel differs from the fill by more than 96.
        // The painted background and light edge blending are skipped, while black on white (a
        // difference of 255) counts.
        return std::max({qAbs(c.red() - fill.red()), qAbs(c.green() - fill.green()), qAbs(c.blue() - fill.blue())}) > 96;
    });
}

// What a text may not cross: lines, rules, rectangle borders (not their fill), sprite
// surfaces whole, and the pictures of image wells and canvases.
std::optional<Ink> obstacleInk(QWidget* w, QWidget* surface)
{
    if (auto* shape = qobject_cast<Shape*>(w)) {
        if (shape->form() == Shape::Line)
            return inkOf(w, surface, [](const QColor& c, QPoint) { return opaque(c); });
        // Other shapes count only their border band of penWidth pixels, whatever its colour, so a
        // text inside a filled box does not cross it. For example, penWidth 2 on a 50 x 20 shape
        // leaves x 2..47 and y 2..17 as the inside.
        const QRect inner = w->rect().adjusted(shape->penWidth(), shape->penWidth(), -shape->penWidth(),
                                               -shape->penWidth());
        return inkOf(w, surface, [&](const QColor&, QPoint p) { return !inner.contains(p); });
    }
    if (qobject_cast<Separator*>(w) || qobject_cast<ImageWell*>(w) || qobject_cast<Canvas*>(w))
        return inkOf(w, surface, [](const QColor& c, QPoint) { return opaque(c); });
    // A sprite surface counts as ink over its whole area, whatever it shows.
    if (qobject_cast<SpriteSurface*>(w))
        return Ink{w->objectName(), QRect(w->mapTo(surface, QPoint()), w->size()),
                   std::vector<bool>(size_t(w->width() * w->height()), true)};
    return std::nullopt;
}

// The first shared pixel and how many there are.
std::pair<QPoint, int> crossing(const Ink& a, const Ink& b)
{
    // Only the intersection can hold shared ink; when it is empty, top exceeds bottom and both
    // loops are skipped.
    const QRect both = a.rect & b.rect;
    QPoint first;
    int count = 0;
    for (int y = both.top(); y <= both.bottom(); ++y)
        for (int x = both.left(); x <= both.right(); ++x)
            if (a.at({x, y}) && b.at({x, y}) && count++ == 0)
                first = {x, y};
    // count++ == 0 is true only for the first shared pixel, so first is the topmost, then leftmost
    // one, scanning row by row.
    return {first, count};
}

struct Finding {
    QString window, text, content, other, what;
};

class Audit {
public:
    std::vector<Finding> findings;
    int states = 0;

    // Looks at every text the window shows now.
    void look(AppWindow* window, const QString& name, const QString& state)
    {
        // Every call counts as a state, even one with no findings; the final check needs more than
        // 60.
        ++states;
        QWidget* surface = window->surface();
        std::vector<std::pair<StaticText*, Ink>> texts;
        std::vector<Ink> obstacles;
        for (QWidget* w : surface->findChildren<QWidget*>()) {
            // isVisibleTo judges visibility up to the surface, so a hidden window does not hide
            // its texts from the audit.
            if (!w->isVisibleTo(surface) || w->size().isEmpty())
                continue;
            // A StaticText is only ever checked as a text, never as an obstacle. Widgets that
            // obstacleInk does not recognise are ignored.
            if (auto* t = qobject_cast<StaticText*>(w))
                texts.emplace_back(t, textInk(t, surface));
            else if (auto ink = obstacleInk(w, surface))
                obstacles.push_back(std::move(*ink));
        }
        const QString where = name + " (" + state + ")";
        for (size_t i = 0; i < texts.size(); ++i) {
            const auto& [t, ink] = texts[i];
            // When fewer lines are shown than wrapped, the report quotes the first hidden one,
            // all[shown.size()].
            const QStringList all = t->wrappedLines(), shown = t->shownLines();
            if (shown.size() < all.size())
                note(name, ink.name, t->text(), {}, QString("%1: %2 hides %3 line(s), from \"%4\"")
                                             .arg(where, ink.name).arg(all.size() - shown.size()).arg(all[shown.size()]));
            const auto check = [&](const Ink& other) {
                const auto [at, count] = crossing(ink, other);
                if (count > 0)
                    note(name, ink.name, t->text(), other.name, QString("%1: %2 \"%3\" crosses %4, %5 px from (%6, %7)")
                                                         .arg(where, ink.name, t->text().left(30), other.name)
                                                         .arg(count).arg(at.x()).arg(at.y()));
            };
            for (const Ink& o : obstacles)
                check(o);
            // Each pair of texts is checked once, with j after i, so a crossing between two texts
            // is reported under the earlier one only.
            for (size_t j = i + 1; j < texts.size(); ++j)
                check(texts[j].second);
        }
    }

private:
    void note(const QString& window, const QString& text, const QString& content, const QString& other,
              const QString& what)
    {
        // Findings are deduplicated by window, text and other, ignoring the state, so the first
        // state's message is the one kept.
        for (const Finding& f : findings)
            if (f.window == window && f.text == text && f.other == other)
                return;  // reported once, at the first state that shows it
        findings.push_back({window, text, content, other, what});
    }
};

bool whole(const char* pattern, const QString& s)
{
    // anchoredPattern makes the whole string match, so the pattern "StaticText1" does not match
    // "StaticText14".
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern))).match(s).hasMatch();
}

bool covers(const Allowed& a, const Finding& f)
{
    const auto isText = [&](const char* p, const QString& name, const QString& content) {
        return whole(p, name) || whole(p, content);
    };
    if (!whole(a.window, f.window))
        return false;
    // A hidden-line finding has an empty other.
    if (f.other.isEmpty())
        return QByteArray(a.other).isEmpty() && isText(a.text, f.text, f.content);
    return !QByteArray(a.other).isEmpty() && isText(a.text, f.text, f.content) && whole(a.other, f.other);
}

bool allowed(const Finding& f)
{
    return std::any_of(std::begin(AllowList), std::end(AllowList), [&](const Allowed& a) { return covers(a, f); });
}

AppWindow* topWindow(const QString& className)
{
    // Compares the full meta-object class name, namespace included (e.g. "tav::AboutBox"); the
    // first visible match is returned.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<AppWindow*>(w); a && a->isVisible() && className == a->metaObject()->className())
            return a;
    return nullptr;
}

// The page open now: the only visible window that is neither the practice window nor a lesson.
AppWindow* openPage()
{
    // The first visible window whose class is tav::ExamplePage.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<AppWindow*>(w); a && a->isVisible() && QByteArray(a->metaObject()->className()) == "tav::ExamplePage")
            return a;
    return nullptr;
}

QStringList pageNames()
{
    QStringList names;
    // Twenty-six names: 1 to 12, five lettered pages, then 201 to 209.
    for (int k = 1; k <= 12; ++k)
        names << QString("HelpWindow%1").arg(k);
    names << "HelpWindow4a" << "HelpWindow4b" << "HelpWindow4c" << "HelpWindow4d" << "HelpWindow5a";
    for (int k = 201; k <= 209; ++k)
        names << QString("HelpWindow%1").arg(k);
    return names;
}

// Runs every running sprite surface of the window to its stop.
void runSurfaces(AppWindow* w)
{
    // With the timer off, each surface is advanced by hand until it stops, or for at most 3000
    // frames, so one that keeps running cannot hang the case.
    for (SpriteSurface* s : w->surface()->findChildren<SpriteSurface*>())
        for (int frames = 0; s->isRunning() && frames < 3000; ++frames)
            s->advanceFrame();
}

QAbstractButton* visibleContinue(AppWindow* w)
{
    // Only direct children of the surface are searched, and only a shown, enabled button titled
    // Continue qualifies.
    for (auto* b : w->surface()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (b->text() == "Continue" && isVisibleFlag(b) && b->isEnabled())
            return b;
    return nullptr;
}

} // namespace

class TestTextAudit : public QObject {
    Q_OBJECT
    std::unique_ptr<Application> app;
    Audit audit;

private slots:
    void initTestCase()
    {
        // Sprites then move only through runSurfaces, and the fixed seed gives the same sums, and
        // so the same texts, on every run.
        SpriteSurface::setTimerEnabled(false);
        seams().beep = [] {};
        app = startUp();
        seedRandom(24);
    }
    void cleanupTestCase()
    {
        // Same close switch as in the shell tests, so the quit can close the windows.
        Module1.switch_ = 1;
        quitApplication(0);
        app.reset();
        QTest::qWait(0);
    }

    void practiceWindow()
    {
        AppWindow* w = tav::practiceWindow();
        audit.look(w, "Window1", "set up");
        // Picks the first list entry, a radio button and a name, then presses Start so that a sum
        // is on screen for the second look.
        w->control<PopupMenu>("PopupMenu2")->setListIndex(0);
        w->control<QAbstractButton>("RadioButton1")->click();
        QTest::keyClicks(w->control<QLineEdit>("NameField"), "Ann");
        push(w->control<QAbstractButton>("StartButton"));
        audit.look(w, "Window1", "with a sum");
    }

    void dialogs()
    {
        showAboutBox();
        AppWindow* about = topWindow("tav::AboutBox");
        QVERIFY(about);
        audit.look(about, "AboutBox", "open");
        about->close();
        showProgramHelp();
        AppWindow* help = topWindow("tav::MainHelp");
        QVERIFY(help);
        auto* tabs = help->surface()->findChild<TabPanel*>();
        // Pages run from 1 to count(), each audited as its own state; with no tab panel, none are
        // looked at.
        for (int page = 1; tabs && page <= tabs->count(); ++page) {
            tabs->setPage(page);
            audit.look(help, "MainHelp", QString("tab %1").arg(page));
        }
        help->close();
        ShowHelpWindow("InfoBox");
        AppWindow* info = topWindow("tav::InfoBox");
        QVERIFY(info);
        audit.look(info, "InfoBox", "open");
        info->close();
    }

    void matchWindow()
    {
        AppWindow* w = tav::matchWindow();
        w->show();
        audit.look(w, "Window2", "set up");
        Module1.switch_ = 1;
        w->close();
    }

    void lessons()
    {
        for (const QString name : {"Revision", "Revision2", "Revision3", "Revision4"}) {
            QVERIFY(ShowHelpWindow(name));
            AppWindow* w = topWindow("tav::" + name);
            QVERIFY2(w, qPrintable(name));
            runSurfaces(w);
            audit.look(w, name, "opened");
            int presses = 0;
            // Keeps pressing the visible Continue until none is left, running the sprites after
            // each press. The check below fails if no press was made or the cap of 40 was reached.
            for (QAbstractButton* b = visibleContinue(w); b && presses < 40; b = visibleContinue(w)) {
                push(b);
                runSurfaces(w);
                audit.look(w, name, QString("press %1").arg(++presses));
            }
            QVERIFY2(presses > 0 && presses < 40, qPrintable(name));
            w->close();
            // Lets the closed lesson go before the next one opens.
            QTest::qWait(0);
        }
    }

    void pages()
    {
        for (const QString& name : pageNames()) {
            // Each page opens twice, with Module1.N 0 and then 1, audited under the labels
            // "browsing" and "as help".
            for (const int n : {0, 1}) {
                Module1.N = n;
                QVERIFY(ShowHelpWindow(name));
                AppWindow* page = openPage();
                QVERIFY2(page, qPrintable(name));
                audit.look(page, name, n == 0 ? "browsing" : "as help");
                page->close();
                QTest::qWait(0);
            }
        }
        // N goes back to 0 so the later case and teardown see no sum.
        Module1.N = 0;
    }

    // Last: every finding of the cases above, with the allow-list applied.
    void everyTextStandsClear()
    {
        QStringList left;
        int crossings = 0, hidden = 0, allowedCount = 0;
        // A finding with an empty other is a hidden-line one; the rest are crossings.
        for (const Finding& f : audit.findings) {
            (f.other.isEmpty() ? hidden : crossings) += 1;
            if (allowed(f))
                ++allowedCount;
            else
                left << f.what;
        }
        // An entry that covers no finding is reported as well, so the allow-list cannot hold
        // entries that are no longer needed.
        for (const Allowed& a : AllowList)
            if (std::none_of(audit.findings.begin(), audit.findings.end(), [&](const Finding& f) { return covers(a, f); }))
                left << QString("allow-list entry not needed: %1 %2 / %3").arg(a.window, a.text, a.other);
        qInfo("%d window states; %d crossings, %d texts with hidden lines; %d allowed", audit.states, crossings,
              hidden, allowedCount);
        // Fails an audit that opened too few windows or states to mean anything.
        QVERIFY2(audit.states > 60, "the audit saw too few window states");
        for (const QString& line : left)
            qWarning("%s", qPrintable(line));
        QVERIFY2(left.isEmpty(), "text findings left outside the allow-list (listed above)");
    }
};

TAVRENIX_TEST_MAIN(TestTextAudit)
#include "test_text_audit.moc"
