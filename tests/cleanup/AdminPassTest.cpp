#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "cleanup/CleaningEngine.h"
#include "cleanup/ExclusionList.h"
#include "cleanup/MissingTools.h"
#include "cleanup/PrivilegedRunner.h"
#include "core/Logger.h"
#include "platform/Paths.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using test::exists;

constexpr const char* kSource = "cleanWithAdminPrivileges(items:)";

std::vector<std::string> passLog() {
    std::vector<std::string> lines;
    for (const LogEntry& entry : Logger::shared().entries()) {
        if (entry.source == kSource) lines.push_back(rawValue(entry.level) + ": " + entry.message);
    }
    return lines;
}

// Records what it was asked and plays the part of the privileged run: `effect` runs in its place,
// then `answer` is returned.
class FakeRunner : public PrivilegedRunner {
public:
    PrivilegedRunResult run(const std::string& stagingFile) override {
        ++calls;
        stagingPath = stagingFile;
        stagingContent = test::readFile(stagingFile);
        struct stat st {};
        ::lstat(stagingFile.c_str(), &st);
        fileMode = st.st_mode;
        ::lstat(deletingLastPathComponent(stagingFile).c_str(), &st);
        folderMode = st.st_mode;
        if (effect) effect();
        return answer;
    }

    int calls = 0;
    std::string stagingPath;
    std::string stagingContent;
    mode_t fileMode = 0;
    mode_t folderMode = 0;
    std::function<void()> effect;
    PrivilegedRunResult answer;
};

class AdminPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = tmp / "home";
        staging = tmp / "staging";
        test::makeDirs(home + "/Library/Caches");
        test::makeDirs(staging);
        Logger::shared().clearForTesting();
    }

    CleaningEngine engine() {
        CleaningEngineOptions options;
        options.home = home;
        options.defaults = &defaults;
        options.roots.absoluteDeletionRoots = {};
        options.roots.applicationFolders = {tmp / "Applications"};
        options.isProtected = isProtected;
        options.privilegedRunner = runner;
        options.stagingParent = staging;
        options.managedTools = test::missingManagedTools(tmp.path());
        return CleaningEngine(options);
    }

    std::string cache(const std::string& relative) { return home + "/Library/Caches/" + relative; }

    static CleanableItem item(const std::string& name, const std::string& path, int64_t size,
                              CleaningCategory category = CleaningCategory::systemJunk) {
        return CleanableItem::make(name, path, size, category, true);
    }

    bool stagingFolderIsEmpty() { return std::filesystem::is_empty(staging); }

    test::TempDir tmp;
    std::string home;
    std::string staging;
    MemoryDefaults defaults;
    std::function<bool(const std::string&)> isProtected;
    std::shared_ptr<FakeRunner> runner = std::make_shared<FakeRunner>();
};

TEST_F(AdminPassTest, EmptyListRunsNothing) {
    CleanupOutcome outcome = engine().cleanWithAdminPrivileges({});
    EXPECT_EQ(outcome.cleanedCount, 0);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(runner->calls, 0);
    EXPECT_EQ(passLog(), (std::vector<std::string>{
                             "info: Admin pass starting with 0 item(s)",
                             "warning: Admin pass: no items survived validation",
                         }));
}

