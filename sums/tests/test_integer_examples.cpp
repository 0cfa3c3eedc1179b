// Worked examples of the integer generators replayed with scripted draws. Each script
// lists the draws in the order the generator makes them and must be used up exactly, so
// the table also fixes the order of the draws.
#include "sums/integer_sums.h"
#include "sums/module1.h"
#include "sums/random.h"
#include "testing/test_main.h"
#include <variant>

using namespace tav;

namespace {

using Draw = std::variant<double, int>;  // a double for Rnd, a whole number for InRange

// The Rnd value that the number draw Rnd x k + m turns into n.
double v(int n, int k, int m)
{
    // The share of the span k that puts Rnd x k + m exactly on n: v(7, 20, 1) is 6 / 20 = 0.3, and
    // 0.3 x 20 + 1 = 7.
    const double x = double(n - m) / k;
    // The top value n = m + k would need Rnd = 1, so it takes a quarter short of the top instead:
    // v(21, 20, 1) gives 19.75 / 20 = 0.9875, and 0.9875 x 20 + 1 = 20.75, which lies nearer 21
    // than 20.
    return x < 1.0 ? x : (k - 0.25) / k;  // Rnd never reaches 1
}
// Sign draws: "negative when h < 0.5" takes lo for negative, hi for positive;
// "negative when h > 0.5" the other way round.
constexpr double lo = 0.25;
// Both values sit well clear of 0.5, so each rule reads them the same way whether its cut uses <
// or <=.
constexpr double hi = 0.75;
// Wraps a whole number as the int alternative of Draw, so replay queues it with range() for an
// InRange call instead of as an Rnd value; the EasyMisc rows use it for their form.
Draw R(int form) { return form; }

// One worked example: the rung and the script it is replayed with, and the sum text, answer and
// code it must yield.
struct Example {
    const char* name;
    // The generator under test; it takes no arguments and works only through Module1 and the
    // installed random source.
    void (*make)();
    // Sum number, put into Module1.N before the run; the text is read back from Module1.Q at this
    // same index.
    int N;
    // Running percentage put into Module1.score1; with N it picks the rung, as 80.1 against 80
    // does for the two add rows at sum 31.
    double score;
    // Draws in the order the generator makes them; replay queues them front to back.
    std::vector<Draw> script;
    // Expected content of Module1.Q[N], compared as UTF-8.
    const char* text;
    // Expected Module1.A.
    int answer;
    // Expected kind-of-sum code in Module1.w, such as 1 for the two-term adds and 2 for the
    // three-term ones.
    int w;
};

// Ranges on the easiest rung (sum 1, score 0) unless a row says otherwise:
// Add_Subtract e (20,1) f (25,5) g (50,3); Multiply_Divide product a (11,1) b (7,3),
// division q (12,3) b (8,2), c (10,2), j (5,2); EasyMultiply_Divide a (11,1) b (8,2);
// EasyMisc a (9,3) b (8,2) c (10,2); Miscellaneous e (12,3) f (8,2) g (10,2).
const std::vector<Example>& examples()
{
    // Built once on first call and kept, so every call returns the same vector and a data row's
    // index stays valid. Worked row: "add first form" draws e = 7 and f = 12, both signs lo
    // (negative), then g = 3 with its sign, then form 0.0, giving -7 + (-12) = -19. The text
    // leaves g out, yet the script still lists g and its sign because the generator draws them
    // before the form.
    static const std::vector<Example> all = {
        // Add_Subtract: e, f, their signs, g and its sign, then the form; the cut points exactly.
        {"add first form", Add_Subtract, 1, 0, {v(7, 20, 1), v(12, 25, 5), lo, lo, v(3, 50, 3), hi, 0.0},
         "-7 + (-12)", -19, 1},
        {"add d=0.3", Add_Subtract, 1, 0, {v(9, 20, 1), v(6, 25, 5), hi, hi, v(10, 50, 3), hi, 0.3},
         "9 + (-6) + 10", 13, 2},
        {"add d=0.5", Add_Subtract, 1, 0, {v(9, 20, 1), v(6, 25, 5), hi, hi, v(10, 50, 3), lo, 0.5},
         "9 + (-6) - (-10)", 13, 2},
        {"add d=0.6", Add_Subtract, 1, 0, {v(9, 20, 1), v(6, 25, 5), hi, lo, v(10, 50, 3), hi, 0.6},
         "9 - (-6) + 10", 25, 2},
        {"add d=0.7", Add_Subtract, 1, 0, {v(9, 20, 1), v(6, 25, 5), lo, hi, v(10, 50, 3), hi, 0.7},
         "-9 - 6", -15, 1},
        {"add d=0.9", Add_Subtract, 1, 0, {v(9, 20, 1), v(6, 25, 5), hi, hi, v(10, 50, 3), hi, 0.9},
         "9 - (-6) - 10", 5, 2},
        // The same draws on rung 1 and, a score of 80 not being above 80, on rung 4.
        {"add rung 1", Add_Subtract, 31, 80.1, {0.999, 0.999, hi, hi, 0.0, hi, 0.0}, "400 + (-250)", 150, 1},
        {"add rung 4", Add_Subtract, 31, 80, {0.999, 0.999, hi, hi, 0.0, hi, 0.0}, "100 + (-70)", 30, 1},
        {"easy add", EasyAdd_Subtract, 1, 0, {v(21, 20, 1), v(30, 25, 5), lo, hi, 0.5}, "-21 - 30", -51, 1},
        {"easy add plus", EasyAdd_Subtract, 1, 0, {v(21, 20, 1), v(30, 25, 5), lo, lo, 0.4999},
         "-21 + (-30)", -51, 1},
        // The easiest sums: e, f, the sign of e (negative below 0.8), then the form.
        {"easiest rung 1", EasyAdd_Subtract1, 5, 100, {0.999, 0.999, 0.79, 0.0}, "-12 + 18", 6, 1},
        {"easiest rung 2", EasyAdd_Subtract1, 6, 50, {0.999, 0.999, 0.8, 0.5}, "21 - 30", -9, 1},
        {"easiest three terms", EasyAdd_Subtract2, 1, 0, {v(8, 11, 1), v(15, 15, 3), 0.2, v(6, 20, 3), 0.5},
         "-8 - 15 + 6", -17, 2},
        {"easiest three terms last form", EasyAdd_Subtract2, 1, 0,
         {v(8, 11, 1), v(15, 15, 3), 0.9, v(6, 20, 3), 0.7}, "8 - 15 - 6", -13, 2},

        // Multiply_Divide: the form first, then each number with its own sign draw.
        {"two factors", Multiply_Divide, 1, 0, {0.0, v(7, 11, 1), lo, v(3, 7, 3), lo}, "-7 x (-3)", 21, 3},
        {"two factors both positive", Multiply_Divide, 1, 0, {0.39, v(8, 11, 1), hi, v(4, 7, 3), hi},
         "8 x (-4)", -32, 3},
        {"three factors", Multiply_Divide, 1, 0, {0.4, v(5, 11, 1), hi, v(6, 7, 3), lo, v(2, 10, 2), hi},
         "5 x (-6) x (-2)", 60, 3},
        {"three factors b negated", Multiply_Divide, 1, 0, {0.59, v(12, 11, 1), hi, v(7, 7, 3), hi, v(3, 10, 2), lo},
         "12 x (-7) x 3", -252, 3},
        {"division b negated", Multiply_Divide, 1, 0, {0.6, v(13, 12, 3), hi, v(5, 8, 2), lo}, "65 ÷ (-5)", -13, 4},
        {"division no suffix", Multiply_Divide, 1, 0, {0.9, v(11, 12, 3), lo, v(7, 8, 2), lo}, "-77 ÷ 7", -11, 4},
        {"division halved", Multiply_Divide, 1, 0, {0.9, v(12, 12, 3), hi, v(6, 8, 2), hi}, "-72 ÷ (-6) ÷ 2", 6, 4},
        {"division halved rung 4", Multiply_Divide, 21, 60, {0.9, v(18, 15, 8), hi, v(5, 7, 5), lo},
         "90 ÷ (-5) ÷ 2", -9, 4},
        {"division by 3", Multiply_Divide, 1, 0, {0.9, v(15, 12, 3), lo, v(3, 8, 2), lo}, "-45 ÷ 3 ÷ 3", -5, 4},
        {"multiplier negated", Multiply_Divide, 1, 0, {0.9, v(3, 12, 3), hi, v(8, 8, 2), hi, v(3, 5, 2)},
         "-24 ÷ (-8) x (-3)", -9, 4},
        {"multiplier after negated divisor", Multiply_Divide, 1, 0, {0.9, v(3, 12, 3), hi, v(8, 8, 2), lo, v(4, 5, 2)},
         "24 ÷ (-8) x 4", -12, 4},
        {"multiplier after positive divisor", Multiply_Divide, 1, 0,
         {0.9, v(3, 12, 3), lo, v(8, 8, 2), lo, v(5, 5, 2)}, "-24 ÷ 8 x 5", -15, 4},
        {"easy two factors", EasyMultiply_Divide, 1, 0, {0.0, v(7, 11, 1), lo, v(3, 8, 2), lo}, "-7 x (-3)", 21, 3},
        {"easy two factors both positive", EasyMultiply_Divide, 1, 0, {0.49, v(8, 11, 1), hi, v(4, 8, 2), hi},
         "8 x (-4)", -32, 3},
        {"easy division", EasyMultiply_Divide, 1, 0, {0.5, v(1, 11, 1), hi, v(7, 8, 2), lo}, "7 ÷ (-7)", -1, 4},
        {"easy division rung 4", EasyMultiply_Divide, 21, 60, {0.5, v(20, 12, 8), hi, v(3, 7, 3), lo},
         "60 ÷ (-3)", -20, 4},

        // EasyMisc: a, b, their signs, c and its sign, the form from InRange, then the form's draws.
        {"easy misc 1", EasyMisc, 1, 0, {v(7, 9, 3), v(3, 8, 2), lo, hi, v(4, 10, 2), lo, R(1)}, "-7 + 3 x (-4)", -19, 41},
        {"easy misc 2", EasyMisc, 1, 0, {v(5, 9, 3), v(3, 8, 2), hi, lo, v(8, 10, 2), lo, R(2)}, "5 x (-3) - (-8)", -7, 42},
        {"easy misc 3 square", EasyMisc, 1, 0, {v(6, 9, 3), v(2, 8, 2), lo, lo, v(9, 10, 2), hi, R(3)},
         "-6 x [(-2) - 9]", 66, 43},
        {"easy misc 3 round", EasyMisc, 1, 0, {v(4, 9, 3), v(7, 8, 2), hi, hi, v(3, 10, 2), hi, R(3)}, "4 x (7 - 3)", 16, 43},
        {"easy misc 3 negative c", EasyMisc, 1, 0, {v(3, 9, 3), v(5, 8, 2), hi, hi, v(3, 10, 2), lo, R(3)},
         "3 x [5 - (-3)]", 24, 43},
        {"easy misc 4 by 5", EasyMisc, 6, 60, {v(5, 9, 3), v(3, 8, 2), lo, hi, v(2, 10, 2), lo, R(4)},
         "(-20) ÷ 5 + 3 x (-2)", -10, 8},
        {"easy misc 4 by 3", EasyMisc, 6, 60, {v(9, 9, 3), v(4, 8, 2), hi, lo, v(5, 10, 2), hi, R(4)},
         "36 ÷ 3 + (-4) x 5", -8, 8},
        {"easy misc 4 by 2", EasyMisc, 6, 60, {v(11, 9, 3), v(6, 8, 2), hi, hi, v(2, 10, 2), hi, R(4)},
         "44 ÷ 2 + 6 x 2", 34, 8},
        {"easy misc 5 plus", EasyMisc, 6, 60,
         {v(3, 9, 3), v(7, 8, 2), hi, lo, v(2, 10, 2), hi, R(5), v(5, 11, 2), v(3, 7, 2), lo, lo},
         "(-7) + (-3) x (5 + 2)", -28, 44},
        {"easy misc 5 minus", EasyMisc, 6, 60,
         {v(3, 9, 3), v(6, 8, 2), hi, hi, v(4, 10, 2), lo, R(5), v(9, 11, 2), v(2, 7, 2), hi, hi},
         "6 - 2 x [9 - (-4)]", -20, 44},

        // Miscellaneous (sum 6, score 60: easiest numbers, all forms): e, f, their signs, g and
        // its sign, the form (Rnd x 10 + 1 rounded), then the form's draws.
        {"misc 1", Miscellaneous, 6, 60, {v(10, 12, 3), v(5, 8, 2), hi, lo, v(11, 10, 2), lo, 0.0, v(4, 20, 2), lo},
         "10 + (-5) x (-11) - 4", 61, 5},
        {"misc 2 first", Miscellaneous, 6, 60,
         {v(3, 12, 3), v(7, 8, 2), hi, hi, v(8, 10, 2), lo, 0.1, v(5, 10, 2), hi, 0.75, 0.0, 0.1},
         "5^3 - (-8) + 7^1", 140, 55},
        {"misc 2 second", Miscellaneous, 6, 60,
         {v(3, 12, 3), v(2, 8, 2), hi, lo, v(8, 10, 2), lo, 0.1, v(3, 10, 2), lo, 0.2, 0.9, 0.5},
         "(-3)^2 + (-8) - (-2)^3", 9, 55},
        {"misc 2 difference", Miscellaneous, 6, 60,
         {v(3, 12, 3), v(6, 8, 2), hi, hi, v(11, 10, 2), hi, 0.1, v(8, 10, 2), hi, 0.75, 0.5, 0.7},
         "(8 - 6)^3 + 11", 19, 55},
        {"misc 2 square difference", Miscellaneous, 6, 60,
         {v(3, 12, 3), v(3, 8, 2), hi, lo, v(2, 10, 2), lo, 0.1, v(8, 10, 2), hi, 0.75, 0.0, 0.99},
         "[8 - (-3)]^3 + (-2)", 1329, 55},
        {"misc 2 sum of equal bases", Miscellaneous, 6, 60,
         {v(3, 12, 3), v(4, 8, 2), hi, hi, v(6, 10, 2), lo, 0.1, v(4, 10, 2), hi, 0.2, 0.0, 0.8},
         "(4 + 4)^2 - (-6)", 70, 55},
        {"misc 2 square sum", Miscellaneous, 6, 60,
         {v(3, 12, 3), v(9, 8, 2), hi, hi, v(10, 10, 2), lo, 0.1, v(7, 10, 2), lo, 0.75, 0.0, 0.8},
         "[(-7) + 9]^3 - (-10)", 18, 55},
        {"misc 3", Miscellaneous, 6, 60, {v(6, 12, 3), v(2, 8, 2), lo, lo, v(8, 10, 2), hi, 0.2, v(12, 20, 2), hi},
         "-6 x (-2) - 8 + 12", 16, 5},
        {"misc 4 round", Miscellaneous, 6, 60, {v(9, 12, 3), v(4, 8, 2), lo, hi, v(9, 10, 2), hi, 0.3, v(20, 20, 2), hi},
         "-9 x (4 - 9) + 20", 65, 6},
        {"misc 4 square", Miscellaneous, 6, 60, {v(3, 12, 3), v(5, 8, 2), lo, lo, v(6, 10, 2), hi, 0.3, v(6, 20, 2), hi},
         "-3 x [(-5) - 6] + 6", 39, 6},
        {"misc 5 round", Miscellaneous, 6, 60, {v(3, 12, 3), v(8, 8, 2), hi, hi, v(7, 10, 2), hi, 0.4, v(3, 2, 2)},
         "3(3 - 8 x 7)", -159, 7},
        {"misc 5 square", Miscellaneous, 6, 60, {v(9, 12, 3), v(8, 8, 2), lo, hi, v(10, 10, 2), lo, 0.4, v(4, 2, 2)},
         "4[-9 - 8 x (-10)]", 284, 7},
        {"misc 6 by 3", Miscellaneous, 6, 60, {v(6, 12, 3), v(9, 8, 2), lo, lo, v(2, 10, 2), lo, 0.5},
         "(-24) ÷ 3 + (-9) x (-2)", 10, 8},
        {"misc 6 by 5", Miscellaneous, 6, 60, {v(5, 12, 3), v(5, 8, 2), hi, hi, v(10, 10, 2), hi, 0.5},
         "20 ÷ 5 + 5 x 10", 54, 8},
        {"misc 6 by 7", Miscellaneous, 6, 60, {v(14, 12, 3), v(9, 8, 2), hi, lo, v(3, 10, 2), hi, 0.5},
         "56 ÷ 7 + (-9) x 3", -19, 8},
        {"misc 6 by 2", Miscellaneous, 6, 60, {v(4, 12, 3), v(3, 8, 2), lo, lo, v(7, 10, 2), hi, 0.5},
         "(-16) ÷ 2 + (-3) x 7", -29, 8},
        {"misc 6 with forms 7 to 11 shut", Miscellaneous, 5, 100,
         {v(5, 12, 3), v(5, 8, 2), hi, hi, v(10, 10, 2), hi, 0.99}, "20 ÷ 5 + 5 x 10", 54, 8},
        {"misc 7 first", Miscellaneous, 6, 60, {v(8, 12, 3), v(9, 8, 2), lo, lo, v(7, 10, 2), hi, 0.6, v(5, 3, 2), lo},
         "[(-40 - 35) ÷ 5 - (-9)] x 7", -42, 8},
        {"misc 7 first curly", Miscellaneous, 6, 60,
         {v(14, 12, 3), v(8, 8, 2), lo, hi, v(6, 10, 2), lo, 0.6, v(4, 3, 2), lo}, "{[-56 - (-24)] ÷ 4 - 8} x (-6)", 96, 8},
        {"misc 7 second curly", Miscellaneous, 6, 60,
         {v(14, 12, 3), v(5, 8, 2), hi, lo, v(8, 10, 2), lo, 0.6, v(3, 3, 2), hi},
         "{[42 - (-24)] ÷ 3 + (-5)} x (-8)", -136, 8},
        {"misc 8 square", Miscellaneous, 6, 60,
         {v(8, 12, 3), v(4, 8, 2), lo, hi, v(9, 10, 2), lo, 0.7, v(3, 3, 2), hi, v(3, 7, 2), hi},
         "[(-8 - 4) x 3 + (-9)] x 3", -135, 9},
        {"misc 8 curly", Miscellaneous, 6, 60,
         {v(5, 12, 3), v(5, 8, 2), lo, lo, v(4, 10, 2), lo, 0.7, v(2, 3, 2), hi, v(6, 7, 2), lo},
         "{[-5 - (-5)] x (-6) + (-4)} x 2", -8, 9},
        {"misc 9 first", Miscellaneous, 6, 60,
         {v(7, 12, 3), v(4, 8, 2), hi, hi, v(11, 10, 2), hi, 0.8, v(10, 11, 2), v(4, 7, 2), hi, lo},
         "7 - 4 + 4 x (10 + 11)", 87, 10},
        {"misc 9 first square", Miscellaneous, 6, 60,
         {v(3, 12, 3), v(4, 8, 2), lo, lo, v(5, 10, 2), lo, 0.8, v(13, 11, 2), v(8, 7, 2), hi, lo},
         "-3 - (-4) + 8 x [13 + (-5)]", 65, 10},
        {"misc 9 second", Miscellaneous, 6, 60,
         {v(10, 12, 3), v(4, 8, 2), lo, hi, v(10, 10, 2), hi, 0.8, v(8, 11, 2), v(8, 7, 2), hi, hi},
         "-10 + 4 - 8 x (8 - 10)", 10, 10},
        {"misc 9 second square", Miscellaneous, 6, 60,
         {v(7, 12, 3), v(2, 8, 2), hi, lo, v(4, 10, 2), lo, 0.8, v(5, 11, 2), v(7, 7, 2), lo, hi},
         "7 + (-2) - (-7) x [5 - (-4)]", 68, 10},
        {"misc 10 first", Miscellaneous, 6, 60,
         {v(9, 12, 3), v(4, 8, 2), hi, hi, v(5, 10, 2), lo, 0.9, v(2, 3, 2), lo, v(3, 11, 2), hi, lo},
         "[9 - (4 + 3) x (-2)] + (-5)", 18, 11},
        {"misc 10 first curly", Miscellaneous, 6, 60,
         {v(7, 12, 3), v(2, 8, 2), lo, lo, v(12, 10, 2), lo, 0.9, v(5, 3, 2), hi, v(11, 11, 2), lo, lo},
         "{-7 - [(-2) + (-11)] x 5} + (-12)", 46, 11},
        {"misc 10 second curly", Miscellaneous, 6, 60,
         {v(8, 12, 3), v(9, 8, 2), hi, hi, v(5, 10, 2), lo, 0.9, v(3, 3, 2), hi, v(4, 11, 2), lo, hi},
         "{8 - [9 - (-4)] x 3} - (-5)", -26, 11},
        {"misc 11 first", Miscellaneous, 6, 60,
         {v(14, 12, 3), v(7, 8, 2), lo, lo, v(8, 10, 2), hi, 0.99, v(3, 3, 2), lo, v(2, 11, 2), hi, lo},
         "-14 - [-7 - (2 + 8)] x (-3)", -65, 12},
        {"misc 11 first curly", Miscellaneous, 6, 60,
         {v(13, 12, 3), v(4, 8, 2), hi, hi, v(9, 10, 2), lo, 0.99, v(4, 3, 2), lo, v(5, 11, 2), lo, lo},
         "13 - {4 - [-5 + (-9)]} x (-4)", 85, 12},
        {"misc 11 second", Miscellaneous, 6, 60,
         {v(12, 12, 3), v(6, 8, 2), hi, hi, v(9, 10, 2), hi, 0.99, v(3, 3, 2), lo, v(6, 11, 2), lo, hi},
         "12 + [6 - (-6 - 9)] x (-3)", -51, 12},
    };
    return all;
}

// Makes the example's sum from its script on a fresh shared state.
void replay(const Example& ex, ScriptedRandom& script)
{
    // Starts from cleared shared state, so nothing from an earlier row or test feeds into this
    // one.
    resetSharedState();
    // N and score1 go in before the generator runs; it reads both to pick its rung and which forms
    // are open.
    Module1.N = ex.N;
    Module1.score1 = ex.score;
    // Queues the script in order: a double as the next Rnd value, an int as the next InRange
    // value. Both branches of ?: are cast to void so the expression has one type.
    for (const Draw& d : ex.script)
        std::holds_alternative<double>(d) ? void(script.rnd(std::get<double>(d))) : void(script.range(std::get<int>(d)));
    // Installed only once the script is full and just before make, so every draw the generator
    // makes comes from it.
    setRandomSource(&script);
    // Writes Module1.Q[N], A and w, which the tests then read.
    ex.make();
}

} // namespace

