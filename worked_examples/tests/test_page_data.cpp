// Reading page data: the format, and every page's file against the two chains.
#include "testing/test_main.h"
#include "worked_examples/example_pages.h"
#include "worked_examples/page_data.h"
#include "worked_examples/page_styles.h"

using namespace tav;

class TestPageData : public QObject {
    Q_OBJECT
private slots:
    // Parses a header, a comment line, a blank line and one line of each element kind, all
    // tab-separated. Text keeps every space, escapes are decoded, and a "-" in the header's next
    // field reads as no next page.
    void readsEveryKindKeepingEverySpace()
    {
        // The header fields are name, family, width, height, back and next. Element fields are
        // kind, name, x, y, width, height, style, colour and text; a button line gives only its
        // kind and name.
        const PageData page = parsePage("# a comment\n"
                                        "\n"
                                        "page\tHelpWindow9\tinteger\t450\t428\tHelpWindow8\t-\n"
                                        "text\tStaticText1\t23\t29\t176\t37\tHelvetica 12\t\t -3 + 8 = +5\\r   = 5    (Answer)  \n"
                                        "rule\tSeparator1\t13\t61\t424\t1\n"
                                        "line\tLine3\t470\t118\t0\t49\t\t#0000FF\n"
                                        "button\tNextButton\n"
                                        "text\tStaticText2\t364\t59\t109\t18\tColumnDigits,single\t#FF0000\t\\\\ a\\tb\r\n");
        QCOMPARE(page.errors, QStringList{});
        QCOMPARE(page.name, QString("HelpWindow9"));
        QCOMPARE(page.back, QString("HelpWindow8"));
        QCOMPARE(page.next, QString());
        // The comment line, the blank line and the header add no elements, so the five element
        // lines give exactly five.
        QCOMPARE(page.elements.size(), std::size_t(5));
        const PageElement& worked = page.elements[0];
        QCOMPARE(worked.kind, PageElement::Text);
        QCOMPARE(QRect(worked.x, worked.y, worked.w, worked.h), QRect(23, 29, 176, 37));
        // The leading space and the two trailing spaces survive, and the written "\r" becomes a
        // real carriage return between the two lines of the working.
        QCOMPARE(worked.text, QString(" -3 + 8 = +5\r   = 5    (Answer)  "));
        // An empty colour field leaves the colour invalid rather than black.
        QVERIFY(!worked.colour.isValid());
        QCOMPARE(page.elements[1].kind, PageElement::Rule);
        QCOMPARE(page.elements[2].kind, PageElement::Line);
        QCOMPARE(page.elements[2].colour, QColor(0, 0, 255));
        QCOMPARE(page.elements[3].kind, PageElement::Button);
        QCOMPARE(page.elements[3].name, QString("NextButton"));
        // The doubled backslash reads as one backslash and "\t" as a tab. The line's CRLF ending
        // leaves no stray '\r' in the text.
        QCOMPARE(page.elements[4].text, QString("\\ a\tb"));
        QCOMPARE(page.elements[4].colour, QColor(255, 0, 0));
    }