TEST_F(AdminPassTest, StagingFileHoldsTheResolvedPathsAndIsPrivateAndRemoved) {
    const std::string odd = cache("it's \"odd\" \\ name\nwith line");
    for (const std::string& p : {cache("a"), odd, cache("c/d")}) test::writeFile(p, "x");
    // Reached through a folder spelled with "." and "..": the staging file holds the resolved form.
    std::vector<CleanableItem> items = {item("A", cache("a"), 1), item("Odd", odd, 2),
                                        item("D", cache("c/./x/../d"), 4)};
    runner->effect = [&] {
        for (const std::string& p : {cache("a"), odd, cache("c/d")}) ::unlink(p.c_str());
    };
    CleanupOutcome outcome = engine().cleanWithAdminPrivileges(items);

    ASSERT_EQ(runner->calls, 1);
    EXPECT_EQ(runner->stagingContent, cache("a") + '\0' + odd + '\0' + cache("c/d"));
    EXPECT_TRUE(
        std::regex_match(lastPathComponent(runner->stagingPath),
                         std::regex("sorvane-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-"
                                    "[0-9A-F]{12}")))
        << runner->stagingPath;
    EXPECT_EQ(deletingLastPathComponent(deletingLastPathComponent(runner->stagingPath)), staging);
    EXPECT_TRUE(S_ISREG(runner->fileMode));
    EXPECT_EQ(runner->fileMode & 07777, 0600u);
    EXPECT_EQ(runner->folderMode & 07777, 0700u);
    EXPECT_TRUE(stagingFolderIsEmpty());

    EXPECT_EQ(outcome.cleanedCount, 3);
    EXPECT_EQ(outcome.freedBytes, 7);
    EXPECT_EQ(outcome.removedPaths, (std::set<std::string>{cache("a"), odd, cache("c/./x/../d")}));
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_TRUE(outcome.adminCandidates.empty());
    EXPECT_EQ(passLog().back(), "info: Admin pass complete: 3 deleted, 0 survived, 0 protected");
}

TEST_F(AdminPassTest, ValidationRefusesWhatThePassMayNotTouch) {
    test::writeFile(cache("ok"), "x");
    test::writeFile(cache("excluded"), "x");
    test::writeFile(tmp / "outside/file", "x");
    ASSERT_EQ(::symlink((tmp / "outside").c_str(), cache("link").c_str()), 0);
    test::writeFile(tmp / "Applications/Tool.app/Contents/Info.plist", "x");
    test::writeFile(home + "/Downloads/big.iso", "x");
    addExcludedPath(cache("excluded"), defaults);

    std::vector<CleanableItem> items = {
        item("Excluded", cache("excluded"), 1),
        item("Linked", cache("link/file"), 1),
        item("Outside", tmp / "outside/file", 1),
        item("Relative", "Library/Caches/ok", 1),
        item("Tool as large file", tmp / "Applications/Tool.app", 1, CleaningCategory::largeFiles),
        item("Tool", tmp / "Applications/Tool.app", 1),
        item("Big", home + "/Downloads/big.iso", 1, CleaningCategory::largeFiles),
        item("Ok", cache("ok"), 1),
        item("Ok again", cache("ok"), 1),
    };
    runner->answer = {PrivilegedRunResult::Kind::cancelled, {}};
    engine().cleanWithAdminPrivileges(items);

    EXPECT_EQ(runner->stagingContent, tmp / "Applications/Tool.app" + '\0' + home +
                                          "/Downloads/big.iso" + '\0' + cache("ok"));
    EXPECT_EQ(
        passLog(),
        (std::vector<std::string>{
            "info: Admin pass starting with 9 item(s)",
            "warning: Refusing admin escalation for symlinked path: " + cache("link/file"),
            "warning: Refusing admin escalation for unsafe path: " + tmp / "outside/file",
            "warning: Refusing admin escalation for unsafe path: Library/Caches/ok",
            "warning: Refusing admin escalation for unsafe path: " + tmp / "Applications/Tool.app",
        }));
}

