#pragma once

namespace tav {

// Integer sums. Each generator makes one sum for Module1.N from Module1.N and
// Module1.score1 and writes Q(N), A and w (the index sums also QPow1(N) and QPow2(N)).
// No generator loops or looks at earlier sums: GetIntegerSums does that.

void Add_Subtract();          // two or three terms, "Average"
void EasyAdd_Subtract();      // two terms, "Easy"
void EasyAdd_Subtract1();     // two terms, first mostly negative, second positive
void EasyAdd_Subtract2();     // three terms, first mostly negative, the others positive
void Multiply_Divide();       // products of two or three factors, exact divisions
void EasyMultiply_Divide();   // one product or one exact division
void Miscellaneous();         // eleven forms: brackets, divisions, indices
void EasyMisc();              // five forms of two operations

// Makes sum N of the type Module1.Level (1, 2 or 3): picks a generator by type, level and,
// for some choices, N or a random draw, and makes the sum again, with a fresh choice, for as
// long as its text repeats an earlier sum of the run. Then stores Ans1(N), Q1(N) and NQ.
// `easy` is the practice window's level pop-up showing "Easy"; `ForMatch` is true when the
// two-player match asks. Requires N from 1 to 200.
void GetIntegerSums(bool ForMatch, bool easy);

} // namespace tav
