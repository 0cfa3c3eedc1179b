// The lesson sums: band choice, each lesson's sum form from scripted draws, and the
// ranges of every band.
#include "lessons/lesson_row_settings.h"
#include "lessons/lesson_sums.h"
#include "lessons/tests/lesson_test_support.h"
#include "sums/random.h"
#include "testing/test_main.h"

using namespace tav;
using namespace tav::lessons;

namespace {

// U caps its result at this value, just under 1, so no scripted draw is ever 1.0; as a draw it
// stands for the top number of whatever range it is taken from.
constexpr double Top = 0.99999;  // the draw that gives the top of a range

// The draw that gives `value` from the range m to m + k.
double U(int value, Span s)
{
    // For m = 1 and k = 20, the value 12 gives 11 / 20 = 0.55, and 21 gives 1.0, which the next
    // line turns into Top.
    const double u = double(value - s.m) / s.k;
    return u >= 1.0 ? Top : u;
}

// Runs the form on scripted draws, all of which it must take.
LessonSum Run(SumForm form, const std::vector<Span>& band, int posed, const QList<double>& draws)
{
    // The draws are queued in the order given, so each row's list must follow the order in which
    // the form asks for random numbers.
    ScriptedRandom script;
    for (double d : draws)
        script.rnd(d);
    // The script is a local, so it is installed only around the one call to the form and removed
    // before this function returns, leaving no pointer to it behind.
    setRandomSource(&script);
    const LessonSum sum = form(band, posed);
    setRandomSource(nullptr);
    if (!script.empty())
        qWarning() << script.left() << "draws left";
    // A form that took fewer draws than it was given yields a text that matches no expected sum,
    // so the row fails at its text comparison instead of passing on a partial script.
    return script.empty() ? sum : LessonSum{"draws left", 0};
}

// Only U reads these spans, so they must match the ranges the settings give those bands, or the
// draws built from them land on other numbers; band 5 takes the first term from B5a and the second
// from B5b.
const Span B5a{20, 1}, B5b{25, 5};      // two-term sums, band 5
const Span Signs{9, 1}, Signs3{20, 10};  // products and quotients, bands 5 and 3
// Bk, Ba and Bb are the ranges of k, a and b in band 5; the ones ending in 3 are band 3's, used by
// the bracket sum posed twelfth.
const Span Bk{2, 1}, Ba{15, 2}, Bb{15, 5}, Bk3{2, 2}, Ba3{50, 10}, Bb3{40, 12};  // brackets

} // namespace

class LessonSumsTest : public QObject {
    Q_OBJECT
private slots:
    // Band 5 holds for the first ten sums whatever the rate; from the 11th, 21st and 31st sum an
    // all-right pupil moves up to bands 3, 2 and 1, while a rate of exactly 0.8 stays below that
    // move.
    void bandFromCountAndRate_data()
    {
        QTest::addColumn<int>("posed");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("band");
        QTest::newRow("first sum") << 1 << 0.0 << 5;
        QTest::newRow("10, all right") << 10 << 1.0 << 5;
        QTest::newRow("11, all right") << 11 << 1.0 << 3;
        // 8.0 / 10 is written as right answers over sums, so the row checks the boundary with the
        // double such a count gives.
        QTest::newRow("11, rate 0.8 exactly") << 11 << 8.0 / 10 << 5;
        QTest::newRow("20, all right") << 20 << 1.0 << 3;
        QTest::newRow("21, all right") << 21 << 1.0 << 2;
        QTest::newRow("21, rate 0.8 exactly") << 21 << 16.0 / 20 << 4;
        // At 21 sums, a rate of 0.8 gives band 4, but 0.5 falls back to band 5.
        QTest::newRow("21, rate 0.5 exactly") << 21 << 10.0 / 20 << 5;
        QTest::newRow("20, rate 0.7") << 20 << 0.7 << 5;
        QTest::newRow("30, all right") << 30 << 1.0 << 2;
        QTest::newRow("31, all right") << 31 << 1.0 << 1;
        QTest::newRow("31, rate 0.8 exactly") << 31 << 24.0 / 30 << 4;
        QTest::newRow("50, rate 0.6") << 50 << 0.6 << 4;
    }
    void bandFromCountAndRate()
    {
        QFETCH(int, posed);
        QFETCH(double, rate);
        QFETCH(int, band);
        QCOMPARE(LessonBand(posed, rate), band);
    }

