// The answer rule and the verdict texts shared by the practice and match windows.
#include "common/answer_check.h"
#include "common/verdicts.h"
#include "testing/test_main.h"

using namespace tav;

class AnswerRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the typed text, the expected answer, the form it is compared in once blanks
    // are removed, and whether it is marked right. A leading plus goes only when no other sign
    // follows it, and anything that is not a plain number is compared as text, so "-0" does not
    // match "0".
    void comparison_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("compared");
        QTest::addColumn<bool>("right");
        QTest::newRow("plain") << "12" << "12" << "12" << true;
        QTest::newRow("leading plus dropped") << "+7" << "7" << "7" << true;
        QTest::newRow("double plus kept") << "++7" << "7" << "++7" << false;
        QTest::newRow("plus minus kept") << "+-7" << "-7" << "+-7" << false;
        QTest::newRow("plus alone is empty") << "+" << "0" << "" << false;
        QTest::newRow("blanks removed") << " - 1 2 " << "-12" << "-12" << true;
        QTest::newRow("minus zero is not zero") << "-0" << "0" << "-0" << false;
        QTest::newRow("plus zero is zero") << "+0" << "0" << "0" << true;
        QTest::newRow("not a number, compared as text") << "5-" << "5" << "5-" << false;
        QTest::newRow("plus inside kept") << "1+2" << "3" << "1+2" << false;
    }
    void comparison()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(QString, compared);
        QFETCH(bool, right);
        // The first check covers the two steps on their own; the second covers the whole rule as
        // the windows use it.
        QCOMPARE(AnswerAsCompared(AnswerWithoutBlanks(typed)), compared);
        QCOMPARE(IsRightAnswer(typed, expected), right);
    }

    void displayForm()
    {
        // Only a negative answer changes: a blank goes in after its minus sign.
        QCOMPARE(AnswerDisplayForm("-12"), QString("- 12"));
        QCOMPARE(AnswerDisplayForm("12"), QString("12"));
        QCOMPARE(AnswerDisplayForm("0"), QString("0"));
    }

    void answerCharacters()
    {
        // Digits, the minus, the blank and the plus are all answer characters.
        for (QChar c : QString("-1 2+3"))
            QVERIFY2(IsAnswerCharacter(c), qPrintable(QString(c)));
        for (QChar c : QString("a\tx.\u00BD\u0663"))  // no fractions or other scripts' digits
            QVERIFY2(!IsAnswerCharacter(c), qPrintable(QString::number(c.unicode())));
    }

    // The one key rule of every answer field: what all let through, and each one's extras.
    void answerKeys_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("takenBy");  // P practice, M match, R lesson row, C lesson column
        // These codes are taken by all four fields.
        for (int code : {8, 28, 29, int('0'), int('9'), int('+'), int('-')})
            QTest::addRow("%d", code) << code << "PMRC";
        // The letters list the fields that take each key: blank is refused by the lesson row,
        // delete is taken only by practice and match, Return is refused by match, and Tab is taken
        // only by the lesson row.
        QTest::newRow("blank") << int(' ') << "PMC";
        QTest::newRow("delete") << 127 << "PM";
        QTest::newRow("Return") << 13 << "PRC";
        QTest::newRow("Tab") << 9 << "R";
        // No field takes any of these codes.
        for (int code : {0, 3, 27, 30, 31, int('a'), int('.'), int('='), 0x0663})
            QTest::addRow("%d", code) << code << "";
    }
    void answerKeys()
    {
        QFETCH(int, code);
        QFETCH(QString, takenBy);
        const std::pair<QChar, AnswerField> fields[] = {{u'P', AnswerField::Practice}, {u'M', AnswerField::Match},
                                                        {u'R', AnswerField::LessonRow},
                                                        {u'C', AnswerField::LessonColumn}};
        // A key has to be taken exactly when its field's letter is listed, so a field that takes
        // an unlisted key fails too.
        for (const auto& [letter, field] : fields)
            QVERIFY2(IsAnswerKey(code, field) == takenBy.contains(letter), qPrintable(QString(letter)));
    }

    void verdictNumberFromDraw()
    {
        // Truncation gives these results: 0.1666 × 6 + 1 = 1.9996 gives 1, 0.5 gives exactly 4,
        // and 0.99999 gives 6.99994, which is 6.
        QCOMPARE(VerdictNumber(0.0), 1);
        QCOMPARE(VerdictNumber(0.1666), 1);
        QCOMPARE(VerdictNumber(0.5), 4);
        QCOMPARE(VerdictNumber(0.99999), 6);
    }

    void verdictTexts_data()
    {
        QTest::addColumn<int>("R");
        QTest::addColumn<QString>("praise");
        QTest::addColumn<QString>("correction");
        QTest::newRow("1") << 1 << "Congratulations! That's it!" << "Uh-oh. That's wrong. Answer: - 12";
        QTest::newRow("2") << 2 << "Good! You've got it right!" << "Sorry, wrong answer. Answer: - 12";
        QTest::newRow("3") << 3 << "Yes! That's the correct answer." << "Wrong. The correct answer is - 12.";
        QTest::newRow("4") << 4 << "You're right!" << "Oh no! The answer is - 12.";
        QTest::newRow("5") << 5 << "You're absolutely right!" << "You're wrong.  Answer: - 12";
        QTest::newRow("6") << 6 << "Your answer is correct!" << "Check carefully!  It is - 12.";
        // R 0 falls through to the sixth pair of texts.
        QTest::newRow("other") << 0 << "Your answer is correct!" << "Check carefully!  It is - 12.";
    }
    void verdictTexts()
    {
        QFETCH(int, R);
        QFETCH(QString, praise);
        QFETCH(QString, correction);
        // The same display form of the answer is passed for both verdicts, and only the correction
        // uses it.
        QCOMPARE(VerdictText(true, R, "- 12"), praise);
        QCOMPARE(VerdictText(false, R, "- 12"), correction);
    }
};

TAVRENIX_TEST_MAIN(AnswerRulesTest)
#include "test_answer_rules.moc"
