/*
 * Exercises the orphaned-files screen against real directories in the test home's cache folder,
 * which is set as the search's only reverse-search location. Each screen is built with a real
 * orphan removal. Its Trash step deletes a path unless the test named it in trashRefuses, and its
 * administrator step records the paths it receives and removes none. Tests create folders and run
 * the state's search, then drive selection, ignoring, confirmations, partial failures and a
 * removal that outlives the screen, settling the fixture so queued work finishes.
 */
#include "viewmodel/uninstaller/OrphanListViewModel.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>

#include "viewmodel/uninstaller/UninstallerFixture.h"

namespace sorvane {
namespace {

using Paths = std::vector<std::string>;
using Selection = std::set<std::string>;
using Content = OrphanListViewModel::Content;

// Leftovers in the test home's cache folder, found by the state container's search. The removal
// is the real one over a Trash that refuses what the test names and an administrator pass that
// the test scripts.
class OrphanListViewModelTest : public ::testing::Test, protected test::UninstallerFixture {
protected:
    OrphanListViewModelTest() {
        // Each search now builds Locations whose reverse-search paths are only the cache folder.
        kit.state.locations = [this] {
            Locations locations(kit.state.system.context());
            locations.reverseSearch.paths = {caches()};
            return locations;
        };
    }
    std::string caches() const { return kit.state.system.home() + "/Library/Caches"; }
    // Creates a real folder under the cache folder, which the search then lists as a leftover
    // under its name.
    std::string orphan(const std::string& name) {
        const std::string path = caches() + "/" + name;
        test::makeDirs(path);
        return path;
    }
    std::unique_ptr<OrphanListViewModel> makeScreen() {
        auto removal = std::make_shared<OrphanRemoval>(
            kit.state.system.context(),
            [this](const Paths& paths) {
                // Records each administrator batch and returns an empty set, so nothing it was
                // given counts as removed.
                adminRuns.push_back(paths);
                return std::set<std::string>{};  // the user cancelled
            },
            [this](const std::string& path) {
                // A path named in trashRefuses fails with its errno; any other path is deleted
                // from disk and reported as a success.
                auto refused = trashRefuses.find(path);
                if (refused != trashRefuses.end()) {
                    return statusFromErrno(refused->second, "Cannot move to the Trash", path);
                }
                std::filesystem::remove_all(path);
                return Status::success();
            });
        // The remover works on the fixture's pool and reports back on its main queue, so results
        // land only when the fixture settles.
        return std::make_unique<OrphanListViewModel>(
            kit.services().appState(), kit.services().context().files(), kit.desktop.services(),
            kit.services().outlivingWork(), sizes,
            std::make_shared<EngineOrphanRemover>(removal, kit.services().pool(),
                                                  kit.services().mainQueue()));
    }
    void search() {
        // Starts a search and settles so the list is final when this returns.
        state().findOrphans();
        kit.settle();
    }
    std::vector<QString> rows(OrphanListViewModel& screen) {
        std::vector<QString> shown;
        for (int i = 0; i < screen.rows().rowCount(); ++i) {
            shown.push_back(screen.rows().index(i).data(Qt::DisplayRole).toString());
        }
        return shown;
    }

