#pragma once
// The tests of a folder are built into one executable, which keeps the build short: one
// compile of the Qt Test headers and one link per folder rather than per test. Each test
// file names its class with one of the macros below, as it would with QTEST_MAIN and its
// kin, and the executable's first argument picks the file whose test class runs, alone and
// in a fresh application, exactly as QTEST_MAIN would have run it:
//     tests_practice test_practice_road [Qt Test options...]
#include <QtTest>

namespace tav {

using TestRun = int (*)(int argc, char** argv);
// Registers the test class of `file` (a path; its base name without extension is the
// test's name). Returns true so that it can initialise a static.
bool registerTest(const char* file, TestRun run);

} // namespace tav

#define TAVRENIX_TEST_REGISTER_(TestObject, ...)                                        \
    static const bool TestObject##Registered = tav::registerTest(                       \
        __FILE__, [](int argc, char** argv) -> int {                                    \
            QTest::Internal::callInitMain<TestObject>();                                \
            __VA_ARGS__                                                                 \
            TestObject tc;                                                              \
            QTEST_SET_MAIN_SOURCE_PATH                                                  \
            return QTest::qExec(&tc, argc, argv);                                       \
        });

// A test that needs widgets (QTEST_MAIN).
#define TAVRENIX_TEST_MAIN(TestObject)                                                  \
    TAVRENIX_TEST_REGISTER_(TestObject, QApplication app(argc, argv);                   \
                            app.setAttribute(Qt::AA_Use96Dpi, true);)
// A test with an event loop but no GUI (QTEST_GUILESS_MAIN).
#define TAVRENIX_TEST_GUILESS_MAIN(TestObject)                                          \
    TAVRENIX_TEST_REGISTER_(TestObject, QCoreApplication app(argc, argv);               \
                            app.setAttribute(Qt::AA_Use96Dpi, true);)
// A test without an application object (QTEST_APPLESS_MAIN).
#define TAVRENIX_TEST_APPLESS_MAIN(TestObject) TAVRENIX_TEST_REGISTER_(TestObject, )
