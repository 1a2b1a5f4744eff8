/*
 * Exercises the uninstaller's related-files pane on top of a shared fixture that supplies app
 * state, a scripted file search, a scripted size measurer, a recording trasher and a recording
 * alert presenter. Each test selects the one installed Editor app, starts a search, ends it with
 * chosen paths, and then reads what the pane shows or drives it. The tests cover selection,
 * grouping and collapsing, confirmations and removals, failures, the full disk access flow, and
 * stale size results. Order matters: a size request is read only after the search has ended, and a
 * removal finishes only when finishTrash is called.
 */
#include "viewmodel/uninstaller/AppFilesViewModel.h"

#include <gtest/gtest.h>

#include "viewmodel/uninstaller/UninstallerFixture.h"

namespace sorvane {
namespace {

using Paths = std::vector<std::string>;
using Selection = std::set<std::string>;
using FilesContent = AppFilesViewModel::Content;

// Builds a trash result from removed paths, failed paths and the full disk access flag, leaving
// the third field empty.
AppFileTrashResult trashed(Paths removed, Paths failed = {}, bool needsFullDiskAccess = false) {
    return AppFileTrashResult{std::move(removed), needsFullDiskAccess, {}, std::move(failed)};
}

class AppFilesViewModelTest : public ::testing::Test, protected test::UninstallerFixture {
protected:
    // Every test starts with Editor installed so that it can be selected.
    AppFilesViewModelTest() { install({editor}); }

    std::unique_ptr<AppFilesViewModel> makePane() {
        return std::make_unique<AppFilesViewModel>(kit.services().appState(),
                                                   kit.desktop.services(), sizes);
    }
    // The editor chosen and its search ended with `found`, measured as `measured`.
    void searched(Selection found, FileSizes measured = {}) {
        state().setSelectedApp(editor);
        state().scanAppFiles(editor);
        finishSearch(std::move(found));
        // Measuring is finished only when a request exists and is still open, so the helper works
        // whether or not the search started a measurement.
        if (!sizes->requests.empty() && !sizes->requests.back().job->isFinished()) {
            sizes->finish(sizes->last(), std::move(measured));
        }
    }
    // The rows as the list shows them: a header as "[title]", a file by its name.
    std::vector<QString> rows(AppFilesViewModel& pane) {
        std::vector<QString> shown;
        RelatedFilesModel& model = pane.rows();
        for (int i = 0; i < model.rowCount(); ++i) {
            const QModelIndex index = model.index(i);
            const QString text = index.data(Qt::DisplayRole).toString();
            // Header rows are wrapped in brackets so a group title can be told apart from a file
            // with the same name.
            shown.push_back(index.data(FileListRole::header).toBool()
                                ? QLatin1Char('[') + text + QLatin1Char(']')
                                : text);
        }
        return shown;
    }
    int rowOf(AppFilesViewModel& pane, const QString& text) {
        const std::vector<QString> shown = rows(pane);
        // Returns rowCount when the text is absent, which is why a caller checks the result
        // against the row count before using it.
        return static_cast<int>(std::find(shown.begin(), shown.end(), text) - shown.begin());
    }
    std::string home(const std::string& relative) { return "/Users/u/" + relative; }

