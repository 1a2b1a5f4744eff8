/*
 * Checks that generated identifiers print as upper-case version-4 strings, stay distinct over 200
 * draws and parse back to equal values, and that malformed text fails to parse.
 */
#include "platform/Uuid.h"

#include <gtest/gtest.h>

#include <regex>
#include <unordered_set>

namespace sorvane {
namespace {

TEST(UuidTest, VersionFourUpperCaseAndUnique) {
    std::unordered_set<Uuid> seen;
    // The third group starts with the version digit 4, the fourth with a variant digit 8, 9, A or
    // B; lower-case digits fail the match.
    std::regex form("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    for (int i = 0; i < 200; ++i) {
        Uuid id = Uuid::generate();
        EXPECT_TRUE(std::regex_match(id.toString(), form)) << id.toString();
        EXPECT_TRUE(seen.insert(id).second);
        EXPECT_EQ(Uuid::parse(id.toString()), id);
    }
    EXPECT_FALSE(Uuid::parse("not-a-uuid"));
    EXPECT_FALSE(Uuid::parse("0000000000000000000000000000000000-0"));
}

}  // namespace
}  // namespace sorvane
