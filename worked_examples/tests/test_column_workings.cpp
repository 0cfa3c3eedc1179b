// The column workings of the addition, subtraction, multiplication and division pages add
// up where they stand. Every row is read digit by digit from the cell that the page data
// puts it in, so a wrong figure, a missing space or a box a few pixels off shows as a sum
// that no longer works out.
#include "testing/test_main.h"
#include "worked_examples/page_data.h"
#include <map>

using namespace tav;

namespace {

using Digits = std::map<int, int>;  // column -> digit

const PageElement& element(const PageData& page, const QString& name)
{
    for (const PageElement& e : page.elements)
        if (e.name == name)
            return e;
    qFatal("no element %s on %s", qPrintable(name), qPrintable(page.name));
}

// Courier cells: 7 px at 12, 6 px at 10 (the small figures).
int cellOf(const PageElement& e)
{
    return e.style.startsWith("CarryDigit") || e.style.startsWith("BorrowDigit") ? 6 : 7;
}

// The left edge of each character's cell: right-aligned rows count their cells from the
// box's right edge, left-aligned division rows from its left edge.
std::vector<std::pair<int, QChar>> characters(const PageElement& e)
{
    const int cell = cellOf(e);
    const bool fromLeft = e.style.startsWith("DivisionDigits");
    std::vector<std::pair<int, QChar>> out;
    const int n = int(e.text.size());
    for (int i = 0; i < n; ++i)
        out.push_back({fromLeft ? e.x + cell * i : e.x + e.w - cell * (n - i), e.text[i]});
    return out;
}

// The columns of one working: the left edges of their digit cells, and how far left and
// right of that edge a character's cell may start and still count as in the column.
struct Columns {
    std::vector<int> left;
    int slackLeft = 1, slackRight = 1;

    // The column of a character cell starting at x; -1 when it falls between columns.
    int at(int x) const
    {
        for (int c = 0; c < int(left.size()); ++c)
            if (x >= left[c] - slackLeft && x <= left[c] + slackRight)
                return c;
        return -1;
    }
    // The column whose digit cell holds x (a small figure's right edge).
    int holding(int x) const
    {
        for (int c = 0; c < int(left.size()); ++c)
            if (x >= left[c] && x <= left[c] + 7)
                return c;
        return -1;
    }
};

// Place-value columns of a right-aligned working: 0 units, 1 tens, ... from the units cell.
Columns placeColumns(int unitsLeft)
{
    Columns cols;
    for (int p = 0; p < 6; ++p)
        cols.left.push_back(unitsLeft - 14 * p);
    return cols;
}

// A row's digits by column; a digit between columns fails the test.
Digits digitsOf(const PageElement& e, const Columns& cols)
{
    Digits d;
    for (const auto& [x, ch] : characters(e)) {
        if (!ch.isDigit())
            continue;
        const int c = cols.at(x);
        if (c < 0)
            qWarning("%s: digit %c at x %d stands in no column", qPrintable(e.name), ch.toLatin1(), x);
        d[c] = ch.digitValue();
    }
    return d;
}

// Small figures (carried, borrowed, remainders) by the column whose digit cell holds their
// box's right edge, where the figure stands.
Digits smallFigures(const PageData& page, const QStringList& names, const Columns& cols)
{
    Digits d;
    for (const QString& name : names) {
        const PageElement& e = element(page, name);
        d[cols.holding(e.x + e.w)] = e.text.trimmed().toInt();
    }
    return d;
}

int digitAt(const Digits& d, int column) { return d.count(column) ? d.at(column) : -1; }

qint64 valueOf(const Digits& d)  // place-value columns
{
    qint64 v = 0, unit = 1;
    for (int p = 0; p <= (d.empty() ? -1 : d.rbegin()->first); ++p, unit *= 10)
        if (auto it = d.find(p); it != d.end())
            v += it->second * unit;
    return v;
}

// The digits of v written so that its last digit stands in column `last`; a column index
// grows to the right when `rightward` (division rows), to the left otherwise (places).
Digits written(qint64 v, int last, bool rightward)
{
    Digits d;
    int c = last;
    do {
        d[c] = int(v % 10);
        v /= 10;
        c += rightward ? -1 : 1;
    } while (v > 0);
    return d;
}

QString show(const Digits& d)
{
    QStringList parts;
    for (const auto& [c, v] : d)
        parts << QString("%1:%2").arg(c).arg(v);
    return parts.join(' ');
}

#define COMPARE_DIGITS(actual, expected) QCOMPARE(show(actual), show(expected))

// The header "Th H T U" of a right-aligned working: U, T and H over their columns, the
// "h" of "Th" over the thousands.
void checkHeader(const PageData& page, const QString& header, const Columns& cols)
{
    const PageElement& e = element(page, header);
    QCOMPARE(e.text, QString("Th H T U"));
    std::map<int, QChar> over;
    for (const auto& [x, ch] : characters(e))
        if (ch != ' ' && cols.at(x) >= 0)
            over[cols.at(x)] = ch;
    QString letters;
    for (int c = 0; c < 4; ++c)
        letters += over[c];
    QCOMPARE(letters, QString("UTHh"));
}

// The sign of a row ("+", "–", "x") stands clear of every digit column of the working.
void checkSignClear(const PageElement& row, const Columns& cols, int highestColumn)
{
    for (const auto& [x, ch] : characters(row))
        if (!ch.isDigit() && ch != ' ')
            QVERIFY2(cols.at(x) < 0 || cols.at(x) > highestColumn,
                     qPrintable(row.name + ": sign in a digit column"));
}

QStringList names(const char* list) { return QString(list).split(' ', Qt::SkipEmptyParts); }

} // namespace

