#include "integer_draws.h"
#include "integer_sums.h"
#include <cstdlib>

namespace tav {
using namespace integer;

namespace {

// Products: first and second factor per rung.
constexpr RungSpans ProductSpans{
    {{30, 20}, {20, 15}, {12, 8}, {12, 8}, {11, 1}},
    {{10, 5}, {10, 5}, {7, 5}, {7, 5}, {7, 3}}};
// Divisions: quotient and divisor per rung.
constexpr RungSpans DivisionSpans{
    {{30, 20}, {20, 15}, {15, 8}, {15, 8}, {12, 3}},
    {{10, 5}, {10, 5}, {7, 5}, {7, 5}, {8, 2}}};
// The easy generator: one pair for its product and its division.
constexpr RungSpans EasyFactorSpans{
    {{30, 20}, {20, 15}, {12, 8}, {12, 8}, {11, 1}},
    {{10, 3}, {10, 3}, {9, 3}, {7, 3}, {8, 2}}};

struct Product {
    int a, b;
    QString text;  // "a x b"
};

// Each factor drawn with its own sign right after it; never both positive.
Product signedProduct(Span first, Span second)
{
    const int a = SignDraw(Draw(first));
    int b = SignDraw(Draw(second));
    if (a > 0 && b > 0)
        b = -b;
    return {a, b, Num(a) % Times % Paren(b)};
}

struct Division {
    int r;              // the quotient as the text shows it
    bool divisorDrawnNegative;
    QString text;       // "p ÷ b"
};

// An exact division p ÷ b = r built as p = q x b; dividend and divisor never both positive.
Division exactDivision(Span quotient, Span divisor)
{
    const int q = SignDraw(Draw(quotient));
    int b = Draw(divisor);
    const bool drawnNegative = Rnd() > 0.5;
    if (drawnNegative)
        b = -b;
    const int p = q * b;
    int r = q;
    if (b > 0 && p > 0) {
        b = -b;
        r = -q;
    }
    return {r, drawnNegative, Num(p) % Divide % Paren(b)};
}

} // namespace

void Multiply_Divide()
{
    const int rung = CurrentRung();
    const double d = Rnd();
    if (d < 0.6) {
        const Product p = signedProduct(ProductSpans.firstOn(rung), ProductSpans.secondOn(rung));
        if (d < 0.4) {
            StoreIntegerSum(p.text, p.a * p.b, 3);
        } else {
            int c = Draw({10, 2});
            if (Rnd() > 0.5)
                c = -c;
            StoreIntegerSum(p.text % Times % Paren(c), p.a * p.b * c, 3);
        }
        return;
    }
    const Division v = exactDivision(DivisionSpans.firstOn(rung), DivisionSpans.secondOn(rung));
    if (std::abs(v.r) < 10) {
        // The multiplier follows the divisor's own sign draw.
        int j = Draw({5, 2});
        if (v.divisorDrawnNegative)
            j = -j;
        StoreIntegerSum(v.text % Times % Paren(j), v.r * j, 4);
    } else if (DividesExactly(v.r, 2)) {
        StoreIntegerSum(v.text % Divide % QStringLiteral("2"), v.r / 2, 4);
    } else if (DividesExactly(v.r, 3)) {
        StoreIntegerSum(v.text % Divide % QStringLiteral("3"), v.r / 3, 4);
    } else {
        StoreIntegerSum(v.text, v.r, 4);
    }
}

void EasyMultiply_Divide()
{
    const int rung = CurrentRung();
    if (Rnd() < 0.5) {
        const Product p = signedProduct(EasyFactorSpans.firstOn(rung), EasyFactorSpans.secondOn(rung));
        StoreIntegerSum(p.text, p.a * p.b, 3);
    } else {
        const Division v = exactDivision(EasyFactorSpans.firstOn(rung), EasyFactorSpans.secondOn(rung));
        StoreIntegerSum(v.text, v.r, 4);
    }
}

} // namespace tav