    void reportsLinesItCannotRead_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error");
        QTest::newRow("kind") << "box\tB\t1\t2\t3\t4" << "line 2: unknown kind \"box\"";
        QTest::newRow("number") << "rule\tS\t1\tx\t3\t4" << "line 2: not a number: \"x\"";
        QTest::newRow("short") << "rule\tS\t1\t2" << "line 2: position and size missing";
        // A bare family with no size is refused, while "Geneva 10" in the styles data is accepted.
        // An unknown modifier makes the whole written style unknown, as the next row shows.
        QTest::newRow("style") << "text\tT\t1\t2\t3\t4\tHelvetica\t\tx" << "line 2: unknown style \"Helvetica\"";
        QTest::newRow("modifier") << "text\tT\t1\t2\t3\t4\tWorkingText,wide\t\tx"
                                  << "line 2: unknown style \"WorkingText,wide\"";
        QTest::newRow("colour") << "line\tL\t1\t2\t3\t0\t\tblueish" << "line 2: not a colour: \"blueish\"";
    }
    void reportsLinesItCannotRead()
    {
        QFETCH(QString, line);
        // The header uses "whole" as its family and "-" for both links, so only the second line
        // can fail.
        const PageData page = parsePage("page\tP\twhole\t500\t428\t-\t-\n" + line + "\n");
        QTEST(page.errors.join('|'), "error");
        // A line that fails adds no element.
        QVERIFY(page.elements.empty());
        QCOMPARE(parsePage("text\tT\t1\t2\t3\t4\tWorkingText\t\tx\n").errors.first(), QString("line 1: page header expected"));
    }

    // A style is either a named style, which carries its own font, colour and alignment, or
    // written out as family, size and an optional "bold". Comma modifiers may follow either form.
    // The written-out rows come out black and left-aligned unless ",right" is given.
    void stylesByNameOrWrittenOut_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("single");
        QTest::newRow("page title") << "PageTitle,single" << "Helvetica" << 12 << true << QColor(0, 31, 207)
                                    << int(Qt::AlignHCenter) << true;
        QTest::newRow("column digits") << "ColumnDigits" << "Courier" << 12 << false << QColor(0, 0, 0)
                                       << int(Qt::AlignRight) << false;
        QTest::newRow("carried digit") << "CarryDigit" << "Courier" << 10 << false << QColor(0, 61, 224)
                                       << int(Qt::AlignRight) << false;
        QTest::newRow("division bracket") << "DivisionBracket" << "Courier" << 16 << false << QColor(0, 0, 0)
                                          << int(Qt::AlignLeft) << false;
        QTest::newRow("title") << "Helvetica 12 bold" << "Helvetica" << 12 << true << QColor(0, 0, 0)
                               << int(Qt::AlignLeft) << false;
        QTest::newRow("sign tip") << "Geneva 10" << "Geneva" << 10 << false << QColor(0, 0, 0)
                                  << int(Qt::AlignLeft) << false;
        QTest::newRow("caption") << "Helvetica 12,right,single" << "Helvetica" << 12 << false << QColor(0, 0, 0)
                                 << int(Qt::AlignRight) << true;
    }
    void stylesByNameOrWrittenOut()
    {
        QFETCH(QString, written);
        const std::optional<TextStyle> style = textStyle(written);
        QVERIFY(style);
        QTEST(style->font.family, "family");
        QTEST(style->font.size, "size");
        QTEST(style->font.bold, "bold");
        QTEST(style->colour, "colour");
        QTEST(int(style->align), "align");
        QTEST(style->singleLine, "single");
    }

    // Every page's data reads cleanly and its header agrees with the chains.
    void everyPageFileFitsItsChain()
    {
        const QStringList names = examplePageNames();
        // The 26 names run as 17 integer pages, indices 0 to 16, then 9 whole-number pages,
        // indices 17 to 25.
        QCOMPARE(names.size(), 26);
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString& name = names[i];
            const PageData page = loadPage(name);
            QVERIFY2(page.errors.isEmpty(), qPrintable(name + ": " + page.errors.join("; ")));
            QCOMPARE(page.name, name);
            const bool whole = i >= 17;
            QCOMPARE(page.family, whole ? PageFamily::WholeNumber : PageFamily::Integer);
            // Integer pages are 450 wide, and whole-number pages are 500 wide except HelpWindow203
            // at 499. Every page is 428 high.
            QCOMPARE(QSize(page.width, page.height),
                     QSize(whole ? (name == "HelpWindow203" ? 499 : 500) : 450, 428));
            // Each chain links neighbours in name order. For example, index 0 goes back to
            // "Revision4", index 17 has no back page, and indices 16 and 25 end their chains with
            // no next page.
            const QString expectedBack = i == 0 ? "Revision4" : i == 17 ? "" : names[i - 1];
            const QString expectedNext = i == 16 || i == 25 ? "" : names[i + 1];
            QCOMPARE(page.back, expectedBack);
            QCOMPARE(page.next, expectedNext);
        }
    }
};

TAVRENIX_TEST_MAIN(TestPageData)
#include "test_page_data.moc"
