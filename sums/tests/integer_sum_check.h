#pragma once
// Checks one integer sum text against the forms its generator may write.
//
// A text is turned into a token shape: "p" a bare positive number, "m" a bare negative
// number, "b" a negative number in round brackets, "^" an index; operators, brackets and
// spaces stay as they are. Each form is a pattern over that shape (so the spacing is
// checked exactly), its kind-of-sum code and the role of each number in order:
//   a letter   the number's size belongs to that role;
//   '4' then a letter   the number is 4 times the role's value;
//   'Q' then a letter   the number divided by the next one is role q, the next is the letter;
//   '.'        a number checked by the form's own rule only.
#include "expr_eval.h"
#include <QHash>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <cstdlib>
#include <vector>

namespace tav::test {

using Numbers = std::vector<long long>;

struct Form {
    QString pattern;
    int w;
    const char* roles;
    // The form's own rule on the signed numbers as written; empty when it holds.
    QString (*rule)(const Numbers&) = nullptr;
};

inline QString tokenShape(QString text)
{
    static const QRegularExpression index(QStringLiteral("\\^\\d"));
    static const QRegularExpression bracketed(QStringLiteral("\\(-\\d+\\)"));
    static const QRegularExpression negative(QStringLiteral("-\\d+"));
    static const QRegularExpression positive(QStringLiteral("\\d+"));
    text.replace(index, QStringLiteral("^"));
    text.replace(bracketed, QStringLiteral("b"));
    text.replace(negative, QStringLiteral("m"));
    text.replace(positive, QStringLiteral("p"));
    return text;
}

// Observed sizes per role, and which forms were seen.
struct Observed {
    QMap<QChar, QSet<long long>> roles;
    QSet<int> forms;  // indexes into the generator's form list
};

// A group is round when it holds no brackets, square when it holds round ones, curly when
// it holds square ones; a bracketed number is a round group of its own.
inline QString checkBracketKinds(const Evaluation& ev)
{
    for (const Group& g : ev.groups) {
        const int expected = g.negativeNumber ? 0 : g.highestInside + 1;
        if (g.kind != expected)
            return QStringLiteral("bracket kind %1 where %2 belongs").arg(g.kind).arg(expected);
    }
    return {};
}

inline const QRegularExpression& compiledPattern(const QString& pattern)
{
    static QHash<QString, QRegularExpression> cache;
    auto it = cache.find(pattern);
    if (it == cache.end())
        it = cache.insert(pattern, QRegularExpression(QStringLiteral("^(?:") + pattern + QStringLiteral(")$")));
    return *it;
}

// Checks one sum: its text obeys its answer and one of the forms; records the roles.
inline QString checkIntegerSum(const QList<Form>& forms, const QString& text, long long answer, int w,
                               Observed& seen)
{
    const Evaluation ev = evaluate(text);
    if (!ev.valid)
        return ev.error;
    if (!ev.exact)
        return QStringLiteral("a division is not exact");
    if (!ev.value.isWhole() || ev.value.num != answer)
        return QStringLiteral("text evaluates to %1/%2, answer is %3").arg(ev.value.num).arg(ev.value.den).arg(answer);
    if (QString why = checkBracketKinds(ev); !why.isEmpty())
        return why;
    const QString shape = tokenShape(text);
    for (int i = 0; i < forms.size(); ++i) {
        const Form& form = forms[i];
        if (!compiledPattern(form.pattern).match(shape).hasMatch())
            continue;
        if (form.w != w)
            return QStringLiteral("code %1, the form's is %2").arg(w).arg(form.w);
        if (form.rule)
            if (QString why = form.rule(ev.numbers); !why.isEmpty())
                return why;
        const Numbers& n = ev.numbers;
        std::size_t at = 0;
        for (const char* r = form.roles; *r; ++r, ++at) {
            if (at >= n.size())
                return QStringLiteral("fewer numbers than roles");
            if (*r == '.')
                continue;
            if (*r == '4') {
                if (std::llabs(n[at]) % 4 != 0)
                    return QStringLiteral("%1 is not 4 times a number").arg(n[at]);
                seen.roles[QChar(*++r)].insert(std::llabs(n[at]) / 4);
            } else if (*r == 'Q') {
                const long long divisor = std::llabs(n[at + 1]);
                seen.roles[QChar('q')].insert(std::llabs(n[at]) / divisor);
                seen.roles[QChar(*++r)].insert(divisor);
                ++at;
            } else {
                seen.roles[QChar(*r)].insert(std::llabs(n[at]));
            }
        }
        if (at != n.size())
            return QStringLiteral("more numbers than roles");
        seen.forms.insert(i);
        return {};
    }
    return QStringLiteral("shape \"%1\" is no form of this generator").arg(shape);
}

inline QString firstTwoNotBothPositive(const Numbers& n)
{
    return n[0] > 0 && n[1] > 0 ? QStringLiteral("both first numbers positive") : QString();
}

// The quotient of the division "p ÷ b ..." as the text shows it.
inline long long shownQuotient(const Numbers& n) { return n[0] / n[1]; }

inline QString divisionWithoutSuffix(const Numbers& n)
{
    if (QString why = firstTwoNotBothPositive(n); !why.isEmpty())
        return why;
    const long long r = shownQuotient(n);
    return std::llabs(r) >= 10 && r % 2 != 0 && r % 3 != 0 ? QString()
                                                             : QStringLiteral("quotient %1 wants a suffix").arg(r);
}

inline QString divisionTimesMultiplier(const Numbers& n)
{
    if (QString why = firstTwoNotBothPositive(n); !why.isEmpty())
        return why;
    if (std::llabs(shownQuotient(n)) >= 10)
        return QStringLiteral("multiplier after a quotient of 10 or more");
    // The multiplier takes the divisor's own sign draw: never negative after a positive divisor,
    // always negative when dividend and divisor are both negative.
    if (n[1] > 0 && n[2] < 0)
        return QStringLiteral("negative multiplier after a positive divisor");
    if (n[0] < 0 && n[1] < 0 && n[2] > 0)
        return QStringLiteral("positive multiplier after a divisor drawn negative");
    return {};
}

inline QString divisionThenHalfOrThird(const Numbers& n)
{
    if (QString why = firstTwoNotBothPositive(n); !why.isEmpty())
        return why;
    const long long r = shownQuotient(n);
    const long long expected = r % 2 == 0 ? 2 : 3;
    if (std::llabs(r) < 10 || (expected == 3 && r % 3 != 0) || n[2] != expected)
        return QStringLiteral("quotient %1 divided by %2").arg(r).arg(n[2]);
    return {};
}

// "p ÷ d + ...": d is the first of 3, 5 and 7 that divides p, else 2.
inline QString firstFittingDivisor(const Numbers& n)
{
    long long expected = 2;
    for (long long d : {3, 5, 7})
        if (n[0] % d == 0) {
            expected = d;
            break;
        }
    return n[1] == expected ? QString() : QStringLiteral("%1 divided by %2").arg(n[0]).arg(n[1]);
}

// Indices: a difference of bases that differ by 1 to 12, else their sum.
inline QString indexDifference(const Numbers& n)
{
    const long long gap = std::llabs(n[0] - n[1]);
    return gap > 0 && gap < 13 ? QString() : QStringLiteral("difference of bases %1 apart").arg(gap);
}
inline QString indexSum(const Numbers& n)
{
    const long long gap = std::llabs(n[0] - n[1]);
    return gap == 0 || gap >= 13 ? QString() : QStringLiteral("sum of bases %1 apart").arg(gap);
}

// "[(j - e) ÷ t ± f] x g": j a multiple of t, e = g x t.
inline QString dividedBracket(const Numbers& n)
{
    if (n[0] % n[2] != 0 || n[1] != n[4] * n[2])
        return QStringLiteral("bracket not built on its divisor");
    return {};
}

// The forms of each integer generator.
inline const QList<Form>& addSubtractForms()
{
    static const QList<Form> f = {
        {"[pm] [+-] [pb]", 1, "ef", firstTwoNotBothPositive},
        {"[pm] [+-] [pb] [+-] [pb]", 2, "efg", firstTwoNotBothPositive},
    };
    return f;
}
inline const QList<Form>& easyAddSubtractForms()
{
    static const QList<Form> f = {{"[pm] [+-] [pb]", 1, "ef", firstTwoNotBothPositive}};
    return f;
}
inline const QList<Form>& easyAddSubtract1Forms()
{
    static const QList<Form> f = {{"[pm] [+-] p", 1, "ef"}};
    return f;
}
inline const QList<Form>& easyAddSubtract2Forms()
{
    static const QList<Form> f = {{"[pm] [+-] p [+-] p", 2, "efg"}};
    return f;
}
inline const QList<Form>& multiplyDivideForms()
{
    static const QList<Form> f = {
        {"[pm] x [pb]", 3, "ab", firstTwoNotBothPositive},
        {"[pm] x [pb] x [pb]", 3, "abc", firstTwoNotBothPositive},
        {"[pm] ÷ [pb]", 4, "Qd", divisionWithoutSuffix},
        {"[pm] ÷ [pb] x [pb]", 4, "Qdj", divisionTimesMultiplier},
        {"[pm] ÷ [pb] ÷ p", 4, "Qd.", divisionThenHalfOrThird},
    };
    return f;
}
inline const QList<Form>& easyMultiplyDivideForms()
{
    static const QList<Form> f = {
        {"[pm] x [pb]", 3, "ab", firstTwoNotBothPositive},
        {"[pm] ÷ [pb]", 4, "Qd", firstTwoNotBothPositive},
    };
    return f;
}
inline const QList<Form>& easyMiscForms()
{
    static const QList<Form> f = {
        {"[pm] \\+ [pb] x [pb]", 41, "abc"},
        {"[pm] x [pb] - [pb]", 42, "abc"},
        {"[pm] x [(\\[][pb] - [pb][)\\]]", 43, "abc"},
        {"[pb] ÷ p \\+ [pb] x [pb]", 8, "4a.bc", firstFittingDivisor},
        {"[pb] \\+ [pb] x [(\\[]p \\+ [pb][)\\]]|[pb] - [pb] x [(\\[]p - [pb][)\\]]", 44, "bjmc"},
    };
    return f;
}
// Roles of the miscellaneous forms: e, f, g the three first numbers; j the signed tail;
// i the base of the first index; u the multiplier before a bracket; t the divisor of the
// divided bracket; k, v, w, x the later numbers of the nested forms.
inline const QList<Form>& miscellaneousForms()
{
    static const QList<Form> f = {
        {"[pm] \\+ [pb] x [pb] [+-] p", 5, "efgj"},
        {"[pb]\\^ - [pb] \\+ [pb]\\^|[pb]\\^ \\+ [pb] - [pb]\\^", 55, "igf"},
        {"[pm] x [pb] - [pb] [+-] p", 5, "efgj"},
        {"[pm] x [(\\[][pb] - [pb][)\\]] [+-] p", 6, "efgj"},
        {"p[(\\[][pm] - [pb] x [pb][)\\]]", 7, "uefg"},
        {"[pb] ÷ p \\+ [pb] x [pb]", 8, "4e.fg", firstFittingDivisor},
        {"[\\[{][(\\[][pm] - [pb][)\\]] ÷ p [+-] [pb][\\]}] x [pb]", 8, "..tfg", dividedBracket},
        {"[\\[{][(\\[][pm] - [pb][)\\]] x [pb] \\+ [pb][\\]}] x [pb]", 9, "efvgk"},
        {"[pm] - [pb] \\+ [pb] x [(\\[]p \\+ [pb][)\\]]|[pm] \\+ [pb] - [pb] x [(\\[]p - [pb][)\\]]", 10,
         "efvwg"},
        {"[\\[{][pm] - [(\\[][pb] \\+ [pb][)\\]] x [pb][\\]}] \\+ [pb]|"
         "[\\[{][pm] - [(\\[][pb] - [pb][)\\]] x [pb][\\]}] - [pb]",
         11, "efxkg"},
        {"[pm] - [\\[{][pm] - [(\\[][pm] \\+ [pb][)\\]][\\]}] x [pb]|"
         "[pm] \\+ [\\[{][pm] - [(\\[][pm] - [pb][)\\]][\\]}] x [pb]",
         12, "efxgk"},
        // The index forms of one bracketed index, after the others so that the shape above wins.
        {"[(\\[][pb] - [pb][)\\]]\\^ \\+ [pb]", 55, "ifg", indexDifference},
        {"[(\\[][pb] \\+ [pb][)\\]]\\^ - [pb]", 55, "ifg", indexSum},
    };
    return f;
}

} // namespace tav::test
