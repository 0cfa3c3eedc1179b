/*
 * Checks which keys and characters an answer field accepts, and reads a typed answer in two steps
 * before a plain text comparison. First every blank is removed (Y1), then a lone leading plus is
 * dropped (Y2).
 */
#include "answer_check.h"

namespace tav {

bool IsAnswerCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u' ';
}

bool IsAnswerKey(int code, AnswerField field)
{
    struct Extras {
        bool blank, del, ret, tab;
    };
    // The rows follow the order of AnswerField, because a row is picked by int(field); a new field
    // needs its row at the same position here.
    static constexpr Extras extras[] = {
        /* Practice */ {true, true, true, false},
        /* Match */ {true, true, false, false},
        /* LessonRow */ {false, false, true, true},
        /* LessonColumn */ {true, false, true, false},
    };
    const Extras& e = extras[int(field)];
    switch (code) {
    case 8: case 28: case 29: case '+': case '-':
        return true;
    case ' ': return e.blank;
    case 127: return e.del;
    case 13: return e.ret;
    case 9: return e.tab;
    default:
        return code >= '0' && code <= '9';
    }
}

QString AnswerWithoutBlanks(const QString& typed)
{
    QString y1 = typed;
    return y1.remove(u' ');
}

QString AnswerAsCompared(const QString& withoutBlanks)
{
    const QString& y1 = withoutBlanks;
    // "+12" gives "12", "+-3" stays as typed, and a lone "+" gives "".
    if (y1.startsWith(u'+') && !(y1.size() > 1 && (y1[1] == u'+' || y1[1] == u'-')))
        return y1.mid(1);
    return y1;
}

bool IsRightAnswer(const QString& typed, const QString& expected)
{
    return AnswerAsCompared(AnswerWithoutBlanks(typed)) == expected;
}

QString AnswerDisplayForm(const QString& answer)
{
    QString shown = answer;
    shown.replace(u'+', QStringLiteral(" + "));
    shown.replace(u'-', QStringLiteral(" - "));
    if (shown.startsWith(u' '))
        shown.remove(0, 1);
    return shown;
}

} // namespace tav