    InstalledApp editor = test::installedApp("Editor", "com.example.editor");
};

TEST_F(AppFilesViewModelTest, AFinishedSearchListsEveryFileChosenAndDeselectAllHidesRemove) {
    auto pane = makePane();
    Selection found;
    FileSizes measured;
    for (int i = 0; i < 12; ++i) {
        const std::string path = home("Library/Caches/f" + std::to_string(i));
        found.insert(path);
        // Twelve files of 250,000 bytes each make 3,000,000 bytes, which reads "3 MB" once
        // measured.
        measured[path] = 250'000;
    }
    state().setSelectedApp(editor);
    state().scanAppFiles(editor);
    // Between scanAppFiles and the end of the search, the pane shows the scanning state with the
    // number of locations being checked.
    EXPECT_EQ(pane->content(), FilesContent::scanning);
    EXPECT_EQ(pane->scanningText(),
              QStringLiteral("Checking %1 locations...").arg(state().appFileScanDisplayCount()));
    finishSearch(found);
    EXPECT_EQ(pane->content(), FilesContent::files);
    EXPECT_EQ(pane->header().fileCount, QStringLiteral("12 files"));
    EXPECT_TRUE(pane->header().showsTotals);
    // A finished search selects every file it found.
    EXPECT_EQ(state().selectedFiles(), found);
    // Until the sizes are in, files count nothing.
    EXPECT_EQ(pane->bottomBar().removeTitle, QStringLiteral("Remove 12 files (Zero KB)"));
    sizes->finish(sizes->last(), measured);
    EXPECT_EQ(pane->header().selectedBytes, 3'000'000);
    EXPECT_EQ(pane->bottomBar(),
              (AppFilesViewModel::BottomBar{true, QStringLiteral("Remove 12 files (3 MB)")}));

    // Deselecting everything hides the Remove button and zeroes the selected bytes; selecting all
    // restores the whole found set.
    pane->deselectAll();
    EXPECT_FALSE(pane->bottomBar().showsRemove);
    EXPECT_EQ(pane->header().selectedBytes, 0);
    pane->selectAll();
    EXPECT_EQ(state().selectedFiles(), found);
}

TEST_F(AppFilesViewModelTest, AnApplicationWithoutFilesShowsNoRelatedFiles) {
    auto pane = makePane();
    // An empty search puts the pane in the empty state, naming the app and showing no totals.
    searched({});
    EXPECT_EQ(pane->content(), FilesContent::empty);
    EXPECT_EQ(pane->emptyDescription(), QStringLiteral("No additional files found for Editor."));
    EXPECT_FALSE(pane->header().showsTotals);
}

TEST_F(AppFilesViewModelTest, GroupsChooseTheirOwnFilesAndCollapsingKeepsTheChoice) {
    auto pane = makePane();
    const std::string a = home("Library/Caches/a");
    const std::string b = home("Library/Caches/b");
    const std::string c = home("Library/Caches/c");
    const std::string log = home("Library/Logs/editor.log");
    // Cache files sit under the Caches header and the log under Logs; the header's size of 6 KB is
    // 1000 + 2000 + 3000 bytes and its count is 3.
    searched({a, b, c, log}, {{a, 1000}, {b, 2000}, {c, 3000}, {log, 500}});
    EXPECT_EQ(rows(*pane),
              (std::vector<QString>{"[Caches]", "a", "b", "c", "[Logs]", "editor.log"}));
    RelatedFilesModel& model = pane->rows();
    const QModelIndex caches = model.index(0);
    EXPECT_EQ(caches.data(FileListRole::size), QStringLiteral("6 KB"));
    EXPECT_EQ(caches.data(FileListRole::count), QStringLiteral("3"));

    // A header reads as checked only when all its files are, so one deselected file already shows
    // it as Unchecked, and checking the header selects all three again.
    pane->setFileSelected(c, false);
    EXPECT_EQ(caches.data(Qt::CheckStateRole), Qt::Unchecked);
    ASSERT_TRUE(model.setData(caches, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(state().selectedFiles(), (Selection{a, b, c, log}));
    // Unchecking the header deselects only that group's files, so the log stays chosen.
    ASSERT_TRUE(model.setData(caches, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(state().selectedFiles(), (Selection{log}));
    pane->setGroupSelected(LeftoverGroup::caches, true);

    // Collapsing hides the group's file rows but keeps their selection: 6000 + 500 = 6500 bytes
    // stay selected.
    pane->setGroupCollapsed(LeftoverGroup::caches, true);
    EXPECT_EQ(rows(*pane), (std::vector<QString>{"[Caches]", "[Logs]", "editor.log"}));
    EXPECT_EQ(pane->header().selectedBytes, 6500);
    EXPECT_FALSE(model.index(0).data(FileListRole::expanded).toBool());
    // A row's name is the file's; its size shows once measured.
    const QModelIndex logRow = model.index(rowOf(*pane, "editor.log"));
    EXPECT_EQ(logRow.data(FileListRole::path), QString::fromStdString(log));
    EXPECT_EQ(logRow.data(FileListRole::size), QStringLiteral("500 bytes"));

    // Opening the group puts its rows in without a reset: the rows around them stay what they
    // are to a view (its current row, the elements assistive technology holds).
    const QPersistentModelIndex logs = model.index(1);
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    pane->setGroupCollapsed(LeftoverGroup::caches, false);
    EXPECT_EQ(rows(*pane),
              (std::vector<QString>{"[Caches]", "a", "b", "c", "[Logs]", "editor.log"}));
    EXPECT_EQ(resets, 0);
    // The Logs header moves from row 1 to row 4 as the three cache files are inserted before it,
    // and the persistent index follows it.
    EXPECT_EQ(logs.row(), 4);
}

TEST_F(AppFilesViewModelTest, TheConfirmationRemovesWhatWasChosenWhenItOpened) {
    auto pane = makePane();
    searched({"/a", "/b", "/c"});
    pane->requestBulkRemoval();
    ASSERT_NE(alerts().latestOpen(), nullptr);
    const AlertRequest& dialog = alerts().latestOpen()->request;
    EXPECT_EQ(dialog.title, QStringLiteral("Remove selected app files?"));
    EXPECT_EQ(dialog.buttons[0].title, QStringLiteral("Remove 3 files"));
    EXPECT_EQ(dialog.buttons[0].role, AlertButton::Role::destructive);
    // A file deselected after the dialog opened is still removed, because the trash request holds
    // the three paths chosen when it opened.
    pane->setFileSelected("/c", false);
    alerts().press(QStringLiteral("Remove 3 files"));
    ASSERT_EQ(kit.state.trasher.requests.count(), 1u);
    EXPECT_EQ(kit.state.trasher.requests[0], (Paths{"/a", "/b", "/c"}));
    finishTrash(trashed({"/a", "/b", "/c"}));

    // A second search followed by Cancel leaves the trasher with its single earlier request.
    searched({"/d"});
    pane->requestBulkRemoval();
    alerts().press(QStringLiteral("Cancel"));
    EXPECT_EQ(kit.state.trasher.requests.count(), 1u);
}

TEST_F(AppFilesViewModelTest, ARowRemovesOnlyItsFileAfterItsOwnConfirmation) {
    auto pane = makePane();
    searched({"/x/a.txt", "/x/b.txt"});
    // The row's confirmation names the file by its last path component.
    pane->requestFileRemoval("/x/b.txt");
    EXPECT_EQ(alerts().latestOpen()->request.title, QStringLiteral("Remove b.txt?"));
    alerts().press(QStringLiteral("Cancel"));
    EXPECT_EQ(state().selectedFiles(), (Selection{"/x/a.txt", "/x/b.txt"}));
    EXPECT_EQ(kit.state.trasher.requests.count(), 0u);

    pane->requestFileRemoval("/x/b.txt");
    alerts().press(QStringLiteral("Remove"));
    EXPECT_EQ(kit.state.trasher.requests[0], (Paths{"/x/b.txt"}));
    EXPECT_FALSE(pane->isEnabled());
    // While a removal runs the pane takes no input.
    pane->selectAll();
    // The selection holds just the file under removal, and selectAll leaves it that way while the
    // pane is disabled.
    EXPECT_EQ(state().selectedFiles(), (Selection{"/x/b.txt"}));
    finishTrash(trashed({"/x/b.txt"}));
    EXPECT_TRUE(pane->isEnabled());
    EXPECT_TRUE(state().selectedFiles().empty());
    // Only the two confirmation dialogs were shown; a successful removal adds no alert.
    EXPECT_EQ(alerts().shown.size(), 2u);
}

// Files that leave the list take their rows along; the rows that stay read the files still listed.
TEST_F(AppFilesViewModelTest, RowsLeftAfterARemovalReadTheFilesStillListed) {
    // Editor's path points at a real directory in a temporary folder, and the test then requires
    // the app to stay selected after the removal.
    test::TempDir dir;
    editor.path = dir / "Editor.app";
    test::makeDirs(editor.path);
    auto pane = makePane();
    searched({"/x/a.txt", "/x/b.txt", "/x/c.txt"});
    pane->setFileSelected("/x/a.txt", false);
    // Only b.txt and c.txt are removed, so the remaining list is one header plus a.txt.
    pane->removeSelectedFiles();
    finishTrash(trashed({"/x/b.txt", "/x/c.txt"}));
    ASSERT_TRUE(state().selectedApp().has_value());
    const int left = rowOf(*pane, QStringLiteral("a.txt"));
    ASSERT_LT(left, pane->rows().rowCount());
    EXPECT_EQ(pane->rows().index(left).data(FileListRole::path).toString(),
              QStringLiteral("/x/a.txt"));
    EXPECT_EQ(pane->rows().rowCount(), 2);  // its group's header and the file
}

TEST_F(AppFilesViewModelTest, AFailedRemovalShowsItsTextUntilTheAlertIsDismissed) {
    auto pane = makePane();
    searched({"/a", "/b"});
    pane->removeSelectedFiles();
    // One path removed and one failed produce the Removal Failed alert, whose message is the
    // state's removal error text.
    finishTrash(trashed({"/a"}, {"/b"}));
    ASSERT_NE(alerts().latestOpen(), nullptr);
    EXPECT_EQ(alerts().latestOpen()->request.title, QStringLiteral("Removal Failed"));
    EXPECT_EQ(alerts().latestOpen()->request.message.toStdString(), *state().removalError());
    // Answering the alert with -1 dismisses it and clears the stored error.
    alerts().answer(-1);
    EXPECT_FALSE(state().removalError().has_value());

    // A text that quotes the administrator pass's messages shows their line breaks as escapes.
    state().setRemovalError("Administrator removal failed: /x/a\nb");
    ASSERT_NE(alerts().latestOpen(), nullptr);
    EXPECT_EQ(alerts().latestOpen()->request.message,
              QStringLiteral("Administrator removal failed: /x/a\\nb"));
}

TEST_F(AppFilesViewModelTest,
       FilesThatNeedFullDiskAccessGoToTheAccessFlowAlsoWhenThePaneComesLater) {
    // The access probe reports no full disk access, so the failed removal is flagged as needing
    // it.
    kit.state.accessProbe.answer(false);
    searched({"/a", "/b", "/c"});
    // The removal is started through the state, and the only pane made is destroyed before the
    // result arrives, so the flag has to wait in the state.
    state().removeSelectedFiles();
    {
        // The pane is not around when the removal ends.
        auto gone = makePane();
    }
    finishTrash(trashed({}, {"/a", "/b", "/c"}, true));
    ASSERT_TRUE(state().removalNeedsFullDiskAccess());

    auto pane = makePane();
    // A pane that appears consumes the flag: it shows no alert, clears the flag and the error, and
    // starts the permission flow for Editor with the three failed paths.
    pane->appeared();
    EXPECT_TRUE(alerts().shown.empty());
    EXPECT_FALSE(state().removalNeedsFullDiskAccess());
    EXPECT_FALSE(state().removalError().has_value());
    const PermissionCoordinator& access = state().permissionCoordinator();
    EXPECT_TRUE(access.isRequesting());
    EXPECT_EQ(access.context(), PermissionCoordinator::PromptContext::uninstall("Editor", 3));
    EXPECT_EQ(access.failedItemPaths(), (Paths{"/a", "/b", "/c"}));

    // Once access is granted the same files are removed again.
    kit.state.accessProbe.answer(true);
    // Timers advance one second at a time, settling after each, until the granted access leads to
    // a second trash request for the same paths.
    for (int second = 0; second < 3; ++second) {
        kit.state.timers.advance(std::chrono::seconds(1));
        kit.settle();
    }
    ASSERT_EQ(kit.state.trasher.requests.count(), 2u);
    EXPECT_EQ(kit.state.trasher.requests[1], (Paths{"/a", "/b", "/c"}));
}

TEST_F(AppFilesViewModelTest, AMeasureOfAnOlderListIsNeverStored) {
    auto pane = makePane();
    state().setSelectedApp(editor);
    state().scanAppFiles(editor);
    finishSearch({"/old"});
    // Remembers the first list's measuring request, which the next search must cancel.
    const size_t older = sizes->last();
    state().scanAppFiles(editor);
    EXPECT_TRUE(sizes->requests[older].job->cancelled);
    finishSearch({"/new"});
    sizes->finish(sizes->last(), {{"/new", 4000}});
    // The stale request is finished last, with a size for /old, and that size must not enter the
    // pane's cache.
    sizes->finish(older, {{"/old", 9000}});
    EXPECT_EQ(pane->sizeCache(), (FileSizes{{"/new", 4000}}));
}

}  // namespace
}  // namespace sorvane
