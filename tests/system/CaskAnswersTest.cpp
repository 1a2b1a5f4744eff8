/*
 * Tests the helpers that judge cask tokens, decode brew's outdated and info JSON answers, choose a
 * failure message, confine application paths to Applications folders and build upgrade arguments.
 * The outdated decoder is strict: one malformed cask fails the whole answer. The info parser skips
 * entries it cannot use and fails only when the overall shape is wrong. Two small builders
 * assemble outdated answers from cask objects, and the path tests use a temporary home with a
 * symlink that leads outside.
 */
#include "system/CaskAnswers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/TempDir.h"

namespace sorvane {
namespace {

// Builds one cask object. rest defaults to a well-formed tail (installed 1.0, current 2.0,
// unpinned), and tests replace it to break a single field.
std::string cask(const std::string& name,
                 const std::string& rest =
                     R"("installed_versions":["1.0"],"current_version":"2.0","pinned":false)") {
    return R"({"name":")" + name + R"(",)" + rest + "}";
}
std::string outdated(const std::vector<std::string>& casks) {
    std::string list;
    for (const std::string& c : casks) list += (list.empty() ? "" : ",") + c;
    // A formula whose name would fail the token rule sits alongside the casks, so the decoder must
    // ignore formulae entirely.
    return R"({"formulae":[{"name":"Not A Cask"}],"casks":[)" + list + "]}";
}

TEST(CaskAnswersTest, TokenRule) {
    // A plain token uses lower-case ASCII letters, digits and . + - @ _, holds 1 to 128 characters
    // and must not start with - or _. A tap token has exactly three such parts joined by single
    // slashes, each limited to 128 characters.
    const struct {
        std::string token;
        bool valid;
    } cases[] = {
        {"firefox", true},
        {"0ad", true},
        {"a+b-c.d@e_f9", true},
        {std::string(128, 'a'), true},
        {std::string(129, 'a'), false},
        {"", false},
        {"Firefox", false},
        {"visual studio", false},
        {"font/foo", false},
        // A third-party tap's cask: exactly three parts, each a token of its own.
        {"user/tap/foo_bar@2", true},
        {"user/tap/" + std::string(128, 'a'), true},
        {"user/tap/" + std::string(129, 'a'), false},
        {"user/tap/sub/foo", false},
        {"user/Tap/foo", false},
        {"user//foo", false},
        {"/tap/foo", false},
        {"user/tap/", false},
        {"user/tap/-x", false},
        {"-dash", false},
        {"_under", false},
        {"caf\xC3\xA9", false},
        {std::string("a\0b", 3), false},
    };
    // The three-argument std::string constructor keeps the byte after the embedded NUL, so that
    // case really contains a NUL.
    for (const auto& c : cases) EXPECT_EQ(isValidCaskToken(c.token), c.valid) << c.token;
}

TEST(CaskAnswersTest, OutdatedAnswerIsDecodedStrictlyAndSortedByToken) {
    auto decoded = decodeOutdatedCasks(outdated({
        cask("app10"),
        cask("beta",
             R"("installed_versions":["1","1.1"],"current_version":"2","pinned":true,"extra":5)"),
        cask("app9"),
        // Odd, and listed all the same: a tap's cask, and one that names no installed version.
        cask("user/tap/foo_bar@2"),
        cask("gamma", R"("installed_versions":[],"current_version":"3","pinned":false)"),
    }));
    ASSERT_TRUE(std::holds_alternative<std::vector<ManagedAppUpdate>>(decoded));
    // app9 sorts before app10 because digit runs compare as numbers. The extra key is ignored, and
    // an empty installed_versions list is accepted.
    EXPECT_EQ(std::get<std::vector<ManagedAppUpdate>>(decoded),
              (std::vector<ManagedAppUpdate>{{"app9", {"1.0"}, "2.0", false},
                                             {"app10", {"1.0"}, "2.0", false},
                                             {"beta", {"1", "1.1"}, "2", true},
                                             {"gamma", {}, "3", false},
                                             {"user/tap/foo_bar@2", {"1.0"}, "2.0", false}}));

    auto empty = decodeOutdatedCasks(R"({"casks":[]})");
    ASSERT_TRUE(std::holds_alternative<std::vector<ManagedAppUpdate>>(empty));
    EXPECT_TRUE(std::get<std::vector<ManagedAppUpdate>>(empty).empty());
}

TEST(CaskAnswersTest, OutdatedAnswerFailures) {
    const auto invalid = ApplicationUpdaterError::invalidResponse();
    const std::string longName(129, 'a');
    // Token-rule failures report the offending identifier. Shape failures are reported as
    // invalidResponse, including a repeated token, a missing or non-boolean pinned, a non-string
    // version, an empty current version and bytes that are not UTF-8.
    const struct {
        const char* name;
        std::string json;
        ApplicationUpdaterError error;
    } cases[] = {
        {"upper-case token", outdated({cask("Firefox")}),
         ApplicationUpdaterError::invalidCaskIdentifier("Firefox")},
        {"token with a space", outdated({cask("a b")}),
         ApplicationUpdaterError::invalidCaskIdentifier("a b")},
        {"129 characters", outdated({cask(longName)}),
         ApplicationUpdaterError::invalidCaskIdentifier(longName)},
        {"repeated token", outdated({cask("same"), cask("other"), cask("same")}), invalid},
        {"missing pinned",
         outdated({cask("a", R"("installed_versions":["1"],"current_version":"2")")}), invalid},
        {"pinned of another type",
         outdated({cask("a", R"("installed_versions":["1"],"current_version":"2","pinned":0)")}),
         invalid},
        {"a version that is not text",
         outdated({cask("a", R"("installed_versions":[1],"current_version":"2","pinned":false)")}),
         invalid},
        {"tap cask with a bad part", outdated({cask("user/Tap/foo")}),
         ApplicationUpdaterError::invalidCaskIdentifier("user/Tap/foo")},
        {"empty current version",
         outdated({cask("a", R"("installed_versions":["1"],"current_version":"","pinned":false)")}),
         invalid},
        // The shape is checked for every cask before any token is judged.
        {"bad token before a broken cask",
         outdated({cask("Bad"), cask("b", R"("installed_versions":["1"],"current_version":"2")")}),
         invalid},
        {"no casks key", R"({"formulae":[]})", invalid},
        {"casks not a list", R"({"casks":{}})", invalid},
        {"a cask that is not an object", R"({"casks":[5]})", invalid},
        {"not an object", R"([])", invalid},
        {"not JSON", "Error: no such command", invalid},
        {"not UTF-8", outdated({cask("a\xFF")}), invalid},
    };
    for (const auto& c : cases) {
        auto decoded = decodeOutdatedCasks(c.json);
        ASSERT_TRUE(std::holds_alternative<ApplicationUpdaterError>(decoded)) << c.name;
        EXPECT_EQ(std::get<ApplicationUpdaterError>(decoded), c.error) << c.name;
    }
}

TEST(CaskAnswersTest, FailureMessagePrefersStandardErrorThenOutputThenStatus) {
    // Standard error wins when it has text, then standard output, each trimmed. Whitespace-only
    // streams count as empty, so the status is used, even -1. A stray 0xFF byte becomes U+FFFD
    // instead of failing.
    const struct {
        ToolOutput output;
        std::string message;
    } cases[] = {
        {{"Error: one line\n", " \n\t", 1}, "Error: one line"},
        {{"out", "\n  Error: cask busy  \n", 1}, "Error: cask busy"},
        {{"", "", 2}, "Homebrew exited with status 2."},
        {{" \n", "\r\n", -1}, "Homebrew exited with status -1."},
        {{"", "bad \xFF byte", 1}, "bad \xEF\xBF\xBD byte"},
    };
    for (const auto& c : cases) EXPECT_EQ(brewFailureMessage(c.output), c.message) << c.message;
}

TEST(CaskAnswersTest, ApplicationPathsMustLieBelowAnApplicationsFolder) {
    test::TempDir dir;
    const std::string home = dir.path();
    test::makeDirs(home + "/Applications");
    test::makeDirs(home + "/Elsewhere/Evil.app");
    ASSERT_EQ(::symlink((home + "/Elsewhere/Evil.app").c_str(),
                        (home + "/Applications/Evil.app").c_str()),
              0);
    const ApplicationLocations locations{"/Applications", home};
    // Dot segments and doubled or trailing slashes are normalized, ~ expands to the given home,
    // and Foo.APP passes. Rejected are .. that climbs out, the folder itself, a bare .app name, a
    // missing or longer suffix, a look-alike folder prefix, relative paths and paths outside
    // either folder.
    const struct {
        std::string path;
        std::optional<std::string> result;
    } cases[] = {
        {"/Applications/Foo.app", "/Applications/Foo.app"},
        {"/Applications/Sub/./Foo.APP", "/Applications/Sub/Foo.APP"},
        {"~/Applications/Foo.app", home + "/Applications/Foo.app"},
        {home + "/Applications//Foo.app/", home + "/Applications/Foo.app"},
        {"/Applications/../etc/Foo.app", std::nullopt},
        {"/Applications", std::nullopt},
        {"/Applications/", std::nullopt},
        {"/Applications/.app", std::nullopt},
        {"/Applications/Foo", std::nullopt},
        {"/Applications/Foo.app.zip", std::nullopt},
        {"/ApplicationsX/Foo.app", std::nullopt},
        {"/opt/Foo.app", std::nullopt},
        {"Foo.app", std::nullopt},
        {home + "/Foo.app", std::nullopt},
        // The reported path is inside, but the link leads outside.
        {home + "/Applications/Evil.app", std::nullopt},
    };
    // The Evil.app case shows the check resolves symbolic links: the link sits inside the home
    // Applications folder, but its target lies outside.
    for (const auto& c : cases)
        EXPECT_EQ(validatedApplicationPath(c.path, locations), c.result) << c.path;
}

TEST(CaskAnswersTest, InfoAnswerIsReadLeniently) {
    test::TempDir dir;
    const ApplicationLocations locations{"/Applications", dir.path()};
    // For foo, the first non-empty name wins. Only Foo.app, Zed.app (placed by its last component)
    // and the target path survive; the number, readme.txt, Lower.APP and the repeated Foo.app add
    // nothing. A target replaces the app name.
    const std::string info = R"({"casks":[
        {"token":"foo","name":["","Foo App"],"artifacts":[
            {"app":["Foo.app", "Sub/Zed.app", 5, "readme.txt", "Lower.APP"]},
            {"app":["Foo.app"]},
            {"uninstall":[{"quit":"com.foo"}]},
            {"app":["Ignored.app"],"target":"~/Applications/Target.app"}]},
        {"token":"bar","name":"Bar","artifacts":[{"app":["Bar.app"],"target":"/opt/Bar.app"}]},
        {"token":"mixed","name":["Mixed",3],"artifacts":[{"app":["M.app"]},["not an object"]]},
        {"token":"unasked","name":["Unasked"]},
        {"token":"Bad","name":["Bad"]},
        {"name":["No token"]},
        {"token":"twice","name":["First"]},
        {"token":"twice","name":["Second"]}
    ]})";
    auto infos = parseCaskInfo(info, {"foo", "bar", "mixed", "Bad", "twice"}, locations);
    ASSERT_TRUE(infos);
    // bar's name is not a list and its target is outside, so it gets its token and no paths. mixed
    // has one bad name and one bad artifact, which spoil both lists. Unrequested, rule-breaking
    // and tokenless entries are skipped, and for a repeated token the last entry wins.
    EXPECT_EQ(*infos, (std::map<std::string, CaskInfo>{
                          {"foo",
                           {"Foo App",
                            {"/Applications/Foo.app", "/Applications/Zed.app",
                             dir.path() + "/Applications/Target.app"}}},
                          {"bar", {"bar", {}}},
                          {"mixed", {"mixed", {}}},
                          {"twice", {"Second", {}}},
                      }));

    // An entry that is not an object fails the parse, unlike the empty object before it, which is
    // only skipped for lacking a token.
    for (const char* broken : {"", "[]", R"({"casks":{}})", R"({"casks":[{},1]})", R"({})"})
        EXPECT_FALSE(parseCaskInfo(broken, {"foo"}, locations)) << broken;
}

TEST(CaskAnswersTest, UpgradeArguments) {
    using Arguments = std::vector<std::string>;
    // The tokens follow --, so brew reads them as operands; a tap token passes unchanged.
    EXPECT_EQ(std::get<Arguments>(upgradeArguments({"a", "user/tap/b"})),
              (Arguments{"upgrade", "--cask", "--", "a", "user/tap/b"}));
    EXPECT_EQ(std::get<ApplicationUpdaterError>(upgradeArguments({})),
              ApplicationUpdaterError::noSelection());
    // The first token that breaks the rule is reported, so --force fails before B is judged.
    EXPECT_EQ(std::get<ApplicationUpdaterError>(upgradeArguments({"a", "--force", "B"})),
              ApplicationUpdaterError::invalidCaskIdentifier("--force"));
}

}  // namespace
}  // namespace sorvane
