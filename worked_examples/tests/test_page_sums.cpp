// Every worked example on the pages is worked right: each step of a working has the same
// value, and that value is the one marked "(Answer)". A page joins the check by being
// listed below with its number of examples.
#include "worked_examples/example_pages.h"
#include "worked_examples/page_data.h"
#include "worked_examples/page_styles.h"
#include "sums/tests/expr_eval.h"
#include "testing/test_main.h"
#include <QRegularExpression>

using namespace tav;

namespace {

struct ListedPage {
    const char* page;
    int examples;
};

// The pages checked, each with the number of worked examples it shows.
const ListedPage Pages[] = {
    {"HelpWindow1", 7},
    {"HelpWindow2", 6},
    {"HelpWindow3", 6},
    {"HelpWindow4", 6},
    {"HelpWindow4a", 6},
    {"HelpWindow4b", 6},
    {"HelpWindow4c", 6},
    {"HelpWindow4d", 5},
    {"HelpWindow5", 4},
    {"HelpWindow5a", 4},
    {"HelpWindow201", 2},
    {"HelpWindow202", 2},
    {"HelpWindow203", 3},
    {"HelpWindow204", 2},
    {"HelpWindow6", 5},
    {"HelpWindow7", 5},
    {"HelpWindow8", 4},
    {"HelpWindow9", 3},
    {"HelpWindow10", 3},
    {"HelpWindow11", 3},
    {"HelpWindow12", 3},
    {"HelpWindow205", 4},
    {"HelpWindow206", 3},
    {"HelpWindow207", 4},
    {"HelpWindow208", 4},
    {"HelpWindow209", 3},
};

// A raised index stands apart from its working, over a gap in the line; it is put back
// into the working as "^" and its digit, after the first `after` in that line (searching
// on from the index put back before it).
struct RaisedIndex {
    const char* page;
    const char* element;
    int line;
    const char* after;
    const char* digit;
};
const std::vector<RaisedIndex> Indices = {
    {"HelpWindow5a", "StaticText11", 0, "5", "2"},
    {"HelpWindow5a", "StaticText11", 0, "3", "3"},
    {"HelpWindow5a", "StaticText1", 0, "(-4)", "3"},
    {"HelpWindow5a", "StaticText1", 0, "(-5)", "2"},
    {"HelpWindow5a", "StaticText5", 0, "6", "2"},
    {"HelpWindow5a", "StaticText5", 0, "(-3)", "2"},
    {"HelpWindow5a", "StaticText14", 0, "[5 - (-3)]", "2"},
    {"HelpWindow5a", "StaticText14", 0, "[5 + 3]", "2"},
    {"HelpWindow5a", "StaticText14", 1, "8", "2"},
};

struct Working {
    QString where;  // page and element names
    QString text;   // the sum and its steps, line breaks as '\r'
};

// A working is written in black Helvetica 12: the sum line with its steps, or a sum line
// ("Evaluate ...") followed by a text of steps that each begin with "=".
bool isWorkingText(const PageElement& e)
{
    if (e.kind != PageElement::Text)
        return false;
    if (e.text.startsWith("Evaluate "))
        return true;
    const std::optional<TextStyle> style = textStyle(e.style);
    if (!style)
        return false;
    const QColor colour = e.colour.isValid() ? e.colour : style->colour;
    return style->font.family == "Helvetica" && style->font.size == 12 && !style->font.bold
           && colour == QColor(0, 0, 0) && e.text.contains('=');
}

QString withIndices(const QString& page, const PageElement& e, const std::vector<RaisedIndex>& indices)
{
    QStringList lines = e.text.split('\r');
    QList<qsizetype> from(lines.size(), 0);
    for (const RaisedIndex& index : indices) {
        if (page != index.page || e.name != index.element || index.line >= lines.size())
            continue;
        QString& line = lines[index.line];
        const qsizetype at = line.indexOf(index.after, from[index.line]);
        if (at < 0)
            continue;
        const qsizetype end = at + qsizetype(strlen(index.after));
        line.insert(end, QString("^") + index.digit);
        from[index.line] = end + 2;
    }
    return lines.join('\r');
}

std::vector<Working> workings(const PageData& page, const std::vector<RaisedIndex>& indices = Indices)
{
    std::vector<Working> found;
    for (const PageElement& e : page.elements) {
        if (!isWorkingText(e))
            continue;
        const QString text = withIndices(page.name, e, indices);
        if (text.trimmed().startsWith('=') && !found.empty() && !found.back().text.contains("(Answer)")) {
            found.back().where += "+" + e.name;
            found.back().text += '\r' + text;
        } else {
            found.push_back({page.name + "." + e.name, text});
        }
    }
    return found;
}

// A step as the evaluator reads it: a leading "+" dropped and "- 4" closed up to "-4"
// where they start a term.
QString evaluable(QString step)
{
    static const QRegularExpression plus(R"((^|[(\[{])\s*\+)");
    static const QRegularExpression spacedMinus(R"((^|[(\[{])\s*([-–])\s+)");
    step.replace(plus, "\\1");
    step.replace(spacedMinus, "\\1\\2");
    return step.trimmed();
}

} // namespace