    // The sums of every lesson's examples, drawn in the form's own order; the band is the one
    // an all-right pupil gets at that sum.
    void sumFromDraws_data()
    {
        QTest::addColumn<const LessonRowSettings*>("settings");
        QTest::addColumn<int>("posed");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("answer");
        // Each row's band is the one LessonBand gives an all-right pupil at `posed`, so posed 1
        // picks band 5 and posed 11 or 12 picks band 3.
        const auto* GainsAndLosses = &Revision2Row();
        const auto* GainAndLoss = &Revision3Row();
        const auto* SignedProduct = &RevisionProductColumn();
        const auto* SignedQuotient = &RevisionQuotientColumn();
        const auto* BracketSum = &Revision4Row();
        // two numbers, both signs (< 0.7 two losses), "+" on the first (< 0.4)
        QTest::newRow("gains 12 + 7") << GainsAndLosses << 1 << QList{U(12, B5a), U(7, B5b), 0.7, 0.4} << "12 + 7" << 19;
        // 0.9 is not below 0.7, so both numbers are gains; 0.39 is below 0.4, so the first number
        // gets its "+".
        QTest::newRow("gains +12 + 7") << GainsAndLosses << 1 << QList{U(12, B5a), U(7, B5b), 0.9, 0.39} << "+12 + 7" << 19;
        // 0.69 falls just under 0.7, making both numbers losses and the answer -19.
        QTest::newRow("losses -12 - 7") << GainsAndLosses << 1 << QList{U(12, B5a), U(7, B5b), 0.69, 0.1} << "-12 - 7" << -19;
        // two numbers, which one is negative (< 0.5 the second), "+" on the first (< 0.4)
        QTest::newRow("gain/loss -14 + 9") << GainAndLoss << 1 << QList{U(14, B5a), U(9, B5b), 0.5, 0.1} << "-14 + 9" << -5;
        QTest::newRow("gain/loss 12 - 17") << GainAndLoss << 1 << QList{U(12, B5a), U(17, B5b), 0.49, 0.4} << "12 - 17" << -5;
        QTest::newRow("gain/loss +12 - 17") << GainAndLoss << 1 << QList{U(12, B5a), U(17, B5b), 0.2, 0.39} << "+12 - 17" << -5;
        // first, its sign, second, its sign, and a fifth that may make two positives a negative first
        QTest::newRow("product -7 x (-3)") << SignedProduct << 1 << QList{U(7, Signs), 0.4, U(3, Signs), 0.4, 0.1} << "-7 x (-3)" << 21;
        // Both sign draws of 0.5 leave the numbers positive, and the fifth draw, 0.49, then makes
        // the first negative; in the row above, both numbers are already negative, and the low
        // fifth draw changes nothing.
        QTest::newRow("product -7 x 3 by the fifth draw") << SignedProduct << 1 << QList{U(7, Signs), 0.5, U(3, Signs), 0.5, 0.49} << "-7 x 3" << -21;
        QTest::newRow("product 8 x (-2), fifth ignored") << SignedProduct << 1 << QList{U(8, Signs), 0.5, U(2, Signs), 0.4, 0.1} << "8 x (-2)" << -16;
        // At posed 11 the band is 3, so the first number comes from band 3's range, and a fifth
        // draw of 0.5 leaves both numbers positive.
        QTest::newRow("product 12 x 4") << SignedProduct << 11 << QList{U(12, Signs3), 0.5, U(4, Signs), 0.5, 0.5} << "12 x 4" << 48;
        // The first drawn number is the answer, and the dividend is answer times divisor: U(6) and
        // U(4) give 24 and 4, answer 6, before the signs are applied.
        QTest::newRow("quotient -24 ÷ (-4)") << SignedQuotient << 1 << QList{U(6, Signs), 0.5, U(4, Signs), 0.1, 0.1} << "-24 \u00F7 (-4)" << 6;
        QTest::newRow("quotient -21 ÷ 3") << SignedQuotient << 1 << QList{U(7, Signs), 0.1, U(3, Signs), 0.9, 0.1} << "-21 \u00F7 3" << -7;
        QTest::newRow("quotient 10 ÷ 2") << SignedQuotient << 1 << QList{U(5, Signs), 0.9, U(2, Signs), 0.9, 0.5} << "10 \u00F7 2" << 5;
        // k, a, b, k's sign, "+" before k (< 0.7), a's sign, b's sign, form (< 0.5 one term), drop a's "+" (< 0.6)
        QTest::newRow("brackets +(-7)") << BracketSum << 1 << QList{U(1, Bk), U(7, Ba), 0.0, 0.5, 0.0, 0.4, 0.0, 0.9, 0.0} << "+(-7)" << -7;
        QTest::newRow("brackets -(+12)") << BracketSum << 1 << QList{U(1, Bk), U(12, Ba), 0.0, 0.4, 0.0, 0.5, 0.0, 0.9, 0.0} << "-(+12)" << -12;
        // 0.69 is below 0.7, so k shows its "+": +3 times -15 is -45.
        QTest::newRow("brackets +3(-15)") << BracketSum << 2 << QList{U(3, Bk), U(15, Ba), 0.0, 0.5, 0.69, 0.1, 0.9, 0.9, 0.9} << "+3(-15)" << -45;
        // 0.7 is not below 0.7, so k is written bare.
        QTest::newRow("brackets 2(+9)") << BracketSum << 3 << QList{U(2, Bk), U(9, Ba), 0.0, 0.5, 0.7, 0.5, 0.9, 0.1, 0.1} << "2(+9)" << 18;
        // From sum 7 the form draw decides: 0.5 is not below 0.5, giving two terms; b's sign draw
        // of 0.4 makes it "- 13", and 0.59 drops a's "+", so 2 × (5 - 13) = -16.
        QTest::newRow("brackets 2(5 - 13)") << BracketSum << 7 << QList{U(2, Bk), U(5, Ba), U(13, Bb), 0.5, 0.7, 0.5, 0.4, 0.5, 0.59} << "2(5 - 13)" << -16;
        // The same draws at sum 6 give one term, so only k and a appear: 2 × 5 = 10.
        QTest::newRow("brackets sum 6 keeps one term") << BracketSum << 6 << QList{U(2, Bk), U(5, Ba), U(13, Bb), 0.5, 0.7, 0.5, 0.4, 0.5, 0.59} << "2(+5)" << 10;
        QTest::newRow("brackets -(+6 + 9)") << BracketSum << 8 << QList{U(1, Bk), U(6, Ba), U(9, Bb), 0.4, 0.0, 0.5, 0.5, 0.5, 0.6} << "-(+6 + 9)" << -15;
        // Sum 12 is band 3 for an all-right pupil, hence the band-3 spans: -4 × (-20 + 31) = -44.
        QTest::newRow("brackets -4(-20 + 31)") << BracketSum << 12 << QList{U(4, Bk3), U(20, Ba3), U(31, Bb3), 0.4, 0.0, 0.4, 0.5, 0.5, 0.0} << "-4(-20 + 31)" << -44;
        QTest::newRow("brackets 3(-5 - 8)") << BracketSum << 9 << QList{U(3, Bk), U(5, Ba), U(8, Bb), 0.5, 0.7, 0.4, 0.4, 0.99, 0.0} << "3(-5 - 8)" << -39;
        QTest::newRow("brackets 2(7 - 7) is 0") << BracketSum << 9 << QList{U(2, Bk), U(7, Ba), U(7, Bb), 0.5, 0.7, 0.5, 0.4, 0.99, 0.0} << "2(7 - 7)" << 0;
    }
    void sumFromDraws()
    {
        QFETCH(const LessonRowSettings*, settings);
        QFETCH(int, posed);
        QFETCH(QList<double>, draws);
        QFETCH(QString, text);
        QFETCH(int, answer);
        // Bands are numbered from 1, so band 5 is bands[4].
        const LessonSum sum = Run(settings->form, settings->bands[LessonBand(posed, 1.0) - 1], posed, draws);
        QCOMPARE(sum.text, text);
        QCOMPARE(sum.answer, answer);
    }

