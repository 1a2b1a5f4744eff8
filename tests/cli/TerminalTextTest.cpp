/*
 * Checks jsonQuoted: it wraps text in quotes, escapes quotes, backslashes, newlines and control
 * bytes, passes valid UTF-8 through and replaces invalid bytes.
 */
#include "cli/TerminalText.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

TEST(TerminalTextTest, JsonStringsEscapeAsJsonDoes) {
    EXPECT_EQ(jsonQuoted("Large & Old Files"), "\"Large & Old Files\"");
    EXPECT_EQ(jsonQuoted("a\"b\\c\nd\x1b\xc3\xa9"), "\"a\\\"b\\\\c\\nd\\u001b\xc3\xa9\"");
    EXPECT_EQ(jsonQuoted("bad \xff"), "\"bad \xef\xbf\xbd\"");
}

}  // namespace
}  // namespace sorvane
