/*
 * Checks the one-line report made from a caught error, the enforce helper that raises with its
 * caller's position, and the exception classes' two faces as Object and std::exception.
 */
#include "orvane/runtime/exception.hpp"
#include "orvane/runtime/report.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvane;

namespace {

// make_exception_ptr copies the error as type E, so the concrete class is kept and its name can
// appear in the report.
template <class E>
std::string lineOf(const E& error) {
    return reportLine(std::make_exception_ptr(error));
}

TEST(Report, NamesClassFileLineAndMessage) {
    EXPECT_EQ(lineOf(AssertException("Assertion failure", "greethost", 42)),
              "orvane::AssertException@greethost(42): Assertion failure\n");
    EXPECT_EQ(lineOf(ArrayBoundsException("..\\..\\import\\orvane\\network\\packet", 7)),
              "orvane::ArrayBoundsException@..\\..\\import\\orvane\\network\\packet(7): Array index out of bounds\n");
}

TEST(Report, WithoutFileGivesNameAndMessage) {
    EXPECT_EQ(lineOf(ThreadException("Error creating thread")), "orvane::ThreadException: Error creating thread\n");
    EXPECT_EQ(lineOf(std::runtime_error("boom")), "std::runtime_error: boom\n");
    // An int has no message to ask for, so the report falls back to the type name and "unknown
    // error".
    EXPECT_EQ(reportLine(std::make_exception_ptr(17)), "int: unknown error\n");
}

TEST(Enforce, RaisesWithCallersLineOnlyWhenFalse) {
    EXPECT_NO_THROW(enforce(true, "x"));
    // The offset 2 reaches the enforce call below. Keep that distance: a line added in between
    // makes the expected line wrong.
    const unsigned expectedLine = __LINE__ + 2;
    try {
        enforce(false, "socket\\greetpeer", "Error while connecting to server. You need to start the server first.");
        FAIL() << "no error";
    } catch (const AssertException& e) {
        EXPECT_EQ(e.message(), "Error while connecting to server. You need to start the server first.");
        EXPECT_EQ(e.file(), "socket\\greetpeer");
        EXPECT_EQ(e.line(), expectedLine);
    }
    try {
        // Without a message argument the default text is used.
        enforce(false, "greethost");
        FAIL() << "no error";
    } catch (const AssertException& e) {
        EXPECT_EQ(e.message(), "Assertion failure");
    }
}

TEST(Exception, IsAnObjectAndAStdException) {
    const AssertException e("m", "f", 1);
    const std::exception& std = e;
    EXPECT_STREQ(std.what(), "m");
    EXPECT_EQ(e.toString(), "orvane::AssertException");
}

} // namespace
