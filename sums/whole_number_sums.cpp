#include "whole_number_sums.h"
#include "module1.h"
#include "random.h"

namespace tav {

namespace {

using Generator = void (*)();

// Index k - 1 of the miscellaneous draw k: the twelve patterns, then the four operations.
constexpr Generator AverageGenerators[16] = {
    L915Order01, L915Order02, L915Order03, L915Order04, L915Order05, L915Order06,
    L915Order07, L915Order08, L915Order09, L915Order10, L915Order11, L915Order12,
    L915Add, L915Subtract, L915Multiply, L915Divide};
constexpr Generator EasyGenerators[16] = {
    L915Order01Ez, L915Order02Ez, L915Order03Ez, L915Order04Ez, L915Order05Ez, L915Order06Ez,
    L915Order07Ez, L915Order08Ez, L915Order09Ez, L915Order10Ez, L915Order11Ez, L915Order12Ez,
    L915AddEz, L915SubtractEz, L915MultiplyEz, L915DivideEz};
constexpr int AddIndex = 12;
constexpr int MultiplyIndex = 14;

// True when the display text of sum N equals that of an earlier sum of the run.
bool repeatsEarlierSum()
{
    const int n = Module1.N;
    const QString& text = Module1.Q1[n];
    for (int i = 1; i < n; ++i)
        if (Module1.Q1[i] == text)
            return true;
    return false;
}

} // namespace

void GetSums915(bool easy)
{
    const Generator* generators = easy ? EasyGenerators : AverageGenerators;
    do {
        int index;
        switch (Module1.Level) {
        case 1:
            Module1.NQ = 12;
            index = AddIndex + InRange(1, 2) - 1;       // add or subtract
            break;
        case 2:
            Module1.NQ = 15;
            index = MultiplyIndex + InRange(1, 2) - 1;  // multiply or divide
            break;
        case 3:
            Module1.NQ = 10;
            index = InRange(1, 16) - 1;
            break;
        default:
            // No type of sums chosen: there is nothing to make.
            Module1.Flag = 0;
            return;
        }
        generators[index]();
        Module1.Flag = repeatsEarlierSum() ? 1 : 0;
    } while (Module1.Flag != 0);
}

} // namespace tav
