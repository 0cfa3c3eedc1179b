// Whole-number sums with one operation. A tier draw first picks how many digits the
// next number gets; the easy twins keep to fewer and smaller tiers.
#include "random.h"
#include "whole_number_sums.h"
#include "whole_sum_text.h"

namespace tav {
using namespace whole;

namespace {

// Three, four or five digits with chances 2/5, 2/5, 1/5; the lowest tier starts at lowest.
int averageTierNumber(int lowest)
{
    const int t = InRange(1, 5);
    if (t < 3)
        return InRange(lowest, 999);
    if (t < 5)
        return InRange(1000, 9999);
    return InRange(10000, 99999);
}

// Up to three digits with chance 3/5, else 1000 to 4999.
int easyTierNumber(int lowest)
{
    return InRange(1, 5) < 4 ? InRange(lowest, 999) : InRange(1000, 4999);
}

void storeAddition(int a, int b, int c, bool threeTerms)
{
    if (threeTerms)
        storeWholeSum(num(a) % Plus % num(b) % Plus % num(c), qint64(a) + b + c, 201);
    else
        storeWholeSum(num(a) % Plus % num(b), qint64(a) + b, 201);
}

// The larger number goes first, so the difference is never negative (0 when equal).
void storeSubtraction(int a, int b)
{
    const int first = b < a ? a : b;
    const int second = b < a ? b : a;
    storeWholeSum(num(first) % Minus % num(second), qint64(first) - second, 202);
}

void storeMultiplication(int a, int b)
{
    storeWholeSum(num(a) % Times % num(b), qint64(a) * b, 203);
}

// The dividend is shown as quotient times divisor, so the division is exact.
void storeDivision(int quotient, int divisor)
{
    const qint64 dividend = qint64(quotient) * divisor;
    storeWholeSum(num(dividend) % Divide % num(divisor), exactQuotient(dividend, divisor), 204);
}

} // namespace

void L915Add()
{
    const int a = averageTierNumber(102);
    const int b = averageTierNumber(12);
    const int c = averageTierNumber(12);  // drawn even when the sum keeps two terms
    storeAddition(a, b, c, InRange(1, 2) == 2);
}

void L915AddEz()
{
    const int a = easyTierNumber(12);
    const int b = easyTierNumber(12);
    const int c = InRange(12, 999);
    storeAddition(a, b, c, InRange(1, 2) == 1 && b < 1000);
}

void L915Subtract()
{
    const int a = averageTierNumber(102);
    const int b = averageTierNumber(12);
    storeSubtraction(a, b);
}

void L915SubtractEz()
{
    const int a = easyTierNumber(102);
    const int b = easyTierNumber(12);
    storeSubtraction(a, b);
}

void L915Multiply()
{
    const int a = InRange(1, 10) < 10 ? InRange(102, 999) : InRange(1000, 2999);
    const int t = InRange(1, 5);
    int b;
    if (t < 3 && a < 1000)
        b = InRange(100, 999);
    else if (t < 5 && a < 1000)
        b = InRange(13, 99);
    else
        b = InRange(2, 12);
    storeMultiplication(a, b);
}

void L915MultiplyEz()
{
    const int a = InRange(1, 10) < 10 ? InRange(102, 499) : InRange(500, 999);
    const int t = InRange(1, 5);
    const int b = t < 4 && a < 500 ? InRange(11, 99) : InRange(2, 10);
    storeMultiplication(a, b);
}

void L915Divide()
{
    const int q = InRange(1, 10) < 10 ? InRange(102, 999) : InRange(1000, 1999);
    const int t = InRange(1, 5);
    const int d = t < 4 && q < 1000 ? InRange(11, 30) : InRange(2, 9);
    storeDivision(q, d);
}

void L915DivideEz()
{
    const int q = InRange(102, 499);
    const int t = InRange(1, 5);
    const int d = t < 4 && q < 300 ? InRange(11, 12) : InRange(2, 9);
    storeDivision(q, d);
}

} // namespace tav
