#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "cleanup/CleaningEngine.h"
#include "cleanup/PrivilegedRunner.h"
#include "core/Logger.h"
#include "platform/Paths.h"
#include "platform/Subprocess.h"
#include "support/FileFlags.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using test::exists;

// The helper judges paths by the real system folders, and the system's temporary folder is one
// of them (so may be the build tree, when it lies under /tmp): fixtures live in a folder of ours
// under /var/lib instead, where no rule allows anything by itself.
struct FixturesOutsideTmp {
    FixturesOutsideTmp() {
        const std::string base = "/var/lib/sorvane-tests";
        std::filesystem::create_directories(base);
        ::setenv("TMPDIR", std::filesystem::canonical(base).c_str(), 1);
    }
};

struct HelperRun {
    SubprocessResult result;
    std::vector<std::string> stderrLines;
};

HelperRun runHelper(const std::string& staging,
                    std::vector<std::pair<std::string, std::string>> environment) {
    SubprocessOptions options;
    options.environment = std::move(environment);
    HelperRun run{runSubprocess(privilegedHelperPath(), {staging}, options), {}};
    std::string line;
    for (char c : run.result.standardError) {
        if (c == '\n') {
            run.stderrLines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    return run;
}

// Runs the helper without raising rights (the tests already run as root), with the fixture home.
class DirectRunner : public PrivilegedRunner {
public:
    explicit DirectRunner(std::string home) : home_(std::move(home)) {}
    PrivilegedRunResult run(const std::string& stagingFile) override {
        HelperRun run = runHelper(stagingFile, {{"HOME", home_}});
        stderrLines = run.stderrLines;
        return privilegedRunResult(run.result, privilegedHelperPath(), false);
    }
    std::vector<std::string> stderrLines;

private:
    std::string home_;
};

class PrivilegedRemoveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::geteuid(), 0u) << "these tests expect to run as root, like CI";
        home = tmp / "home";
        test::makeDirs(home + "/Library/Caches");
        Logger::shared().clearForTesting();
    }

    std::string cache(const std::string& relative) { return home + "/Library/Caches/" + relative; }

    std::string writeStaging(const std::vector<std::string>& paths) {
        std::string content;
        for (size_t i = 0; i < paths.size(); ++i) {
            if (i > 0) content += '\0';
            content += paths[i];
        }
        std::string path = tmp / "staging-list";
        test::writeFile(path, content);
        return path;
    }

    // An engine on the fixture home whose administrator pass runs the helper through `runner`.
    CleaningEngineOptions engineOptions(std::shared_ptr<PrivilegedRunner> runner) {
        CleaningEngineOptions options;
        options.home = home;
        options.defaults = &defaults;
        options.roots.absoluteDeletionRoots = {};
        options.privilegedRunner = std::move(runner);
        return options;
    }

    FixturesOutsideTmp outside;
    test::TempDir tmp;
    std::string home;
    MemoryDefaults defaults;
};

TEST_F(PrivilegedRemoveTest, PassThroughTheHelperRemovesAwkwardNames) {
    const std::vector<std::string> names = {
        "with blanks  and  more", "it's", "\"quoted\"", "back\\slash", "new\nline",
        "not-utf8-\xff\xfe",      "tree",
    };
    std::vector<CleanableItem> items;
    for (const std::string& name : names) {
        test::writeFile(cache(name) + (name == "tree" ? "/a/b/c" : ""), "x");
        items.push_back(
            CleanableItem::make(name, cache(name), 1, CleaningCategory::systemJunk, true));
    }
    auto runner = std::make_shared<DirectRunner>(home);
    CleaningEngineOptions options = engineOptions(runner);
    CleanupOutcome outcome = CleaningEngine(options).cleanWithAdminPrivileges(items);

    EXPECT_TRUE(runner->stderrLines.empty()) << runner->stderrLines.front();
    EXPECT_EQ(outcome.cleanedCount, static_cast<int64_t>(names.size()));
    EXPECT_TRUE(outcome.messages.empty());
    for (const std::string& name : names) EXPECT_FALSE(exists(cache(name))) << name;
}

