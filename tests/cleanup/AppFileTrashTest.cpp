/*
 * Tests trashAppFiles and its helpers inside a test::TestSystem root. The fixture wraps the Trash
 * step with a scripted Full Disk Access answer and counts how often that answer is asked for. The
 * tests then check four things: how each path is sorted into removed, failed or adminCandidates;
 * the needsFullDiskAccess flag; what lands under data/Trash; and the log lines. The last test
 * walks requiresAdministratorPrivileges through a table of resolved paths and checks which errno
 * values isPermissionError accepts.
 */
#include "cleanup/AppFileTrash.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/FileFlags.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<std::string>;

class AppFileTrashTest : public ::testing::Test {
protected:
    // The Trash step with the scripted access answer; counts the questions.
    AppFileTrashResult trash(const Paths& paths) {
        // The lambda is the access probe, and counting its calls lets a test assert that one call
        // over many paths asks once, and that an empty list never asks.
        return trashAppFiles(paths, system.context(), [this] {
            ++probes;
            return accessGranted;
        });
    }

    std::string root() const { return system.root(); }
    std::string trashed(const std::string& name) const {
        // Moved entries land under data/Trash/files by their last path component, with a matching
        // .trashinfo file under data/Trash/info.
        return root() + "/data/Trash/files/" + name;
    }
    static bool exists(const std::string& path) {
        // lstat does not follow links, so a symlink counts as present even when its target is
        // gone.
        struct stat status;
        return ::lstat(path.c_str(), &status) == 0;
    }

    test::TestSystem system;
    bool accessGranted = true;
    int probes = 0;
};

TEST_F(AppFileTrashTest, MovesFilesIntoTheTrashAndCountsVanishedOnesAsRemoved) {
    test::makeDirs(root() + "/data");
    test::makeDirs(root() + "/app/Support");
    test::writeFile(root() + "/app/Support/settings.json", "{}");
    const std::string support = root() + "/app/Support";
    const std::string gone = root() + "/app/gone";
    // gone was never created, yet it is reported as removed: a path that is already absent counts
    // as done and is logged at info level, not as a failure.
    const AppFileTrashResult result = trash({support, gone});
    EXPECT_EQ(result.removed, (Paths{support, gone}));
    EXPECT_TRUE(result.failed.empty());
    EXPECT_TRUE(result.adminCandidates.empty());
    EXPECT_FALSE(result.needsFullDiskAccess);
    EXPECT_FALSE(exists(support));
    EXPECT_TRUE(exists(trashed("Support") + "/settings.json"));
    EXPECT_TRUE(exists(root() + "/data/Trash/info/Support.trashinfo"));
    EXPECT_TRUE(system.log.contains("Trash skipped for " + gone + ": file no longer exists",
                                    LogLevel::info));
    // Two paths and a single probe, so access is asked once per call rather than once per path.
    EXPECT_EQ(probes, 1);

    EXPECT_TRUE(trash({}).removed.empty());
    EXPECT_EQ(probes, 1);  // no files, no probe
}