class TestColumnWorkings : public QObject {
    Q_OBJECT
private slots:
    // Addition: the operands sum to the answer, and each carried digit is the tens of the
    // column total to its right.
    void additionCarries_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("operands");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("carries");
        QTest::newRow("3268 + 385") << "StaticText1" << names("StaticText3 StaticText5") << "StaticText6"
                                    << names("StaticText7 StaticText8");
        QTest::newRow("359 + 68 + 629") << "StaticText19" << names("StaticText20 StaticText21 StaticText32")
                                        << "StaticText22" << names("StaticText23 StaticText24");
    }
    void additionCarries()
    {
        QFETCH(QString, header);
        QFETCH(QStringList, operands);
        QFETCH(QString, answer);
        QFETCH(QStringList, carries);
        const PageData page = loadPage("HelpWindow201");
        const PageElement& first = element(page, operands.first());
        const Columns cols = placeColumns(first.x + first.w - 7);
        checkHeader(page, header, cols);
        std::vector<Digits> rows;
        qint64 total = 0;
        int highest = 0;
        for (const QString& name : operands) {
            rows.push_back(digitsOf(element(page, name), cols));
            total += valueOf(rows.back());
            highest = std::max(highest, rows.back().rbegin()->first);
        }
        const Digits sum = written(total, 0, false);
        COMPARE_DIGITS(digitsOf(element(page, answer), cols), sum);
        checkSignClear(element(page, operands.last()), cols, sum.rbegin()->first);
        Digits expected;
        int carry = 0;
        for (int p = 0; p < highest; ++p) {  // the last column's total is written whole
            int sum = carry;
            for (const Digits& row : rows)
                sum += std::max(digitAt(row, p), 0);
            carry = sum / 10;
            if (carry)
                expected[p + 1] = carry;
        }
        COMPARE_DIGITS(smallFigures(page, carries, cols), expected);
    }

    // Subtraction: the difference is the top number less the bottom one; where a column
    // borrows, a blue 1 stands before its digit, the digit to its left is struck through in
    // red and what is left of it stands above in red.
    void subtractionBorrows_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("borrowedIn");
        QTest::addColumn<QStringList>("leftAfterLending");
        QTest::addColumn<QStringList>("struck");
        QTest::newRow("8759 - 2325") << "StaticText1" << "StaticText3" << "StaticText5" << "StaticText6"
                                     << QStringList() << QStringList() << QStringList();
        QTest::newRow("1923 - 638") << "StaticText19" << "StaticText20" << "StaticText21" << "StaticText22"
                                    << names("StaticText23 StaticText35") << names("StaticText32 StaticText24")
                                    << names("Line14 Line17");
    }
    void subtractionBorrows()
    {
        QFETCH(QString, header);
        QFETCH(QString, top);
        QFETCH(QString, bottom);
        QFETCH(QString, answer);
        QFETCH(QStringList, borrowedIn);
        QFETCH(QStringList, leftAfterLending);
        QFETCH(QStringList, struck);
        const PageData page = loadPage("HelpWindow202");
        const PageElement& topRow = element(page, top);
        const Columns cols = placeColumns(topRow.x + topRow.w - 7);
        checkHeader(page, header, cols);
        Digits t = digitsOf(topRow, cols), b = digitsOf(element(page, bottom), cols);
        COMPARE_DIGITS(digitsOf(element(page, answer), cols), written(valueOf(t) - valueOf(b), 0, false));
        checkSignClear(element(page, bottom), cols, t.rbegin()->first);
        Digits in, left, lenders;
        int lent = 0;
        for (const auto& [p, digit] : t) {
            const int have = digit - lent;
            lent = have < std::max(digitAt(b, p), 0) ? 1 : 0;
            if (lent) {
                in[p] = 1;
                left[p + 1] = digitAt(t, p + 1) - 1;
                lenders[p + 1] = digitAt(t, p + 1);
            }
        }
        COMPARE_DIGITS(smallFigures(page, borrowedIn, cols), in);
        COMPARE_DIGITS(smallFigures(page, leftAfterLending, cols), left);
        // A strike-through runs down to the right across the lending digit's cell alone,
        // within the top row.
        Digits crossed;
        for (const QString& name : struck) {
            const PageElement& line = element(page, name);
            QVERIFY(line.w > 0 && line.h > 0);
            QVERIFY(line.y >= topRow.y && line.y + line.h <= topRow.y + topRow.h);
            for (int c = 0; c < int(cols.left.size()); ++c)
                if (line.x <= cols.left[c] + 7 && line.x + line.w >= cols.left[c])
                    crossed[c] = digitAt(t, c);
        }
        COMPARE_DIGITS(crossed, lenders);
    }

    // Multiplication: each partial product is the multiplicand times one digit of the
    // multiplier, its last digit in that digit's column (trailing spaces or a moved box put
    // it there); together they make the answer. With a one-digit multiplier the carried
    // digits are the tens of each column's product.
    void multiplicationPartialProducts_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("multiplicand");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QStringList>("partials");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("carries");
        QTest::newRow("273 x 8") << "" << "StaticText3" << "StaticText5" << QStringList() << "StaticText6"
                                 << names("StaticText1 StaticText37");
        QTest::newRow("523 x 32") << "StaticText41" << "StaticText20" << "StaticText21"
                                  << names("StaticText22 StaticText7") << "StaticText8" << QStringList();
        QTest::newRow("436 x 106") << "StaticText42" << "StaticText27" << "StaticText28"
                                   << names("StaticText29 StaticText30 StaticText36") << "StaticText31"
                                   << QStringList();
    }
    void multiplicationPartialProducts()
    {
        QFETCH(QString, header);
        QFETCH(QString, multiplicand);
        QFETCH(QString, multiplier);
        QFETCH(QStringList, partials);
        QFETCH(QString, answer);
        QFETCH(QStringList, carries);
        const PageData page = loadPage("HelpWindow203");
        const PageElement& first = element(page, multiplicand);
        const Columns cols = placeColumns(first.x + first.w - 7);
        if (!header.isEmpty())
            checkHeader(page, header, cols);
        const Digits m = digitsOf(first, cols), d = digitsOf(element(page, multiplier), cols);
        const qint64 product = valueOf(m) * valueOf(d);
        const Digits answerDigits = written(product, 0, false);
        COMPARE_DIGITS(digitsOf(element(page, answer), cols), answerDigits);
        checkSignClear(element(page, multiplier), cols, answerDigits.rbegin()->first);
        if (!partials.isEmpty())
            checkSignClear(element(page, partials.last()), cols, answerDigits.rbegin()->first);
        if (!partials.isEmpty()) {
            QCOMPARE(partials.size(), qsizetype(d.size()));
            qint64 sum = 0;
            int i = 0;
            for (const auto& [place, digit] : d) {
                const Digits row = digitsOf(element(page, partials[i++]), cols);
                QCOMPARE(row.begin()->first, place);
                qint64 shifted = valueOf(m) * digit;
                for (int k = 0; k < place; ++k)
                    shifted *= 10;
                QCOMPARE(valueOf(row), shifted);
                sum += shifted;
            }
            QCOMPARE(sum, product);
        }
        Digits expected;
        if (d.size() == 1) {
            int carry = 0;
            for (const auto& [p, digit] : m) {
                carry = (digit * d.begin()->second + carry) / 10;
                if (carry && m.count(p + 1))  // the last column's product is written whole
                    expected[p + 1] = carry;
            }
        }
        COMPARE_DIGITS(smallFigures(page, carries, cols), expected);
    }

    // Division: the short division's quotient digits stand under the last dividend digit of
    // their step, each remainder small before the next digit; the long division puts the
    // same quotient over the bar, and under the dividend each step's product (divisor times
    // quotient digit) and difference (with the next digit brought down) in the columns of
    // the part divided.
    void divisionSteps_data()
    {
        QTest::addColumn<QStringList>("shortDivision");  // divisor, dividend, quotient
        QTest::addColumn<QStringList>("remainders");
        QTest::addColumn<QStringList>("longDivision");   // divisor, dividend, quotient
        QTest::addColumn<QStringList>("products");
        QTest::addColumn<QStringList>("differences");
        QTest::newRow("456 / 3") << names("StaticText8 StaticText6 StaticText3") << names("StaticText9")
                                 << names("StaticText13 StaticText11 StaticText5")
                                 << names("StaticText15 StaticText17 StaticText19")
                                 << names("StaticText16 StaticText18 StaticText20");
        QTest::newRow("5589 / 23") << names("StaticText26 StaticText24 StaticText23")
                                   << names("StaticText27 StaticText40")
                                   << names("StaticText32 StaticText30 StaticText29")
                                   << names("StaticText33 StaticText35 StaticText38")
                                   << names("StaticText34 StaticText36 StaticText39");
    }
    void divisionSteps()
    {
        QFETCH(QStringList, shortDivision);
        QFETCH(QStringList, remainders);
        QFETCH(QStringList, longDivision);
        QFETCH(QStringList, products);
        QFETCH(QStringList, differences);
        const PageData page = loadPage("HelpWindow204");
        // A division's columns are its dividend's digit cells; a row may stand up to 3 px
        // right of them.
        const auto columnsOf = [&](const QString& dividend) {
            Columns cols;
            cols.slackLeft = 0;
            cols.slackRight = 3;
            for (const auto& [x, ch] : characters(element(page, dividend)))
                if (ch.isDigit())
                    cols.left.push_back(x);
            return cols;
        };
        const Columns shortCols = columnsOf(shortDivision[1]), longCols = columnsOf(longDivision[1]);
        const int divisor = element(page, shortDivision[0]).text.trimmed().toInt();
        QCOMPARE(element(page, longDivision[0]).text.trimmed().toInt(), divisor);
        const Digits dividend = digitsOf(element(page, shortDivision[1]), shortCols);
        COMPARE_DIGITS(digitsOf(element(page, longDivision[1]), longCols), dividend);

        struct Step { int column; int product; int rest; };
        std::vector<Step> steps;
        Digits quotient, carried;
        int rest = 0;
        const int last = dividend.rbegin()->first;
        for (const auto& [c, digit] : dividend) {
            const int part = rest * 10 + digit;
            if (steps.empty() && part < divisor && c < last) {
                rest = part;  // too small to divide: read on with the next digit
                continue;
            }
            quotient[c] = part / divisor;
            rest = part % divisor;
            steps.push_back({c, quotient[c] * divisor, rest});
            if (rest && c < last)
                carried[c + 1] = rest;
        }
        QCOMPARE(rest, 0);
        COMPARE_DIGITS(digitsOf(element(page, shortDivision[2]), shortCols), quotient);
        COMPARE_DIGITS(smallFigures(page, remainders, shortCols), carried);
        COMPARE_DIGITS(digitsOf(element(page, longDivision[2]), longCols), quotient);
        QCOMPARE(products.size(), qsizetype(steps.size()));
        QCOMPARE(differences.size(), qsizetype(steps.size()));
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const Step& s = steps[k];
            COMPARE_DIGITS(digitsOf(element(page, products[k]), longCols), written(s.product, s.column, true));
            Digits difference = written(s.rest, s.column, true);
            if (s.column < last)
                difference[s.column + 1] = digitAt(dividend, s.column + 1);
            COMPARE_DIGITS(digitsOf(element(page, differences[k]), longCols), difference);
        }
    }
};

TAVRENIX_TEST_MAIN(TestColumnWorkings)
#include "test_column_workings.moc"