// Replays every worked example against its expected text, answer and code, and checks the index
// texts of four power examples.
class TestIntegerExamples : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and row. Each test builds its ScriptedRandom on its own
    // stack, so the pointer is cleared before later code can reach a script that has gone out of
    // scope.
    void cleanup() { setRandomSource(nullptr); }

    void workedExamples_data()
    {
        // Each row carries only an index into examples() and is named after its example, so a
        // failure names the example.
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < examples().size(); ++i)
            QTest::newRow(examples()[i].name) << int(i);
    }
    void workedExamples()
    {
        QFETCH(int, index);
        const Example& ex = examples()[index];
        // A fresh script for each row, so no queued draws carry over.
        ScriptedRandom script;
        replay(ex, script);
        // The table holds UTF-8 text, and the ÷ signs need fromUtf8 to compare equal.
        QCOMPARE(Module1.Q[ex.N], QString::fromUtf8(ex.text));
        QCOMPARE(Module1.A, ex.answer);
        QCOMPARE(Module1.w, ex.w);
        // Nothing may be left over. A generator that makes fewer draws than the script lists fails
        // here, and this is how the table fixes the number of draws as well as their order.
        QCOMPARE(script.left(), std::size_t(0));
    }

    // The index sums write both index texts, also where the text shows only the first.
    void indexTextsOfTheExamples()
    {
        // Expected first and second index texts. "misc 2 difference" shows only ^3 in "(8 - 6)^3 +
        // 11", yet it must still write "2" as its second index.
        const struct {
            const char* name;
            const char* p1;
            const char* p2;
        } rows[] = {{"misc 2 first", "3", "1"}, {"misc 2 second", "2", "3"}, {"misc 2 difference", "3", "2"},
                    {"misc 2 sum of equal bases", "2", "1"}};
        for (const auto& row : rows) {
            // Matched with qstrcmp because name is a const char*; comparing the pointers would not
            // match the text.
            const auto it = std::find_if(examples().begin(), examples().end(),
                                         [&](const Example& e) { return qstrcmp(e.name, row.name) == 0; });
            // A renamed row fails here instead of dereferencing end() below.
            QVERIFY(it != examples().end());
            ScriptedRandom script;
            // Replayed anew, so the index slots hold this example's values and not those left by
            // the last row of workedExamples.
            replay(*it, script);
            // The index texts are kept per sum number, in the same way as Q.
            QCOMPARE(Module1.QPow1[it->N], QString(row.p1));
            QCOMPARE(Module1.QPow2[it->N], QString(row.p2));
        }
    }
};

// Entry point for this test class; the .moc include after it supplies the code that Q_OBJECT needs
// in a .cpp file.
TAVRENIX_TEST_APPLESS_MAIN(TestIntegerExamples)
#include "test_integer_examples.moc"
