#pragma once
// A marked run filled straight into the shared state, for the report tests and benchmark.
#include "sums/module1.h"
#include <cmath>

namespace tav::test {

// A run of n marked sums "i + 1" with answers i + 1: every third wrong, every fifth right
// after help, and sum 2 with an index.
inline void FillRun(int n)
{
    SharedState& st = Module1;
    st.Fon = "DejaVu Sans";  // a symbol font's marks would read back from a PDF as letters
    st.Tik = QStringLiteral("\u2713");
    st.Cros = QStringLiteral("\u2717");
    st.L = "Addition and Subtraction (Average)";
    st.N = n;
    st.MaxNo = 200;
    st.Score = 0;
    st.HelpMarks = 0;
    for (int i = 1; i <= n; ++i) {
        st.QN[i] = i;
        st.Q1[i] = QString::number(i) + " + 1";
        st.Ans1[i] = QString::number(i + 1);
        const bool right = i % 3 != 0;
        st.YA[i] = right ? st.Ans1[i] : "0";
        st.Tick[i] = right ? st.Tik : st.Cros;
        st.RorW[i] = right ? "correct." : "wrong.";
        st.Indicator[i] = right && i % 5 == 0 ? "H" : "";
        st.Score += right;
        st.HelpMarks += st.Indicator[i] == "H";
    }
    if (n >= 2) {
        st.Q1[2] = "2   + 1";
        st.QPow1[2] = "9";
        st.Qp1dp[2] = 5;
    }
    st.SBoard = st.Score * 10 - st.HelpMarks;
    st.score1 = n ? std::round(double(st.SBoard) / (n * 10) * 1000) / 10 : 0;
}

} // namespace tav::test
