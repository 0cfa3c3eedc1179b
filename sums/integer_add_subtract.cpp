/*
 * Generates integer add-and-subtract sums. Each generator takes a number pair, either from spans
 * chosen by CurrentRung or from the start spans, and picks an operator pattern with one Rnd draw.
 * It then passes the text, answer and code to StoreIntegerSum, with code 1 for two-term sums and 2
 * for three-term ones.
 */
#include "integer_draws.h"
#include "integer_sums.h"

namespace tav {
using namespace integer;

namespace {

// The first row holds the first number's span for rungs 1 to 5 and the second row the second
// number's, so {250, 150} draws 150 to 400.
constexpr RungSpans AverageSpans{
    {{250, 150}, {120, 80}, {50, 50}, {50, 50}, {20, 1}},
    {{150, 100}, {130, 50}, {35, 35}, {35, 35}, {25, 5}}};
constexpr RungSpans EasySpans{
    {{50, 100}, {20, 80}, {20, 30}, {20, 10}, {20, 1}},
    {{50, 80}, {30, 50}, {25, 35}, {25, 30}, {25, 5}}};
// The easiest sums have two rungs of their own: rung 1 early on or while the score is low.
constexpr Span StartFirst[2] = {{11, 1}, {20, 1}};
constexpr Span StartSecond[2] = {{15, 3}, {25, 5}};

struct Pair {
    int e1, f1;
    QString es, fs;
};

// Two numbers with signs of their own, never both positive; the second in brackets when negative.
Pair signedPair(const RungSpans& spans)
{
    const int rung = CurrentRung();
    int e1 = Draw(spans.firstOn(rung));
    int f1 = Draw(spans.secondOn(rung));
    e1 = SignDraw(e1);
    f1 = SignDraw(f1);
    // Flipping the second number keeps at least one negative: 7 and 4 become 7 and (-4).
    if (e1 > 0 && f1 > 0)
        f1 = -f1;
    return {e1, f1, Num(e1), Paren(f1)};
}

// A first number that is negative four times in five, then a positive second number.
Pair startPair()
{
    // Index 0 is used while N is below 6 or the score is below 50, so N = 8 with a score of 40
    // still draws from {11, 1} and {15, 3}.
    const int rung = (Module1.N < 6 || Module1.score1 < 50) ? 0 : 1;
    int e1 = Draw(StartFirst[rung]);
    const int f1 = Draw(StartSecond[rung]);
    e1 = SignDraw(e1, 0.8);
    return {e1, f1, Num(e1), Num(f1)};
}

void storeSumOrDifference(const Pair& p, bool plus)
{
    if (plus)
        StoreIntegerSum(p.es % Plus % p.fs, p.e1 + p.f1, 1);
    else
        StoreIntegerSum(p.es % Minus % p.fs, p.e1 - p.f1, 1);
}

} // namespace

void Add_Subtract()
{
    const Pair p = signedPair(AverageSpans);
    const int g1 = SignDraw(Draw({50, 3}));
    const QString gs = Paren(g1);
    const double d = Rnd();
    // The draw splits 30% e + f, 20% e - f, 20% e + f + g, and 10% for each other three-term form.
    if (d < 0.3)
        StoreIntegerSum(p.es % Plus % p.fs, p.e1 + p.f1, 1);
    else if (d < 0.5)
        StoreIntegerSum(p.es % Plus % p.fs % Plus % gs, p.e1 + p.f1 + g1, 2);
    else if (d < 0.6)
        StoreIntegerSum(p.es % Plus % p.fs % Minus % gs, p.e1 + p.f1 - g1, 2);
    else if (d < 0.7)
        StoreIntegerSum(p.es % Minus % p.fs % Plus % gs, p.e1 - p.f1 + g1, 2);
    else if (d < 0.9)
        StoreIntegerSum(p.es % Minus % p.fs, p.e1 - p.f1, 1);
    else
        StoreIntegerSum(p.es % Minus % p.fs % Minus % gs, p.e1 - p.f1 - g1, 2);
}

void EasyAdd_Subtract()
{
    const Pair p = signedPair(EasySpans);
    storeSumOrDifference(p, Rnd() < 0.5);
}

void EasyAdd_Subtract1()
{
    const Pair p = startPair();
    storeSumOrDifference(p, Rnd() < 0.5);
}

void EasyAdd_Subtract2()
{
    const Pair p = startPair();
    const int g1 = Draw({20, 3});
    const QString gs = Num(g1);
    const double d = Rnd();
    if (d < 0.3)
        StoreIntegerSum(p.es % Plus % p.fs % Plus % gs, p.e1 + p.f1 + g1, 2);
    else if (d < 0.5)
        StoreIntegerSum(p.es % Plus % p.fs % Minus % gs, p.e1 + p.f1 - g1, 2);
    else if (d < 0.7)
        StoreIntegerSum(p.es % Minus % p.fs % Plus % gs, p.e1 - p.f1 + g1, 2);
    else
        StoreIntegerSum(p.es % Minus % p.fs % Minus % gs, p.e1 - p.f1 - g1, 2);
}

} // namespace tav
