/*
 * Tests the search for an application's related files and their removal to the Trash. This covers
 * the refusal of credential paths, the Full Disk Access outcome texts, and the administrator pass
 * for candidates the Trash step hands back. The fixture points the application search at three
 * folders under the kit's root. A test scans an application, finishes the search with a set of
 * found paths, calls removeSelectedFiles and finishes the trasher's request. Where there are
 * candidates, it also finishes the cleaner's administrator request, then checks the lists, texts
 * and flags left on the state.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "state/AppState.h"
#include "support/StateTestKit.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<std::string>;

// Every record shares one bundle identifier, so only the name, path and fresh id differ.
InstalledApp relatedApp(std::string name, std::string path) {
    InstalledApp record;
    record.id = Uuid::generate();
    record.appName = std::move(name);
    record.bundleIdentifier = "com.example.editor";
    record.path = std::move(path);
    return record;
}

// Builds a Trash result from the removed and failed paths, the access flag and the administrator
// candidates. The aggregate's field order is removed, access flag, candidates, failed.
AppFileTrashResult trashed(Paths removed, Paths failed = {}, bool needsFullDiskAccess = false,
                           Paths admin = {}) {
    return AppFileTrashResult{std::move(removed), needsFullDiskAccess, std::move(admin),
                              std::move(failed)};
}

class AppStateRelatedFilesTest : public ::testing::Test {
protected:
    AppStateRelatedFilesTest() {
        kit.locations = [this] {
            Locations locations(kit.system.context());
            // The three search folders give the location count of 3 seen during a search.
            locations.appSearch.paths = {root() + "/a", root() + "/b", root() + "/c"};
            return locations;
        };
    }

    std::string root() const { return kit.system.root(); }
    std::string home() const { return kit.system.home(); }

    // A state whose selected application's search found `found`.
    std::unique_ptr<AppState> searched(const std::set<std::string>& found) {
        auto state = kit.makeState();
        state->scanAppFiles(relatedApp("Editor", root() + "/Applications/Editor.app"));
        // last() takes the newest search request, which is this scan's.
        kit.relatedFiles.searches.finish(kit.relatedFiles.searches.last(), found);
        return state;
    }
    // Ends the newest Trash step and lets the main thread take the result.
    void finishTrash(AppFileTrashResult result) {
        kit.trasher.requests.finish(kit.trasher.requests.last(), std::move(result));
        kit.settle();
    }

    test::StateTestKit kit;
};

TEST_F(AppStateRelatedFilesTest,
       ASearchPublishesItsFilesSortedAndSelectedAndALaterOneSupersedesIt) {
    auto state = kit.makeState();
    state->scanAppFiles(relatedApp("Editor", "/Applications/Editor.app"));
    EXPECT_TRUE(state->isScanningAppFiles());
    EXPECT_EQ(state->appFileScanLocationCount(), 3);
    EXPECT_EQ(state->appFileScanDisplayCount(), 3);
    // A second search started before the first finishes supersedes it.
    state->scanAppFiles(relatedApp("Viewer", "/Applications/Viewer.app"));

    // The first search's late result is dropped; the state still shows scanning with no files.
    kit.relatedFiles.searches.finish(0, {"/stale"});
    EXPECT_TRUE(state->isScanningAppFiles());
    EXPECT_TRUE(state->discoveredFiles().empty());

    kit.relatedFiles.searches.finish(1, {"/z/b", "/a/Z", "/a/b"});
    // Files are sorted by byte order, so /a/Z comes before /a/b, and all of them start selected.
    EXPECT_EQ(state->discoveredFiles(), (Paths{"/a/Z", "/a/b", "/z/b"}));
    EXPECT_EQ(state->selectedFiles(), (std::set<std::string>{"/a/Z", "/a/b", "/z/b"}));
    EXPECT_FALSE(state->isScanningAppFiles());
    // The location count returns to 0 after the search, while the display count keeps 3.
    EXPECT_EQ(state->appFileScanLocationCount(), 0);
    EXPECT_EQ(state->appFileScanDisplayCount(), 3);
}

TEST_F(AppStateRelatedFilesTest, CredentialPathsAreRefusedByWhereTheyLead) {
    // A link elsewhere to a credential file, and a credential folder reached through a link.
    test::makeDirs(home() + "/.aws");
    test::writeFile(home() + "/.aws/credentials", "secret");
    test::makeDirs(root() + "/cache");
    // innocent is a link whose target is a credential file. viaLink reaches a credential folder
    // through a link to home, and its file need not exist.
    fs::create_symlink(home() + "/.aws/credentials", root() + "/cache/innocent");
    fs::create_symlink(home(), root() + "/homelink");
    const std::string viaLink = root() + "/homelink/.ssh/id_rsa";
    const std::string harmless = root() + "/cache/harmless";

    auto state = searched({root() + "/cache/innocent", viaLink, harmless});
    // Both paths are judged by where they lead. With nothing allowed left, no Trash request is
    // made.
    state->removeSelectedFiles(std::set<std::string>{root() + "/cache/innocent", viaLink});
    EXPECT_EQ(kit.trasher.requests.count(), 0u);
    EXPECT_EQ(state->removalError(),
              "Refused to delete 2 protected item(s) (home credential directory or similar).");
    // The refused paths leave the selection, while harmless stays selected from the search.
    EXPECT_EQ(state->selectedFiles(), std::set<std::string>{harmless});
    EXPECT_TRUE(kit.system.log.contains(
        "Refused to delete 2 high-risk home dotpath(s): " + root() + "/cache/innocent, " + viaLink,
        LogLevel::warning));

    // With something allowed, the refused ones only leave the selection.
    state->setSelectedFiles({harmless, viaLink});
    state->removeSelectedFiles();
    ASSERT_EQ(kit.trasher.requests.count(), 1u);
    // Only harmless reaches the trasher, and a partial refusal sets no error.
    EXPECT_EQ(kit.trasher.requests[0], Paths{harmless});
    EXPECT_FALSE(state->removalError().has_value());
}

TEST_F(AppStateRelatedFilesTest, AHomeFolderReachedThroughALinkStillGuardsItsCredentials) {
    test::makeDirs(home() + "/.ssh");
    fs::create_symlink(home(), root() + "/homelink");
    // The state's home is reached through a link while the removed path uses the real home, so the
    // refusal shows that both are compared by where they lead.
    StateServices services = kit.services();
    services.context = services.context.withHome(root() + "/homelink");
    AppState state(services, false);
    state.removeSelectedFiles(std::set<std::string>{home() + "/.ssh/id_ed25519"});
    EXPECT_EQ(kit.trasher.requests.count(), 0u);
    EXPECT_EQ(state.removalError(),
              "Refused to delete 1 protected item(s) (home credential directory or similar).");
}

TEST_F(AppStateRelatedFilesTest, AnEmptyChoiceOnlyClearsTheLastOutcome) {
    auto state = searched({});
    // Both an empty selection and an explicit empty set clear the old error and start nothing.
    state->setRemovalError("old");
    state->removeSelectedFiles();
    state->removeSelectedFiles(std::set<std::string>{});
    EXPECT_FALSE(state->removalError().has_value());
    EXPECT_FALSE(state->removalNeedsFullDiskAccess());
    EXPECT_EQ(kit.trasher.requests.count(), 0u);
    EXPECT_FALSE(state->isRemovingAppFiles());
}

TEST_F(AppStateRelatedFilesTest, TrashOutcomesEndInTheirTexts) {
    struct Case {
        const char* name;
        AppFileTrashResult result;
        std::optional<std::string> error;
        bool needsAccess;
        Paths lastFailed;
    };
    // The shared tail of both access texts; the counted part before it varies by case.
    const std::string ending =
        " could not be removed because Velvoro does not have Full Disk Access. Grant Full Disk "
        "Access in System Settings, then try again.";
    // Three failures with the access flag give "3 files" plus the tail and become the last failed
    // list. The flag with no failure uses "Some selected files". A failure without the flag gets
    // the plain text and leaves the last failed list empty.
    const std::vector<Case> cases = {
        {"all gone", trashed({"/f1", "/f2", "/f3"}), std::nullopt, false, {}},
        {"three need access",
         trashed({}, {"/f1", "/f2", "/f3"}, true),
         "3 files" + ending,
         true,
         {"/f1", "/f2", "/f3"}},
        {"access without a failure",
         trashed({"/f1", "/f2", "/f3"}, {}, true),
         "Some selected files" + ending,
         true,
         {}},
        {"one other failure",
         trashed({"/f1", "/f2"}, {"/f3"}),
         "1 file could not be removed. Check that the items still exist and are not in use.",
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = searched({"/f1", "/f2", "/f3"});
        state->removeSelectedFiles();
        // Removal stays in progress until the Trash result is taken on the main thread.
        EXPECT_TRUE(state->isRemovingAppFiles());
        finishTrash(c.result);
        EXPECT_FALSE(state->isRemovingAppFiles());
        EXPECT_EQ(state->removalError(), c.error);
        EXPECT_EQ(state->removalNeedsFullDiskAccess(), c.needsAccess);
        EXPECT_EQ(state->lastFailedRemovalURLs(), c.lastFailed);
        // What was removed leaves both lists; the rest stays listed and selected.
        Paths left;
        // The expected leftovers are the three found paths minus those reported removed, in found
        // order.
        for (const std::string path : {"/f1", "/f2", "/f3"}) {
            if (std::find(c.result.removed.begin(), c.result.removed.end(), path) ==
                c.result.removed.end()) {
                left.push_back(path);
            }
        }
        EXPECT_EQ(state->discoveredFiles(), left);
        EXPECT_EQ(state->selectedFiles(), std::set<std::string>(left.begin(), left.end()));
    }
}

TEST_F(AppStateRelatedFilesTest, AdministratorCandidatesGoToTheAdministratorPassAndAreMerged) {
    const std::string daemon = root() + "/job.plist";
    // The real file gives its administrator item a readable size and date; /other.plist does not
    // exist on disk.
    test::writeFileOfSize(daemon, 10000);
    auto state = searched({"/gone", "/stuck", daemon, "/other.plist"});
    state->removeSelectedFiles();
    // /gone is removed, /stuck fails without the access flag, and both plists go to the
    // administrator pass, so removal stays in progress.
    finishTrash(trashed({"/gone"}, {"/stuck"}, false, {daemon, "/other.plist"}));
    EXPECT_TRUE(state->isRemovingAppFiles());
    ASSERT_EQ(kit.cleaner.adminCleans.count(), 1u);
    // Candidates become selected system-junk items, each named by its last path component.
    const std::vector<CleanableItem>& items = kit.cleaner.adminCleans[0];
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].path, daemon);
    EXPECT_EQ(items[0].name, "job.plist");
    EXPECT_EQ(items[0].category, CleaningCategory::systemJunk);
    EXPECT_TRUE(items[0].isSelected);
    EXPECT_GE(items[0].size, 10000);
    EXPECT_TRUE(items[0].lastModified.has_value());
    EXPECT_EQ(items[1].size, 0);  // cannot be read: 0, no date
    EXPECT_FALSE(items[1].lastModified.has_value());

    CleanupOutcome outcome;
    outcome.removedPaths = {daemon};
    outcome.messages = {"m1", "m2"};
    // The administrator pass removes only the daemon, so /other.plist remains.
    kit.cleaner.adminCleans.finish(0, outcome);
    EXPECT_FALSE(state->isRemovingAppFiles());
    // The remaining files are /other.plist from the administrator pass and /stuck from the Trash
    // step, sorted.
    EXPECT_EQ(state->discoveredFiles(), (Paths{"/other.plist", "/stuck"}));
    EXPECT_EQ(state->removalError(),
              "2 files could not be removed with administrator privileges. The items may have "
              "changed or macOS denied access.");
    EXPECT_TRUE(kit.system.log.contains("Removed " + daemon + " with administrator privileges",
                                        LogLevel::info));
}

TEST_F(AppStateRelatedFilesTest, ACancelledAdministratorPassFailsEveryCandidate) {
    auto state = searched({"/a.plist", "/b.plist"});
    state->removeSelectedFiles();
    finishTrash(trashed({}, {}, false, {"/a.plist", "/b.plist"}));
    // An empty outcome from the administrator pass leaves both candidates failed and still listed.
    kit.cleaner.adminCleans.finish(0, CleanupOutcome{});
    EXPECT_EQ(state->removalError(),
              "2 files could not be removed with administrator privileges. The items may have "
              "changed or macOS denied access.");
    EXPECT_EQ(state->discoveredFiles(), (Paths{"/a.plist", "/b.plist"}));
}

TEST_F(AppStateRelatedFilesTest, RemovalsAreRefusedWhileOneRunsOrAccessIsAwaited) {
    auto state = searched({"/f1"});
    state->removeSelectedFiles();
    // A second call while the first Trash step is running is refused and logged.
    state->removeSelectedFiles();
    EXPECT_EQ(kit.trasher.requests.count(), 1u);
    EXPECT_TRUE(kit.system.log.contains(
        "Refused duplicate removeSelectedFiles while FDA flow is active", LogLevel::info));
    finishTrash(trashed({}, {"/f1"}, true));
    EXPECT_TRUE(state->removalNeedsFullDiskAccess());
    // A new removal is refused while the last outcome's access flag is set.
    state->removeSelectedFiles();
    EXPECT_EQ(kit.trasher.requests.count(), 1u);

    // With the flag cleared, an open access request without access still keeps removal refused
    // until the prompt is dismissed.
    state->setRemovalNeedsFullDiskAccess(false);
    kit.accessProbe.answer(false);
    state->permissionCoordinator().requestAccess(
        PermissionCoordinator::PromptContext::uninstall("Editor", 1), {"/f1"}, [] {});
    state->removeSelectedFiles();
    EXPECT_EQ(kit.trasher.requests.count(), 1u);
    state->permissionCoordinator().dismissPrompt(false);
    // Once the prompt is dismissed, a second Trash request goes out.
    state->removeSelectedFiles();
    EXPECT_EQ(kit.trasher.requests.count(), 2u);
}

TEST_F(AppStateRelatedFilesTest, RemovingTheApplicationsOwnBundlePrunesItAndTheSelection) {
    const std::string bundle = root() + "/Applications/Editor.app";
    const std::string kept = root() + "/Applications/Kept.app";
    test::makeDirs(bundle);
    test::makeDirs(kept);
    const InstalledApp editor = relatedApp("Editor", bundle);
    kit.installedApps.setApps({relatedApp("Kept", kept), editor});
    auto state = kit.makeState();
    state->loadInstalledApps();
    kit.settle();
    state->setSelectedApp(editor);
    state->scanAppFiles(editor);
    kit.relatedFiles.searches.finish(0, {bundle, "/prefs"});
    state->removeSelectedFiles();
    // The bundle is deleted from disk before the result arrives.
    fs::remove(bundle);
    finishTrash(trashed({bundle}, {"/prefs"}));
    // The removed bundle's application leaves both the list and the selection. The found and
    // selected files are cleared with it, including the failed /prefs.
    ASSERT_EQ(state->installedApps().size(), 1u);
    EXPECT_EQ(state->installedApps()[0].path, kept);
    EXPECT_FALSE(state->selectedApp().has_value());
    EXPECT_TRUE(state->discoveredFiles().empty());
    EXPECT_TRUE(state->selectedFiles().empty());
}

TEST_F(AppStateRelatedFilesTest, TheAdministratorErrorIsShownOnlyWhenNothingElseFailed) {
    // With the second argument true and no paths, a non-empty administrator error becomes the
    // message. An empty error text, or a false second argument with no error, gives no message.
    EXPECT_EQ(RelatedFileRuns::removalErrorMessage(false, true, {}, std::string("denied")),
              "Administrator removal failed: denied");
    EXPECT_EQ(RelatedFileRuns::removalErrorMessage(false, true, {}, std::string()), std::nullopt);
    EXPECT_EQ(RelatedFileRuns::removalErrorMessage(false, false, {}, std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace sorvane
