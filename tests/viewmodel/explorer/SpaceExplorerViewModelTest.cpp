/*
 * Tests the space explorer view model in two setups. The first is a scripted measurement whose
 * reports and outcomes each test delivers by index. The second is the engine-backed measurement on
 * real directories, run through the kit's executors. Measurements are numbered in the order they
 * start, so every choose, openEntry, goBack or rescan that starts one appends an index, and the
 * tests assert on folder(i), cancelled(i) and the count. The scripted tests pin down which events
 * reach the screen: only the current measurement's reports and outcomes, and only in the right
 * phase. The final tests check that a view model destroyed mid-measurement is never called back.
 */
#include "viewmodel/explorer/SpaceExplorerViewModel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSignalSpy>

#include "support/FakeStorageMeasurement.h"
#include "support/FileFlags.h"
#include "support/TempDir.h"
#include "support/WindowTestKit.h"
#include "viewmodel/explorer/EngineStorageMeasurement.h"

namespace sorvane {
namespace {

using Phase = SpaceExplorerViewModel::Phase;
using Kind = StorageEntry::Kind;
using test::makeDirs;
using test::writeFileOfSize;

// Builds a directory entry with 4096 allocated bytes (the third field, as the share check below
// shows); the last two fields are fixed at 0 and 1.
StorageEntry folderEntry(const std::string& url) { return {url, Kind::directory, 4096, 0, 1}; }

// Builds a result whose totalAllocatedSize is the sum of its entries' allocated sizes, with every
// other counter at zero. For example, entries of 9000 and 1000 give 10000, which is what makes the
// 0.9 share below.
StorageScanResult resultOf(const std::string& root, std::vector<StorageEntry> entries = {}) {
    // The total starts at zero here and is filled in by the loop, so the result always agrees with
    // the entries passed.
    StorageScanResult r{root, std::move(entries), 0, 0, 0, 0, 0};
    for (const StorageEntry& e : r.entries) r.totalAllocatedSize += e.allocatedSize;
    return r;
}

class SpaceExplorerViewModelTest : public ::testing::Test {
protected:
    // Members are built in declaration order (kit, explorer, viewModel), so the services and the
    // shared measurement exist before the view model takes them, and the view model is destroyed
    // first.
    SpaceExplorerViewModelTest()
        : viewModel(std::make_unique<SpaceExplorerViewModel>(explorer, kit.desktop.services(),
                                                             kit.state.system.home())) {}

    SpaceExplorerViewModel& vm() { return *viewModel; }
    // Picks `folder` in the chooser.
    void choose(const std::string& folder) {
        vm().chooseFolder();
        // The chooser answers with a one-element list; an empty list is how a dismissal is played.
        kit.desktop.folderChooser.answer({folder});
    }
    // The newest measurement ends with a result for its folder.
    void finishLast(std::vector<StorageEntry> entries = {}) {
        // Completes the most recently started measurement with a result rooted at the very folder
        // it was asked to measure, so the token matches.
        const size_t last = fake().measurements.last();
        fake().finish(last, resultOf(fake().folder(last), std::move(entries)));
    }
    test::FakeStorageMeasurement& fake() { return *explorer; }
    // Folders in start order, one per measurement, so a repeated folder shows up twice.
    std::vector<std::string> measuredFolders() {
        std::vector<std::string> folders;
        for (size_t i = 0; i < fake().measurements.count(); ++i)
            folders.push_back(fake().folder(i));
        return folders;
    }

