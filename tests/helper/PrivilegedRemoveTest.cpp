#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "cleanup/CleaningEngine.h"
#include "cleanup/PrivilegedHelper.h"
#include "platform/Paths.h"
#include "platform/ProcessRunner.h"
#include "support/CleaningEngineFixture.h"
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
    ProcessResult result;
    std::vector<std::string> stderrLines;
};

// Runs the built helper on a staging file without raising rights (the tests already run as root).
HelperRun runHelper(const std::string& staging,
                    std::vector<std::pair<std::string, std::string>> environment) {
    ProcessRequest request;
    request.executable = privilegedHelperPath();
    request.arguments = {staging};
    request.environment = std::move(environment);
    HelperRun run{PosixProcessRunner().run(request), {}};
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

// The engine on a fixture home under /var/lib; its administrator pass gets the real helper, run
// directly with the fixture home in place of pkexec.
class PrivilegedRemoveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::geteuid(), 0u) << "these tests expect to run as root, like CI";
        fixture.onPrivilegedRun([this](const std::string& helper, const std::string& staging) {
            EXPECT_EQ(helper, privilegedHelperPath());
            HelperRun run = runHelper(staging, {{"HOME", home()}});
            helperErrors = run.stderrLines;
            return run.result;
        });
    }

    std::string home() const { return fixture.home(); }
    std::string cache(const std::string& relative) const { return fixture.cache(relative); }
    std::string root() const { return fixture.system.root(); }

    std::string writeStaging(const std::vector<std::string>& paths) {
        std::string content;
        for (size_t i = 0; i < paths.size(); ++i) {
            if (i > 0) content += '\0';
            content += paths[i];
        }
        std::string path = root() + "/staging-list";
        test::writeFile(path, content);
        return path;
    }

    FixturesOutsideTmp outside;
    test::CleaningEngineFixture fixture;
    std::vector<std::string> helperErrors;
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
    CleanupOutcome outcome = fixture.engine().cleanWithAdminPrivileges(items);

    EXPECT_TRUE(helperErrors.empty()) << helperErrors.front();
    EXPECT_EQ(outcome.cleanedCount, static_cast<int64_t>(names.size()));
    EXPECT_TRUE(outcome.messages.empty());
    for (const std::string& name : names) EXPECT_FALSE(exists(cache(name))) << name;
}

TEST_F(PrivilegedRemoveTest, EveryUnsafeEntryIsRefusedAndOnlyTheSafeOnesRemoved) {
    test::writeFile(cache("remove-me"), "x");
    test::writeFile(home() + "/Downloads/big.iso", "x");
    test::writeFile(root() + "/outside/precious", "keep");
    test::writeFile(home() + "/Library/Keychains/login", "keep");
    test::writeFile(cache("kept/child"), "keep");
    ASSERT_EQ(::symlink((root() + "/outside").c_str(), cache("link").c_str()), 0);

    std::string staging = writeStaging({
        root() + "/outside/precious",  // outside every allowed folder
        home() + "/Library/Caches",    // an allowed folder itself
        cache("link/precious"),        // reached through a link
        cache("link"),                 // the link itself
        cache("../Keychains/login"),   // climbs out with ".."
        "relative/path",               // not absolute
        "",                            // empty entry
        cache("remove-me"),
        home() + "/Downloads/big.iso",
    });
    HelperRun run = runHelper(staging, {{"HOME", home()}});
    EXPECT_EQ(run.result.outcome, ProcessResult::Outcome::exited);
    EXPECT_EQ(run.result.exitStatus, 1);
    ASSERT_EQ(run.stderrLines.size(), 7u) << run.result.standardError;
    for (const std::string& line : run.stderrLines) {
        EXPECT_EQ(line.rfind("sorvane-privileged-remove: refused ", 0), 0u) << line;
    }
    EXPECT_FALSE(exists(cache("remove-me")));
    EXPECT_FALSE(exists(home() + "/Downloads/big.iso"));
    EXPECT_EQ(test::readFile(root() + "/outside/precious"), "keep");
    EXPECT_EQ(test::readFile(home() + "/Library/Keychains/login"), "keep");
    EXPECT_TRUE(exists(cache("kept/child")));
    EXPECT_TRUE(exists(cache("link")));
}

TEST_F(PrivilegedRemoveTest, StagingFileMustBeARegularFileOfTheCaller) {
    test::writeFile(cache("victim"), "x");
    std::string staging = writeStaging({cache("victim")});
    ASSERT_EQ(::symlink(staging.c_str(), (root() + "/staging-link").c_str()), 0);
    ASSERT_EQ(::mkfifo((root() + "/staging-fifo").c_str(), 0600), 0);
    std::string foreign = root() + "/foreign-list";
    test::writeFile(foreign, cache("victim"));
    ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);

    for (const std::string& path :
         {root() + "/staging-link", root() + "/staging-fifo", foreign, root() + "/missing"}) {
        HelperRun run = runHelper(path, {{"HOME", home()}});
        EXPECT_EQ(run.result.exitStatus, 2) << path;
        EXPECT_EQ(run.stderrLines.size(), 1u) << run.result.standardError;
    }
    // Someone else's staging file, even when pkexec says the caller is its owner's neighbour.
    HelperRun run = runHelper(staging, {{"HOME", home()}, {"PKEXEC_UID", "65534"}});
    EXPECT_EQ(run.result.exitStatus, 2);
    EXPECT_TRUE(exists(cache("victim")));
}

TEST_F(PrivilegedRemoveTest, UnderPkexecTheHomeComesFromThePasswordDatabase) {
    test::writeFile(cache("victim"), "x");
    std::string staging = writeStaging({cache("victim")});
    // Root's home from the password database is not the fixture home: the entry lies outside.
    HelperRun run = runHelper(staging, {{"HOME", home()}, {"PKEXEC_UID", "0"}});
    EXPECT_EQ(run.result.exitStatus, 1);
    ASSERT_EQ(run.stderrLines.size(), 1u);
    EXPECT_NE(run.stderrLines[0].find("outside the folders that may be cleaned"),
              std::string::npos);
    EXPECT_TRUE(exists(cache("victim")));
}

TEST_F(PrivilegedRemoveTest, FailedRemovalIsReportedAndTheItemSurvives) {
    // The folder itself is not protected, but an entry inside it cannot be removed.
    test::writeFile(cache("locked/inner"), "x");
    test::writeFile(cache("loose"), "x");
    test::ImmutableGuard guard(cache("locked/inner"));
    if (guard.error() != 0) GTEST_SKIP() << "immutable attribute not supported here";
    CleanupOutcome outcome = fixture.engine().cleanWithAdminPrivileges({
        CleanableItem::make("Locked", cache("locked"), 1, CleaningCategory::systemJunk, true),
        CleanableItem::make("Loose", cache("loose"), 2, CleaningCategory::systemJunk, true),
    });
    EXPECT_EQ(outcome.removedPaths, std::set<std::string>{cache("loose")});
    EXPECT_EQ(outcome.messages,
              std::vector<std::string>{"Locked at " + cache("locked") + " survived admin removal"});
    bool incomplete = false;
    for (const std::string& line : fixture.logOf("cleanWithAdminPrivileges(items:)")) {
        incomplete = incomplete || line.starts_with(
                                       "error: Admin clean incomplete: sorvane-privileged-remove: "
                                       "cannot remove " +
                                       cache("locked"));
    }
    EXPECT_TRUE(incomplete);
}

}  // namespace
}  // namespace sorvane
