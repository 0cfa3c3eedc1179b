// Whole-number order-of-operations sums without brackets. Each is built backwards from
// its answer so that every step is a whole number of at least 1 and every division exact.
#include "random.h"
#include "whole_number_sums.h"
#include "whole_sum_text.h"

namespace tav {
using namespace whole;

namespace {

// a + b x c
void makeOrder01(bool easy)
{
    const int a = InRange(1, 5) < 4 ? InRange(10, 99) : InRange(100, easy ? 199 : 999);
    const int b = InRange(2, easy ? 30 : 99);
    const int c = b < 10 ? InRange(11, easy ? 30 : 99) : InRange(2, 10);
    storeWholeSum(num(a) % Plus % num(b) % Times % num(c), a + b * c, 205);
}

// Divisor b and quotient c of the patterns a ± p ÷ b; p = b x c.
struct ExactDivision {
    int divisor, quotient;
    int dividend() const { return divisor * quotient; }
};

ExactDivision drawSmallDivision(bool easy)
{
    const int b = InRange(2, easy ? 10 : 12);
    const int c = easy ? InRange(2, 12) : (b < 10 ? InRange(6, 15) : InRange(2, 5));
    return {b, c};
}

// a + p ÷ b
void makeOrder02(bool easy)
{
    const int a = InRange(1, 5) < 4 ? InRange(10, 99) : InRange(100, easy ? 299 : 999);
    const ExactDivision div = drawSmallDivision(easy);
    const int p = div.dividend();
    storeWholeSum(num(a) % Plus % num(p) % Divide % num(div.divisor),
                  a + exactQuotient(p, div.divisor), 205);
}

// a – b x c, with a = b x c + r
void makeOrder03(bool easy)
{
    const int b = InRange(2, 99);
    const int c = b < 10 ? InRange(11, easy ? 30 : 99) : InRange(2, 10);
    const int r = easy ? InRange(1, 299) : InRange(2, 999);
    const int a = b * c + r;
    storeWholeSum(num(a) % Minus % num(b) % Times % num(c), a - b * c, 205);
}

// a – p ÷ b, with a = p ÷ b + r
void makeOrder04(bool easy)
{
    const ExactDivision div = drawSmallDivision(easy);
    const int p = div.dividend();
    const int r = InRange(2, easy ? 299 : 999);
    const qint64 a = exactQuotient(p, div.divisor) + r;
    storeWholeSum(num(a) % Minus % num(p) % Divide % num(div.divisor),
                  a - exactQuotient(p, div.divisor), 205);
}

// a – b – c + d, with b = c + x and a = b + c + y: the steps are c + y, then y.
void makeOrder05(bool easy)
{
    const int c = InRange(2, easy ? 19 : 49);
    const int x = c < 10 ? InRange(10, easy ? 25 : 35) : InRange(easy ? 1 : 2, 9);
    const int b = c + x;
    const int y = easy ? InRange(7, 25) : (b < 50 ? InRange(10, 35) : InRange(2, 9));
    const int a = b + c + y;
    const int d = easy ? InRange(6, 99) : InRange(12, 199);
    storeWholeSum(num(a) % Minus % num(b) % Minus % num(c) % Plus % num(d), a - b - c + d, 206);
}

// a ÷ b x d, with a = b x c
void makeOrder06(bool easy)
{
    const int b = InRange(2, easy ? 10 : 12);
    const int c = easy ? InRange(2, 10) : (b < 10 ? InRange(2, 20) : InRange(2, 5));
    const int a = b * c;
    int d;
    if (easy)
        d = c > 6 ? InRange(2, 12) : InRange(2, 20);
    else
        d = c > 10 ? InRange(2, 12) : InRange(13, 30);
    storeWholeSum(num(a) % Divide % num(b) % Times % num(d), exactQuotient(a, b) * d, 206);
}

// a ÷ b ÷ c, with a = b x q, times c as well when c does not divide q
void makeOrder07(bool easy)
{
    const int c = InRange(2, easy ? 10 : 12);
    const int b = c < 6 ? InRange(2, easy ? 10 : 12) : InRange(2, 5);
    const int q = b < 10 ? InRange(2, easy ? 20 : 30) : InRange(2, 5);
    int a = b * q;
    if (q % c != 0)
        a *= c;
    storeWholeSum(num(a) % Divide % num(b) % Divide % num(c),
                  exactQuotient(exactQuotient(a, b), c), 206);
}

} // namespace

void L915Order01() { makeOrder01(false); }
void L915Order01Ez() { makeOrder01(true); }
void L915Order02() { makeOrder02(false); }
void L915Order02Ez() { makeOrder02(true); }
void L915Order03() { makeOrder03(false); }
void L915Order03Ez() { makeOrder03(true); }
void L915Order04() { makeOrder04(false); }
void L915Order04Ez() { makeOrder04(true); }
void L915Order05() { makeOrder05(false); }
void L915Order05Ez() { makeOrder05(true); }
void L915Order06() { makeOrder06(false); }
void L915Order06Ez() { makeOrder06(true); }
void L915Order07() { makeOrder07(false); }
void L915Order07Ez() { makeOrder07(true); }

} // namespace tav