    test::WindowTestKit kit;
    std::shared_ptr<test::FakeStorageMeasurement> explorer =
        std::make_shared<test::FakeStorageMeasurement>();
    // Held by pointer so a test can destroy the screen while a measurement is still running.
    std::unique_ptr<SpaceExplorerViewModel> viewModel;
};

TEST_F(SpaceExplorerViewModelTest, ANewScreenIsIdleWithoutALocationAndMeasuresNothing) {
    EXPECT_EQ(vm().phase(), Phase::idle);
    EXPECT_TRUE(vm().path().empty());
    EXPECT_FALSE(vm().currentFolder());
    EXPECT_FALSE(vm().canGoBack());
    const SpaceExplorerPresentation p = vm().presentation();
    EXPECT_EQ(p.content, ExplorerContent::idle);
    EXPECT_FALSE(p.location);
    EXPECT_EQ(p.folderButton, QStringLiteral("Choose Folder"));
    EXPECT_EQ(fake().measurements.count(), 0u);

    // Nothing to stop, nothing to rescan, nowhere to go back to.
    vm().cancelScan();
    // Each of these three calls is a no-op in the idle phase: it starts no measurement and leaves
    // the phase alone.
    vm().rescanSpaceExplorerFolder();
    vm().goBack();
    EXPECT_EQ(vm().phase(), Phase::idle);
    EXPECT_EQ(fake().measurements.count(), 0u);
}

TEST_F(SpaceExplorerViewModelTest, ChoosingAFolderMeasuresItFromAZeroReport) {
    vm().chooseFolder();
    ASSERT_EQ(kit.desktop.folderChooser.requests.size(), 1u);
    const FolderRequest& request = kit.desktop.folderChooser.requests[0].request;
    EXPECT_EQ(request.title, QStringLiteral("Choose a folder to inspect"));
    EXPECT_EQ(request.message,
              QStringLiteral("Velvoro measures allocated disk space without changing files."));
    EXPECT_EQ(request.prompt, QStringLiteral("Inspect"));
    EXPECT_FALSE(request.multiple);

    QSignalSpy changed(&vm(), &SpaceExplorerViewModel::changed);
    // A doubled slash and a trailing slash: the displayed path is normalised to "/data/Photos".
    kit.desktop.folderChooser.answer({"/data//Photos/"});
    // One change, published whole.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(vm().path(), std::vector<std::string>{"/data/Photos"});
    EXPECT_EQ(vm().phase(), Phase::scanning);
    ASSERT_TRUE(vm().progress());
    // The first progress names the chosen folder as both root and current item, with zero
    // counters, before any report has arrived.
    EXPECT_EQ(*vm().progress(), (StorageScanProgress{"/data//Photos/", "/data//Photos/"}));
    // The folder goes to the explorer as the chooser returned it.
    EXPECT_EQ(measuredFolders(), std::vector<std::string>{"/data//Photos/"});
    EXPECT_EQ(vm().presentation().folderButton, QStringLiteral("Choose Another Folder"));

    // A dismissed chooser after a measurement leaves everything as it was.
    finishLast({folderEntry("/data/Photos/2024")});
    vm().chooseFolder();
    kit.desktop.folderChooser.answer({});
    EXPECT_EQ(vm().phase(), Phase::loaded);
    EXPECT_EQ(vm().path(), std::vector<std::string>{"/data/Photos"});
    EXPECT_EQ(vm().entries().rowCount(), 1);
    EXPECT_EQ(fake().measurements.count(), 1u);
}

TEST_F(SpaceExplorerViewModelTest, ReportsAndTheResultReachTheScreenWhileTheTokenIsCurrent) {
    choose("/data");
    // Any report the current measurement sends is stored whole as the progress.
    const StorageScanProgress report{"/data", "/data/a", 8192, 64, 0, 1};
    fake().report(0, report);
    EXPECT_EQ(vm().progress(), report);

    const StorageEntry big{"/data/big", Kind::file, 9000, 1, 0, 0, 0};
    const StorageEntry small{"/data/small", Kind::directory, 1000, 0, 1, 0, 0};
    // Entries go in as big then small; row 0 is the big file.
    finishLast({big, small});
    EXPECT_EQ(vm().phase(), Phase::loaded);
    EXPECT_FALSE(vm().progress());
    ASSERT_TRUE(vm().result());
    EXPECT_EQ(vm().entries().rowCount(), 2);
    EXPECT_EQ(vm().entries().entry(0), big);
    // 9000 of a 10000-byte total gives a share of 0.9.
    EXPECT_DOUBLE_EQ(vm().entries().presentation(0).share, 0.9);
    // The display role joins the name with the size, and 1000 allocated bytes read as "1 KB".
    EXPECT_EQ(vm().entries().data(vm().entries().index(1), Qt::DisplayRole).toString(),
              QStringLiteral("small, 1 KB"));

    // A report that lands after the end changes nothing.
    fake().report(0, report);
    EXPECT_FALSE(vm().progress());
}

TEST_F(SpaceExplorerViewModelTest, EnteringASubfolderThenBackMeasuresTheParentAgain) {
    choose("/data");
    finishLast({folderEntry("/data/A")});
    // The trailing slash is dropped, both in the path and in the folder handed to the measurement.
    vm().openEntry(folderEntry("/data/A/"));
    EXPECT_EQ(vm().path(), (std::vector<std::string>{"/data", "/data/A"}));
    EXPECT_EQ(vm().phase(), Phase::scanning);
    EXPECT_EQ(fake().folder(1), "/data/A");

    // While measuring: no way back, no walking further, nothing to rescan.
    EXPECT_FALSE(vm().canGoBack());
    const SpaceExplorerPresentation busy = vm().presentation();
    ASSERT_TRUE(busy.location);
    EXPECT_FALSE(busy.location->backEnabled);
    EXPECT_FALSE(busy.location->rescanEnabled);
    EXPECT_FALSE(busy.folderButtonEnabled);
    // Both calls are ignored while scanning, which is why the count stays at two.
    vm().goBack();
    vm().openEntry(folderEntry("/data/A/B"));
    EXPECT_EQ(fake().measurements.count(), 2u);

    finishLast({folderEntry("/data/A/B")});
    // Entering B starts measurement 2, and finishing it with no entries leaves the screen loaded
    // with somewhere to go back to.
    vm().openEntry(folderEntry("/data/A/B"));
    finishLast();
    EXPECT_TRUE(vm().canGoBack());
    EXPECT_TRUE(vm().presentation().location->backEnabled);

    // [A, B, C]: back to B, then to A, then nowhere.
    vm().goBack();
    EXPECT_EQ(vm().path(), (std::vector<std::string>{"/data", "/data/A"}));
    EXPECT_EQ(fake().folder(3), "/data/A");
    finishLast();
    vm().goBack();
    EXPECT_EQ(vm().path(), std::vector<std::string>{"/data"});
    EXPECT_EQ(fake().folder(4), "/data");
    finishLast();
    // At the root, goBack has nowhere to go, so no sixth measurement starts and the phase stays
    // loaded.
    vm().goBack();
    EXPECT_EQ(fake().measurements.count(), 5u);
    EXPECT_EQ(vm().phase(), Phase::loaded);
}

TEST_F(SpaceExplorerViewModelTest, FilesAndPackagesAreNotEntered) {
    choose("/data");
    finishLast();
    // Neither a file nor a package entry changes the path or starts a measurement.
    vm().openEntry({"/data/a.txt", Kind::file, 1, 1, 0, 0, 0});
    vm().openEntry({"/data/Tool.app", Kind::package, 1, 1, 1, 0, 0});
    EXPECT_EQ(vm().path(), std::vector<std::string>{"/data"});
    EXPECT_EQ(fake().measurements.count(), 1u);
}

TEST_F(SpaceExplorerViewModelTest, StopKeepsTheLastReportAndRescanMeasuresTheSameFolder) {
    choose("/data");
    const StorageScanProgress report{"/data", "/data/x", 4096, 64, 0, 0};
    fake().report(0, report);
    // Stopping forwards the cancel to measurement 0 and moves the screen to the cancelled phase.
    vm().cancelScan();
    EXPECT_TRUE(fake().cancelled(0));
    EXPECT_EQ(vm().phase(), Phase::cancelled);
    EXPECT_EQ(vm().progress(), report);
    EXPECT_EQ(vm().presentation().status.title, QStringLiteral("Scan stopped"));

    // The cancellation that follows, and a late report, change nothing.
    fake().report(0, {"/data", "/data/y", 9999, 128, 0, 0});
    // The outcome of the stopped measurement is ignored in the cancelled phase.
    fake().finish(0, StorageScanOutcome::cancelled());
    EXPECT_EQ(vm().phase(), Phase::cancelled);
    EXPECT_EQ(vm().progress(), report);

    // A rescan appends a new measurement of the current folder and keeps the path as it is.
    vm().rescanSpaceExplorerFolder();
    EXPECT_EQ(vm().phase(), Phase::scanning);
    EXPECT_EQ(measuredFolders(), (std::vector<std::string>{"/data", "/data"}));
    EXPECT_EQ(vm().path(), std::vector<std::string>{"/data"});

    // Stopping in any other phase changes nothing.
    finishLast();
    // Cancelling when loaded is ignored, so measurement 1 is never cancelled.
    vm().cancelScan();
    EXPECT_EQ(vm().phase(), Phase::loaded);
    EXPECT_FALSE(fake().cancelled(1));
}

TEST_F(SpaceExplorerViewModelTest, AResultThatEndsAfterStopIsStillShown) {
    choose("/data");
    vm().cancelScan();
    // A result that arrives after a stop is still shown, unlike the cancelled outcome above.
    finishLast({folderEntry("/data/A")});
    EXPECT_EQ(vm().phase(), Phase::loaded);
    EXPECT_EQ(vm().entries().rowCount(), 1);
}

TEST_F(SpaceExplorerViewModelTest, ANewMeasurementMakesTheOldOnesOutcomeStale) {
    choose("/data/one");
    choose("/data/two");
    // Each new start cancels the measurement it replaces: 0 by choosing again, 1 by the rescan;
    // only index 2 is current.
    vm().rescanSpaceExplorerFolder();
    EXPECT_TRUE(fake().cancelled(0));
    EXPECT_TRUE(fake().cancelled(1));
    EXPECT_EQ(vm().path(), std::vector<std::string>{"/data/two"});

    // Reports, errors and results of the replaced measurements are dropped.
    fake().report(0, {"/data/one", "/data/one/x", 1, 1, 0, 0});
    // The progress still comes from measurement 2's first report, not from the stale report of
    // measurement 0.
    EXPECT_EQ(vm().progress()->currentURL, "/data/two");
    fake().finish(0, StorageExplorerError(StorageExplorerError::Kind::unavailable, "/data/one"));
    // Even a result for the current folder is dropped when it comes from a replaced measurement.
    fake().finish(1, resultOf("/data/two", {folderEntry("/data/two/old")}));
    EXPECT_EQ(vm().phase(), Phase::scanning);
    EXPECT_FALSE(vm().result());

    finishLast();
    EXPECT_EQ(vm().phase(), Phase::loaded);
    EXPECT_EQ(vm().entries().rowCount(), 0);
}

TEST_F(SpaceExplorerViewModelTest, AFailureClearsProgressAndShowsTheMessageUnchanged) {
    choose("/data/gone");
    fake().report(0, {"/data/gone", "/data/gone/x", 1, 1, 0, 0});
    // A failure ends scanning and discards the earlier progress report.
    fake().finish(0, StorageExplorerError(StorageExplorerError::Kind::unavailable, "/data/gone"));
    EXPECT_EQ(vm().phase(), Phase::failed);
    EXPECT_FALSE(vm().progress());
    const SpaceExplorerPresentation p = vm().presentation();
    EXPECT_EQ(p.status.title, QStringLiteral("Folder could not be inspected"));
    EXPECT_EQ(p.status.message,
              QStringLiteral("The selected folder could not be read: /data/gone"));
    // The refused folder stays current, so it can be measured again.
    ASSERT_TRUE(p.location);
    EXPECT_EQ(p.location->path, QStringLiteral("/data/gone"));
    EXPECT_TRUE(p.location->rescanEnabled);
    // Rescanning the failed folder starts measurement 1 for the same folder.
    vm().rescanSpaceExplorerFolder();
    EXPECT_EQ(fake().folder(1), "/data/gone");
}

TEST_F(SpaceExplorerViewModelTest, RevealGoesToTheFileManager) {
    // The path is passed through unchanged, space included.
    vm().reveal("/data/a b");
    EXPECT_EQ(kit.desktop.workspace.revealed, std::vector<std::string>{"/data/a b"});
}

TEST_F(SpaceExplorerViewModelTest, AMeasurementThatEndsAfterTheScreenIsGoneTouchesNothing) {
    choose("/data");
    // The screen is destroyed while measurement 0 still runs; the report and result that follow
    // must not reach it.
    viewModel.reset();
    fake().report(0, {"/data", "/data/x", 1, 1, 0, 0});
    finishLast();
    EXPECT_TRUE(fake().measurements.finished(0));
}

// The view model over the real explorer, on real folders, through the kit's executors.
class SpaceExplorerOnRealFoldersTest : public ::testing::Test {
protected:
    SpaceExplorerOnRealFoldersTest() { ::chmod(root().c_str(), 0755); }

