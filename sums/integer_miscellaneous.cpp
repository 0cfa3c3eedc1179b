#include "integer_draws.h"
#include "integer_sums.h"
#include <cstdlib>

namespace tav {
using namespace integer;

namespace {

constexpr RungSpans MiscSpans{
    {{30, 20}, {20, 15}, {15, 8}, {15, 8}, {12, 3}},
    {{10, 5}, {10, 5}, {7, 5}, {7, 5}, {8, 2}}};

// The three numbers every form starts from: e1 first (bare), f1 and g1 bracketed when negative.
struct Start {
    int e1, f1, g1;
    QString es, fs, gs;
};

// A number drawn from Rnd x k + 2 with a sign draw of its own.
int signedFromTwo(int k) { return SignDraw(Draw({k, 2})); }

// The bracket kind of a group that holds a bracketed number when `holdsParen` is true.
int kindFor(bool holdsParen) { return holdsParen ? 1 : 0; }

// Forms 1, 3 and 4: a last term written as a signed tail.
void fourTerms(const Start& s, int form)
{
    const int j1 = signedFromTwo(20);
    const QString js = SignedTail(j1);
    if (form == 1)
        StoreIntegerSum(s.es % Plus % s.fs % Times % s.gs % js, s.e1 + s.f1 * s.g1 + j1, 5);
    else if (form == 3)
        StoreIntegerSum(s.es % Times % s.fs % Minus % s.gs % js, s.e1 * s.f1 - s.g1 + j1, 5);
    else
        StoreIntegerSum(TimesDifference(s.es, s.f1, s.g1) % js, s.e1 * (s.f1 - s.g1) + j1, 6);
}

// Form 2: squares and cubes; a negative base is always bracketed.
void indices(const Start& s)
{
    const int e1 = signedFromTwo(10);
    const QString es = Paren(e1);
    const int p1 = static_cast<int>(Round(Rnd() * 1 + 2));
    const int p2 = static_cast<int>(Round(Rnd() * 2 + 1));
    const QString i1 = QStringLiteral("^") % Num(p1);
    const QString i2 = QStringLiteral("^") % Num(p2);
    Module1.QPow1[Module1.N] = Num(p1);
    Module1.QPow2[Module1.N] = Num(p2);
    const double h = Rnd();
    const int groupKind = kindFor(!(e1 > 0 && s.f1 > 0));
    const int gap = std::abs(e1 - s.f1);
    if (h < 0.3)
        StoreIntegerSum(es % i1 % Minus % s.gs % Plus % s.fs % i2,
                        Power(e1, p1) + Power(s.f1, p2) - s.g1, 55);
    else if (h < 0.7)
        StoreIntegerSum(es % i1 % Plus % s.gs % Minus % s.fs % i2,
                        Power(e1, p1) - Power(s.f1, p2) + s.g1, 55);
    else if (gap > 0 && gap < 13)
        StoreIntegerSum(Wrap(es % Minus % s.fs, groupKind) % i1 % Plus % s.gs,
                        Power(e1 - s.f1, p1) + s.g1, 55);
    else
        StoreIntegerSum(Wrap(es % Plus % s.fs, groupKind) % i1 % Minus % s.gs,
                        Power(e1 + s.f1, p1) - s.g1, 55);
}

// Form 5: a multiplier straight before its bracket.
void impliedProduct(const Start& s)
{
    const int k1 = Draw({2, 2});
    StoreIntegerSum(Num(k1) % Wrap(s.es % Minus % s.fs % Times % s.gs, kindFor(s.f1 < 0 || s.g1 < 0)),
                    k1 * (s.e1 - s.f1 * s.g1), 7);
}

// Form 7: a bracket divided exactly by t1, the whole multiplied by g1.
void dividedBracket(const Start& s)
{
    const int t1 = Draw({3, 2});
    const int j1 = s.e1 * t1;
    const int e1 = s.g1 * t1;  // j1 - e1 = (first number - g1) x t1, so t1 divides it
    const int inner = kindFor(e1 < 0);
    const QString head = Wrap(Num(j1) % Minus % Paren(e1), inner) % Divide % Num(t1);
    const int quotient = (j1 - e1) / t1;
    if (Rnd() < 0.5)
        StoreIntegerSum(Wrap(head % Minus % s.fs, inner + 1) % Times % s.gs, (quotient - s.f1) * s.g1, 8);
    else
        StoreIntegerSum(Wrap(head % Plus % s.fs, inner + 1) % Times % s.gs, (quotient + s.f1) * s.g1, 8);
}

// Form 8: a bracket inside a bracket, multiplied by k1.
void nestedTimesMultiplier(const Start& s)
{
    const int k1 = signedFromTwo(3);
    const int j1 = signedFromTwo(7);
    const int inner = kindFor(s.f1 < 0);
    StoreIntegerSum(Wrap(Wrap(s.es % Minus % s.fs, inner) % Times % Paren(j1) % Plus % s.gs, inner + 1)
                        % Times % Paren(k1),
                    k1 * ((s.e1 - s.f1) * j1 + s.g1), 9);
}

// Form 9: a product with a bracket at the end of a longer sum.
void bracketAfterProduct(const Start& s)
{
    const int k1 = Draw({11, 2});
    const int j1 = signedFromTwo(7);
    const int kind = kindFor(s.g1 < 0);
    if (Rnd() < 0.5)
        StoreIntegerSum(s.es % Minus % s.fs % Plus % Paren(j1) % Times % Wrap(Num(k1) % Plus % s.gs, kind),
                        s.e1 - s.f1 + j1 * (k1 + s.g1), 10);
    else
        StoreIntegerSum(s.es % Plus % s.fs % Minus % Paren(j1) % Times % Wrap(Num(k1) % Minus % s.gs, kind),
                        s.e1 + s.f1 - j1 * (k1 - s.g1), 10);
}

// Form 10: [e - (f ± j) x k] ± g; f is bracketed although it opens the inner group.
void nestedThenTerm(const Start& s)
{
    const int k1 = signedFromTwo(3);
    const int j1 = signedFromTwo(11);
    const int inner = kindFor(s.f1 < 0 || j1 < 0);
    if (Rnd() < 0.5)
        StoreIntegerSum(Wrap(s.es % Minus % Wrap(s.fs % Plus % Paren(j1), inner) % Times % Paren(k1), inner + 1)
                            % Plus % s.gs,
                        s.e1 - (s.f1 + j1) * k1 + s.g1, 11);
    else
        StoreIntegerSum(Wrap(s.es % Minus % Wrap(s.fs % Minus % Paren(j1), inner) % Times % Paren(k1), inner + 1)
                            % Minus % s.gs,
                        s.e1 - (s.f1 - j1) * k1 - s.g1, 11);
}

// Form 11: e ∓ [f - (j ± g)] x k; f and j open their groups and stand bare.
void termThenNested(const Start& s)
{
    const int k1 = signedFromTwo(3);
    const int j1 = signedFromTwo(11);
    const QString fs = Num(s.f1);
    const int inner = kindFor(s.g1 < 0);
    if (Rnd() < 0.5)
        StoreIntegerSum(s.es % Minus % Wrap(fs % Minus % Wrap(Num(j1) % Plus % s.gs, inner), inner + 1)
                            % Times % Paren(k1),
                        s.e1 - (s.f1 - (j1 + s.g1)) * k1, 12);
    else
        StoreIntegerSum(s.es % Plus % Wrap(fs % Minus % Wrap(Num(j1) % Minus % s.gs, inner), inner + 1)
                            % Times % Paren(k1),
                        s.e1 + (s.f1 - (j1 - s.g1)) * k1, 12);
}

} // namespace

void Miscellaneous()
{
    const int rung = CurrentRung();
    int e1 = Draw(MiscSpans.firstOn(rung));
    int f1 = Draw(MiscSpans.secondOn(rung));
    e1 = SignDraw(e1);
    f1 = SignDraw(f1);
    const int g1 = signedFromTwo(10);
    const Start s{e1, f1, g1, Num(e1), Paren(f1), Paren(g1)};
    // Forms 7 to 11 open from the sixth sum on while the score is above half.
    const bool allForms = Module1.N > 5 && Module1.score1 > 50;
    const double d = allForms ? Rnd() * 10 + 1 : Rnd() * 5 + 1;
    switch (static_cast<int>(Round(d))) {
    case 1: fourTerms(s, 1); break;
    case 2: indices(s); break;
    case 3: fourTerms(s, 3); break;
    case 4: fourTerms(s, 4); break;
    case 5: impliedProduct(s); break;
    case 6: StoreDivisionThenProduct(s.e1, s.f1, s.g1); break;
    case 7: dividedBracket(s); break;
    case 8: nestedTimesMultiplier(s); break;
    case 9: bracketAfterProduct(s); break;
    case 10: nestedThenTerm(s); break;
    default: termThenNested(s); break;
    }
}

} // namespace tav
