// Registration of Qt Test classes into one executable per area. A source ends a test
// class with TAVEM_TEST(ClassName) at the start of a line; CMake reads those lines to
// make one CTest test per class, and the runner runs the class named on its command line.
#ifndef TESTRUNNER_H
#define TESTRUNNER_H

#include <QObject>
#include <functional>

namespace tavemtest {
// The folders (home, settings, program folder) of the test process, which a program the
// test starts beside itself shares.
inline constexpr char kVariabileCasaCondivisa[] = "TAVEM_TEST_CASA";
using Factory = std::function<QObject*()>;
int registerTest(const char* name, Factory make);
}

#define TAVEM_TEST(Class)                                                                  \
    static const int tavemTestRegistration_##Class =                                       \
        tavemtest::registerTest(#Class, []() -> QObject* { return new Class; });

#endif // TESTRUNNER_H
