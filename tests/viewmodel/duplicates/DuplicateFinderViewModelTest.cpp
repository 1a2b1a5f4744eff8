/*
 * Tests the duplicate finder's presenter functions and the DuplicateFinderViewModel state machine.
 * The free functions are checked directly on hand-built progress, result, group and skip values.
 * The fixture then drives the view model through a fake finder and a window test kit, finishing
 * scans and trash moves by index to act out ordering, cancellation and late arrivals. The builders
 * below name every group's files folder/digest-i, and the tests expect file 0 of each group to be
 * the protected copy that can never be selected. Each check reads back what the model exposes:
 * content, state, rows, selection, and the choosers and alerts the kit records.
 */
#include "viewmodel/duplicates/DuplicateFinderViewModel.h"

#include <gtest/gtest.h>

#include "support/FakeDuplicateFinder.h"
#include "support/WindowTestKit.h"

namespace sorvane {
namespace {

using State = DuplicateFinderViewModel::ScreenState;
using Content = DuplicateFinderViewModel::Content;

// Builds a file with only url and size set; every other field keeps its default.
DuplicateFile fileAt(const std::string& url, int64_t size) {
    DuplicateFile file;
    file.url = url;
    file.size = size;
    return file;
}

// Builds a move outcome in which every listed URL was trashed, each at 1000 bytes, so two files
// read as "2 KB" in the outcome alert.
DuplicateTrashResult movedFiles(std::vector<std::string> urls) {
    DuplicateTrashResult result;
    for (const std::string& url : urls) result.trashed.push_back(fileAt(url, 1000));
    return result;
}

// Files are named folder/digest-i for i from 0; for example groupOf("d", "/f", 3, 10) gives
// /f/d-0, /f/d-1 and /f/d-2, all 10 bytes. The selection tests depend on -0 being the first file,
// the kept one.
DuplicateGroup groupOf(const std::string& digest, const std::string& folder, int files,
                       int64_t size) {
    DuplicateGroup group{digest, {}};
    for (int i = 0; i < files; ++i) {
        group.files.push_back(fileAt(folder + "/" + digest + "-" + std::to_string(i), size));
    }
    return group;
}

// filesInspected is always set to 10 here; a test that needs another count overwrites it
// afterwards.
DuplicateScanResult resultWith(const std::string& folder, std::vector<DuplicateGroup> groups) {
    DuplicateScanResult result;
    result.folder = folder;
    result.groups = std::move(groups);
    result.filesInspected = 10;
    return result;
}

// --- Texts -------------------------------------------------------------------------------

TEST(DuplicatesPresenterTest, ProgressTextsRingAndTitleFollowThePhase) {
    // In the hashing phase, 3 of 10 hashed gives a ring of 3 / 10 = 0.3, and 3000 bytes are shown
    // as "3 KB".
    DuplicateScanProgress hashing;
    hashing.phase = DuplicateScanProgress::Phase::hashing;
    hashing.filesInspected = 10;
    hashing.filesToHash = 10;
    hashing.filesHashed = 3;
    hashing.bytesHashed = 3000;
    EXPECT_EQ(scanProgressText(hashing), QStringLiteral("3 of 10 candidates \u00B7 3 KB verified"));
    EXPECT_EQ(scanTitle(hashing), QStringLiteral("Verifying possible matches"));
    EXPECT_DOUBLE_EQ(ringFraction(hashing).value(), 0.3);

    hashing.filesHashed = 12;  // more handled than announced: a full ring, not more
    EXPECT_DOUBLE_EQ(ringFraction(hashing).value(), 1.0);
    hashing.filesToHash = 0;  // nothing to hash yet: the spinner
    EXPECT_FALSE(ringFraction(hashing).has_value());

    // A progress with no phase set reads as the walking phase: the inspected count is grouped with
    // a comma and there is no ring fraction.
    DuplicateScanProgress walking;
    walking.filesInspected = 1234;
    EXPECT_EQ(scanProgressText(walking), QStringLiteral("1,234 files inspected"));
    EXPECT_EQ(scanTitle(walking), QStringLiteral("Looking through files"));
    EXPECT_FALSE(ringFraction(walking).has_value());
}

// While scanning, the subtitle is the parent folder of currentURL. Otherwise it is the chosen
// folder, or a fixed line when there is none.
TEST(DuplicatesPresenterTest, HeaderSubtitleShowsTheCurrentFolderThenTheChosenOne) {
    DuplicateScanProgress progress;
    progress.currentURL = "/home/me/Photos/a.jpg";
    EXPECT_EQ(headerSubtitle(true, progress, "/home/me"), QStringLiteral("/home/me/Photos"));
    EXPECT_EQ(headerSubtitle(false, progress, "/home/me"), QStringLiteral("/home/me"));
    EXPECT_EQ(headerSubtitle(false, {}, std::nullopt),
              QStringLiteral("Exact-match cleanup with a protected copy in every group"));
    // A path is shown escaped, never interpreted.
    EXPECT_EQ(headerSubtitle(false, {}, "/home/me/a\nb"), QStringLiteral("/home/me/a\\nb"));
}

// The folder is named by its last component. The inspected count is grouped ("1,234"), but the
// skipped count is not ("1500").
TEST(DuplicatesPresenterTest, EmptyResultGroupsTheInspectedCountButNotTheSkippedOne) {
    DuplicateScanResult result = resultWith("/home/me/Photos", {});
    result.filesInspected = 1234;
    EXPECT_EQ(emptyResultText(result),
              QStringLiteral("Inspected 1,234 files in Photos. Every eligible file was checked."));
    result.skippedFiles.assign(
        1500, DuplicateSkippedFile{"/x", DuplicateSkipReason::hardLink, std::nullopt});
    EXPECT_EQ(skippedSummaryText(result),
              QStringLiteral("1500 unsafe or unavailable items were skipped."));
}

// Each reason maps to a fixed label, and a detail is appended after ": " only when one is present.
TEST(DuplicatesPresenterTest, SkipReasonsReadTheirLabelAndDetail) {
    struct Case {
        DuplicateSkipReason reason;
        std::optional<std::string> detail;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{
             {DuplicateSkipReason::inaccessible, "Permission denied",
              "Access denied: Permission denied"},
             {DuplicateSkipReason::inaccessible, std::nullopt, "Access denied"},
             {DuplicateSkipReason::symbolicLink, std::nullopt, "Symbolic link"},
             {DuplicateSkipReason::package, std::nullopt, "Package contents"},
             {DuplicateSkipReason::cloudPlaceholder, std::nullopt, "Cloud-only file"},
             {DuplicateSkipReason::hardLink, std::nullopt, "Hard-linked copy"},
             {DuplicateSkipReason::changedDuringScan, std::nullopt, "Changed during scan"},
             {DuplicateSkipReason::unreadable, std::nullopt, "Could not read"}}) {
        EXPECT_EQ(skipReasonText({"/a", c.reason, c.detail}), QString::fromUtf8(c.text));
    }
}

// A group of four 1000-byte files keeps one protected copy, so (4 − 1) × 1000 = 3000 bytes count
// as reviewable. The result-level total sums that same figure over its groups.
TEST(DuplicatesPresenterTest, AGroupOfFourCountsThreeCopiesTowardsTheSaving) {
    const DuplicateGroup group = groupOf("d", "/f", 4, 1000);
    EXPECT_EQ(reclaimableBytes(group), 3000);
    EXPECT_EQ(groupChipText(group), QStringLiteral("3 KB reviewable"));
    EXPECT_EQ(groupSubtitle(group), QStringLiteral("4 exact copies \u00B7 1 KB each"));
    EXPECT_EQ(resultWith("/f", {group}).reclaimableBytes(), 3000);
}

// Toggling selects every file except the first. When all copies are already selected, it clears
// them instead, and a partial selection is completed rather than cleared. A one-file group has no
// copies, so even an empty set counts as all selected.
TEST(DuplicatesPresenterTest, GroupSelectionTogglesOnlyTheCopies) {
    const DuplicateGroup group = groupOf("d", "/f", 3, 10);
    std::set<std::string> selected;
    toggleCopiesSelection(group, selected);
    EXPECT_EQ(selected, (std::set<std::string>{"/f/d-1", "/f/d-2"}));
    EXPECT_TRUE(allCopiesSelected(group, selected));
    toggleCopiesSelection(group, selected);  // "Clear"
    EXPECT_TRUE(selected.empty());

    selected = {"/f/d-1"};  // one of two: "Select copies" adds the other
    EXPECT_FALSE(allCopiesSelected(group, selected));
    toggleCopiesSelection(group, selected);
    EXPECT_EQ(selected, (std::set<std::string>{"/f/d-1", "/f/d-2"}));
    EXPECT_FALSE(selected.count("/f/d-0"));
    EXPECT_TRUE(allCopiesSelected(groupOf("e", "/f", 1, 10), {}));
}

TEST(DuplicatesPresenterTest, OutcomeMessagesNameWhatMovedAndWhatFailed) {
    // The value ranges are offset and length pairs: in "2 files totaling 2 KB…", {0, 1} covers "2"
    // and {17, 4} covers "2 KB".
    const std::vector<DuplicateFile> two{fileAt("/f/a", 1000), fileAt("/f/b", 1000)};
    // The count, the size and each file's name are values of the sentences.
    EXPECT_EQ(trashOutcomeMessage(two, {}),
              (TrashOutcomeMessage{QStringLiteral("Moved to Trash"),
                                   {QStringLiteral("2 files totaling 2 KB were moved. Every "
                                                   "protected copy remains in place."),
                                    {{0, 1}, {17, 4}}}}));
    // The line shows only the file's last component before the reason, and its one range {0, 5}
    // covers "c.txt".
    const TextWithValues line = trashFailureLine({"/f/c.txt", "Operation not permitted"});
    EXPECT_EQ(line, (TextWithValues{QStringLiteral("c.txt: Operation not permitted"), {{0, 5}}}));
    // A byte that is not UTF-8 keeps its value: names that differ only there stay apart.
    EXPECT_EQ(trashFailureLine({"/f/a\xff", "gone"}).text, QStringLiteral("a\\xff: gone"));
    // Once any failure line is present, the title changes and the body is the failure lines joined
    // by newlines with their ranges kept. The sentence about moved files is dropped even though
    // two files moved.
    EXPECT_EQ(
        trashOutcomeMessage(two, {line, {QStringLiteral("x")}}),
        (TrashOutcomeMessage{QStringLiteral("Some files were not moved"),
                             {QStringLiteral("c.txt: Operation not permitted\nx"), {{0, 5}}}}));
    // With no moved files and at least one failure, the title says nothing was moved.
    EXPECT_EQ(trashOutcomeMessage({}, {line}).title, QStringLiteral("Nothing was moved"));
    // The confirmation takes a count and a byte total directly: 2000 bytes read as "2 KB".
    EXPECT_EQ(trashConfirmationMessage(2, 2000),
              QStringLiteral("2 files totaling 2 KB will be moved to Trash. The protected copy "
                             "in every group stays in place."));
}

// --- The state machine -------------------------------------------------------------------

class DuplicateFinderViewModelTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the kit and the fake finder exist before
    // the model's initializer hands them over.
    test::WindowTestKit kit;
    std::shared_ptr<test::FakeDuplicateFinder> finder =
        std::make_shared<test::FakeDuplicateFinder>();
    // The model gets the kit's desktop services and shares ownership of the fake finder. Scans and
    // moves it requests appear in finder->scans and finder->moves, where the test finishes them.
    std::unique_ptr<DuplicateFinderViewModel> model =
        std::make_unique<DuplicateFinderViewModel>(kit.desktop.services(), finder);

