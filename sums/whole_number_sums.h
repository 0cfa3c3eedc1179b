#pragma once

namespace tav {

// Whole-number sums. Each generator makes one sum for Module1.N and writes its display
// text Q1(N), its answer text Ans1(N) and its kind-of-sum code w; nothing else.
// Every number shown, every step and every answer is a whole number, every division exact.

// Makes sum N for the type Module1.Level (1, 2 or 3) at the level Easy or Average,
// again and again until its text differs from every earlier sum of the run. Sets NQ.
void GetSums915(bool easy);

// One operation (codes 201 to 204).
void L915Add();
void L915AddEz();
void L915Subtract();
void L915SubtractEz();
void L915Multiply();
void L915MultiplyEz();
void L915Divide();
void L915DivideEz();

// Order of operations without brackets: + or – with x or ÷ (205), one rank only (206).
void L915Order01();     // a + b x c
void L915Order01Ez();
void L915Order02();     // a + p ÷ b
void L915Order02Ez();
void L915Order03();     // a – b x c
void L915Order03Ez();
void L915Order04();     // a – p ÷ b
void L915Order04Ez();
void L915Order05();     // a – b – c + d
void L915Order05Ez();
void L915Order06();     // a ÷ b x d
void L915Order06Ez();
void L915Order07();     // a ÷ b ÷ c
void L915Order07Ez();

// Order of operations with brackets (207 to 209).
void L915Order08();     // a ÷ (b + x) x e
void L915Order08Ez();
void L915Order09();     // a + m x (b + x)
void L915Order09Ez();
void L915Order10();     // (a – m) x (b + x)
void L915Order10Ez();
void L915Order11();     // a + (b x c – x)
void L915Order11Ez();
void L915Order12();     // a + m [(b – x) x d + e]
void L915Order12Ez();

} // namespace tav
