// Whole-number order-of-operations sums with brackets. A bracket that subtracts starts
// from s = b + x, or is written only when its first number is the larger; a dividend is a
// multiple of its divisor. So every step is a whole number of at least 1.
#include "random.h"
#include "whole_number_sums.h"
#include "whole_sum_text.h"

namespace tav {
using namespace whole;

namespace {

// A coin picks a small or a large range for x.
int drawBracketTerm(int smallHighest, int largeHighest)
{
    return InRange(1, 2) == 1 ? InRange(2, smallHighest) : InRange(2, largeHighest);
}

// b + x stays below this for the forms whose bracket adds.
int addingBracketLimit(bool easy) { return easy ? 11 : 13; }

// The bracket (b + x) when it is small, else (s – x) with s = b + x; both come to b + x
// or b, never below 2.
struct Bracket {
    QString text;
    int value;
};

Bracket addingOrTakingBracket(int b, int x, bool adding)
{
    if (adding)
        return {QStringLiteral("(") % num(b) % Plus % num(x) % QStringLiteral(")"), b + x};
    const int s = x + b;
    return {QStringLiteral("(") % num(s) % Minus % num(x) % QStringLiteral(")"), s - x};
}

// a ÷ (b + x) x e, or a ÷ (s – x) x e
void makeOrder08(bool easy)
{
    const int x = drawBracketTerm(easy ? 8 : 10, 99);
    const int b = InRange(2, easy ? 10 : 12);
    const bool adding = x + b < addingBracketLimit(easy);
    const Bracket divisor = addingOrTakingBracket(b, x, adding);
    const int q = InRange(2, easy ? 29 : 49);
    // The average form B always shows b x q; the others show q itself when it divides.
    const bool showQuotientAlone = (adding || easy) && q % divisor.value == 0;
    const int a = showQuotientAlone ? q : divisor.value * q;
    const int e = InRange(2, easy ? 10 : 12);
    storeWholeSum(num(a) % Divide % divisor.text % Times % num(e),
                  exactQuotient(a, divisor.value) * e, 207);
}

// a + m x (b + x), or a + m x (s – x)
void makeOrder09(bool easy)
{
    const int x = drawBracketTerm(easy ? 8 : 10, easy ? 49 : 99);
    const int a = InRange(2, easy ? 49 : 99);
    const int m = InRange(2, easy ? 20 : 30);
    const int b = InRange(2, easy ? 10 : 12);
    const Bracket bracket = addingOrTakingBracket(b, x, x + b < addingBracketLimit(easy));
    storeWholeSum(num(a) % Plus % num(m) % Times % bracket.text, a + m * bracket.value, 207);
}

// (a – m) x (b + x), or (a + m) x (s – x)
void makeOrder10(bool easy)
{
    const int x = drawBracketTerm(10, 99);
    const int a = InRange(2, easy ? 49 : 99);
    const int m = InRange(2, easy ? 20 : 30);
    const int b = InRange(2, easy ? 10 : 12);
    // m < a keeps the first bracket at 1 or more.
    const bool formA = x + b < addingBracketLimit(easy) && m < a;
    const Bracket second = addingOrTakingBracket(b, x, formA);
    const QString first = QStringLiteral("(") % num(a) % (formA ? Minus : Plus) % num(m)
                          % QStringLiteral(")");
    storeWholeSum(first % Times % second.text, (formA ? a - m : a + m) * second.value, 208);
}

// a + (b x c – x), or a + (b x c + x)
void makeOrder11(bool easy)
{
    const int x = drawBracketTerm(10, easy ? 49 : 99);
    const int a = InRange(2, 99);
    const int b = InRange(2, easy ? 10 : 12);
    const int c = InRange(2, easy ? 10 : 12);
    const int j = InRange(1, 2);
    // x < b x c keeps the bracket at 1 or more.
    const bool takeAway = x < b * c && j == 1;
    const QString text = num(a) % QStringLiteral(" + (") % num(b) % Times % num(c)
                         % (takeAway ? Minus : Plus) % num(x) % QStringLiteral(")");
    storeWholeSum(text, a + (takeAway ? b * c - x : b * c + x), 208);
}

// a + m [(b – x) x d + e], a + m [(b + x) ÷ d + e] or a + m [(b + x) x d + e]
void makeOrder12(bool easy)
{
    const int x = easy ? InRange(1, 8) : InRange(2, 10);
    const int a = InRange(2, easy ? 12 : 29);
    const int m = InRange(2, easy ? 5 : 10);
    const int b = InRange(2, 10);
    const int d = InRange(2, easy ? 8 : 10);
    const int e = easy ? InRange(1, 5) : InRange(2, 12);
    const int j = InRange(1, 2);

    QString inner;
    int innerValue;
    if (x < b && j == 1) {
        inner = num(b) % Minus % num(x) % QStringLiteral(")") % Times % num(d);
        innerValue = (b - x) * d;
    } else if ((b + x) % d == 0) {
        inner = num(b) % Plus % num(x) % QStringLiteral(")") % Divide % num(d);
        innerValue = exactQuotient(b + x, d);
    } else {
        inner = num(b) % Plus % num(x) % QStringLiteral(")") % Times % num(d);
        innerValue = (b + x) * d;
    }
    // The factor stands before the square bracket with one space and no operator.
    const QString text = num(a) % Plus % num(m) % QStringLiteral(" [(") % inner % Plus % num(e)
                         % QStringLiteral("]");
    storeWholeSum(text, a + m * (innerValue + e), 209);
}

} // namespace

void L915Order08() { makeOrder08(false); }
void L915Order08Ez() { makeOrder08(true); }
void L915Order09() { makeOrder09(false); }
void L915Order09Ez() { makeOrder09(true); }
void L915Order10() { makeOrder10(false); }
void L915Order10Ez() { makeOrder10(true); }
void L915Order11() { makeOrder11(false); }
void L915Order11Ez() { makeOrder11(true); }
void L915Order12() { makeOrder12(false); }
void L915Order12Ez() { makeOrder12(true); }

} // namespace tav