    // Completes the most recently requested scan, whichever index it has, with the given outcome.
    void finishWith(DuplicateScanResult result) {
        finder->scans.finish(finder->scans.last(), result);
    }
    // Scans `folder` to a result with these groups and selects `selection`.
    void scanned(const std::string& folder, std::vector<DuplicateGroup> groups) {
        model->startScan(folder);
        finishWith(resultWith(folder, std::move(groups)));
    }
    // Group and file are indexes into the current result; file 0 is the protected copy, which the
    // model refuses to select.
    void select(int group, int file) { model->setFileSelected(group, file, true); }
};

// chooseFolder only opens the chooser, and the scan starts when the chooser is answered. Before
// any report, the subtitle is the chosen folder's parent. After a report, it follows the folder of
// the file being read.
TEST_F(DuplicateFinderViewModelTest, TheChooserStartsAScanAndProgressDrivesTheScanningPanel) {
    model->chooseFolder();
    ASSERT_EQ(kit.desktop.folderChooser.requests.size(), 1u);
    const FolderRequest& request = kit.desktop.folderChooser.requests[0].request;
    EXPECT_EQ(request.title, QStringLiteral("Choose a folder to check for duplicate files"));
    EXPECT_EQ(request.prompt, QStringLiteral("Scan Folder"));
    kit.desktop.folderChooser.answer({"/home/me/Docs"});

    ASSERT_EQ(finder->scans.count(), 1u);
    EXPECT_EQ(finder->scans[0].folder, "/home/me/Docs");
    EXPECT_EQ(model->content(), Content::scanning);
    EXPECT_FALSE(model->canChooseFolder());
    EXPECT_EQ(model->headerSubtitle(), QStringLiteral("/home/me"));  // the folder's parent

    DuplicateScanProgress progress;
    progress.phase = DuplicateScanProgress::Phase::hashing;
    progress.filesToHash = 10;
    progress.filesHashed = 3;
    progress.currentURL = "/home/me/Docs/sub/a";
    // The first argument picks the scan by index; this is scan 0, the current one.
    finder->report(0, progress);
    EXPECT_DOUBLE_EQ(ringFraction(model->progress()).value(), 0.3);
    EXPECT_TRUE(scanProgressText(model->progress()).startsWith("3 of 10 candidates \u00B7 "));
    EXPECT_EQ(model->headerSubtitle(), QStringLiteral("/home/me/Docs/sub"));
}

// cancelScan only asks the job to stop. The state stays scanning until the finder delivers its
// cancelled outcome, then becomes idle with the folder kept and no result.
TEST_F(DuplicateFinderViewModelTest, CancelReturnsToIdleWithTheFolderKept) {
    model->startScan("/home/me/Docs");
    model->cancelScan();
    EXPECT_TRUE(finder->scans[0].job->cancelled);
    EXPECT_EQ(model->state(), State::scanning);  // until the run ends
    finder->scans.finish(0, DuplicateFinderCancelled{});
    EXPECT_EQ(model->state(), State::idle);
    EXPECT_EQ(model->headerSubtitle(), QStringLiteral("/home/me/Docs"));
    EXPECT_EQ(model->headerButtonText(), QStringLiteral("Choose Folder"));
    EXPECT_FALSE(model->result().has_value());

    // A result that the engine returns although it was stopped counts as stopped too.
    model->startScan("/home/me/Docs");
    model->cancelScan();
    // Because the scan was cancelled first, this result is dropped and the state still ends idle
    // with no result.
    finishWith(resultWith("/home/me/Docs", {groupOf("a", "/home/me/Docs", 2, 5)}));
    EXPECT_EQ(model->state(), State::idle);
    EXPECT_FALSE(model->result().has_value());
}

// The failure text comes from the engine's error, and scanAgain reuses the folder of the failed
// scan.
TEST_F(DuplicateFinderViewModelTest, AFailureShowsTheEnginesMessageAndTryAgainScansTheSameFolder) {
    model->startScan("/home/me/App.app");
    finder->scans.finish(0, DuplicateFinderError::invalidFolder("/home/me/App.app"));
    EXPECT_EQ(model->content(), Content::failed);
    EXPECT_EQ(model->failureMessage(),
              QStringLiteral("The selected folder cannot be scanned: /home/me/App.app"));
    model->scanAgain();
    ASSERT_EQ(finder->scans.count(), 2u);
    EXPECT_EQ(finder->scans[1].folder, "/home/me/App.app");
}

TEST_F(DuplicateFinderViewModelTest, RescanAndScanAgainScanTheFolderOfTheLastResult) {
    // A path too long for a string's inline buffer: the result that a new scan discards owns
    // the only heap copy of it.
    const std::string folder = "/home/me/Documents/Family pictures from the old laptop/Dupes";
    for (bool withGroups : {true, false}) {  // "Rescan" on a result, "Scan Again" on an empty one
        SCOPED_TRACE(withGroups);
        std::vector<DuplicateGroup> groups;
        if (withGroups) groups.push_back(groupOf("a", folder, 2, 5));
        const size_t before = finder->scans.count();
        scanned(folder, groups);
        ASSERT_EQ(model->content(), withGroups ? Content::results : Content::empty);

        model->scanAgain();
        // The count is before + 2: the scan run by scanned() plus the one started by scanAgain.
        ASSERT_EQ(finder->scans.count(), before + 2);
        EXPECT_EQ(finder->scans[finder->scans.last()].folder, folder);
        EXPECT_EQ(model->selectedFolder(), folder);
        // A fresh scan's progress starts with the folder itself as its current URL.
        EXPECT_EQ(model->progress().currentURL, folder);
        finishWith(resultWith(folder, groups));
        EXPECT_EQ(model->result()->folder, folder);
    }
}

// Starting a new scan cancels the running job. From then on, that job's progress reports and its
// result are ignored, so only scan 1's result reaches the model.
TEST_F(DuplicateFinderViewModelTest, OnlyTheLatestScanEverReachesTheScreen) {
    model->startScan("/A");
    model->startScan("/B");
    EXPECT_TRUE(finder->scans[0].job->cancelled);
    DuplicateScanProgress late;
    late.filesInspected = 99;
    finder->report(0, late);
    // The late report from scan 0 left the progress at its fresh zero.
    EXPECT_EQ(model->progress().filesInspected, 0);
    finder->scans.finish(0, resultWith("/A", {groupOf("a", "/A", 2, 5)}));
    EXPECT_EQ(model->state(), State::scanning);
    finder->scans.finish(1, resultWith("/B", {groupOf("b", "/B", 2, 5)}));
    ASSERT_TRUE(model->result().has_value());
    EXPECT_EQ(model->result()->groups.front().digest, "b");

    // After the screen left, a late result changes nothing.
    model->startScan("/C");
    // disappeared cancels the running scan, and the result that still arrives later leaves the
    // previous result, "/B", in place.
    model->disappeared();
    EXPECT_TRUE(finder->scans[2].job->cancelled);
    finder->scans.finish(2, resultWith("/C", {}));
    EXPECT_EQ(model->result()->folder, "/B");
}

// At most three groups start expanded, min(count, 3): 1 → 1, 2 → 2, 5 → 3. Each new scan starts
// with an empty selection, even after earlier scans.
TEST_F(DuplicateFinderViewModelTest, AScanOpensTheFirstThreeGroupsAndSelectsNothing) {
    for (int count : {1, 2, 5}) {
        SCOPED_TRACE(count);
        std::vector<DuplicateGroup> groups;
        for (int i = 0; i < count; ++i)
            groups.push_back(groupOf("g" + std::to_string(i), "/f", 2, 9));
        scanned("/f", groups);
        EXPECT_EQ(model->expandedGroupIDs().size(), static_cast<size_t>(std::min(count, 3)));
        EXPECT_TRUE(model->selectedIDs().empty());
        EXPECT_EQ(model->headerButtonText(), QStringLiteral("Scan Another Folder"));
    }
    // 5 groups, 3 open with 2 files each: 5 headers and 6 file rows.
    EXPECT_EQ(model->rows().rowCount(), 11);
}

// Row 0 is the group header and rows 1–4 are files 0–3. File 0, the keeper, has no checkable flag
// and no check state, refuses setData, and is ignored by setFileSelected.
TEST_F(DuplicateFinderViewModelTest, TheKeptCopyHasNoCheckBoxAndCannotBeSelected) {
    scanned("/f", {groupOf("d", "/f", 4, 1000)});
    DuplicateRowsModel& rows = model->rows();
    ASSERT_EQ(rows.rowCount(), 5);
    EXPECT_EQ(rows.present(0).chip, QStringLiteral("3 KB reviewable"));
    const DuplicateRowPresentation keeper = rows.present(1);
    EXPECT_TRUE(keeper.keeper);
    EXPECT_FALSE(rows.flags(rows.index(1)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(rows.data(rows.index(1), Qt::CheckStateRole).isValid());
    EXPECT_FALSE(rows.setData(rows.index(1), Qt::Checked, Qt::CheckStateRole));
    model->setFileSelected(0, 0, true);
    EXPECT_TRUE(model->selectedIDs().empty());

    EXPECT_TRUE(rows.flags(rows.index(2)) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(rows.setData(rows.index(2), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(model->selectedIDs(), (std::set<std::string>{"/f/d-1"}));
    EXPECT_EQ(rows.present(0).button, QStringLiteral("Select copies"));
    // With one copy selected, the header's toggle completes the selection to all three copies and
    // its button turns to "Clear".
    model->toggleCopiesSelection(0);
    EXPECT_EQ(model->selectedIDs().size(), 3u);
    EXPECT_FALSE(model->selectedIDs().count("/f/d-0"));
    EXPECT_EQ(rows.present(0).button, QStringLiteral("Clear"));
}

// What a delegate paints comes whole from the rows' roles, down to where each card ends: the
// last file of a group and the last skipped item, the last row of the list.
TEST_F(DuplicateFinderViewModelTest, TheRolesCarryEachRowsPresentationAndIcon) {
    // Expected rows: the group header, its 2 files, the skipped header, and the 2 skipped items
    // that toggleSkippedExpansion shows, 6 in all.
    model->startScan("/f");
    DuplicateScanResult result = resultWith("/f", {groupOf("d", "/f", 2, 1000)});
    result.skippedFiles = {{"/f/a", DuplicateSkipReason::symbolicLink, std::nullopt},
                           {"/f/b", DuplicateSkipReason::hardLink, std::nullopt}};
    finishWith(result);
    model->toggleSkippedExpansion();
    DuplicateRowsModel& rows = model->rows();
    ASSERT_EQ(rows.rowCount(), 1 + 2 + 1 + 2);
    const auto shown = [&](int row) {
        return rows.index(row)
            .data(DuplicateRowsModel::presentationRole)
            .value<DuplicateRowPresentation>();
    };
    EXPECT_EQ(shown(0).title, rows.present(0).title);
    EXPECT_EQ(shown(1).keepChip, QStringLiteral("Keep"));
    EXPECT_TRUE(shown(2).keepChip.isEmpty());
    // Row 2 is the group's last file and row 5 the last skipped item, so only those two are marked
    // last.
    for (const auto& [row, last] :
         std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {4, false}, {5, true}}) {
        EXPECT_EQ(shown(row).last, last) << row;
    }

    // File rows ask the desktop file icons for an icon by URL; skipped-item rows carry no
    // decoration.
    EXPECT_EQ(rows.index(2).data(Qt::DecorationRole).typeId(), QMetaType::QIcon);
    EXPECT_EQ(kit.desktop.fileIcons.requested.back(), "/f/d-1");
    EXPECT_FALSE(rows.index(4).data(Qt::DecorationRole).isValid());
}

// With an empty selection, canMoveToTrash is false and requestMoveToTrash opens no alert. One
// selected 1000-byte copy makes the bar read "1 selected" and "1 KB".
TEST_F(DuplicateFinderViewModelTest, NothingSelectedDisablesMoveToTrash) {
    scanned("/f", {groupOf("d", "/f", 2, 1000)});
    EXPECT_EQ(model->selectionBar(),
              (SelectionBarTexts{QStringLiteral("Nothing selected"),
                                 QStringLiteral("Select the extra copies you want to review")}));
    EXPECT_FALSE(model->canMoveToTrash());
    model->requestMoveToTrash();
    EXPECT_TRUE(kit.desktop.alerts.shown.empty());
    select(0, 1);
    EXPECT_EQ(model->selectionBar().title, QStringLiteral("1 selected"));
    EXPECT_EQ(model->selectionBar().detail, QStringLiteral("1 KB will move to Trash"));
    EXPECT_TRUE(model->canMoveToTrash());
}

// Four groups, the first three expanded: 4 headers + 2 + 3 + 2 file rows = 11. Collapsing "b"
// removes its 3 rows, leaving 8, and puts "c"'s header at row 4 (a, a-0, a-1, b, c). Expanding "d"
// appends its two files at the end, the last being file 1.
TEST_F(DuplicateFinderViewModelTest, ExpansionInsertsAndRemovesOnlyTheGroupsRows) {
    scanned("/f", {groupOf("a", "/f", 2, 1), groupOf("b", "/f", 3, 1), groupOf("c", "/f", 2, 1),
                   groupOf("d", "/f", 2, 1)});
    ASSERT_EQ(model->rows().rowCount(), 4 + 2 + 3 + 2);
    model->toggleGroupExpansion(1);
    EXPECT_EQ(model->rows().rowCount(), 4 + 2 + 2);
    EXPECT_EQ(model->rows().row(4).group, 2);  // the next header follows "b"'s at once
    EXPECT_EQ(model->rows().row(4).kind, DuplicateRow::Kind::group);
    model->toggleGroupExpansion(3);
    EXPECT_EQ(model->rows().row(model->rows().rowCount() - 1).group, 3);
    EXPECT_EQ(model->rows().row(model->rows().rowCount() - 1).file, 1);
}

// Groups a(2), b(3) and c(2) files; a-1 and b-1 are selected, so the confirmation counts 2 files
// and 2 KB.
TEST_F(DuplicateFinderViewModelTest, MovingTwoCopiesPrunesTheResultAndReportsIt) {
    scanned("/f", {groupOf("a", "/f", 2, 1000), groupOf("b", "/f", 3, 1000),
                   groupOf("c", "/f", 2, 1000)});
    select(0, 1);
    select(1, 1);
    model->requestMoveToTrash();
    ASSERT_NE(kit.desktop.alerts.latestOpen(), nullptr);
    EXPECT_EQ(kit.desktop.alerts.latestOpen()->request.title,
              QStringLiteral("Move selected duplicates to Trash?"));
    EXPECT_EQ(kit.desktop.alerts.latestOpen()->request.message,
              QStringLiteral("2 files totaling 2 KB will be moved to Trash. The protected copy "
                             "in every group stays in place."));
    // The confirmation removes what was selected when it opened.
    select(1, 2);
    kit.desktop.alerts.press(QStringLiteral("Move to Trash"));
    // While moving, both moving to Trash and choosing a folder are disabled.
    EXPECT_TRUE(model->isMovingToTrash());
    EXPECT_FALSE(model->canMoveToTrash());
    EXPECT_FALSE(model->canChooseFolder());

    // One group at a time; the group without a selected copy is never handed over.
    ASSERT_EQ(finder->moves.count(), 1u);
    EXPECT_EQ(finder->moves[0].group.digest, "a");
    EXPECT_EQ(finder->moves[0].selection, (std::set<std::string>{"/f/a-1"}));
    // Finishing one group's move is what requests the next group's move.
    finder->moves.finish(0, movedFiles({"/f/a-1"}));
    ASSERT_EQ(finder->moves.count(), 2u);
    EXPECT_EQ(finder->moves[1].selection, (std::set<std::string>{"/f/b-1"}));
    finder->moves.finish(1, movedFiles({"/f/b-1"}));
    // Group "c" had nothing selected, so no third move is ever requested.
    EXPECT_EQ(finder->moves.count(), 2u);

    EXPECT_FALSE(model->isMovingToTrash());
    // "a" is left with only its protected copy and leaves the result and the expanded set. "b"
    // drops b-1 and keeps 2 files. b-2, which was never sent, stays selected.
    ASSERT_EQ(model->result()->groups.size(), 2u);  // "a" kept only its protected copy
    EXPECT_EQ(model->result()->groups[0].digest, "b");
    EXPECT_EQ(model->result()->groups[0].files.size(), 2u);
    EXPECT_EQ(model->selectedIDs(), (std::set<std::string>{"/f/b-2"}));
    EXPECT_FALSE(model->expandedGroupIDs().count("a"));
    const auto* alert = kit.desktop.alerts.latestOpen();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->request.title, QStringLiteral("Moved to Trash"));
    EXPECT_EQ(alert->request.message, QStringLiteral("2 files totaling 2 KB were moved. Every "
                                                     "protected copy remains in place."));
}

// Group a's move fails while group b's succeeds. The failed group keeps its file and its
// selection, and b falls to one file and leaves the result.
TEST_F(DuplicateFinderViewModelTest, ARefusedGroupIsOneLineAndTheOthersGoOn) {
    scanned("/f", {groupOf("a", "/f", 2, 1000), groupOf("b", "/f", 2, 1000)});
    select(0, 1);
    select(1, 1);
    model->requestMoveToTrash();
    kit.desktop.alerts.press(QStringLiteral("Move to Trash"));
    finder->moves.finish(0, DuplicateFinderError::fileChanged("/f/a-1"));
    finder->moves.finish(1, movedFiles({"/f/b-1"}));
    const auto* alert = kit.desktop.alerts.latestOpen();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->request.title, QStringLiteral("Some files were not moved"));
    // The alert body is the engine's error text alone; no moved-file sentence accompanies it.
    EXPECT_EQ(alert->request.message,
              QStringLiteral("A selected file is missing or changed: /f/a-1"));
    ASSERT_EQ(model->result()->groups.size(), 1u);
    EXPECT_EQ(model->selectedIDs(), (std::set<std::string>{"/f/a-1"}));
}

// Pressing Cancel sends no move and keeps the selection. An empty chooser answer starts no scan
// and leaves the results showing.
TEST_F(DuplicateFinderViewModelTest, CancellingTheConfirmationOrTheChooserChangesNothing) {
    scanned("/f", {groupOf("a", "/f", 2, 1000)});
    select(0, 1);
    model->requestMoveToTrash();
    kit.desktop.alerts.press(QStringLiteral("Cancel"));
    EXPECT_EQ(finder->moves.count(), 0u);
    EXPECT_EQ(model->selectedIDs().size(), 1u);

    model->chooseFolder();
    kit.desktop.folderChooser.answer({});
    EXPECT_EQ(finder->scans.count(), 1u);
    EXPECT_EQ(model->content(), Content::results);
    EXPECT_EQ(model->result()->groups.size(), 1u);
}

TEST_F(DuplicateFinderViewModelTest, LeavingDuringAMoveStopsBeforeTheNextGroupAndAppliesNothing) {
    scanned("/f", {groupOf("a", "/f", 2, 1000), groupOf("b", "/f", 2, 1000)});
    select(0, 1);
    select(1, 1);
    model->requestMoveToTrash();
    kit.desktop.alerts.press(QStringLiteral("Move to Trash"));
    // Leaving during a move cancels the current job. Its finished outcome is not applied, the next
    // group is never requested, and no outcome alert opens.
    model->disappeared();
    EXPECT_TRUE(finder->moves[0].job->cancelled);
    finder->moves.finish(0, movedFiles({"/f/a-1"}));
    EXPECT_EQ(finder->moves.count(), 1u);
    EXPECT_EQ(model->result()->groups.size(), 2u);
    EXPECT_EQ(kit.desktop.alerts.latestOpen(), nullptr);
}

TEST_F(DuplicateFinderViewModelTest, AResultArrivingAfterTheViewModelWentTouchesNothing) {
    model->startScan("/f");
    // The model is destroyed while the fake still holds the pending scan, so the completion below
    // has no model left to reach.
    model.reset();
    finishWith(resultWith("/f", {groupOf("a", "/f", 2, 1)}));  // would crash if delivered
    SUCCEED();
}

}  // namespace
}  // namespace sorvane
