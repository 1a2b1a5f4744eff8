/*
 * Exercises the installed-apps list view model: the content state while apps load, the title count
 * and search filter, table sorting, how a chosen row drives the shared selection and the file
 * search, and the uninstall button. It reuses the uninstaller fixture. The view model is a member
 * built from the fixture's app state, desktop services, home folder and size measurer, so each
 * test works on the same state it also calls directly.
 */
#include "viewmodel/uninstaller/AppListViewModel.h"

#include <gtest/gtest.h>

#include "viewmodel/uninstaller/UninstallerFixture.h"

namespace sorvane {
namespace {

using Paths = std::vector<std::string>;

class AppListViewModelTest : public ::testing::Test, protected test::UninstallerFixture {
protected:
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (const InstalledApp& app : viewModel.apps().apps()) names.push_back(app.appName);
        return names;
    }
    // Counts the related-file searches started, which shows whether a selection triggered a new
    // search.
    size_t searches() { return kit.state.relatedFiles.searches.count(); }

    InstalledApp chrome = test::installedApp("Google Chrome", "com.google.Chrome");
    InstalledApp helper = test::installedApp("Helper", "com.example.chrome-helper");
    InstalledApp editor = test::installedApp("Editor", "com.example.editor");
    AppListViewModel viewModel{kit.services().appState(), kit.desktop.services(),
                               kit.state.system.home(), sizes};
};

TEST_F(AppListViewModelTest, TheTitleCountsEveryApplicationAndTheSearchListsNamesAndIdentifiers) {
    // Before any load, during one, and after one that finds nothing, the list reads empty, loading
    // and then empty.
    EXPECT_EQ(viewModel.listContent(), AppListViewModel::ListContent::empty);
    state().loadInstalledApps();
    EXPECT_EQ(viewModel.listContent(), AppListViewModel::ListContent::loading);
    kit.settle();
    EXPECT_EQ(viewModel.listContent(), AppListViewModel::ListContent::empty);

    std::vector<InstalledApp> apps;
    for (int i = 0; i < 54; ++i)
        apps.push_back(test::installedApp("Tool " + std::to_string(i), "t"));
    // 54 tools plus the three named apps give the 57 that the title and the row count show.
    apps.insert(apps.end(), {chrome, helper, editor});
    install(apps);
    EXPECT_EQ(viewModel.listContent(), AppListViewModel::ListContent::table);
    EXPECT_EQ(viewModel.title(), QStringLiteral("Installed Apps (57)"));
    EXPECT_EQ(viewModel.apps().rowCount(), 57);

    // The search matches without regard to case against both names and bundle identifiers: Helper
    // is listed only because of its identifier.
    viewModel.setSearchText(QStringLiteral("CHROME"));
    EXPECT_EQ(listed(), (Paths{"Google Chrome", "Helper"}));
    // The title keeps the full count while the list is filtered.
    EXPECT_EQ(viewModel.title(), QStringLiteral("Installed Apps (57)"));
    // A click on the size header orders by size; the table's columns read as the list's.
    viewModel.apps().sort(AppTableModel::sizeColumn, Qt::DescendingOrder);
    // Sorting the size column in descending order becomes the first sort descriptor, with
    // ascending set to false.
    EXPECT_EQ(viewModel.sortOrder().front(),
              (AppSortDescriptor{AppSortDescriptor::Field::size, false}));
    EXPECT_EQ(viewModel.apps().headerData(0, Qt::Horizontal, Qt::DisplayRole),
              QStringLiteral("Application"));
    EXPECT_EQ(viewModel.apps().data(viewModel.apps().index(0, 0), Qt::DisplayRole),
              QStringLiteral("Google Chrome"));
}

TEST_F(AppListViewModelTest, ChoosingARowSearchesOnceAndAChoiceMadeElsewhereBecomesTheRow) {
    install({chrome, editor});
    EXPECT_FALSE(viewModel.files().hasApp());
    // Choosing a row selects the app, starts one search, and gives the files pane an app in the
    // scanning state.
    viewModel.selectRow(editor.id);
    EXPECT_EQ(state().selectedApp(), editor);
    EXPECT_EQ(searches(), 1u);
    EXPECT_TRUE(viewModel.files().hasApp());
    EXPECT_EQ(viewModel.files().content(), AppFilesViewModel::Content::scanning);

    // The same row again searches nothing; a deselected row leaves the pane as it is.
    viewModel.selectRow(editor.id);
    viewModel.selectRow(std::nullopt);
    EXPECT_EQ(searches(), 1u);
    EXPECT_EQ(state().selectedApp(), editor);

    // The desktop hands an application over: it becomes the row without a click.
    state().selectExternalApp(chrome);
    // A selection made through the state is mirrored as the list's selection and starts its own
    // search.
    EXPECT_EQ(viewModel.selection(), chrome.id);
    EXPECT_EQ(searches(), 2u);
    // Clearing the selection in the state clears the row and takes the app from the files pane.
    state().setSelectedApp(std::nullopt);
    EXPECT_EQ(viewModel.selection(), std::nullopt);
    EXPECT_FALSE(viewModel.files().hasApp());
}

// The same bundle comes back under a new identity from every load of the list, and from a
// hand-over made before the list arrived: its row is still the selected one, and choosing it
// searches nothing again.
TEST_F(AppListViewModelTest, TheSelectedApplicationKeepsItsRowAcrossNewIdentities) {
    // A hand-over before the list loads starts one search; the listed copy then arrives with a
    // fresh id but the same bundle.
    state().selectExternalApp(editor);
    EXPECT_EQ(searches(), 1u);
    InstalledApp listed = editor;
    listed.id = Uuid::generate();
    install({chrome, listed});
    EXPECT_EQ(viewModel.selection(), listed.id);
    viewModel.selectRow(listed.id);
    EXPECT_EQ(searches(), 1u);

    InstalledApp reloaded = editor;
    reloaded.id = Uuid::generate();
    // A reload whose path adds a "." component still keeps the selection on that bundle's row.
    reloaded.path = "/Applications/./Editor.app";
    install({chrome, reloaded});
    EXPECT_EQ(viewModel.selection(), reloaded.id);
}

TEST_F(AppListViewModelTest, UninstallKeepsItsPlaceAndRemovesTheChosenFilesWithoutAsking) {
    install({editor});
    viewModel.selectRow(editor.id);
    // Before the search ends the button counts zero files and is disabled; four found files enable
    // it.
    EXPECT_EQ(viewModel.uninstall(),
              (AppListViewModel::Uninstall{QStringLiteral("Uninstall (0 files)"), false}));
    finishSearch({"/a", "/b", "/c", "/d"});
    EXPECT_EQ(viewModel.uninstall(),
              (AppListViewModel::Uninstall{QStringLiteral("Uninstall (4 files)"), true}));
    // Uninstalling from the list trashes the chosen files at once, without a confirmation alert.
    viewModel.uninstallSelectedFiles();
    EXPECT_TRUE(alerts().shown.empty());
    ASSERT_EQ(kit.state.trasher.requests.count(), 1u);
    EXPECT_EQ(kit.state.trasher.requests[0], (Paths{"/a", "/b", "/c", "/d"}));
}

}  // namespace
}  // namespace sorvane