    // Each setting's ranges, band by band: the draws take one number at the bottom of its
    // range and the next at the top.
    void bandRanges_data()
    {
        QTest::addColumn<const LessonRowSettings*>("settings");
        QTest::addColumn<int>("band");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QString>("text");
        const auto* r2 = &Revision2Row();
        // The first number comes from the bottom of its range and the second from the top; 0.9 for
        // both sign draws keeps both numbers gains with no "+" in Revision2, and makes the first
        // number negative in Revision3.
        const QList<double> two{0.0, Top, 0.9, 0.9};
        // Bands 3 and 4 give the same text in every setting here, so their ranges coincide.
        const QStringList r2Texts{"200 + 350", "100 + 190", "50 + 90", "50 + 90", "1 + 30"};
        const auto* r3 = &Revision3Row();
        const QStringList r3Texts{"-150 + 250", "-80 + 180", "-50 + 70", "-50 + 70", "-1 + 30"};
        const auto* product = &RevisionProductColumn();
        // Products take the first number at the top and the second at the bottom, and quotients
        // the reverse; since a quotient's first number is the answer, band 1 reads 500 ÷ 10.
        const QList<double> topBottom{Top, 0.9, 0.0, 0.9, 0.9};
        const QStringList productTexts{"100 x 1", "50 x 1", "30 x 1", "30 x 1", "10 x 1"};
        const auto* quotient = &RevisionQuotientColumn();
        const QList<double> bottomTop{0.0, 0.9, Top, 0.9, 0.9};
        const QStringList quotientTexts{"500 \u00F7 10", "200 \u00F7 10", "100 \u00F7 10", "100 \u00F7 10", "10 \u00F7 10"};
        const auto* r4 = &Revision4Row();
        // k at the top, a at the bottom, b at the top, and 0.9 for the six other draws: a positive
        // k without "+", both terms positive, two terms, and a keeping its "+".
        const QList<double> brackets{Top, 0.0, Top, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9};
        const QStringList r4Texts{"10(+80 + 230)", "5(+30 + 100)", "4(+10 + 52)", "4(+10 + 52)", "3(+2 + 20)"};
        for (int band = 1; band <= 5; ++band) {
            const QByteArray b = " band " + QByteArray::number(band);
            QTest::newRow("Revision2" + b) << r2 << band << two << r2Texts[band - 1];
            QTest::newRow("Revision3" + b) << r3 << band << two << r3Texts[band - 1];
            QTest::newRow("products" + b) << product << band << topBottom << productTexts[band - 1];
            QTest::newRow("quotients" + b) << quotient << band << bottomTop << quotientTexts[band - 1];
            QTest::newRow("Revision4" + b) << r4 << band << brackets << r4Texts[band - 1];
        }
        QTest::newRow("products band 5, second at the top") << product << 5 << QList{0.0, 0.9, Top, 0.9, 0.9} << "1 x 10";
    }
    void bandRanges()
    {
        QFETCH(const LessonRowSettings*, settings);
        QFETCH(int, band);
        QFETCH(QList<double>, draws);
        QFETCH(QString, text);
        // Sum 7 is the first at which the bracket form may take two terms, so the bracket rows
        // here show k, a and b together.
        QCOMPARE(Run(settings->form, settings->bands[band - 1], 7, draws).text, text);
    }

    void praiseByDraw()
    {
        // The pairs 0.29 and 0.3, and 0.79 and 0.8, check two cuts from both sides; the cut at 0.6
        // is checked only from above.
        const QList<std::pair<double, QString>> cases{{0.0, "Correct!"}, {0.29, "Correct!"}, {0.3, "Good!"},
                                                      {0.6, "Yes! You've got it!"}, {0.79, "Yes! You've got it!"},
                                                      {0.8, "Excellent!"}};
        for (const auto& [u, text] : cases)
            QCOMPARE(LessonPraise(u), text);
    }
};

TAVRENIX_TEST_APPLESS_MAIN(LessonSumsTest)
#include "test_lesson_sums.moc"
