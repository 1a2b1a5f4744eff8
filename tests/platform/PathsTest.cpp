/*
 * Checks the path helpers. standardize is lexical apart from shortening "/private".
 * resolveSymlinks and canonicalPath follow real links. homeDirectory falls back to the password
 * database. The component helpers compare whole components, not characters. The home folder is
 * always passed in, so results do not depend on the process environment.
 */
#include "platform/Paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/TempDir.h"

namespace sorvane {
namespace {

// Each input is run with the home "/home/u". Only a bare "~" or "~/" expands, so "~other" stays as
// written. ".." above the root stays at "/", while a relative path keeps its leading "..". Bytes
// that are not UTF-8 pass through unchanged.
TEST(StandardizeTest, LexicalRules) {
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"/", "/"},
        {"//", "/"},
        {"/a//b///c/", "/a/b/c"},
        {"/a/./b/.", "/a/b"},
        {"/a/b/../c", "/a/c"},
        {"/../..", "/"},
        {"/a/..", "/"},
        {"~", "/home/u"},
        {"~/", "/home/u"},
        {"~/Library/../Caches", "/home/u/Caches"},
        {"~other/x", "~other/x"},
        {"a/./b/", "a/b"},
        {"../a", "../a"},
        {"/x/\xff\xfe/./y", "/x/\xff\xfe/y"},
        {"/private", "/private"},
        {"/private/definitely-missing-sorvane-entry", "/private/definitely-missing-sorvane-entry"},
    };
    for (const auto& c : cases) EXPECT_EQ(standardize(c.input, "/home/u"), c.expected) << c.input;
}

// The expectation depends on the host having a real /tmp. A missing tail under it keeps the
// "/private" prefix.
TEST(StandardizeTest, DropsPrivateWhenShortenedPathExists) {
    // "/private/tmp" is shortened to "/tmp" exactly when "/tmp" exists, as on the Mac.
    EXPECT_EQ(standardize("/private/tmp", "/h"), "/tmp");
    EXPECT_EQ(standardize("/private/tmp/../tmp/", "/h"), "/tmp");
    EXPECT_EQ(standardize("/private/tmp/sorvane-missing-entry", "/h"),
              "/private/tmp/sorvane-missing-entry");
}

// Both an absolute link and a relative one ("rel" points to "real/sub") are resolved. Components
// that do not exist are kept as a lexical tail.
TEST(ResolveSymlinksTest, ResolvesPrefixesAndKeepsMissingTail) {
    test::TempDir dir;
    test::makeDirs(dir / "real/sub");
    ASSERT_EQ(::symlink((dir / "real").c_str(), (dir / "link").c_str()), 0);
    ASSERT_EQ(::symlink("real/sub", (dir / "rel").c_str()), 0);
    // The non-UTF-8 component does not exist, so the ".." after it removes it lexically and leaves
    // "real/missing".
    std::string nonUtf8 = dir / "link/\xff-name/../missing";
    struct Case {
        std::string input;
        std::string expected;
    } cases[] = {
        {dir / "link", dir / "real"},
        {dir / "link/sub", dir / "real/sub"},
        {dir / "link/missing/tail/", dir / "real/missing/tail"},
        {dir / "rel/./x", dir / "real/sub/x"},
        {dir / "link/sub/..", dir / "real"},
        {nonUtf8, dir / "real/missing"},
        {"/", "/"},
    };
    for (const auto& c : cases) EXPECT_EQ(resolveSymlinks(c.input, "/h"), c.expected) << c.input;
    // Here the home is itself a link, so "~/sub" is expanded first and then resolved through it.
    EXPECT_EQ(resolveSymlinks("~/sub", dir / "link"), dir / "real/sub");
    EXPECT_EQ(canonicalPath(dir / "link//sub/", "/h"), dir / "real/sub");
}

// An absolute home value is used with its trailing slashes trimmed. A relative one or null is
// ignored in favour of the database entry, and "/" is expected where the database has none.
TEST(HomeDirectoryTest, UsesAbsoluteHomeWithoutTrailingSlash) {
    EXPECT_EQ(homeDirectory("/somewhere/home///"), "/somewhere/home");
    // Otherwise the password database answers.
    const std::string recorded = passwordDatabaseHome(::getuid()).value_or("/");
    EXPECT_EQ(homeDirectory("relative/home"), recorded);
    EXPECT_EQ(homeDirectory(nullptr), recorded);
}

TEST(PathHelpersTest, Components) {
    EXPECT_EQ(lastPathComponent("/a/b.app/"), "b.app");
    EXPECT_EQ(deletingLastPathComponent("/a/b"), "/a");
    EXPECT_EQ(deletingLastPathComponent("/a"), "/");
    EXPECT_EQ(appendingPathComponent("/", "x"), "/x");
    EXPECT_EQ(pathExtensionLower("/A/Foo.APP"), "app");
    EXPECT_EQ(pathExtensionLower("/A/.hidden"), "");
    // The match is by whole component, so "/ab" is not below "/a". The root contains every
    // absolute path, and an empty list matches nothing.
    EXPECT_TRUE(isPathEqualOrBelow("/a/b", "/a"));
    EXPECT_FALSE(isPathEqualOrBelow("/ab", "/a"));
    EXPECT_TRUE(isPathEqualOrBelow("/x", "/"));
    EXPECT_TRUE(isPathEqualOrBelowAny("/b/c", {"/a", "/b"}));
    EXPECT_FALSE(isPathEqualOrBelowAny("/bc", {"/a", "/b"}));
    EXPECT_FALSE(isPathEqualOrBelowAny("/a", {}));
}

}  // namespace
}  // namespace sorvane
