#pragma once

// Every tst_*.cpp of a folder is compiled into one program for that folder
// (tests_<folder>), which saves a link and a moc run per test on a clean build.
// This header is included ahead of each of those files: it turns the file's
// QTEST_MAIN, QTEST_GUILESS_MAIN or QTEST_APPLESS_MAIN into a registration
// under the file's name, and the program's main() runs the one test case
// named by its first argument, as the file's own program would have.

#include <QtTest/qtest.h>

namespace testregistry {

using Run = int (*)(int argc, char *argv[]);

// Registers the test case defined in `file` under its base name ("tst_x").
bool add(const char *file, Run run);

} // namespace testregistry

// The test object and the application are made exactly as Qt's own main()
// makes them; only the entry point differs.
#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...) \
    static int runRegisteredTest(int argc, char *argv[]) \
    { \
        TESTLIB_SELFCOVERAGE_START(#TestObject) \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
        __VA_ARGS__ \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    } \
    [[maybe_unused]] static const bool registeredTest = testregistry::add(__FILE__, runRegisteredTest);