    std::string root() { return kit.state.system.root() + "/tree"; }
    // Wires the engine-backed measurement to the services' storage explorer, worker pool and main
    // queue, so work runs off the main thread and results are posted back.
    std::unique_ptr<SpaceExplorerViewModel> makeViewModel() {
        WindowServices& services = kit.services();
        return std::make_unique<SpaceExplorerViewModel>(
            std::make_shared<EngineStorageMeasurement>(services.makeStorageExplorer(),
                                                       services.pool(), services.mainQueue()),
            services.desktop(), services.context().home());
    }
    // Measures `folder` and runs everything to its end.
    SpaceExplorerPresentation measure(SpaceExplorerViewModel& vm, const std::string& folder) {
        vm.chooseFolder();
        kit.desktop.folderChooser.answer({folder});
        // The presentation is read only after settling, so it reflects the measurement's end
        // rather than its start.
        kit.settle();
        return vm.presentation();
    }

    test::WindowTestKit kit;
};

TEST_F(SpaceExplorerOnRealFoldersTest, ACleanFolderIsCompleteAndAnEmptySubfolderCountsNothing) {
    makeDirs(root() + "/empty");
    // A 10000-byte file next to an empty folder gives two rows; row 1 is expected to be the
    // folder.
    writeFileOfSize(root() + "/file", 10000);
    auto vm = makeViewModel();
    const SpaceExplorerPresentation p = measure(*vm, root());
    ASSERT_EQ(p.content, ExplorerContent::result) << p.status.message.toStdString();
    EXPECT_EQ(p.result.completeness.label, QStringLiteral("Complete"));
    EXPECT_EQ(p.result.counts[2].label, QStringLiteral("0 skipped"));
    EXPECT_EQ(p.result.counts[3].label, QStringLiteral("0 inaccessible"));
    ASSERT_EQ(vm->entries().rowCount(), 2);
    EXPECT_EQ(vm->entries().presentation(1).name, QStringLiteral("empty"));
    // An empty subfolder still gets a row, with zero file and folder counts.
    EXPECT_EQ(vm->entries().presentation(1).summary, QString::fromUtf8("0 files · 0 folders"));
}

TEST_F(SpaceExplorerOnRealFoldersTest, ALinkToAFolderIsRefusedWithTheExplorersMessage) {
    makeDirs(root() + "/real");
    // The link must exist before measuring, or the test would check a missing folder instead of a
    // link.
    ASSERT_EQ(::symlink((root() + "/real").c_str(), (root() + "/link").c_str()), 0);
    auto vm = makeViewModel();
    // The chosen folder is the link itself, which is refused before any measurement result is
    // produced.
    const SpaceExplorerPresentation p = measure(*vm, root() + "/link");
    EXPECT_EQ(p.content, ExplorerContent::status);
    EXPECT_EQ(p.status.title, QStringLiteral("Folder could not be inspected"));
    EXPECT_EQ(p.status.message,
              QString::fromStdString("Symbolic links cannot be scanned: " + root() + "/link"));
}

TEST_F(SpaceExplorerOnRealFoldersTest, AnUnreadableSubfolderGivesAPartialResult) {
    writeFileOfSize(root() + "/locked/secret", 5000);
    writeFileOfSize(root() + "/open/file", 5000);
    // 0700 leaves "locked" readable only by its owner, and the 0755 on the system root lets
    // another user reach the tree.
    ASSERT_EQ(::chmod((root() + "/locked").c_str(), 0700), 0);
    ASSERT_EQ(::chmod(kit.state.system.root().c_str(), 0755), 0);
    // 0: as expected; 1: not a result; 2: other texts. The check runs as a user without rights.
    const int verdict = test::runAsNobody([&] {
        auto vm = makeViewModel();
        const SpaceExplorerPresentation p = measure(*vm, root());
        if (p.content != ExplorerContent::result) return 1;
        return p.result.completeness.label == QStringLiteral("Partial result") &&
                       p.result.counts[3].label == QStringLiteral("1 inaccessible")
                   ? 0
                   : 2;
    });
    EXPECT_EQ(verdict, 0);
}

TEST_F(SpaceExplorerOnRealFoldersTest, AViewModelGoneBeforeTheEngineEndsIsNeverTouched) {
    writeFileOfSize(root() + "/file", 100);
    auto vm = makeViewModel();
    vm->chooseFolder();
    kit.desktop.folderChooser.answer({root()});
    // The view model is gone before the pool and queue run, so the posted result has nobody to go
    // to; the test passes if nothing crashes.
    vm.reset();
    kit.settle();  // the measurement ends and posts its result to nobody
    SUCCEED();
}

}  // namespace
}  // namespace sorvane