TEST_F(PrivilegedRemoveTest, EveryUnsafeEntryIsRefusedAndOnlyTheSafeOnesRemoved) {
    test::writeFile(cache("remove-me"), "x");
    test::writeFile(home + "/Downloads/big.iso", "x");
    test::writeFile(tmp / "outside/precious", "keep");
    test::writeFile(home + "/Library/Keychains/login", "keep");
    test::writeFile(cache("kept/child"), "keep");
    ASSERT_EQ(::symlink((tmp / "outside").c_str(), cache("link").c_str()), 0);

    std::string staging = writeStaging({
        tmp / "outside/precious",     // outside every allowed folder
        home + "/Library/Caches",     // an allowed folder itself
        cache("link/precious"),       // reached through a link
        cache("link"),                // the link itself
        cache("../Keychains/login"),  // climbs out with ".."
        "relative/path",              // not absolute
        "",                           // empty entry
        cache("remove-me"),
        home + "/Downloads/big.iso",
    });
    HelperRun run = runHelper(staging, {{"HOME", home}});
    EXPECT_EQ(run.result.outcome, SubprocessResult::Outcome::exited);
    EXPECT_EQ(run.result.exitStatus, 1);
    ASSERT_EQ(run.stderrLines.size(), 7u) << run.result.standardError;
    for (const std::string& line : run.stderrLines) {
        EXPECT_EQ(line.rfind("sorvane-privileged-remove: refused ", 0), 0u) << line;
    }
    EXPECT_FALSE(exists(cache("remove-me")));
    EXPECT_FALSE(exists(home + "/Downloads/big.iso"));
    EXPECT_EQ(test::readFile(tmp / "outside/precious"), "keep");
    EXPECT_EQ(test::readFile(home + "/Library/Keychains/login"), "keep");
    EXPECT_TRUE(exists(cache("kept/child")));
    EXPECT_TRUE(exists(cache("link")));
}

TEST_F(PrivilegedRemoveTest, StagingFileMustBeARegularFileOfTheCaller) {
    test::writeFile(cache("victim"), "x");
    std::string staging = writeStaging({cache("victim")});
    ASSERT_EQ(::symlink(staging.c_str(), (tmp / "staging-link").c_str()), 0);
    ASSERT_EQ(::mkfifo((tmp / "staging-fifo").c_str(), 0600), 0);
    std::string foreign = tmp / "foreign-list";
    test::writeFile(foreign, cache("victim"));
    ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);

    for (const std::string& path :
         {tmp / "staging-link", tmp / "staging-fifo", foreign, tmp / "missing"}) {
        HelperRun run = runHelper(path, {{"HOME", home}});
        EXPECT_EQ(run.result.exitStatus, 2) << path;
        EXPECT_EQ(run.stderrLines.size(), 1u) << run.result.standardError;
    }
    // Someone else's staging file, even when pkexec says the caller is its owner's neighbour.
    HelperRun run = runHelper(staging, {{"HOME", home}, {"PKEXEC_UID", "65534"}});
    EXPECT_EQ(run.result.exitStatus, 2);
    EXPECT_TRUE(exists(cache("victim")));
}

TEST_F(PrivilegedRemoveTest, UnderPkexecTheHomeComesFromThePasswordDatabase) {
    test::writeFile(cache("victim"), "x");
    std::string staging = writeStaging({cache("victim")});
    // Root's home from the password database is not the fixture home: the entry lies outside.
    HelperRun run = runHelper(staging, {{"HOME", home}, {"PKEXEC_UID", "0"}});
    EXPECT_EQ(run.result.exitStatus, 1);
    ASSERT_EQ(run.stderrLines.size(), 1u);
    EXPECT_NE(run.stderrLines[0].find("outside the folders that may be cleaned"),
              std::string::npos);
    EXPECT_TRUE(exists(cache("victim")));
}

TEST_F(PrivilegedRemoveTest, FailedRemovalIsReportedAndTheItemSurvives) {
    test::writeFile(cache("locked"), "x");
    test::writeFile(cache("loose"), "x");
    test::ImmutableGuard guard(cache("locked"));
    if (guard.error() != 0) GTEST_SKIP() << "immutable attribute not supported here";
    auto runner = std::make_shared<DirectRunner>(home);
    CleaningEngineOptions options = engineOptions(runner);
    options.isProtected = [](const std::string&) { return false; };
    CleanupOutcome outcome = CleaningEngine(options).cleanWithAdminPrivileges({
        CleanableItem::make("Locked", cache("locked"), 1, CleaningCategory::systemJunk, true),
        CleanableItem::make("Loose", cache("loose"), 2, CleaningCategory::systemJunk, true),
    });
    EXPECT_EQ(outcome.removedPaths, std::set<std::string>{cache("loose")});
    EXPECT_EQ(outcome.messages,
              std::vector<std::string>{"Locked at " + cache("locked") + " survived admin removal"});
    bool incomplete = false;
    for (const LogEntry& entry : Logger::shared().entries()) {
        incomplete = incomplete || entry.message.rfind(
                                       "Admin clean incomplete: sorvane-privileged-"
                                       "remove: cannot remove " +
                                           cache("locked"),
                                       0) == 0;
    }
    EXPECT_TRUE(incomplete);
}

}  // namespace
}  // namespace sorvane
