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
#include "support/PrivateTmpfs.h"
#include "support/ProcessEnvironment.h"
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
    HelperRun run{test::realProcessRunner().run(request), {}};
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

TEST_F(PrivilegedRemoveTest, ReportsOnStandardOutputWhatIsGone) {
    test::writeFile(cache("removed/inner"), "x");
    test::writeFile(root() + "/outside", "keep");
    std::string staging =
        writeStaging({cache("removed"), cache("already-gone"), root() + "/outside"});
    HelperRun run = runHelper(staging, {{"HOME", home()}});
    EXPECT_EQ(run.result.exitStatus, 1);
    EXPECT_EQ(run.result.standardOutput, cache("removed") + '\0' + cache("already-gone") + '\0');
}

// An item inside a folder only an administrator may enter: the user's own look fails (played
// here by the file-system seam, since the tests run as root), the real helper removes it and says
// so, and the pass reports it gone instead of a survivor.
TEST_F(PrivilegedRemoveTest, AnItemTheUserCannotSeeIsReportedGoneWhenTheHelperRemovedIt) {
    test::writeFile(cache("root-only/com.item/data"), "x");
    ASSERT_EQ(::chmod(cache("root-only").c_str(), 0700), 0);
    fixture.system.files.fail(FaultInjectingFileSystem::Operation::status,
                              cache("root-only/com.item"), EACCES);
    CleanupOutcome outcome = fixture.engine().cleanWithAdminPrivileges({CleanableItem::make(
        "Item", cache("root-only/com.item"), 3, CleaningCategory::systemJunk, true)});
    EXPECT_TRUE(helperErrors.empty()) << helperErrors.front();
    EXPECT_EQ(outcome.removedPaths, std::set<std::string>{cache("root-only/com.item")});
    EXPECT_EQ(outcome.cleanedCount, 1);
    EXPECT_EQ(outcome.freedBytes, 3);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_FALSE(exists(cache("root-only/com.item")));
}

// The helper acts only on the exact path it checked: a "/private" twin of an existing path is
// refused (it would be judged as the twin), and removal never leaves the item's file system.
TEST_F(PrivilegedRemoveTest, RemovesOnlyWhatItCheckedAndStaysOnTheItemsFileSystem) {
    test::writeFile(cache("App/data"), "keep");
    test::writeFile(root() + "/outside/precious", "keep");
    test::writeFile(cache("M/loose"), "x");
    test::makeDirs(cache("M/mnt"));
    std::string staging = writeStaging({"/private" + cache("App"), cache("M")});
    test::ChildOutcome child = test::runInPrivateMountNamespace(
        [&] { return test::bindMount(root() + "/outside", cache("M/mnt")); },
        [&]() -> std::string {
            HelperRun run = runHelper(staging, {{"HOME", home()}});
            if (run.result.exitStatus != 1) return "exit status " + run.result.standardError;
            if (run.stderrLines.size() != 2) return "report: " + run.result.standardError;
            if (!run.stderrLines[0].starts_with("sorvane-privileged-remove: refused /private" +
                                                cache("App") + ": not in standard form"))
                return "twin: " + run.stderrLines[0];
            if (run.stderrLines[1] != "sorvane-privileged-remove: cannot remove " + cache("M") +
                                          ": Cannot remove: " + cache("M/mnt") +
                                          ": another file system is mounted there; it was left "
                                          "untouched")
                return "mount: " + run.stderrLines[1];
            if (!run.result.standardOutput.empty()) return "reported removed";
            if (test::readFile(root() + "/outside/precious") != "keep") return "outside lost";
            if (exists(cache("M/loose"))) return "the rest of the item was left";
            return {};
        });
    EXPECT_EQ(test::readFile(cache("App/data")), "keep");
    if (child.kind == test::ChildOutcome::Kind::skipped) GTEST_SKIP() << child.message;
    EXPECT_EQ(child.kind, test::ChildOutcome::Kind::passed) << child.message;
    EXPECT_EQ(test::readFile(root() + "/outside/precious"), "keep");
}

// With "lnk" a link to <outside>/sub, the kernel resolves "lnk/../App" to <outside>/App, while the
// path without its ".." names the cache's own App. Every remover refuses the path untouched.
TEST_F(PrivilegedRemoveTest, DotDotBehindALinkIsRefusedByEveryRemover) {
    test::writeFile(cache("App/data"), "cache");
    test::writeFile(root() + "/outside/App/data", "outside");
    test::makeDirs(root() + "/outside/sub");
    ASSERT_EQ(::symlink((root() + "/outside/sub").c_str(), cache("lnk").c_str()), 0);
    const std::string path = cache("lnk/../App");
    const CleanableItem item =
        CleanableItem::make("App", path, 1, CleaningCategory::userCache, true);

    CleanupOutcome pass = fixture.engine().cleanItems({item}, {});
    EXPECT_EQ(pass.messages, std::vector<std::string>{"Skipped symlink or unsafe path: " + path});
    EXPECT_TRUE(pass.removedPaths.empty());
    EXPECT_TRUE(pass.adminCandidates.empty());

    CleanupOutcome admin = fixture.engine().cleanWithAdminPrivileges({item});
    EXPECT_TRUE(admin.removedPaths.empty());
    EXPECT_EQ(fixture.logOf("cleanWithAdminPrivileges(items:)"),
              (std::vector<std::string>{
                  "info: Admin pass starting with 1 item(s)",
                  "warning: Refusing admin escalation for unsafe path: " + path,
                  "warning: Admin pass: no items survived validation",
              }));

    HelperRun run = runHelper(writeStaging({path}), {{"HOME", home()}});
    EXPECT_EQ(run.result.exitStatus, 1);
    ASSERT_EQ(run.stderrLines.size(), 1u) << run.result.standardError;
    EXPECT_TRUE(run.stderrLines[0].starts_with("sorvane-privileged-remove: refused " + path +
                                               ": not in standard form"))
        << run.stderrLines[0];
    EXPECT_TRUE(run.result.standardOutput.empty());

    EXPECT_EQ(test::readFile(cache("App/data")), "cache");
    EXPECT_EQ(test::readFile(root() + "/outside/App/data"), "outside");
    EXPECT_TRUE(exists(root() + "/outside/sub"));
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