class TestPageSums : public QObject {
    Q_OBJECT
private slots:
    void everyExampleIsFound_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("examples");
        for (const ListedPage& listed : Pages)
            QTest::newRow(listed.page) << QString(listed.page) << listed.examples;
    }
    void everyExampleIsFound()
    {
        QFETCH(QString, page);
        QTEST(int(workings(loadPage(page)).size()), "examples");
    }

    void stepsKeepTheirValue_data()
    {
        QTest::addColumn<QString>("working");
        for (const ListedPage& listed : Pages)
            for (const Working& w : workings(loadPage(listed.page)))
                QTest::addRow("%s", qPrintable(w.where)) << w.text;
    }
    void stepsKeepTheirValue()
    {
        QFETCH(QString, working);
        QString text = working;
        QVERIFY2(text.trimmed().endsWith("(Answer)") && text.count("(Answer)") == 1, qPrintable(text));
        text.remove("(Answer)");
        if (text.startsWith("Evaluate "))
            text.remove(0, 9);
        const QStringList steps = text.split(QRegularExpression("[=\r]"), Qt::SkipEmptyParts);
        QStringList written;
        for (const QString& step : steps)
            if (!step.trimmed().isEmpty())
                written << evaluable(step);
        QVERIFY2(written.size() >= 2, qPrintable(text));
        std::optional<test::Fraction> value;
        for (const QString& step : written) {
            const test::Evaluation ev = test::evaluate(step);
            QVERIFY2(ev.valid, qPrintable(ev.error));
            QVERIFY2(ev.exact, qPrintable(step));
            if (!value)
                value = ev.value;
            QVERIFY2(ev.value == *value, qPrintable(QString("\"%1\" is %2, the sum is %3")
                                                       .arg(step).arg(ev.value.toDouble()).arg(value->toDouble())));
        }
    }

    // The reading of workings itself, on a made-up page in both families' forms.
    void findsWorkingsInBothForms()
    {
        const PageData page = parsePage(
            "page\tP\twhole\t500\t428\t-\t-\n"
            "text\tT1\t13\t22\t93\t16\tHelvetica 12 bold\t\tExample 1\n"
            "text\tW1\t23\t29\t176\t37\tHelvetica 12\t#000000\t+3 - 4 = -(4 -3)\\r   = -1    (Answer)\n"
            "text\tN1\t160\t83\t220\t16\tHelvetica 12\t#1822CD\t[-7 + 5 = -(7 - 5) = -2]\n"
            "text\tS2\t27\t46\t249\t25\tWorkingText\t\tEvaluate 5 + 3 [(10 – 7) x 7 + 3]\n"
            "text\tW2\t67\t60\t249\t44\tWorkingText\t\t= 5 + 3 [3 x 7 + 3]\\r= 5 + 3 x 24\\r= 77   (Answer)\n"
            "text\tS3\t27\t46\t249\t36\tWorkingText\t\tEvaluate 3268 + 385 = 3653    (Answer)\n"
            "text\tC3\t364\t59\t109\t18\tColumnDigits\t\t3 2 6 8\n");
        QCOMPARE(page.errors, QStringList{});
        const std::vector<Working> found = workings(page);
        QCOMPARE(found.size(), std::size_t(3));
        QCOMPARE(found[0].where, QString("P.W1"));
        QCOMPARE(found[1].where, QString("P.S2+W2"));
        QCOMPARE(found[2].where, QString("P.S3"));
        QCOMPARE(evaluable(" -(4 - 3)"), QString("-(4 - 3)"));
        const PageData powers = parsePage("page\tQ\tinteger\t450\t428\t-\t-\n"
                                          "text\tW\t20\t26\t233\t54\tHelvetica 12\t\t"
                                          "[5 - (-3)]   + (-2) = [5 + 3]   - 2\\r     = 8   - 2\\r     = 62  (Answer)\n");
        const std::vector<RaisedIndex> raised = {
            {"Q", "W", 0, "[5 - (-3)]", "2"}, {"Q", "W", 0, "[5 + 3]", "2"}, {"Q", "W", 1, "8", "2"}};
        QCOMPARE(workings(powers, raised).front().text,
                 QString("[5 - (-3)]^2   + (-2) = [5 + 3]^2   - 2\r     = 8^2   - 2\r     = 62  (Answer)"));
        QCOMPARE(evaluable("7 - (- 4) + (+6)"), QString("7 - (-4) + (6)"));
        QCOMPARE(evaluable("+(8 - 3)"), QString("(8 - 3)"));
    }
};

TAVRENIX_TEST_MAIN(TestPageSums)
#include "test_page_sums.moc"