    std::map<std::string, int> trashRefuses;
    std::vector<Paths> adminRuns;
};

TEST_F(OrphanListViewModelTest, TheToolbarFollowsTheListAndTheChoice) {
    auto screen = makeScreen();
    // With no search yet, the screen is empty and hides select-all and the selection actions.
    EXPECT_EQ(screen->content(), Content::empty);
    EXPECT_EQ(screen->title(), QStringLiteral("Orphaned Files (0)"));
    EXPECT_FALSE(screen->toolbar().showsSelectAll);
    EXPECT_FALSE(screen->toolbar().showsSelectionActions);

    const std::string a = orphan("Alpha");
    const std::string b = orphan("Beta");
    const std::string c = orphan("Gamma");
    state().findOrphans();
    // Until the fixture settles, the search is still running and the screen shows it.
    EXPECT_EQ(screen->content(), Content::searching);
    kit.settle();
    EXPECT_EQ(screen->content(), Content::list);
    EXPECT_EQ(rows(*screen), (std::vector<QString>{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(screen->title(), QStringLiteral("Orphaned Files (3)"));

    // The toggle selects all unless everything is already selected: one unchecked row flips its
    // title back to Select All, the next toggle reselects all three, and the one after clears
    // them.
    screen->toggleSelectAllOrphans();
    EXPECT_EQ(screen->selectedOrphans(), (Selection{a, b, c}));
    EXPECT_EQ(screen->toolbar(),
              (OrphanListViewModel::Toolbar{true, QStringLiteral("Deselect All"), true, true,
                                            QStringLiteral("Ignore Selected (3)"),
                                            QStringLiteral("Remove Selected (3)")}));
    ASSERT_TRUE(screen->rows().setData(screen->rows().index(2), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(screen->toolbar().selectAllTitle, QStringLiteral("Select All"));
    screen->toggleSelectAllOrphans();
    EXPECT_EQ(screen->selectedOrphans().size(), 3u);
    screen->toggleSelectAllOrphans();
    EXPECT_TRUE(screen->selectedOrphans().empty());

    // Ignoring takes entries off the list and the choice, and keeps them out of later searches.
    screen->setSelected(a, true);
    screen->setSelected(b, true);
    // Ignoring Gamma alone and then the selected Alpha and Beta empties the list and the choice,
    // and a later search finds none of them.
    screen->ignoreOrphan(c);
    screen->ignoreSelectedOrphans();
    EXPECT_EQ(screen->content(), Content::empty);
    EXPECT_TRUE(screen->selectedOrphans().empty());
    search();
    EXPECT_TRUE(state().orphanedFiles().empty());
}

TEST_F(OrphanListViewModelTest, ANewSearchDropsChoicesThatAreNoLongerListed) {
    auto screen = makeScreen();
    const std::string a = orphan("Alpha");
    const std::string b = orphan("Beta");
    search();
    screen->toggleSelectAllOrphans();
    // The application of "Beta" is installed again: no longer a leftover.
    install({test::installedApp("Beta", "org.beta")});
    search();
    EXPECT_EQ(rows(*screen), (std::vector<QString>{"Alpha"}));
    // The new search drops Beta from the list and the choice, keeping Alpha chosen and the Remove
    // count at 1.
    EXPECT_EQ(screen->selectedOrphans(), (Selection{a}));
    EXPECT_EQ(screen->toolbar().removeTitle, QStringLiteral("Remove Selected (1)"));
}

TEST_F(OrphanListViewModelTest, AConfirmationRemovesOnlyWhatIsStillListed) {
    auto screen = makeScreen();
    const std::string a = orphan("Alpha");
    const std::string b = orphan("Beta");
    search();
    screen->toggleSelectAllOrphans();
    screen->requestOrphanRemoval();
    const AlertRequest& dialog = alerts().latestOpen()->request;
    EXPECT_EQ(dialog.title, QStringLiteral("Remove selected leftovers?"));
    EXPECT_EQ(dialog.buttons[0].title, QStringLiteral("Remove 2 items"));
    // A search ends while the dialog is open and no longer lists "Beta".
    install({test::installedApp("Beta", "org.beta")});
    search();
    // The confirmed removal acts only on what is still listed, so Beta survives on disk even
    // though the dialog counted two items.
    alerts().press(QStringLiteral("Remove 2 items"));
    // While the removal runs, the actions stay visible but disabled until settling ends it.
    EXPECT_TRUE(screen->toolbar().showsSelectionActions);
    EXPECT_FALSE(screen->toolbar().selectionActionsEnabled);
    kit.settle();
    EXPECT_FALSE(test::exists(a));
    EXPECT_TRUE(test::exists(b));
    EXPECT_TRUE(state().orphanedFiles().empty());
    EXPECT_TRUE(screen->selectedOrphans().empty());
    EXPECT_FALSE(screen->isRemoving());
    // A full success adds no alert beyond the confirmation.
    EXPECT_EQ(alerts().shown.size(), 1u);
}

TEST_F(OrphanListViewModelTest, EntriesThatCouldNotBeRemovedStayListedChosenAndSummarised) {
    auto screen = makeScreen();
    const std::string a = orphan("Alpha");
    const std::string b = orphan("Beta");
    const std::string c = orphan("Gamma");
    search();
    screen->toggleSelectAllOrphans();
    // The Trash refuses Alpha with EACCES and Gamma with EPERM; both then go to the administrator
    // pass in one batch, which removes neither.
    trashRefuses = {{a, EACCES}, {c, EPERM}};
    screen->requestOrphanRemoval();
    alerts().press(QStringLiteral("Remove 3 items"));
    kit.settle();

    ASSERT_EQ(adminRuns, (std::vector<Paths>{{a, c}}));
    ASSERT_NE(alerts().latestOpen(), nullptr);
    const AlertRequest& failure = alerts().latestOpen()->request;
    EXPECT_EQ(failure.title, QStringLiteral("Some files could not be removed"));
    // The summary gives the failure count followed by the failed paths, one per line, and offers
    // only an OK button.
    EXPECT_EQ(failure.message, QStringLiteral("2 item(s) failed to delete.\n\n") +
                                   QString::fromStdString(a + "\n" + c));
    EXPECT_EQ(failure.buttons.size(), 1u);
    // Failed entries stay listed and selected, while the removed Beta leaves both.
    EXPECT_EQ(state().orphanedFiles(), (Paths{a, c}));
    EXPECT_EQ(screen->selectedOrphans(), (Selection{a, c}));
    alerts().press(QStringLiteral("OK"));
}

TEST_F(OrphanListViewModelTest, OneRowsRemovalLeavesTheChoiceAndOutlivesTheScreen) {
    auto screen = makeScreen();
    const std::string a = orphan("Alpha");
    const std::string b = orphan("Beta");
    search();
    // Alpha is chosen while Beta is removed from its own row, so the dialog counts one item.
    screen->setSelected(a, true);
    screen->requestRemoval(b);
    EXPECT_EQ(alerts().latestOpen()->request.buttons[0].title, QStringLiteral("Remove 1 items"));
    alerts().press(QStringLiteral("Cancel"));
    EXPECT_TRUE(test::exists(b));

    screen->requestRemoval(b);
    alerts().press(QStringLiteral("Remove 1 items"));
    // Removing a single row leaves the other choice in place.
    EXPECT_EQ(screen->selectedOrphans(), (Selection{a}));
    // The user leaves the screen while the removal runs; it still ends, and the list with it.
    screen.reset();
    // With the screen gone, the removal stays alive as one piece of outliving work until the
    // fixture settles.
    EXPECT_EQ(kit.services().outlivingWork().count(), 1u);
    kit.settle();
    EXPECT_FALSE(test::exists(b));
    EXPECT_EQ(state().orphanedFiles(), (Paths{a}));
    EXPECT_EQ(kit.services().outlivingWork().count(), 0u);
}

TEST_F(OrphanListViewModelTest, RowsShowTheirSizeOnceMeasuredAndRevealOrCopyTheirPath) {
    auto screen = makeScreen();
    const std::string a = orphan("Alpha");
    search();
    const QModelIndex row = screen->rows().index(0);
    // A row has no size value until the measurement for its path has finished; 4096 bytes then
    // reads "4 KB".
    EXPECT_FALSE(row.data(FileListRole::size).isValid());
    EXPECT_EQ(sizes->requests.back().paths, (Paths{a}));
    sizes->finish(sizes->last(), {{a, 4096}});
    EXPECT_EQ(row.data(FileListRole::size), QStringLiteral("4 KB"));
    EXPECT_EQ(row.data(FileListRole::path), QString::fromStdString(a));

    // Copying puts exactly the path's text on the clipboard, and revealing an existing path
    // reveals that path.
    screen->copyPathToPasteboard(a);
    EXPECT_EQ(kit.desktop.clipboard.copied, std::vector<QString>{QString::fromStdString(a)});
    screen->revealInFinder(a);
    // Gone, its folder is shown; with the folder gone too, nothing.
    screen->revealInFinder(caches() + "/Deleted");
    screen->revealInFinder(caches() + "/Gone/Deleted");
    EXPECT_EQ(kit.desktop.workspace.revealed, (Paths{a, caches() + "/Deleted"}));
}

}  // namespace
}  // namespace sorvane
