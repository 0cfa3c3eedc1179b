#pragma once
// Pieces shared by the integer generators: the number and sign draws, the difficulty
// ladder, number and bracket texts, and the store of a finished sum.
#include "module1.h"
#include "random.h"
#include <QString>
#include <QStringBuilder>
#include <cmath>

namespace tav::integer {

inline const QString Plus = QStringLiteral(" + ");
inline const QString Minus = QStringLiteral(" - ");
inline const QString Times = QStringLiteral(" x ");
inline const QString Divide = QStringLiteral(" \u00F7 ");

// Nearest whole number; a value exactly halfway goes away from zero.
inline double Round(double x) { return std::round(x); }

// Rnd x k + m rounded: a whole number from m to m + k whose two end values come half as
// often as the others.
struct Span {
    int k;
    int m;
};
inline int Draw(Span s) { return static_cast<int>(Round(Rnd() * s.k + s.m)); }

// A fresh sign draw: negative when it falls below the threshold.
inline int SignDraw(int n, double threshold = 0.5) { return Rnd() < threshold ? -n : n; }

// Rung 1 (largest numbers) to 5 from the sum number and the running percentage.
inline int DifficultyRung(int N, double score1)
{
    if (N > 30 && score1 > 80) return 1;
    if (N > 20 && score1 > 80) return 2;
    if (N > 10 && score1 > 80) return 3;
    if (N > 20 && score1 > 50) return 4;
    return 5;
}
inline int CurrentRung() { return DifficultyRung(Module1.N, Module1.score1); }

// Ranges of a generator's first and second number, one pair per rung.
struct RungSpans {
    Span first[5];
    Span second[5];
    Span firstOn(int rung) const { return first[rung - 1]; }
    Span secondOn(int rung) const { return second[rung - 1]; }
};

// Whether the quotient p / d is whole.
inline bool DividesExactly(int p, int d)
{
    const double q = static_cast<double>(p) / d;
    return q == Round(q);
}

// 3, 5 or 7, whichever comes first that divides p; else 2 (p is always even where used).
inline int FirstDivisor(int p)
{
    for (int d : {3, 5, 7})
        if (DividesExactly(p, d))
            return d;
    return 2;
}

inline QString Num(int n) { return QString::number(n); }
// A number that is not first in its sum or group: a negative one stands in round brackets.
inline QString Paren(int n) { return n < 0 ? QStringLiteral("(") % Num(n) % QStringLiteral(")") : Num(n); }
// A last term written as its operator and digits: " + 7" or " - 7".
inline QString SignedTail(int n) { return n > 0 ? Plus % Num(n) : Minus % Num(-n); }

// A group in round (0), square (1) or curly (2) brackets: square when it holds round
// brackets, curly when it holds square ones.
inline QString Wrap(const QString& inner, int kind)
{
    static const char* const open = "([{";
    static const char* const close = ")]}";
    return QChar(open[kind]) % inner % QChar(close[kind]);
}

inline int Power(int base, int index)
{
    int r = 1;
    for (int i = 0; i < index; ++i)
        r *= base;
    return r;
}

// "a x (b - c)", square when b or c is negative and so in brackets of its own.
inline QString TimesDifference(const QString& first, int b, int c)
{
    return first % Times % Wrap(Paren(b) % Minus % Paren(c), (b < 0 || c < 0) ? 1 : 0);
}

inline void StoreIntegerSum(const QString& text, int answer, int code)
{
    Module1.Q[Module1.N] = text;
    Module1.A = answer;
    Module1.w = code;
}

// "p ÷ d + b x c" with p = 4a and d the first of 3, 5, 7 dividing p, else 2; p is
// bracketed when negative although it stands first.
inline void StoreDivisionThenProduct(int a, int b, int c)
{
    const int p = 4 * a;
    const int d = FirstDivisor(p);
    StoreIntegerSum(Paren(p) % Divide % Num(d) % Plus % Paren(b) % Times % Paren(c), p / d + b * c, 8);
}

} // namespace tav::integer