TEST_F(AdminPassTest, CancelledAuthenticationGivesAnEmptyOutcomeAndNoFurtherLines) {
    test::writeFile(cache("a"), "x");
    runner->answer = {PrivilegedRunResult::Kind::cancelled, {}};
    CleanupOutcome outcome = engine().cleanWithAdminPrivileges({item("A", cache("a"), 5)});
    EXPECT_EQ(runner->calls, 1);
    EXPECT_EQ(outcome.cleanedCount, 0);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_TRUE(outcome.removedPaths.empty());
    EXPECT_EQ(passLog(), std::vector<std::string>{"info: Admin pass starting with 1 item(s)"});
    EXPECT_TRUE(stagingFolderIsEmpty());
    EXPECT_TRUE(exists(cache("a")));
}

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
    isProtected = [&](const std::string& path) { return path == cache("protected"); };
    runner->effect = [&] {
        ::unlink(cache("deleted").c_str());
        // A daemon recreates its file at once; Linux may hand out the same inode number again.
        ::unlink(cache("recreated").c_str());
        test::writeFile(cache("recreated"), "new");
    };
    runner->answer = {PrivilegedRunResult::Kind::failed,
                      "sorvane-privileged-remove: cannot remove"};
    CleanupOutcome outcome = engine().cleanWithAdminPrivileges(items);

    EXPECT_EQ(outcome.removedPaths,
              (std::set<std::string>{cache("deleted"), cache("recreated"), cache("gone-before")}));
    EXPECT_EQ(outcome.cleanedCount, 3);
    EXPECT_EQ(outcome.freedBytes, 19);
    EXPECT_EQ(outcome.protectedPaths, std::set<std::string>{cache("protected")});
    const std::string survivor = "Untouched at " + cache("untouched") + " survived admin removal";
    EXPECT_EQ(outcome.messages, std::vector<std::string>{survivor});
    EXPECT_TRUE(outcome.adminCandidates.empty());
    EXPECT_EQ(passLog(),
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

TEST_F(AdminPassTest, StagingFileThatCannotBeWrittenEndsThePass) {
    test::writeFile(cache("a"), "x");
    CleaningEngineOptions options;
    options.home = home;
    options.defaults = &defaults;
    options.roots.absoluteDeletionRoots = {};
    options.privilegedRunner = runner;
    options.stagingParent = tmp / "no/such/folder";
    CleanupOutcome outcome =
        CleaningEngine(options).cleanWithAdminPrivileges({item("A", cache("a"), 1)});
    EXPECT_EQ(runner->calls, 0);
    EXPECT_TRUE(outcome.messages.empty());
    std::vector<std::string> log = passLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].rfind("error: Couldn't stage admin path list: ", 0), 0u) << log[1];
}

TEST_F(AdminPassTest, WithoutPkexecEveryItemSurvivesAndTheReasonIsLogged) {
    test::writeFile(cache("a"), "x");
    CleaningEngineOptions options;
    options.home = home;
    options.defaults = &defaults;
    options.roots.absoluteDeletionRoots = {};
    options.privilegedRunner =
        std::make_shared<PkexecRunner>(tmp / "no-pkexec", privilegedHelperPath());
    options.stagingParent = staging;
    CleanupOutcome outcome =
        CleaningEngine(options).cleanWithAdminPrivileges({item("A", cache("a"), 1)});
    EXPECT_EQ(outcome.messages,
              std::vector<std::string>{"A at " + cache("a") + " survived admin removal"});
    EXPECT_EQ(passLog()[1],
              "error: Admin clean incomplete: Administrator rights are not "
              "available: " +
                  tmp / "no-pkexec" + " is not installed");
    EXPECT_TRUE(exists(cache("a")));
}

TEST(PrivilegedRunResultTest, ExitStatusesOfPkexecAndTheHelper) {
    using Kind = PrivilegedRunResult::Kind;
    SubprocessResult r;
    r.outcome = SubprocessResult::Outcome::exited;
    r.exitStatus = 0;
    EXPECT_EQ(privilegedRunResult(r, "pkexec", true).kind, Kind::completed);
    r.exitStatus = 126;
    EXPECT_EQ(privilegedRunResult(r, "pkexec", true).kind, Kind::cancelled);
    EXPECT_EQ(privilegedRunResult(r, "helper", false).kind, Kind::failed);
    r.exitStatus = 127;
    EXPECT_EQ(privilegedRunResult(r, "pkexec", true).errorText,
              "Administrator rights are not available: the authorization was refused");
    r.exitStatus = 1;
    r.standardError = "helper: refused /a: x\nhelper: refused /b: y\n";
    EXPECT_EQ(privilegedRunResult(r, "pkexec", true).errorText,
              "helper: refused /a: x; helper: refused /b: y");
    r.standardError.clear();
    EXPECT_EQ(privilegedRunResult(r, "pkexec", true).errorText, "pkexec exited with status 1");
    r.outcome = SubprocessResult::Outcome::failedToStart;
    r.launchError = ENOENT;
    EXPECT_EQ(privilegedRunResult(r, "pkexec", true).errorText,
              "Administrator rights are not available: cannot start pkexec: No such file or "
              "directory");
}

}  // namespace
}  // namespace sorvane
