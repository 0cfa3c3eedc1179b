#pragma once
// The sums of the lesson practice rows: the five difficulty bands, each lesson's ranges
// and sum form, and how a lesson reads a typed answer. No GUI here.
//
// Every form takes its draws from tav::Rnd() in a fixed order and always takes the same
// number of them, so a scripted random source reproduces a sum exactly.
#include "sums/integer_draws.h"
#include <QString>
#include <array>
#include <vector>

namespace tav::lessons {

using integer::Span;

struct LessonSum {
    QString text;
    int answer = 0;
};

// Band 1 (largest numbers) to 5 from the sums posed (the new one counted) and the rate
// the last marked answer left. Every comparison is strict, so 0.8 and 0.5 exactly fall
// into the lower band.
int LessonBand(int posed, double rate);

// The ranges of the numbers a form draws, one list per band (band 1 first).
using BandSpans = std::array<std::vector<Span>, 5>;

// Draws one sum from the ranges of its band; `posed` is the number of the sum.
using SumForm = LessonSum (*)(const std::vector<Span>& band, int posed);

// Two gains or two losses: "12 + 7", "+12 + 7", "-12 - 7".
LessonSum GainsAndLosses(const std::vector<Span>& band, int posed);
// One gain and one loss: "-14 + 9", "12 - 17", "+12 - 17".
LessonSum GainAndLoss(const std::vector<Span>& band, int posed);
// A product of two signed numbers, the second bracketed when negative: "-7 x (-3)".
LessonSum SignedProduct(const std::vector<Span>& band, int posed);
// A quotient that divides exactly, the divisor bracketed when negative: "-24 ÷ (-4)".
LessonSum SignedQuotient(const std::vector<Span>& band, int posed);
// A factor before a bracket of one or two terms: "-(+12)", "+3(-15)", "2(5 - 13)".
LessonSum BracketSum(const std::vector<Span>& band, int posed);

// Each form's ranges (functions, so that they are ready during static initialisation).
const BandSpans& GainsAndLossesBands();
const BandSpans& GainAndLossBands();
const BandSpans& SignsBands();  // products and quotients alike
const BandSpans& BracketBands();

// The lessons read an answer without blanks (AnswerWithoutBlanks) and then drop one
// leading "+" whatever follows it: "+-19" reads as -19, "++19" as "+19".
QString DropLeadingPlus(const QString& answer);

// The praise for a right answer, picked by one draw u in [0, 1).
QString LessonPraise(double u);

} // namespace tav::lessons
