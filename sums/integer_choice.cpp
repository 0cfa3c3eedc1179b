/*
 * Chooses integer sum generators and repeats the choice. GetIntegerSums checks the type, sets the
 * award spacing, and calls makeOneSum until the question text differs from every earlier one. It
 * then stores the answer text and a display copy.
 */
#include "integer_draws.h"
#include "integer_sums.h"
#include <stdexcept>

namespace tav {
using namespace integer;

namespace {

// Awards and bombs are spaced by the type of sums.
int awardSpacing(int level) { return level == 1 ? 12 : level == 2 ? 15 : 10; }

void easyAddSubtract(bool ForMatch)
{
    // The first ten easy add/subtract sums always use the start-pair form.
    if (Module1.N <= 10) {
        EasyAdd_Subtract1();
        return;
    }
    const int r = InRange(1, 3);
    if (ForMatch)
        r == 1 ? EasyAdd_Subtract2() : EasyAdd_Subtract();
    else
        r == 1 ? EasyAdd_Subtract1() : r == 2 ? EasyAdd_Subtract2() : EasyAdd_Subtract();
}

void mixed(bool easy)
{
    // Any value above 3 falls to the default branch.
    switch (InRange(1, 6)) {
    case 1: easy ? EasyAdd_Subtract() : EasyMisc(); break;
    case 2: easy ? EasyAdd_Subtract1() : Add_Subtract(); break;
    case 3: easy ? EasyMultiply_Divide() : Multiply_Divide(); break;
    default: easy ? EasyMisc() : Miscellaneous(); break;
    }
}

void makeOneSum(bool ForMatch, bool easy)
{
    switch (Module1.Level) {
    case 1: easy ? easyAddSubtract(ForMatch) : Add_Subtract(); break;
    case 2: easy ? EasyMultiply_Divide() : Multiply_Divide(); break;
    default: mixed(easy); break;
    }
}

bool repeatsAnEarlierSum()
{
    const QString& newest = Module1.Q[Module1.N];
    for (int i = 1; i < Module1.N; ++i)
        if (Module1.Q[i] == newest)
            return true;
    return false;
}

} // namespace

void GetIntegerSums(bool ForMatch, bool easy)
{
    // Without a type no generator writes a text, and an empty text repeating an empty one
    // would be made again for ever.
    if (Module1.Level < 1 || Module1.Level > 3)
        throw std::logic_error("integer sums asked for without a type of sums");
    Module1.NQ = awardSpacing(Module1.Level);
    do {
        makeOneSum(ForMatch, easy);
        Module1.Ans1[Module1.N] = Num(Module1.A);
        Module1.Flag = 0;
        // Clearing the index texts stops a redrawn sum of another form from keeping stale indices.
        if (repeatsAnEarlierSum()) {
            Module1.Flag = 1;
            Module1.QPow1[Module1.N] = QString();
            Module1.QPow2[Module1.N] = QString();
        }
    } while (Module1.Flag == 1);
    // Q keeps ASCII hyphens for the repeat check, while Q1 shows en dashes, including in signs
    // such as -4.
    Module1.Q1[Module1.N] = QString(Module1.Q[Module1.N]).replace(QLatin1Char('-'), QChar(0x2013));
}

} // namespace tav
