#include "integer_draws.h"
#include "integer_sums.h"

namespace tav {
using namespace integer;

namespace {

constexpr RungSpans EasyMiscSpans{
    {{30, 8}, {20, 8}, {15, 5}, {12, 3}, {9, 3}},
    {{12, 3}, {12, 3}, {10, 2}, {10, 2}, {8, 2}}};

// "b + j x (m + c)" or "b - j x (m - c)"; b stands first but is bracketed when negative.
void storeBracketAfterProduct(int b, int c)
{
    const int m = Draw({11, 2});
    const int j = SignDraw(Draw({7, 2}));
    const int kind = c < 0 ? 1 : 0;
    if (Rnd() < 0.5)
        StoreIntegerSum(Paren(b) % Plus % Paren(j) % Times % Wrap(Num(m) % Plus % Paren(c), kind),
                        b + j * (m + c), 44);
    else
        StoreIntegerSum(Paren(b) % Minus % Paren(j) % Times % Wrap(Num(m) % Minus % Paren(c), kind),
                        b - j * (m - c), 44);
}

} // namespace

void EasyMisc()
{
    const int rung = CurrentRung();
    int a = Draw(EasyMiscSpans.firstOn(rung));
    int b = Draw(EasyMiscSpans.secondOn(rung));
    a = SignDraw(a);
    b = SignDraw(b);
    const int c = SignDraw(Draw({10, 2}));
    // The two harder forms open from the sixth sum on while the score is above half.
    const bool allForms = Module1.N > 5 && Module1.score1 > 50;
    switch (InRange(1, allForms ? 5 : 3)) {
    case 1:
        StoreIntegerSum(Num(a) % Plus % Paren(b) % Times % Paren(c), a + b * c, 41);
        break;
    case 2:
        StoreIntegerSum(Num(a) % Times % Paren(b) % Minus % Paren(c), a * b - c, 42);
        break;
    case 3:
        StoreIntegerSum(TimesDifference(Num(a), b, c), a * (b - c), 43);
        break;
    case 4:
        StoreDivisionThenProduct(a, b, c);
        break;
    default:
        storeBracketAfterProduct(b, c);
        break;
    }
}

} // namespace tav
