// The main of a folder's test executable: runs the one test its first argument names.
#include "testing/test_main.h"
#include <QFileInfo>
#include <cstdio>
#include <map>
#include <string>

namespace tav {
namespace {

std::map<std::string, TestRun>& registeredTests()
{
    static std::map<std::string, TestRun> tests;
    return tests;
}

} // namespace

bool registerTest(const char* file, TestRun run)
{
    registeredTests()[QFileInfo(QString::fromLocal8Bit(file)).completeBaseName().toStdString()] = run;
    return true;
}

} // namespace tav

int main(int argc, char** argv)
{
    const auto& tests = tav::registeredTests();
    const auto test = argc > 1 ? tests.find(argv[1]) : tests.end();
    if (test == tests.end()) {
        std::fprintf(stderr, "usage: %s TEST [Qt Test options]\ntests:", argv[0]);
        for (const auto& [name, run] : tests)
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // The test sees the program's name and then its own options, as if it ran on its own.
    argv[1] = argv[0];
    return test->second(argc - 1, argv + 1);
}
