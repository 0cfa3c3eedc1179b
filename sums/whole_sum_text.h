#pragma once
// Pieces shared by the whole-number generators: operator texts, number texts and the
// store of a finished sum.
#include "module1.h"
#include <QString>
#include <QStringBuilder>

namespace tav::whole {

inline const QString Plus = QStringLiteral(" + ");
inline const QString Minus = QStringLiteral(" \u2013 ");   // en dash: whole-number texts hold no hyphen
inline const QString Times = QStringLiteral(" x ");
inline const QString Divide = QStringLiteral(" \u00F7 ");

// Plain decimal digits: no sign, point, exponent or grouping, as the answer check compares text.
inline QString num(qint64 v) { return QString::number(v); }

// Quotient of a division that the generators build to come out whole.
inline qint64 exactQuotient(qint64 dividend, qint64 divisor)
{
    Q_ASSERT(divisor != 0 && dividend % divisor == 0);
    return dividend / divisor;
}

// Writes the newest sum: its display text, its answer as text and its kind-of-sum code.
inline void storeWholeSum(const QString& text, qint64 answer, int code)
{
    Module1.Q1[Module1.N] = text;
    Module1.Ans1[Module1.N] = num(answer);
    Module1.w = code;
}

} // namespace tav::whole
