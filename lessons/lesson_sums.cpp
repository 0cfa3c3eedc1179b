/*
 * Draws the practice sums of the lessons. LessonBand chooses a band, the band's entry in a
 * BandSpans list gives the ranges, and a form draws from those ranges with Draw and Rnd and
 * returns the sum's text together with its answer. DropLeadingPlus and LessonPraise serve the
 * marking of typed answers.
 */
#include "lesson_sums.h"
#include <QStringBuilder>

namespace tav::lessons {

using integer::Divide;
using integer::Draw;
using integer::Num;
using integer::Paren;
using integer::SignedTail;
using integer::Times;

// The tests run from band 1 down and the first one that holds wins. For posed 25 at rate 0.9, the
// first test fails (25 is not above 30) and the result is band 2. For posed 25 at rate 0.7, none
// of the 0.8 tests passes and the result is band 4. For posed 15 at rate 0.7, the result is band
// 5.
int LessonBand(int posed, double rate)
{
    if (posed > 30 && rate > 0.8) return 1;
    if (posed > 20 && rate > 0.8) return 2;
    if (posed > 10 && rate > 0.8) return 3;
    if (posed > 20 && rate > 0.5) return 4;
    return 5;
}

namespace {

// Band 4 draws from the ranges of band 3.
BandSpans WithBand4AsBand3(std::vector<Span> b1, std::vector<Span> b2, std::vector<Span> b3, std::vector<Span> b5)
{
    // Array index 3 is band 4, so the b3 list fills both index 2 and index 3.
    return {b1, b2, b3, b3, b5};
}

// "a + b" as a gains-and-losses sum; a positive first term takes a "+" when asked.
LessonSum TwoTermSum(int a, int b, bool plusOnFirst)
{
    const QString first = (a > 0 && plusOnFirst) ? QStringLiteral("+") % Num(a) : Num(a);
    return {first % SignedTail(b), a + b};
}

// The two signed numbers of a product or quotient: five draws, the last of which turns
// two positive numbers into a negative first one half the time.
std::pair<int, int> SignedPair(const std::vector<Span>& band)
{
    int a = Draw(band[0]);
    if (Rnd() < 0.5)
        a = -a;
    int b = Draw(band[1]);
    if (Rnd() < 0.5)
        b = -b;
    // This Rnd() call is made whatever signs a and b came out with, so the draw is never skipped.
    if (Rnd() < 0.5 && a > 0 && b > 0)
        a = -a;
    return {a, b};
}

} // namespace

const BandSpans& GainsAndLossesBands()
{
    static const BandSpans b = WithBand4AsBand3({{200, 200}, {200, 150}}, {{100, 100}, {100, 90}},
                                                {{50, 50}, {45, 45}}, {{20, 1}, {25, 5}});
    return b;
}

const BandSpans& GainAndLossBands()
{
    static const BandSpans b = WithBand4AsBand3({{250, 150}, {150, 100}}, {{120, 80}, {130, 50}},
                                                {{50, 50}, {35, 35}}, {{20, 1}, {25, 5}});
    return b;
}

const BandSpans& SignsBands()
{
    static const BandSpans b = WithBand4AsBand3({{50, 50}, {9, 1}}, {{30, 20}, {9, 1}}, {{20, 10}, {9, 1}},
                                                {{9, 1}, {9, 1}});
    return b;
}

const BandSpans& BracketBands()
{
    static const BandSpans b = WithBand4AsBand3({{8, 2}, {220, 80}, {160, 70}}, {{3, 2}, {70, 30}, {80, 20}},
                                                {{2, 2}, {50, 10}, {40, 12}}, {{2, 1}, {15, 2}, {15, 5}});
    return b;
}

LessonSum GainsAndLosses(const std::vector<Span>& band, int)
{
    int a = Draw(band[0]);
    int b = Draw(band[1]);
    // One draw negates both terms together, 70% of the time.
    if (Rnd() < 0.7) {
        a = -a;
        b = -b;
    }
    const bool plusOnFirst = Rnd() < 0.4;
    return TwoTermSum(a, b, plusOnFirst);
}

LessonSum GainAndLoss(const std::vector<Span>& band, int)
{
    int a = Draw(band[0]);
    int b = Draw(band[1]);
    // Exactly one of the two terms is negated, each half the time.
    if (Rnd() < 0.5)
        b = -b;
    else
        a = -a;
    const bool plusOnFirst = Rnd() < 0.4;
    return TwoTermSum(a, b, plusOnFirst);
}

LessonSum SignedProduct(const std::vector<Span>& band, int)
{
    const auto [a, b] = SignedPair(band);
    return {Num(a) % Times % Paren(b), a * b};
}

LessonSum SignedQuotient(const std::vector<Span>& band, int)
{
    const auto [q, d] = SignedPair(band);
    // The dividend is built as quotient times divisor, so the division is exact: q = 6 and d = -4
    // give p = -24 and an answer of -24 / -4 = 6.
    const int p = q * d;
    return {Num(p) % Divide % Paren(d), static_cast<int>(static_cast<double>(p) / d)};
}

LessonSum BracketSum(const std::vector<Span>& band, int posed)
{
    int k = Draw(band[0]);
    int a = Draw(band[1]);
    int b = Draw(band[2]);
    if (Rnd() < 0.5)
        k = -k;
    // A factor of 1 or -1 is written as its sign alone, with no digit before the bracket.
    QString factor = k == 1 ? QStringLiteral("+") : k == -1 ? QStringLiteral("-") : Num(k);
    if (Rnd() < 0.7 && k > 1)
        factor.prepend(u'+');
    if (Rnd() < 0.5)
        a = -a;
    if (Rnd() < 0.5)
        b = -b;
    QString first = a > 0 ? QStringLiteral("+") % Num(a) : Num(a);
    const QString second = SignedTail(b);

    // Sums 1 to 6 always keep to one term; the form draw and the draw for the first
    // term's "+" are taken for every sum all the same.
    const bool twoTerms = Rnd() >= 0.5 && posed >= 7;
    const bool dropPlus = Rnd() < 0.6;
    if (!twoTerms)
        return {factor % QStringLiteral("(") % first % QStringLiteral(")"), k * a};
    // Only the two-term form may drop the "+" of a positive first term; the one-term form always
    // keeps it.
    if (dropPlus && a > 0)
        first = Num(a);
    return {factor % QStringLiteral("(") % first % second % QStringLiteral(")"), k * (a + b)};
}

QString DropLeadingPlus(const QString& answer)
{
    return answer.startsWith(u'+') ? answer.mid(1) : answer;
}

QString LessonPraise(double u)
{
    if (u < 0.3) return QStringLiteral("Correct!");
    if (u < 0.6) return QStringLiteral("Good!");
    if (u < 0.8) return QStringLiteral("Yes! You've got it!");
    return QStringLiteral("Excellent!");
}

} // namespace tav::lessons
