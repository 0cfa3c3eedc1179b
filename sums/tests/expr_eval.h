#pragma once
// An evaluator of sum texts, written independently of the generators so that tests can
// check a generator's answer against what its text actually says.
//
// Accepts raw and display texts alike:
//   numbers, " + ", " - " or " – " (hyphen or en dash), " x ", " ÷ ";
//   brackets ( [ { which must close with their own kind;
//   a number straight before a bracket, with at most one space between, multiplies it
//   ("3(4 - 1)", "5 + 3 [(10 – 7) x 7 + 3]");
//   "^" and digits after a number or a closing bracket raise it ("5^2", "(-3)^2", "(2 + 1)^2");
//   a minus sign at the start of the text or straight after an opening bracket negates
//   the number or group after it ("-5 + (-3)"); "-3^2" is -(3^2), as in school algebra.
// Order: brackets, indices, x and ÷ (and implied products) left to right, + and - left to right.
//
// Stable API:
//   Evaluation ev = tav::test::evaluate(text);
//   ev.valid   - the whole text parsed; otherwise ev.error says why
//   ev.value   - exact value as a fraction (ev.value.isWhole(), ev.value.num)
//   ev.exact   - every division came out whole
//   ev.steps   - every operation performed, in order: left, op, right, result
//                (op is '+', '-', 'x', '/', 'm' for an implied product, '^', 'n' for negation)
//   ev.numbers - every number as written, a leading minus sign included ("-5" gives -5)
//   ev.groups  - every bracket pair: its kind and the highest kind of bracket inside it
//   tav::test::wholeValue(text) - the value when valid, exact and whole, else nullopt
#include <QString>
#include <numeric>
#include <optional>
#include <vector>

namespace tav::test {

struct Fraction {
    long long num = 0;
    long long den = 1;

    static Fraction make(long long n, long long d)
    {
        if (d < 0) { n = -n; d = -d; }
        const long long g = std::gcd(n < 0 ? -n : n, d);
        return g > 1 ? Fraction{n / g, d / g} : Fraction{n, d};
    }
    bool isWhole() const { return den == 1; }
    double toDouble() const { return double(num) / double(den); }
    bool operator==(const Fraction&) const = default;
};

struct Step {
    Fraction left;
    char op = '+';
    Fraction right;
    Fraction result;
};

struct Group {
    int kind = 0;            // 0 round, 1 square, 2 curly
    int highestInside = -1;  // highest kind of bracket anywhere inside; -1 none
    bool negativeNumber = false;  // the group only holds a negative number, like "(-3)"
};

struct Evaluation {
    bool valid = false;
    QString error;
    Fraction value;
    bool exact = true;
    std::vector<Step> steps;
    std::vector<long long> numbers;
    std::vector<Group> groups;
};

namespace detail {

class Parser {
public:
    explicit Parser(const QString& text) : s_(text) {}

    Evaluation run()
    {
        try {
            ev_.value = expression(0);
            skipSpaces();
            if (pos_ != s_.size())
                fail("unexpected character");
            ev_.valid = true;
        } catch (const QString& why) {
            ev_.valid = false;
            ev_.error = why + " at " + QString::number(pos_) + " in \"" + s_ + "\"";
        }
        return ev_;
    }

private:
    static constexpr QChar EnDash{0x2013};
    static constexpr QChar Divide{0x00F7};

    [[noreturn]] void fail(const char* why) { throw QString::fromLatin1(why); }

    void skipSpaces() { while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_; }
    QChar peek() const { return pos_ < s_.size() ? s_[pos_] : QChar(); }
    static bool isMinus(QChar c) { return c == '-' || c == EnDash; }
    static int openKind(QChar c) { return c == '(' ? 0 : c == '[' ? 1 : c == '{' ? 2 : -1; }
    static QChar closeOf(int kind) { return kind == 0 ? ')' : kind == 1 ? ']' : '}'; }

    Fraction record(Fraction l, char op, Fraction r, Fraction result)
    {
        ev_.steps.push_back({l, op, r, result});
        return result;
    }

    Fraction apply(Fraction l, char op, Fraction r)
    {
        switch (op) {
        case '+': return record(l, op, r, Fraction::make(l.num * r.den + r.num * l.den, l.den * r.den));
        case '-': return record(l, op, r, Fraction::make(l.num * r.den - r.num * l.den, l.den * r.den));
        case 'x':
        case 'm': return record(l, op, r, Fraction::make(l.num * r.num, l.den * r.den));
        case '/': {
            if (r.num == 0)
                fail("division by zero");
            const Fraction q = Fraction::make(l.num * r.den, l.den * r.num);
            if (!q.isWhole())
                ev_.exact = false;
            return record(l, op, r, q);
        }
        }
        fail("unknown operator");
    }

