// The removing-brackets practice: the sums the lesson poses from given random numbers,
// how their answers are marked, and the end of the practice after 50 sums.
#include "lessons/brackets.h"
#include "sums/random.h"
#include "testing/test_main.h"

using namespace tav;

namespace {

// One bracket sum and the draws that make it. Sizes come from the band's ranges; a value
// is reached by the draw (value - least) / spread.
struct BracketDraws {
    int k, a, b;           // signed; b only counts in the two-term form
    bool plusOnFactor;     // "+" before a factor above 1
    bool twoTermDraw;      // the form draw asks for two terms
    bool dropPlus;         // the two-term form leaves out the first term's "+"
};

struct Spread {
    int spread, least;
};

double drawFor(int size, Spread s) { return std::min(double(size - s.least) / s.spread, 0.9999); }

// Band 5 (sums 1 to 10) and band 3 (sums 11 to 20 with more than 0.8 right).
const Spread Band5[] = {{2, 1}, {15, 2}, {15, 5}};
const Spread Band3[] = {{2, 2}, {50, 10}, {40, 12}};

void script(ScriptedRandom& r, const BracketDraws& d, const Spread (&band)[3])
{
    r.rnd(drawFor(std::abs(d.k), band[0])).rnd(drawFor(std::abs(d.a), band[1]));
    r.rnd(d.b ? drawFor(std::abs(d.b), band[2]) : 0.0);
    r.rnd(d.k < 0 ? 0.1 : 0.9).rnd(d.plusOnFactor ? 0.1 : 0.9);
    r.rnd(d.a < 0 ? 0.1 : 0.9).rnd(d.b < 0 ? 0.1 : 0.9);
    r.rnd(d.twoTermDraw ? 0.9 : 0.1).rnd(d.dropPlus ? 0.1 : 0.9);
}

} // namespace

class TestBracketsPractice : public QObject {
    Q_OBJECT

    Revision4* lesson = nullptr;
    ScriptedRandom scripted;

    QString text(const char* name) const { return lesson->control<StaticText>(name)->text(); }
    QAbstractButton* okButton() const { return lesson->control<QAbstractButton>("PushButton4"); }

    // Types the answer and clicks "OK", or presses Return, which the typing made press "OK".
    void answer(const QString& typed, bool byReturn = false)
    {
        auto* field = lesson->control<QLineEdit>("EditField1");
        field->clear();
        QTest::keyClicks(field, typed);
        if (byReturn)
            QTest::keyClick(field, Qt::Key_Return);
        else
            QTest::mouseClick(okButton(), Qt::LeftButton);
    }

    // The fourteen clicks from the rules to the practice; the last one poses sum 1.
    void openPractice()
    {
        if (Revision4* old = existing<Revision4>())
            old->close();
        QTest::qWait(0);
        lesson = instance<Revision4>();
        for (int i = 0; i < 10; ++i)
            QTest::mouseClick(lesson->control("PushButton1"), Qt::LeftButton);
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(lesson->control("PushButton2"), Qt::LeftButton);
    }

private slots:
    void cleanup()
    {
        setRandomSource(nullptr);
        if (Revision4* w = existing<Revision4>())
            w->close();
        QTest::qWait(0);
    }

    // The sums of the lesson's own table, posed one after another, each answered right
    // (one more draw picks the praise); "-0" is wrong where the answer is 0. Sums 1 to 6 keep to one term whatever the form
    // draw says; the last sum comes from band 3 once 9 of 10 are right.
    void posesTheTableSumsAndMarksThem()
    {
        struct Row {
            BracketDraws draws;
            const char* shown;
            QStringList typed;  // the last one is right
        };
        const Row rows[] = {
            {{1, -7, 0, false, false, false}, "+(-7)", {"-7"}},
            {{-1, 12, 0, false, false, false}, "-(+12)", {"-12"}},
            {{3, -15, 0, true, false, false}, "+3(-15)", {"-45"}},
            {{2, 9, 0, false, false, false}, "2(+9)", {"+18"}},
            {{-1, -7, 0, false, false, false}, "-(-7)", {"7"}},
            {{2, 9, 13, true, true, true}, "+2(+9)", {"18"}},  // sum 6: one term all the same
            {{2, 5, -13, false, true, true}, "2(5 - 13)", {"-16"}},
            {{-1, 6, 9, false, true, false}, "-(+6 + 9)", {"+-15"}},
            {{3, -5, -8, false, true, true}, "3(-5 - 8)", {"- 39"}},  // the blank never reaches the field
            {{2, 7, -7, false, true, true}, "2(7 - 7)", {"-0", "+0"}},
            {{-4, -20, 31, false, true, true}, "-4(-20 + 31)", {"-44"}},
        };
        setRandomSource(&scripted);
        script(scripted, rows[0].draws, Band5);
        scripted.rnd(0.1);  // praise
        openPractice();
        int n = 0;
        for (const Row& row : rows) {
            ++n;
            if (n > 1) {
                script(scripted, row.draws, n > 10 ? Band3 : Band5);
                QTest::mouseClick(okButton(), Qt::LeftButton);  // "Next Sum"
                scripted.rnd(0.1);
            }
            QCOMPARE(text("StaticText20"), QString(row.shown));
            QCOMPARE(text("StaticText23"), QString("%1.").arg(n));
            for (const QString& typed : row.typed.mid(0, row.typed.size() - 1)) {
                answer(typed);
                QCOMPARE(text("StaticText24"), QString("Wrong. Please try again."));
            }
            answer(row.typed.last(), n % 2 == 0);
            QCOMPARE(text("StaticText24"), QString("Correct!"));
            QCOMPARE(okButton()->text(), QString("Next Sum"));
            QVERIFY(scripted.empty());
        }
        QCOMPARE(text("StaticText116"), QString::number(int(std::size(rows))));
    }

    // After sum 50 the sum box says so, and the number, the "=", the label and the check
    // button go; the answer field stays, empty and disabled.
    void endsAfterFiftySums()
    {
        seedRandom(11);
        openPractice();
        for (int sum = 1; sum <= 50; ++sum) {
            while (okButton()->text() == "OK")
                answer("1");
            QTest::mouseClick(okButton(), Qt::LeftButton);
        }
        QCOMPARE(text("StaticText20"), QString("Enough practice!"));
        QCOMPARE(text("StaticText24"), QString("Move on..."));
        for (const char* gone : {"StaticText23", "PushButton4", "StaticText21", "StaticText22"})
            QVERIFY2(!isVisibleFlag(lesson->control(gone)), gone);
        auto* field = lesson->control<QLineEdit>("EditField1");
        QVERIFY(isVisibleFlag(field) && !field->isEnabled() && field->text().isEmpty());
        QVERIFY(isVisibleFlag(lesson->control("StaticText117")));
    }
};

TAVRENIX_TEST_MAIN(TestBracketsPractice)
#include "test_brackets_practice.moc"
