/*
 * Tests the engine's admin cleaning pass with a fixture whose privileged run is replaced by a
 * callback. The callback records the helper and staging file it is given, reads the file's content
 * and the modes of the file and its folder while they still exist, runs `effect` to play the
 * helper's removals, and returns `answer` as the process result. Each test then checks the outcome
 * and the log lines under kSource. Two further groups test helperProtectionProblem on files shown
 * with chosen owners and modes, and privilegedRunResult's reading of exit statuses and of the
 * helper's NUL-separated report.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <regex>

#include "cleanup/CleaningEngine.h"
#include "cleanup/ExclusionList.h"
#include "cleanup/PrivilegedHelper.h"
#include "platform/Paths.h"
#include "support/CleaningEngineFixture.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using test::exists;
using test::ScriptedProcessRunner;

// Passed to logOf to select the lines the pass writes.
constexpr const char* kSource = "cleanWithAdminPrivileges(items:)";

// Plays the part of the privileged run: records what it was asked, runs `effect` in its place and
// answers with `answer` as pkexec's result.
class AdminPassTest : public ::testing::Test, protected test::CleaningEngineFixture {
protected:
    void SetUp() override {
        // The staging file and its folder are read during the run because the pass removes both
        // before returning, as stagingFolderIsEmpty checks afterwards.
        onPrivilegedRun([this](const std::string& helper, const std::string& stagingFile) {
            ++calls;
            helperPath = helper;
            stagingPath = stagingFile;
            stagingContent = test::readFile(stagingFile);
            // lstat, so a link in place of the file would be reported as a link rather than as its
            // target.
            struct stat st {};
            ::lstat(stagingFile.c_str(), &st);
            fileMode = st.st_mode;
            ::lstat(deletingLastPathComponent(stagingFile).c_str(), &st);
            folderMode = st.st_mode;
            // effect runs before the answer is returned, so the pass's later look at each path
            // sees the removals.
            if (effect) effect();
            return answer;
        });
    }

    static CleanableItem item(const std::string& name, const std::string& path, int64_t size,
                              CleaningCategory category = CleaningCategory::systemJunk) {
        return CleanableItem::make(name, path, size, category, true);
    }

    // The temporary folder of the test system, where the pass makes its staging folder.
    std::string staging() const { return system.root() + "/tmp"; }
    bool stagingFolderIsEmpty() const { return std::filesystem::is_empty(staging()); }

    // Stays 0 when the pass stops before the privileged run.
    int calls = 0;
    std::string helperPath;
    std::string stagingPath;
    std::string stagingContent;
    mode_t fileMode = 0;
    mode_t folderMode = 0;
    std::function<void()> effect;
    // Default answer: a clean exit with no report of removed entries.
    ProcessResult answer = ScriptedProcessRunner::exited(0);
};

// With no items the pass logs its start and the validation warning, then returns without staging
// anything or calling the hook.
TEST_F(AdminPassTest, EmptyListRunsNothing) {
    CleanupOutcome outcome = engine().cleanWithAdminPrivileges({});
    EXPECT_EQ(outcome.cleanedCount, 0);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(logOf(kSource), (std::vector<std::string>{
                                  "info: Admin pass starting with 0 item(s)",
                                  "warning: Admin pass: no items survived validation",
                              }));
}

TEST_F(AdminPassTest, StagingFileHoldsTheResolvedPathsAndIsPrivateAndRemoved) {
    // A name with quotes, a backslash and a newline: staged entries are separated by NUL, so none
    // of these needs escaping.
    const std::string odd = cache("it's \"odd\" \\ name\nwith line");
    for (const std::string& p : {cache("a"), odd, cache("c/d")}) test::writeFile(p, "x");
    // Spelled with a repeated "/": the staging file holds the resolved form.
    std::vector<CleanableItem> items = {item("A", cache("a"), 1), item("Odd", odd, 2),
                                        item("D", cache("c//d"), 4)};
    // Plays a helper that removes all three files.
    effect = [&] {
        for (const std::string& p : {cache("a"), odd, cache("c/d")}) ::unlink(p.c_str());
    };
    CleanupOutcome outcome = engine().cleanWithAdminPrivileges(items);

    ASSERT_EQ(calls, 1);
    // Entries are joined by NUL with none after the last, in item order, and the doubled slash
    // appears resolved.
    EXPECT_EQ(stagingContent, cache("a") + '\0' + odd + '\0' + cache("c/d"));
    // The staging file's name is "sorvane-" followed by an uppercase hexadecimal 8-4-4-4-12 group
    // pattern.
    EXPECT_TRUE(
        std::regex_match(lastPathComponent(stagingPath),
                         std::regex("sorvane-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-"
                                    "[0-9A-F]{12}")))
        << stagingPath;
    // Two levels up: the file sits in a per-run folder directly inside staging().
    EXPECT_EQ(deletingLastPathComponent(deletingLastPathComponent(stagingPath)), staging());
    EXPECT_EQ(helperPath, privilegedHelperPath());
    EXPECT_TRUE(S_ISREG(fileMode));
    // The 07777 mask keeps permission and special bits: the file must be 0600 and its folder 0700.
    EXPECT_EQ(fileMode & 07777, 0600u);
    EXPECT_EQ(folderMode & 07777, 0700u);
    EXPECT_TRUE(stagingFolderIsEmpty());

    // Sizes 1 + 2 + 4 = 7. removedPaths keeps each caller's spelling, so "c//d" stays unresolved
    // there.
    EXPECT_EQ(outcome.cleanedCount, 3);
    EXPECT_EQ(outcome.freedBytes, 7);
    EXPECT_EQ(outcome.removedPaths, (std::set<std::string>{cache("a"), odd, cache("c//d")}));
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_TRUE(outcome.adminCandidates.empty());
    EXPECT_EQ(logOf(kSource).back(),
              "info: Admin pass complete: 3 deleted, 0 survived, 0 protected");
}

// Items refused by validation never reach the staging file. The answer 126 ends the pass right
// after the run, so only validation lines follow the start line.
TEST_F(AdminPassTest, ValidationRefusesWhatThePassMayNotTouch) {
    test::writeFile(cache("ok"), "x");
    test::writeFile(cache("excluded"), "x");
    const std::string outside = system.root() + "/outside";
    const std::string bundle = applications() + "/Tool.app";
    test::writeFile(outside + "/file", "x");
    ASSERT_EQ(::symlink(outside.c_str(), cache("link").c_str()), 0);
    test::writeFile(bundle + "/Contents/Info.plist", "x");
    test::writeFile(home() + "/Downloads/big.iso", "x");
    addExcludedPath(cache("excluded"), system.defaults, home());

    std::vector<CleanableItem> items = {
        item("Excluded", cache("excluded"), 1),
        item("Linked", cache("link/file"), 1),
        item("Outside", outside + "/file", 1),
        item("Relative", "Library/Caches/ok", 1),
        item("Tool as large file", bundle, 1, CleaningCategory::largeFiles),
        item("Tool", bundle, 1),
        item("Big", home() + "/Downloads/big.iso", 1, CleaningCategory::largeFiles),
        item("Ok", cache("ok"), 1),
        item("Ok again", cache("ok"), 1),
    };
    answer = ScriptedProcessRunner::exited(126);  // authentication dismissed
    engine().cleanWithAdminPrivileges(items);

    // Staged in first-seen order. The excluded path is dropped without a log line. The bundle is
    // staged once, through its largeFiles item, while the systemJunk item for the same bundle is
    // refused as unsafe. The second "ok" adds no entry.
    EXPECT_EQ(stagingContent, bundle + '\0' + home() + "/Downloads/big.iso" + '\0' + cache("ok"));
    EXPECT_EQ(logOf(kSource),
              (std::vector<std::string>{
                  "info: Admin pass starting with 9 item(s)",
                  "warning: Refusing admin escalation for symlinked path: " + cache("link/file"),
                  "warning: Refusing admin escalation for unsafe path: " + outside + "/file",
                  "warning: Refusing admin escalation for unsafe path: Library/Caches/ok",
                  "warning: Refusing admin escalation for unsafe path: " + bundle,
              }));
}

// Exit 126 is a cancelled authentication: nothing is counted or reported, and no survivor or
// completion line is logged.
TEST_F(AdminPassTest, CancelledAuthenticationGivesAnEmptyOutcomeAndNoFurtherLines) {
    test::writeFile(cache("a"), "x");
    answer = ScriptedProcessRunner::exited(126);
    CleanupOutcome outcome = engine().cleanWithAdminPrivileges({item("A", cache("a"), 5)});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(outcome.cleanedCount, 0);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_TRUE(outcome.removedPaths.empty());
    EXPECT_EQ(logOf(kSource), std::vector<std::string>{"info: Admin pass starting with 1 item(s)"});
    EXPECT_TRUE(stagingFolderIsEmpty());
    EXPECT_TRUE(exists(cache("a")));
}

// Each path ends in one of four states: removed, deleted and recreated (still counted as removed),
// protected, or survived.
TEST_F(AdminPassTest, SurvivorCheckTellsGoneRecreatedProtectedAndSurvivingApart) {
    for (const char* name : {"deleted", "recreated", "untouched", "protected"}) {
        test::writeFile(cache(name), "x");
    }
    // "gone-before" never exists: an item already gone counts as deleted.
    std::vector<CleanableItem> items = {
        item("Deleted", cache("deleted"), 1),          item("Recreated", cache("recreated"), 2),
        item("Untouched", cache("untouched"), 4),      item("Protected", cache("protected"), 8),
        item("Gone before", cache("gone-before"), 16),
    };
    // The system-integrity attribute makes the system protect the file.
    ASSERT_EQ(::lsetxattr(cache("protected").c_str(), "user.com.apple.rootless", "", 0, 0), 0);
    effect = [&] {
        ::unlink(cache("deleted").c_str());
        // A daemon recreates its file at once; Linux may hand out the same inode number again.
        ::unlink(cache("recreated").c_str());
        test::writeFile(cache("recreated"), "new");
    };
    // Exit 1 with the helper's error line: the pass logs it as incomplete but still examines every
    // path.
    answer = ScriptedProcessRunner::exited(1, "", "sorvane-privileged-remove: cannot remove\n");
    CleanupOutcome outcome = engine().cleanWithAdminPrivileges(items);

    // Sizes: deleted 1 + recreated 2 + gone-before 16 = 19; the untouched 4 and the protected 8
    // are not freed.
    EXPECT_EQ(outcome.removedPaths,
              (std::set<std::string>{cache("deleted"), cache("recreated"), cache("gone-before")}));
    EXPECT_EQ(outcome.cleanedCount, 3);
    EXPECT_EQ(outcome.freedBytes, 19);
    // The path with the attribute is reported protected, not as a survivor, so it adds no message.
    EXPECT_EQ(outcome.protectedPaths, std::set<std::string>{cache("protected")});
    const std::string survivor = "Untouched at " + cache("untouched") + " survived admin removal";
    EXPECT_EQ(outcome.messages, std::vector<std::string>{survivor});
    EXPECT_TRUE(outcome.adminCandidates.empty());
    // The order is incomplete-run error, recreated paths, survivors, protected paths, then the
    // totals.
    EXPECT_EQ(logOf(kSource),
              (std::vector<std::string>{
                  "info: Admin pass starting with 5 item(s)",
                  "error: Admin clean incomplete: sorvane-privileged-remove: cannot remove",
                  "info: Deleted and recreated by its daemon (live log): " + cache("recreated"),
                  "error: Admin pass survivor: " + survivor,
                  "info: Admin pass skipped SIP-protected path: " + cache("protected"),
                  "info: Admin pass complete: 3 deleted, 1 survived, 1 protected",
              }));
    EXPECT_TRUE(stagingFolderIsEmpty());
}

// One file under two spellings is staged, removed and counted once, and both spellings are
// reported removed, so no screen keeps listing a file that is gone.
TEST_F(AdminPassTest, TheSameFileUnderTwoSpellingsIsCountedOnceAndReportedUnderBoth) {
    // cache("/com.dupe") spells the same file with a doubled slash.
    test::writeFile(cache("com.dupe"), "x");
    effect = [&] { ::unlink(cache("com.dupe").c_str()); };
    CleanupOutcome outcome = engine().cleanWithAdminPrivileges(
        {item("Dupe", cache("com.dupe"), 10), item("Dupe again", cache("/com.dupe"), 10)});
    // Only one entry is staged for the two spellings.
    EXPECT_EQ(stagingContent, cache("com.dupe"));
    EXPECT_EQ(outcome.removedPaths, (std::set<std::string>{cache("com.dupe"), cache("/com.dupe")}));
    EXPECT_EQ(outcome.cleanedCount, 1);
    EXPECT_EQ(outcome.freedBytes, 10);
    EXPECT_TRUE(outcome.messages.empty());
}

// Paths the user cannot examine (inside a folder only an administrator may enter) are judged by
// what the helper reports it removed; the user's own failing look is not read as "still there".
TEST_F(AdminPassTest, PathsOutOfTheUsersSightAreJudgedByTheHelpersReport) {
    // Three files under one folder; only two are made unreadable to the user's own look.
    for (const char* name : {"reported", "unreported", "visible"}) {
        test::writeFile(cache(std::string("root-only/") + name), "x");
    }
    for (const char* name : {"reported", "unreported"}) {
        // The status call on these two paths fails with EACCES, as for a file inside a folder the
        // user cannot enter.
        system.files.fail(FaultInjectingFileSystem::Operation::status,
                          cache(std::string("root-only/") + name), EACCES);
    }
    effect = [&] {
        for (const char* name : {"reported", "unreported"}) {
            ::unlink(cache(std::string("root-only/") + name).c_str());
        }
    };
    // The visible file is reported removed but is still there, unchanged: the user's own look
    // decides for it.
    answer = ScriptedProcessRunner::exited(
        0, cache("root-only/reported") + '\0' + cache("root-only/visible") + '\0');
    CleanupOutcome outcome = engine().cleanWithAdminPrivileges({
        item("Reported", cache("root-only/reported"), 1),
        item("Unreported", cache("root-only/unreported"), 2),
        item("Visible", cache("root-only/visible"), 4),
    });
    // "reported" is unseen and in the report, so it counts as removed. "unreported" is unseen and
    // absent from the report, so it survives. "visible" is seen still there and survives despite
    // the report.
    EXPECT_EQ(outcome.removedPaths, std::set<std::string>{cache("root-only/reported")});
    EXPECT_EQ(outcome.freedBytes, 1);
    EXPECT_EQ(outcome.messages,
              (std::vector<std::string>{
                  "Unreported at " + cache("root-only/unreported") + " survived admin removal",
                  "Visible at " + cache("root-only/visible") + " survived admin removal",
              }));
}

TEST_F(AdminPassTest, StagingFileThatCannotBeWrittenEndsThePass) {
    test::writeFile(cache("a"), "x");
    // Removing the temporary folder makes writing the staging file fail.
    ASSERT_EQ(::rmdir(staging().c_str()), 0);
    CleanupOutcome outcome = engine().cleanWithAdminPrivileges({item("A", cache("a"), 1)});
    // The pass stops before any privileged run, after the start line and one error line.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(outcome.messages.empty());
    std::vector<std::string> log = logOf(kSource);
    ASSERT_EQ(log.size(), 2u);
    // rfind at 0 tests that the line starts with the prefix; the rest is the system's error text,
    // not checked.
    EXPECT_EQ(log[1].rfind("error: Couldn't stage admin path list: ", 0), 0u) << log[1];
}

TEST_F(AdminPassTest, WithoutPkexecEveryItemSurvivesAndTheReasonIsLogged) {
    test::writeFile(cache("a"), "x");
    // Points the pkexec path at a file that does not exist.
    system.paths.administrator.pkexec = system.root() + "/no-pkexec";
    CleanupOutcome outcome = engine().cleanWithAdminPrivileges({item("A", cache("a"), 1)});
    EXPECT_EQ(outcome.messages,
              std::vector<std::string>{"A at " + cache("a") + " survived admin removal"});
    // The second log line gives the reason, naming the missing path.
    EXPECT_EQ(logOf(kSource)[1],
              "error: Admin clean incomplete: Administrator rights are not available: " +
                  system.root() + "/no-pkexec" + " is not installed");
    EXPECT_TRUE(exists(cache("a")));
}

// A helper that a user could change (here its folder is the user's, as a build tree or an install
// under the user's own prefix leaves it) never runs as root: the pass ends as a failed run does.
TEST_F(AdminPassTest, AHelperAUserCouldChangeIsNeverStarted) {
    test::writeFile(cache("a"), "x");
    const std::string helperFolder = deletingLastPathComponent(privilegedHelperPath());
    // The helper's folder is shown as owned by uid 1000 with mode 0755.
    files.show(helperFolder, 1000, 0755);
    CleanupOutcome outcome = engine().cleanWithAdminPrivileges({item("A", cache("a"), 1)});

    // The hook is never called, yet the item is reported as a survivor, as after a failed run.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(exists(cache("a")));
    EXPECT_EQ(outcome.cleanedCount, 0);
    EXPECT_EQ(outcome.messages,
              std::vector<std::string>{"A at " + cache("a") + " survived admin removal"});
    EXPECT_EQ(logOf(kSource),
              (std::vector<std::string>{
                  "info: Admin pass starting with 1 item(s)",
                  "error: Admin clean incomplete: Administrator rights are not available: "
                  "refused to run " +
                      privilegedHelperPath() + " as root: " + helperFolder +
                      " belongs to user 1000, not root",
                  "error: Admin pass survivor: A at " + cache("a") + " survived admin removal",
                  "info: Admin pass complete: 0 deleted, 1 survived, 0 protected",
              }));
    EXPECT_TRUE(stagingFolderIsEmpty());
}

// Only root may change the helper when it and every folder on the way to it, links and their
// targets included, belong to root and no group or other user may write them.
TEST(HelperProtectionTest, OnlyAHelperThatRootAloneMayChangeIsAccepted) {
    test::TempDir dir;
    const std::string root = dir.path();
    const std::string helper = root + "/lib/sorvane/helper";
    test::writeFile(helper, "x");
    test::makeDirs(root + "/user/sorvane");
    test::writeFile(root + "/user/sorvane/helper", "x");
    // A relative link "relative-link" to "lib", resolved against the folder holding it.
    ASSERT_EQ(::symlink("lib", (root + "/relative-link").c_str()), 0);
    ASSERT_EQ(::symlink((root + "/user").c_str(), (root + "/user-link").c_str()), 0);

    struct Case {
        const char* name;
        std::string path;
        std::function<void(test::ShownOwnership&)> shown;
        std::optional<std::string> problem;
    } cases[] = {
        {"installed by root", helper, {}, std::nullopt},
        {"the helper is a user's", helper,
         [&](test::ShownOwnership& files) { files.show(helper, 1000, 0755); },
         helper + " belongs to user 1000, not root"},
        {"a folder above is writable by its group", helper,
         [&](test::ShownOwnership& files) { files.show(root + "/lib", 0, 0775); },
         root + "/lib is writable by its group or by others"},
        {"a link of root's to a folder of root's", root + "/relative-link/sorvane/helper",
         [&](test::ShownOwnership& files) { files.show(root + "/relative-link", 0, 0777); },
         std::nullopt},
        {"a link of root's to a user's folder", root + "/user-link/sorvane/helper",
         [&](test::ShownOwnership& files) {
             // A link owned by root with mode 0777 is accepted, as the relative-link case shows;
             // the check follows it to "user", owned by 1000.
             files.show(root + "/user-link", 0, 0777);
             // The helper reached through the link is shown as root's, so only the user's folder
             // is at fault.
             files.showInstalledByRoot(root + "/user/sorvane/helper");
             files.show(root + "/user", 1000, 0755);
         },
         root + "/user belongs to user 1000, not root"},
        {"missing",
         root + "/lib/sorvane/none",
         {},
         "cannot read " + root + "/lib/sorvane/none: No such file or directory"},
        {"a folder", root + "/lib/sorvane", {}, root + "/lib/sorvane is not a regular file"},
        {"relative", "lib/sorvane/helper", {}, "it is not an absolute path"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh ShownOwnership over the real file system with the helper
        // shown as root's; the case's own callback then overrides what it needs.
        test::ShownOwnership files(posixFileSystem());
        files.showInstalledByRoot(helper);
        if (c.shown) c.shown(files);
        EXPECT_EQ(helperProtectionProblem(files, c.path), c.problem) << c.name;
    }
}

TEST(PrivilegedRunResultTest, TheHelpersReportOfRemovedPathsIsKeptWheneverItRan) {
    using test::ScriptedProcessRunner;
    // A report of NUL-ended entries: "/unterminated" has no NUL after it and is not read as an
    // entry, while the newline inside "/a b\n" is kept.
    const std::string report = std::string("/a b\n") + '\0' + "/c" + '\0' + "/unterminated";
    const std::set<std::string> entries = {"/a b\n", "/c"};
    EXPECT_EQ(parseRemovedEntries(report), entries);
    // The report is kept for exit 0 and for exit 1, when the helper ran, and dropped for 126, when
    // authentication was cancelled.
    EXPECT_EQ(
        privilegedRunResult(ScriptedProcessRunner::exited(0, report), "pkexec").removedEntries,
        entries);
    EXPECT_EQ(
        privilegedRunResult(ScriptedProcessRunner::exited(1, report), "pkexec").removedEntries,
        entries);
    EXPECT_TRUE(privilegedRunResult(ScriptedProcessRunner::exited(126, report), "pkexec")
                    .removedEntries.empty());
}

TEST(PrivilegedRunResultTest, ExitStatusesOfPkexecAndTheHelper) {
    using Kind = PrivilegedRunResult::Kind;
    using test::ScriptedProcessRunner;
    // Only 0 counts as completed and only 126 as cancelled; every other case below is a failure
    // with its own text.
    EXPECT_EQ(privilegedRunResult(ScriptedProcessRunner::exited(0), "pkexec").kind,
              Kind::completed);
    EXPECT_EQ(privilegedRunResult(ScriptedProcessRunner::exited(126), "pkexec").kind,
              Kind::cancelled);
    struct Case {
        ProcessResult result;
        const char* text;
    } cases[] = {
        {ScriptedProcessRunner::exited(127),
         "Administrator rights are not available: the authorization was refused"},
        {ScriptedProcessRunner::exited(1, "", "helper: refused /a: x\nhelper: refused /b: y\n"),
         "helper: refused /a: x; helper: refused /b: y"},
        {ScriptedProcessRunner::exited(1), "pkexec exited with status 1"},
        {ScriptedProcessRunner::withOutcome(ProcessResult::Outcome::failedToStart),
         "Administrator rights are not available: pkexec is not installed"},
        {ScriptedProcessRunner::withOutcome(ProcessResult::Outcome::cancelled),
         "pkexec was stopped before it finished"},
    };
    for (Case& c : cases) {
        PrivilegedRunResult result = privilegedRunResult(c.result, "pkexec");
        EXPECT_EQ(result.kind, Kind::failed) << c.text;
        EXPECT_EQ(result.errorText, c.text);
    }
    ProcessResult denied =
        ScriptedProcessRunner::withOutcome(ProcessResult::Outcome::failedToStart);
    // With launchError set, the start failure's error text replaces "is not installed".
    denied.launchError = EACCES;
    EXPECT_EQ(privilegedRunResult(denied, "pkexec").errorText,
              "Administrator rights are not available: cannot start pkexec: Permission denied");
}

}  // namespace
}  // namespace sorvane