// The step runs as "nobody": it may move what it owns, not what root owns. Permission failures go
// to the administrator pass for a launch job, else they ask for Full Disk Access; nothing that
// failed is ever deleted.
TEST_F(AppFileTrashTest, PermissionFailuresAskForAccessOrTheAdministratorPass) {
    const uid_t nobody = 65534;
    // Others need search permission on the root so the nobody user can reach the folders below it.
    ASSERT_EQ(::chmod(root().c_str(), 0755), 0);
    test::makeDirs(root() + "/data");
    // The data folder belongs to nobody, so the step can create data/Trash there while running as
    // that user.
    ASSERT_EQ(::chown((root() + "/data").c_str(), nobody, nobody), 0);
    test::makeDirs(root() + "/mine");
    ASSERT_EQ(::chown((root() + "/mine").c_str(), nobody, nobody), 0);
    test::writeFile(root() + "/mine/cache", "x");
    test::makeDirs(root() + "/locked");
    test::writeFile(root() + "/locked/prefs", "x");
    test::makeDirs(root() + "/LaunchDaemons");
    test::writeFile(root() + "/LaunchDaemons/com.example.job.plist", "x");
    test::writeFile(root() + "/LaunchDaemons/notes.txt", "x");
    // With this folder listed as a launchd job folder, the .plist in it becomes an administrator
    // candidate, while notes.txt there is an ordinary failure.
    system.paths.safety.launchdJobFolders = {root() + "/LaunchDaemons"};
    accessGranted = false;

    const Paths paths = {root() + "/mine/cache", root() + "/locked/prefs",
                         root() + "/LaunchDaemons/com.example.job.plist",
                         root() + "/LaunchDaemons/notes.txt", root() + "/mine/vanished"};
    // Each mismatch sets its own bit in the returned code, so one int shows which field was wrong,
    // for example 6 means failed and adminCandidates both differed.
    const int code = test::runAsNobody([&] {
        const AppFileTrashResult result = trash(paths);
        int mismatch = 0;
        // mine/cache is owned by nobody and moves; mine/vanished never existed, so it also counts
        // as removed.
        if (result.removed != Paths{paths[0], paths[4]}) mismatch |= 1;
        if (result.failed != Paths{paths[1], paths[3]}) mismatch |= 2;
        if (result.adminCandidates != Paths{paths[2]}) mismatch |= 4;
        if (!result.needsFullDiskAccess) mismatch |= 8;
        return mismatch;
    });
    ASSERT_EQ(code, 0) << "1 removed, 2 failed, 4 administrator, 8 access flag";
    EXPECT_TRUE(exists(trashed("cache")));
    // Paths 1 to 3 hit permission errors and are all still in place, so failures are neither moved
    // nor deleted.
    for (size_t i = 1; i <= 3; ++i) EXPECT_TRUE(exists(paths[i])) << paths[i];

    // With access present, every permission failure goes to the administrator pass.
    accessGranted = true;
    const int withAccess = test::runAsNobody([&] {
        const AppFileTrashResult result = trash({paths[1], paths[3]});
        return result.adminCandidates == Paths{paths[1], paths[3]} && !result.needsFullDiskAccess
                   ? 0
                   : 1;
    });
    EXPECT_EQ(withAccess, 0);
}

TEST_F(AppFileTrashTest, AdministratorPathsFollowTheTableOnResolvedPaths) {
    const std::string apps = root() + "/Applications";
    const std::string receipts = root() + "/receipts";
    const std::string daemons = root() + "/LaunchDaemons";
    system.paths.safety.applicationFolders = {apps};
    system.paths.safety.receiptFolders = {receipts};
    system.paths.safety.launchdJobFolders = {daemons};
    test::makeDirs(apps + "/Editor.app/Contents");
    test::makeDirs(system.home() + "/Applications/Mine.APP");
    test::makeDirs(root() + "/elsewhere");
    fs::create_symlink(apps + "/Editor.app/Contents", root() + "/elsewhere/link");
    const SystemContext context = system.context();
    // The table shows these rules. Under an application folder, a path needs the administrator
    // only inside a component ending in .app, in any case and at any depth; the folder itself and
    // loose files do not. The home Applications folder counts as well. Receipt folders match only
    // direct .bom or .plist children, and launchd folders match only .plist. Dot components are
    // standardized before judging.
    const std::vector<std::pair<std::string, bool>> cases = {
        {apps + "/Editor.app", true},
        {apps + "/Editor.app/Contents/MacOS/Editor", true},
        {apps + "/Tools/Deep/Helper.app/x", true},
        {apps, false},
        {apps + "/readme.txt", false},
        {system.home() + "/Applications/Mine.APP/Contents", true},
        {root() + "/elsewhere/link/Info.plist", true},  // judged where the link leads
        {receipts + "/com.example.pkg.bom", true},
        {receipts + "/com.example.pkg.PLIST", true},
        {receipts + "/com.example.pkg.txt", false},
        {receipts + "/sub/com.example.pkg.bom", false},
        {daemons + "/com.example.job.plist", true},
        {daemons + "/com.example.job.bom", false},
        {daemons + "/./com.example.job.plist", true},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(requiresAdministratorPrivileges(path, context), expected) << path;
    }
    // Only EACCES and EPERM are permission errors; a read-only file system or a missing file is
    // not.
    EXPECT_TRUE(isPermissionError(EACCES));
    EXPECT_TRUE(isPermissionError(EPERM));
    EXPECT_FALSE(isPermissionError(EROFS));
    EXPECT_FALSE(isPermissionError(ENOENT));
}

}  // namespace
}  // namespace sorvane