    // + and - from left to right; `depth` is the number of open brackets around.
    Fraction expression(int depth)
    {
        Fraction acc = term(depth);
        for (;;) {
            const qsizetype save = pos_;
            skipSpaces();
            const QChar c = peek();
            if (c == '+' || isMinus(c)) {
                ++pos_;
                acc = apply(acc, c == '+' ? '+' : '-', term(depth));
            } else {
                pos_ = save;
                return acc;
            }
        }
    }

    // x, ÷ and implied products from left to right.
    Fraction term(int depth)
    {
        bool startsWithNumber = false;
        Fraction acc = signedFactor(depth, startsWithNumber);
        bool lastWasNumber = startsWithNumber;
        for (;;) {
            const qsizetype save = pos_;
            skipSpaces();
            const QChar c = peek();
            if (c == 'x' || c == Divide) {
                ++pos_;
                bool isNumber = false;
                acc = apply(acc, c == 'x' ? 'x' : '/', factor(depth, isNumber));
                lastWasNumber = isNumber;
            } else if (lastWasNumber && openKind(c) >= 0 && pos_ - save <= 1) {
                // "3(" or "3 [(": the number multiplies the bracket after it
                bool isNumber = false;
                acc = apply(acc, 'm', factor(depth, isNumber));
                lastWasNumber = false;
            } else {
                pos_ = save;
                return acc;
            }
        }
    }

    // A factor that may carry a leading minus: only at the start of the text or of a group.
    Fraction signedFactor(int depth, bool& isNumber)
    {
        skipSpaces();
        const bool groupStart = pos_ == 0 || (pos_ > 0 && openKind(s_[pos_ - 1]) >= 0);
        if (groupStart && isMinus(peek())) {
            ++pos_;
            if (!peek().isDigit() && openKind(peek()) < 0)
                fail("minus sign not before a number or bracket");
            if (peek().isDigit()) {
                const long long n = digits();
                ev_.numbers.push_back(-n);
                isNumber = true;
                const Fraction base = power(Fraction{n, 1});
                return record(base, 'n', Fraction{}, Fraction::make(-base.num, base.den));
            }
            const Fraction inner = factor(depth, isNumber);
            isNumber = false;
            return record(inner, 'n', Fraction{}, Fraction::make(-inner.num, inner.den));
        }
        return factor(depth, isNumber);
    }

    // A number or a bracketed group, with an optional index.
    Fraction factor(int depth, bool& isNumber)
    {
        skipSpaces();
        const QChar c = peek();
        if (c.isDigit()) {
            const long long n = digits();
            ev_.numbers.push_back(n);
            isNumber = true;
            return power(Fraction{n, 1});
        }
        const int kind = openKind(c);
        if (kind < 0)
            fail(c.isNull() ? "text ends where a number should be" : "number or bracket expected");
        isNumber = false;
        ++pos_;
        const std::size_t groupIndex = ev_.groups.size();
        ev_.groups.push_back({kind, -1, false});
        const std::size_t firstNumber = ev_.numbers.size();
        const std::size_t firstStep = ev_.steps.size();
        const Fraction inner = expression(depth + 1);
        if (peek() != closeOf(kind))
            fail("bracket not closed by its own kind");
        ++pos_;
        Group& g = ev_.groups[groupIndex];
        for (std::size_t i = groupIndex + 1; i < ev_.groups.size(); ++i)
            g.highestInside = std::max(g.highestInside, ev_.groups[i].kind);
        g.negativeNumber = ev_.numbers.size() == firstNumber + 1 && ev_.numbers.back() < 0
                           && ev_.steps.size() == firstStep + 1 && ev_.steps.back().op == 'n';
        return power(inner);
    }

    Fraction power(Fraction base)
    {
        if (peek() != '^')
            return base;
        ++pos_;
        if (!peek().isDigit())
            fail("index without digits");
        const long long p = digits();
        Fraction r{1, 1};
        for (long long i = 0; i < p; ++i)
            r = Fraction::make(r.num * base.num, r.den * base.den);
        return record(base, '^', Fraction{p, 1}, r);
    }

    long long digits()
    {
        long long n = 0;
        int count = 0;
        while (peek().isDigit()) {
            n = n * 10 + peek().digitValue();
            ++pos_;
            if (++count > 15)
                fail("number too long");
        }
        return n;
    }

    QString s_;
    qsizetype pos_ = 0;
    Evaluation ev_;
};

} // namespace detail

inline Evaluation evaluate(const QString& text) { return detail::Parser(text).run(); }

inline std::optional<long long> wholeValue(const QString& text)
{
    const Evaluation ev = evaluate(text);
    if (!ev.valid || !ev.exact || !ev.value.isWhole())
        return std::nullopt;
    return ev.value.num;
}

} // namespace tav::test
