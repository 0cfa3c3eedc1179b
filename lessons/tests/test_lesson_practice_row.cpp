// The lesson practice row, hosted in a bare window that has just the controls each
// setting names: posing, marking with three tries, the count and its colour, the band
// a pupil's record earns, the end after 50 sums, keys and the default button, and the
// hand-over between two columns.
#include "common/house_style.h"
#include "lessons/lesson_row_settings.h"
#include "lessons/tests/lesson_test_support.h"
#include "qtlayer/control_table.h"
#include "qtlayer/window.h"
#include "sums/random.h"
#include "testing/test_main.h"
#include <memory>

using namespace tav;
using namespace tav::lessons;

namespace {

// Red is the count colour for a rate below one half and for the second wrong try's feedback.
// RateBlue is the count colour for a rate of at least one half. HouseBlue, from the house style,
// is the usual feedback colour.
const QColor Red(255, 0, 0);
const QColor RateBlue(0, 0, 255);

// A window with the controls of the given rows, as a lesson shows them once its practice
// is open: the hidden-poser row's field visible, a column's poser visible.
class RowHost : public AppWindow {
public:
    // The constructor only keeps the settings pointers. The controls and rows come later, in
    // buildControls, which Host triggers through setUp.
    explicit RowHost(QList<const LessonRowSettings*> rows)
        : AppWindow(MovableModal, "Tavrenix", 680, 510, QColor("#DBFFFE")), settings_(rows)
    {
    }
    // Valid only after buildControls has filled rows_. The index i follows the order of the
    // settings given to the constructor.
    LessonPracticeRow& row(int i = 0) { return *rows_[i]; }
    // Every accessor below finds its control by the name the settings give, so a test reaches a
    // row's controls only through its settings.
    const RowControls& names(int i = 0) const { return settings_[i]->controls; }
    TextField* field(int i = 0) { return control<TextField>(names(i).answer); }
    Button* checkButton(int i = 0) { return control<Button>(names(i).check); }
    Button* poser(int i = 0) { return control<Button>(names(i).poser); }
    StaticText* text(const QString& name) { return control<StaticText>(name); }
    StaticText* feedback(int i = 0) { return text(names(i).feedback); }
    StaticText* count(int i = 0) { return text(names(i).count); }

protected:
    // Adds every named control of every row, then builds the rows over them and pairs them when
    // there are exactly two.
    void buildControls() override
    {
        int y = 0;
        // y is captured by reference and bumped before each use, so the first control sits at 22,
        // the next at 44, and so on.
        auto add = [&](ControlKind kind, const QString& name, bool visible) {
            // A name already added is skipped, so a name shared by two settings, or listed twice
            // in one, gets a single control and does not move y.
            if (control(name))
                return;
            // Buttons start as "OK", text fields accept at most 8 characters, and static texts
            // start empty.
            addControl(this, {.kind = kind, .name = name, .y = y += 22, .w = 200, .h = 20,
                              .text = kind == ControlKind::Button ? "OK" : "", .visible = visible,
                              .maxLength = kind == ControlKind::TextField ? 8 : 0});
        };
        for (const LessonRowSettings* s : settings_) {
            const bool column = s->kind == RowKind::Column;
            const RowControls& c = s->controls;
            // A row's answer field is visible from the start, while a column's stays hidden. The
            // check button starts hidden for both, and only a column's poser starts visible.
            add(ControlKind::TextField, c.answer, !column);
            add(ControlKind::Button, c.check, false);
            add(ControlKind::Button, c.poser, column);
            add(ControlKind::StaticText, c.countWord, false);
            // The number, sum, feedback and count texts are always visible. The names listed to
            // show on posing or hide at the end start hidden.
            for (const QString& name : {c.number, c.sum, c.feedback, c.count})
                add(ControlKind::StaticText, name, true);
            for (const QString& name : s->shownOnPosing + s->hiddenAtEnd)
                add(ControlKind::StaticText, name, false);
        }
        // The rows are created only once every control of every setting has been added.
        for (const LessonRowSettings* s : settings_)
            rows_.push_back(std::make_unique<LessonPracticeRow>(this, *s));
        // Only a pair is linked, each row to the other. One row, or three, get no partner.
        if (rows_.size() == 2) {
            rows_[0]->setPartner(rows_[1].get());
            rows_[1]->setPartner(rows_[0].get());
        }
    }

private:
    // These pointers are not owned: they point at the settings objects the tests pass in.
    QList<const LessonRowSettings*> settings_;
    // The rows are owned here and go away with the host window.
    std::vector<std::unique_ptr<LessonPracticeRow>> rows_;
};

// Owns a RowHost and runs setUp at construction, so every test starts with the controls and rows
// in place. The arrow operator reaches the window itself.
struct Host {
    std::unique_ptr<RowHost> w;
    explicit Host(QList<const LessonRowSettings*> rows) : w(new RowHost(rows)) { w->setUp(); }
    RowHost* operator->() { return w.get(); }
};

// Marks one typed answer through the check button.
void Answer(RowHost* w, const QString& typed, int i = 0)
{
    // The text is set directly, so the key filter that typing goes through is bypassed.
    w->field(i)->setText(typed);
    push(w->checkButton(i));
}

// Poses the next sum as the pupil or the lesson does.
void Pose(RowHost* w, int i = 0)
{
    // Once a row's sum is over, its check button reads "Next Sum" and posing goes through it.
    // Before the first sum, and for any column, the poser button poses instead.
    if (isVisibleFlag(w->checkButton(i)) && w->checkButton(i)->text() == "Next Sum")
        push(w->checkButton(i));
    else
        push(w->poser(i));
}

// Plays `sums` sums with the default random numbers, the first `right` of them right and
// the rest wrong three times.
void Play(RowHost* w, int sums, int right, int i = 0)
{
    // Sums are numbered from 1. For example, Play(w, 3, 1) answers sum 1 right at once and gets
    // sums 2 and 3 wrong three times each.
    for (int n = 1; n <= sums; ++n) {
        Pose(w, i);
        // The expected answer is read after posing, because each pose draws a new sum.
        const QString expected = QString::number(w->row(i).expected());
        if (n <= right)
            Answer(w, expected, i);
        else
            for (int t = 0; t < 3; ++t)
                Answer(w, expected + "1", i);
    }
}

// Installs scripted draws for the duration of a scope.
struct Script {
    // The queued draws are consumed in order by whatever random draws happen while the Script
    // lives. The destructor removes the source again, so later draws fall back to the seeded
    // random.
    ScriptedRandom s;
    Script(std::initializer_list<double> draws)
    {
        for (double d : draws)
            s.rnd(d);
        setRandomSource(&s);
    }
    ~Script() { setRandomSource(nullptr); }
};

// AllSettings and AllNames run in parallel: entry i of AllNames names entry i of AllSettings, and
// the data functions rely on both holding five entries.
const QList<const LessonRowSettings*> AllSettings{&Revision2Row(), &Revision3Row(), &Revision4Row(),
                                                  &RevisionProductColumn(), &RevisionQuotientColumn()};
const char* const AllNames[] = {"Revision2", "Revision3", "Revision4", "products", "quotients"};

// Draws that make "12 + 7" (or "-12 - 7") in Revision2, and "7 x 3" (or "-7 x 3") as a product.
const std::initializer_list<double> Row19{0.55, 0.08, 0.9, 0.9};
// Differs from Row19 only in the third draw.
const std::initializer_list<double> RowMinus19{0.55, 0.08, 0.1, 0.9};
// Gives a product answer of 21. ProductMinus21 differs from it only in the second draw.
const std::initializer_list<double> Product21{6.0 / 9, 0.9, 2.0 / 9, 0.9, 0.9};
const std::initializer_list<double> ProductMinus21{6.0 / 9, 0.4, 2.0 / 9, 0.9, 0.9};

} // namespace

class LessonPracticeRowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so Play and any unscripted pose draw the same numbers in
    // every run.
    void init() { seedRandom(11); }

    // Gives one data row per setting, named from AllNames; enoughAfterFifty reuses it.
    void posingShowsTheSumAndWaits_data()
    {
        QTest::addColumn<const LessonRowSettings*>("settings");
        for (int i = 0; i < AllSettings.size(); ++i)
            QTest::newRow(AllNames[i]) << AllSettings[i];
    }
    // After the first pose the row counts one sum, numbers it "1." and shows its text and the
    // prompt. The check button is visible as "OK" but is not the default yet, since typing makes
    // it so.
    void posingShowsTheSumAndWaits()
    {
        QFETCH(const LessonRowSettings*, settings);
        Host w({settings});
        const bool column = settings->kind == RowKind::Column;
        Pose(w.w.get());
        QCOMPARE(w->row().posed(), 1);
        QCOMPARE(w->text(settings->controls.number)->text(), QString("1."));
        QCOMPARE(w->text(settings->controls.sum)->text(), w->row().sumText(1));
        QCOMPARE(w->feedback()->text(), QString("Type in your answer."));
        QVERIFY(isVisibleFlag(w->checkButton()));
        QCOMPARE(w->checkButton()->text(), QString("OK"));
        QVERIFY(!w->row().checkIsDefault());
        QVERIFY(w->field()->isEnabled() && isVisibleFlag(w->field()));
        for (const QString& name : settings->shownOnPosing)
            QVERIFY2(isVisibleFlag(w->control(name)), qPrintable(name));
        // A column keeps its poser visible but disabled while a sum waits, while a row's poser is
        // hidden yet still enabled.
        QCOMPARE(isVisibleFlag(w->poser()), column);
        QCOMPARE(w->poser()->isEnabled(), !column);
    }

    // Answer reading: blanks removed, then one leading "+" dropped whatever follows it.
    // A column asks for an answer before it drops the "+", so a lone "+" is a wrong try there.
    void answerReading_data()
    {
        // n is the right answer the scripted draws give: 19 for the row's sum and 21 for the
        // column's product. A negative row expects "-n" instead.
        QTest::addColumn<bool>("column");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("outcome");
        for (const bool column : {false, true}) {
            const QString n = column ? "21" : "19";
            const QByteArray kind = column ? "column: " : "row: ";
            // The outcome is "right" (one try and one point), "wrong" (one try, no point) or
            // "empty" (no try used).
            QTest::newRow(kind + "+n") << column << false << "+" + n << "right";
            QTest::newRow(kind + "n with blanks") << column << false << " " + n.left(1) + " " + n.mid(1) + " " << "right";
            QTest::newRow(kind + "+-n for -n") << column << true << "+-" + n << "right";
            QTest::newRow(kind + "-n for -n") << column << true << "-" + n << "right";
            QTest::newRow(kind + "++n") << column << false << "++" + n << "wrong";
            QTest::newRow(kind + "0n") << column << false << "0" + n << "wrong";
            QTest::newRow(kind + "n+") << column << false << n + "+" << "wrong";
            QTest::newRow(kind + "blanks only") << column << false << "   " << "empty";
            // A row drops the "+" first and finds nothing left, so it reports an empty answer. A
            // column finds the "+" present and marks it as a wrong try.
            QTest::newRow(kind + "lone +") << column << false << "+" << (column ? "wrong" : "empty");
            QTest::newRow(kind + "lone + with blanks") << column << false << " + " << (column ? "wrong" : "empty");
        }
    }
    // The sum is posed inside its own scope, so its Script is gone before the praise Script is
    // installed.
    void answerReading()
    {
        QFETCH(bool, column);
        QFETCH(bool, negative);
        QFETCH(QString, typed);
        QFETCH(QString, outcome);
        Host w({column ? &RevisionProductColumn() : &Revision2Row()});
        {
            Script draws(column ? (negative ? ProductMinus21 : Product21) : (negative ? RowMinus19 : Row19));
            w->row().pose();
            // An empty queue proves the pose took exactly the scripted draws, so the sum is the
            // expected one.
            QVERIFY(draws.s.empty());
        }
        // Supplies the one draw a right answer uses for its praise, so "Correct!" is always the
        // text shown.
        Script praise({0.0});
        w->field()->setText(typed);
        w->row().check();
        const QString shown = w->feedback()->text();
        if (outcome == "right")
            QCOMPARE(shown, QString("Correct!"));
        else if (outcome == "wrong")
            QCOMPARE(shown, QString("Wrong. Please try again."));
        else
            QCOMPARE(shown, QString("No answer? Key it in!"));
        // An empty answer never uses up one of the three tries.
        QCOMPARE(w->row().tries(), outcome == "empty" ? 0 : 1);
        QCOMPARE(w->row().score(), outcome == "right" ? 1 : 0);
    }

    // Three tries: each step's feedback and colour, the count's colour after every marked
    // answer and its number once the sum is over.
    void threeTries_data()
    {
        // The lists run in parallel, with one entry per typed answer. An empty count text means
        // the sum is still open.
        QTest::addColumn<bool>("column");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("feedback");
        QTest::addColumn<QList<QColor>>("feedbackColour");
        QTest::addColumn<QList<QColor>>("countColour");
        QTest::addColumn<QStringList>("countText");
        for (const bool column : {false, true}) {
            const QString n = column ? "21" : "19";
            const QByteArray kind = column ? "column: " : "row: ";
            // The count turns red at the first mark with no point, and blue at 1 of 1. The second
            // wrong try's feedback is red, and the others use the house blue.
            QTest::newRow(kind + "wrong, wrong, right")
                << column << QStringList{"5", "5", n}
                << QStringList{"Wrong. Please try again.", "Wrong. Please try again.", "Correct!"}
                << QList<QColor>{HouseBlue, Red, HouseBlue} << QList<QColor>{Red, Red, RateBlue}
                << QStringList{"", "", "1"};
            // The third wrong try ends the sum, shows the answer, and leaves the count at 0 in
            // red.
            QTest::newRow(kind + "three wrong")
                << column << QStringList{"5", "5", "5"}
                << QStringList{"Wrong. Please try again.", "Wrong. Please try again.", "Wrong. It's " + n + "."}
                << QList<QColor>{HouseBlue, Red, HouseBlue} << QList<QColor>{Red, Red, Red}
                << QStringList{"", "", "0"};
            // The empty entry keeps the house blue and uses no try, so the second wrong try is the
            // third entry and is still red, and the fourth entry ends the sum.
            QTest::newRow(kind + "an empty answer between tries uses none")
                << column << QStringList{"5", "", "5", "5"}
                << QStringList{"Wrong. Please try again.", "No answer? Key it in!", "Wrong. Please try again.",
                               "Wrong. It's " + n + "."}
                << QList<QColor>{HouseBlue, HouseBlue, Red, HouseBlue} << QList<QColor>{Red, Red, Red, Red}
                << QStringList{"", "", "", "0"};
        }
    }
    void threeTries()
    {
        QFETCH(bool, column);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, feedback);
        QFETCH(QList<QColor>, feedbackColour);
        QFETCH(QList<QColor>, countColour);
        QFETCH(QStringList, countText);
        Host w({column ? &RevisionProductColumn() : &Revision2Row()});
        // This Script lives through the whole test. The praise draw is queued only after the pose
        // has taken its draws, so it is the next draw used.
        Script draws(column ? Product21 : Row19);
        w->row().pose();
        draws.s.rnd(0.0);  // the praise
        for (int i = 0; i < typed.size(); ++i) {
            // Only the last answer ends the sum: it shows the count word and disables the field. A
            // row then offers "Next Sum", while a column hides its check button and enables its
            // poser.
            const bool last = i == typed.size() - 1;
            QCOMPARE(w->checkButton()->text(), QString("OK"));
            w->field()->setText(typed[i]);
            w->row().check();
            QCOMPARE(w->feedback()->text(), feedback[i]);
            QCOMPARE(w->feedback()->textColor(), feedbackColour[i]);
            QCOMPARE(w->count()->textColor(), countColour[i]);
            QCOMPARE(w->count()->text(), countText[i]);
            QCOMPARE(isVisibleFlag(w->text(w->names().countWord)), last);
            QCOMPARE(w->field()->isEnabled(), !last);
            if (column) {
                QCOMPARE(isVisibleFlag(w->checkButton()), !last);
                QCOMPARE(w->poser()->isEnabled(), last);
            } else {
                QCOMPARE(w->checkButton()->text(), QString(last ? "Next Sum" : "OK"));
            }
        }
        QCOMPARE(w->field()->text(), typed.last());  // the last answer stays in view
    }

    // The rate is right answers over sums posed; 0.5 exactly is blue.
    void countColourFollowsTheRate_data()
    {
        // Rate examples: 1 of 2 and 2 of 4 are both exactly 0.5, so blue; 1 of 3 is about 0.33, so
        // red.
        QTest::addColumn<int>("sums");
        QTest::addColumn<int>("right");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("1 of 2") << 2 << 1 << RateBlue;
        QTest::newRow("2 of 4") << 4 << 2 << RateBlue;
        QTest::newRow("1 of 3") << 3 << 1 << Red;
    }
    void countColourFollowsTheRate()
    {
        QFETCH(int, sums);
        QFETCH(int, right);
        QFETCH(QColor, colour);
        // One row setting and one column setting, each in a fresh host and on the same seeded
        // draws.
        for (const LessonRowSettings* s : {&Revision3Row(), &RevisionQuotientColumn()}) {
            Host w({s});
            Play(w.w.get(), sums, right);
            QCOMPARE(w->count()->textColor(), colour);
            QCOMPARE(w->count()->text(), QString::number(right));
        }
    }

    // The band of the next sum follows from the pupil's record, for every setting: the sum is
    // the one the form draws from the expected band's ranges on the same draws.
    void bandFromRecord_data()
    {
        // Band numbers run from 1 to 5 and index settings->bands from 0. These cases expect band 5
        // at a rate of 0.8 after 10 sums but band 4 at the same rate after 20.
        QTest::addColumn<const LessonRowSettings*>("settings");
        QTest::addColumn<int>("sums");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("band");
        const struct { int sums, right, band; const char* what; } records[] = {
            {0, 0, 5, "first sum"},       {10, 10, 3, "11 after all right"}, {10, 8, 5, "11 at rate 0.8"},
            {20, 20, 2, "21 after all right"}, {20, 16, 4, "21 at rate 0.8"}, {20, 10, 5, "21 at rate 0.5"},
            {30, 30, 1, "31 after all right"},
        };
        // This builds 5 settings times 7 records, or 35 rows, each named "setting, record".
        for (int i = 0; i < AllSettings.size(); ++i)
            for (const auto& r : records)
                QTest::addRow("%s, %s", AllNames[i], r.what) << AllSettings[i] << r.sums << r.right << r.band;
    }
    void bandFromRecord()
    {
        QFETCH(const LessonRowSettings*, settings);
        QFETCH(int, sums);
        QFETCH(int, right);
        QFETCH(int, band);
        Host w({settings});
        Play(w.w.get(), sums, right);
        // The same nine draws are used twice: once to have the setting's form build the expected
        // sum straight from the band, and once for the row's own pose. Matching results show the
        // row chose that band.
        const std::initializer_list<double> draws{0.31, 0.62, 0.93, 0.24, 0.55, 0.86, 0.17, 0.48, 0.79};
        LessonSum expected;
        {
            Script s(draws);
            // The form is also given the sum's number, sums + 1, exactly as the row would pose it.
            expected = settings->form(settings->bands[band - 1], sums + 1);
        }
        Script s(draws);
        // A column, or a row with no sum yet, poses directly. A row whose last sum has ended poses
        // through check, because its button then reads "Next Sum".
        if (settings->kind == RowKind::Column || sums == 0)
            w->row().pose();
        else
            w->row().check();  // "Next Sum"
        QCOMPARE(w->row().sumText(sums + 1), expected.text);
        QCOMPARE(w->row().expected(), expected.answer);
    }

    // A drawn text equal to an earlier sum's is drawn again, with no second count.
    void repeatIsDrawnAgain()
    {
        // The first pose, on Row19, makes sum 1. It is then answered right so that check acts as
        // "Next Sum".
        Host w({&Revision2Row()});
        {
            Script s(Row19);
            w->row().pose();
        }
        Answer(w.w.get(), "19");
        // The first four draws repeat sum 1's text and are rejected. The second four differ only
        // in their last draw and give a new text.
        Script s({0.55, 0.08, 0.9, 0.9, /* again: */ 0.55, 0.08, 0.9, 0.1});
        w->row().check();  // "Next Sum"
        // An empty queue shows exactly two draws of four were taken, one rejected and one kept.
        // The sum number "2." shows the rejected draw was not counted.
        QVERIFY(s.s.empty());
        QCOMPARE(w->row().posed(), 2);
        QCOMPARE(w->row().sumText(2), QString("+12 + 7"));
        QCOMPARE(w->text(w->names().number)->text(), QString("2."));
    }

    // After 50 sums the next request ends the practice: no 51st sum.
    void enoughAfterFifty_data() { posingShowsTheSumAndWaits_data(); }
    // Fifty right answers in a row, then one more request. The row's count of requests reaches 51,
    // but it shows the end texts instead of a sum.
    void enoughAfterFifty()
    {
        QFETCH(const LessonRowSettings*, settings);
        Host w({settings});
        const bool column = settings->kind == RowKind::Column;
        Play(w.w.get(), 50, 50);
        QStringList texts;
        for (int n = 1; n <= 50; ++n)
            texts << w->row().sumText(n);
        // All 50 texts are distinct, which agrees with the rule that a repeated text is drawn
        // again.
        QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), 50);
        Pose(w.w.get());
        QCOMPARE(w->row().posed(), 51);
        QCOMPARE(w->text(settings->controls.sum)->text(), QString("Enough practice!"));
        QCOMPARE(w->feedback()->text(), QString("Move on..."));
        for (const QString& name : settings->hiddenAtEnd)
            QVERIFY2(!isVisibleFlag(w->control(name)), qPrintable(name));
        QVERIFY(!isVisibleFlag(w->checkButton()));
        QVERIFY(w->field()->text().isEmpty() && !w->field()->isEnabled());
        QCOMPARE(w->count()->text(), QString("50"));
        QVERIFY(isVisibleFlag(w->text(settings->controls.countWord)));
        if (column) {
            QCOMPARE(w->text(settings->controls.number)->text(), QString());
            QVERIFY(!w->poser()->isEnabled());
        }
    }

    // The data gives each code and whether a row and a column let it through. The two kinds differ
    // only on tab, which a row takes, and on the blank, which a column takes.
    void keyFilter_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("rowTakes");
        QTest::addColumn<bool>("columnTakes");
        for (char c : QByteArray("0123456789+-"))
            QTest::addRow("'%c'", c) << int(c) << true << true;
        QTest::newRow("backspace") << 8 << true << true;
        QTest::newRow("Return") << 13 << true << true;
        QTest::newRow("left") << 28 << true << true;
        QTest::newRow("right") << 29 << true << true;
        QTest::newRow("tab") << 9 << true << false;
        QTest::newRow("blank") << int(' ') << false << true;
        QTest::newRow("delete") << 127 << false << false;
        QTest::newRow("up") << 30 << false << false;
        QTest::newRow("keypad Enter") << 3 << false << false;
        QTest::newRow("letter") << int('a') << false << false;
        QTest::newRow("point") << int('.') << false << false;
    }
    void keyFilter()
    {
        QFETCH(int, code);
        QFETCH(bool, rowTakes);
        QFETCH(bool, columnTakes);
        Host w({&Revision2Row()});
        Host c({&RevisionProductColumn()});
        // A key is taken when swallowsKey returns false.
        QCOMPARE(!w->row().swallowsKey(code), rowTakes);
        QCOMPARE(!c->row().swallowsKey(code), columnTakes);
    }

    // Typing goes through the filter, unlike Answer. From "a1 -x2+", a row drops a, the blank and
    // x, while a column keeps the blank.
    void typedKeysPassTheFilter()
    {
        Host row({&Revision2Row()});
        Host column({&RevisionProductColumn()});
        QTest::keyClicks(row->field(), "a1 -x2+");
        QTest::keyClicks(column->field(), "a1 -x2+");
        QCOMPARE(row->field()->text(), QString("1-2+"));
        QCOMPARE(column->field()->text(), QString("1 -2+"));
    }

    // Return presses "OK" only once the pupil has typed, and never "Next Sum".
    void returnMarksOnlyAfterTyping()
    {
        // Return straight after posing changes nothing. Typing makes "OK" the default, so Return
        // then marks. Once the sum is right, "Next Sum" is not the default, so a further Return
        // poses nothing.
        Host w({&Revision2Row()});
        Pose(w.w.get());
        QTest::keyClick(w->field(), Qt::Key_Return);
        QCOMPARE(w->feedback()->text(), QString("Type in your answer."));
        // One more than the expected value is always a wrong answer.
        QTest::keyClicks(w->field(), QString::number(w->row().expected() + 1));
        QVERIFY(w->row().checkIsDefault());
        QTest::keyClick(w->field(), Qt::Key_Return);
        QCOMPARE(w->row().tries(), 1);
        w->field()->setText(QString::number(w->row().expected()));
        QTest::keyClick(w->field(), Qt::Key_Return);
        QCOMPARE(w->checkButton()->text(), QString("Next Sum"));
        QVERIFY(!w->row().checkIsDefault());
        QTest::keyClick(w->field(), Qt::Key_Return);
        QCOMPARE(w->row().posed(), 1);
    }

    // Two columns: typing makes a column's "OK" the default, entering the other field takes
    // it away, and the end of a sum hands the focus to the other column when it waits.
    void columnsHandOverFocusAndDefault()
    {
        Host w({&RevisionProductColumn(), &RevisionQuotientColumn()});
        // The window is shown and made active so that QApplication::focusWidget reports the real
        // focus.
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.w.get()));
        Pose(w.w.get(), 0);
        QCOMPARE(QApplication::focusWidget(), w->field(0));
        QTest::keyClicks(w->field(0), "1");
        QVERIFY(w->row(0).checkIsDefault());

        // Posing the quotient moves the focus into its field and takes the default away from the
        // product's "OK".
        Pose(w.w.get(), 1);  // the quotient field takes the focus, and the default goes
        QCOMPARE(QApplication::focusWidget(), w->field(1));
        QVERIFY(!w->row(0).checkIsDefault());
        QTest::keyClicks(w->field(1), "2");
        QVERIFY(w->row(1).checkIsDefault());

        QTest::mouseClick(w->field(0), Qt::LeftButton);  // a click into the product field
        QCOMPARE(QApplication::focusWidget(), w->field(0));
        QVERIFY(!w->row(1).checkIsDefault());
        w->field(0)->setText(QString::number(w->row(0).expected()));
        // Typing the blank makes "OK" the default again, so Return marks. Blanks are removed when
        // the answer is read, so the answer stays right.
        QTest::keyClicks(w->field(0), " ");
        QTest::keyClick(w->field(0), Qt::Key_Return);
        QCOMPARE(w->row(0).score(), 1);
        // The product's sum is over and the quotient still waits, so the focus passes to the
        // quotient field.
        QCOMPARE(QApplication::focusWidget(), w->field(1));  // the quotient still waits

        w->field(1)->setText(QString::number(w->row(1).expected()));
        push(w->checkButton(1));
        QCOMPARE(w->row(1).score(), 1);
        // After both sums end, the product field is disabled, so the focus cannot return there.
        QVERIFY(QApplication::focusWidget() != w->field(0));  // no product waits: its field is disabled
        w->close();
    }

    // A column's filter swallows Tab (keyFilter above), so Tab and Shift+Tab leave its
    // field with the focus and the next digit lands there.
    void tabKeepsAColumnsField()
    {
        Host w({&RevisionProductColumn(), &RevisionQuotientColumn()});
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.w.get()));
        Pose(w.w.get(), 0);
        QCOMPARE(QApplication::focusWidget(), w->field(0));
        // The keys go to the window handle, so they pass through the normal focus handling rather
        // than straight to the field.
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
        QTest::keyClick(w->windowHandle(), '3');
        QTest::keyClick(w->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(w->windowHandle(), '4');
        QCOMPARE(QApplication::focusWidget(), w->field(0));
        QCOMPARE(w->field(0)->text(), QString("34"));
        w->close();
    }

    // The focus step runs without a focus event too, as in a window that is not active.
    void handOverInAnInactiveWindow()
    {
        // The window is never shown here, so the test reads the window's own focusWidget rather
        // than the application's.
        Host w({&RevisionProductColumn(), &RevisionQuotientColumn()});
        Pose(w.w.get(), 1);
        QTest::keyClicks(w->field(1), "2");
        QVERIFY(w->row(1).checkIsDefault());
        // Posing the product takes the quotient's default away and points the window's focus at
        // the product field, with no focus event involved.
        Pose(w.w.get(), 0);
        QVERIFY(!w->row(1).checkIsDefault());
        QCOMPARE(w->focusWidget(), w->field(0));
        Answer(w.w.get(), QString::number(w->row(0).expected()), 0);
        QCOMPARE(w->focusWidget(), w->field(1));
    }
};

TAVRENIX_TEST_MAIN(LessonPracticeRowTest)
#include "test_lesson_practice_row.moc"
