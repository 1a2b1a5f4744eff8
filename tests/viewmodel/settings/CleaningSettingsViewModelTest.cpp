/*
 * Tests CleaningSettingsViewModel, which reads cleaning settings from the defaults store and the
 * shared app state into a presentation, and writes back only when the user steps a value, toggles
 * a switch, adds or removes folders or forgets ignored orphans. Each test builds the view model
 * over a WindowTestKit, whose memory defaults count writes and whose folder chooser records
 * requests and answers them on demand. The tests pin how stored values are clamped and parsed, how
 * chooser answers are merged and stored, when exclusions may be removed, and that a late chooser
 * answer is ignored.
 */
#include "viewmodel/settings/CleaningSettingsViewModel.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <QSignalSpy>

#include "cleanup/ExclusionList.h"
#include "core/ScanEngine.h"
#include "support/WindowTestKit.h"

namespace sorvane {
namespace {

using Model = CleaningSettingsViewModel;

class CleaningSettingsViewModelTest : public ::testing::Test {
protected:
    // Tests store defaults before calling make, since each case reads them through the fresh view
    // model.
    std::unique_ptr<Model> make() {
        return std::make_unique<Model>(kit.services().context(), kit.services().appState(),
                                       kit.desktop.folderChooser);
    }
    MemoryDefaults& defaults() { return kit.state.system.defaults; }
    std::string home() const { return kit.state.system.home(); }
    std::vector<std::string> storedFolders() {
        return defaults().stringList(settings::largeFileExcludedFolders.key).value;
    }
    // Pulls the raw path out of each row, leaving the shortened shown text aside.
    static std::vector<std::string> paths(const std::vector<SettingsPathRow>& rows) {
        std::vector<std::string> out;
        for (const SettingsPathRow& row : rows) out.push_back(row.path);
        return out;
    }

    test::WindowTestKit kit;
};

TEST_F(CleaningSettingsViewModelTest, AFreshHomeShowsTheDefaultsAndWritesNothing) {
    const auto viewModel = make();
    viewModel->loadExcludedFolders();
    const CleaningSettingsPresentation& shown = viewModel->presentation();
    EXPECT_TRUE(shown.skipHiddenFiles);
    EXPECT_EQ(shown.largeFileThresholdLabel, QStringLiteral("Minimum size: 100 MB"));
    EXPECT_EQ(shown.oldFileMonthsLabel, QStringLiteral("Files older than: 12 months"));
    EXPECT_TRUE(shown.excludedFolders.empty());
    EXPECT_TRUE(shown.exclusions.empty());
    EXPECT_TRUE(shown.canRemoveExclusions);
    EXPECT_EQ(shown.ignoredOrphansLabel, QStringLiteral("Ignored orphans: 0"));
    EXPECT_FALSE(shown.canForgetIgnored);
    // Showing defaults must not store them: a fresh home leaves the store untouched.
    EXPECT_EQ(defaults().writeCount(), 0u);
}

TEST_F(CleaningSettingsViewModelTest, SteppersShowStoredValuesWithinRangeAndWriteOnlyWhenMoved) {
    defaults().set(settings::largeFileThreshold.key, PlistValue(int64_t{5}));
    defaults().set(settings::oldFileMonths.key, PlistValue(int64_t{75}));
    const size_t writes = defaults().writeCount();
    const auto viewModel = make();
    // A stored 5 is shown clamped to the minimum of 10 and a stored 75 months clamped to 60,
    // without rewriting the stored values.
    EXPECT_EQ(viewModel->presentation().largeFileThreshold, 10);
    EXPECT_FALSE(viewModel->presentation().canDecreaseThreshold);
    EXPECT_EQ(viewModel->presentation().oldFileMonths, 60);
    EXPECT_FALSE(viewModel->presentation().canIncreaseMonths);
    EXPECT_EQ(defaults().writeCount(), writes);
    EXPECT_EQ(defaults().integer(settings::largeFileThreshold.key).value, 5);

    // Stepping down at the minimum still writes the shown 10, replacing the stored 5.
    viewModel->stepLargeFileThreshold(-1);
    EXPECT_EQ(defaults().integer(settings::largeFileThreshold.key).value, 10);
    // 120 upward steps are more than enough to reach the 1000 MB cap, where further steps leave
    // it.
    for (int i = 0; i < 120; ++i) viewModel->stepLargeFileThreshold(1);
    EXPECT_EQ(defaults().integer(settings::largeFileThreshold.key).value, 1000);
    EXPECT_EQ(viewModel->presentation().largeFileThresholdLabel,
              QStringLiteral("Minimum size: 1000 MB"));
    EXPECT_FALSE(viewModel->presentation().canIncreaseThreshold);
    EXPECT_TRUE(viewModel->presentation().canDecreaseThreshold);

    // Stepping up at the 60-month cap writes 60; one step down gives 59, so months move by one.
    viewModel->stepOldFileMonths(1);
    EXPECT_EQ(defaults().integer(settings::oldFileMonths.key).value, 60);
    viewModel->stepOldFileMonths(-1);
    EXPECT_EQ(viewModel->presentation().oldFileMonthsLabel,
              QStringLiteral("Files older than: 59 months"));

    viewModel->setSkipHiddenFiles(false);
    EXPECT_EQ(defaults().boolean(settings::skipHiddenFiles.key).value, false);
    EXPECT_FALSE(viewModel->presentation().skipHiddenFiles);
}

TEST_F(CleaningSettingsViewModelTest, SteppersReadStoredNumbersAsTheLargeFileScanDoes) {
    // Another tool may store a whole number as a real; the scan reads 250.0 as 250 megabytes, so
    // the tab shows 250 too. A fraction or a text is no whole number: the default shows.
    const struct {
        const char* name;
        PlistValue stored;
        int64_t threshold;
        int64_t months;
    } cases[] = {
        {"integer", PlistValue(int64_t{250}), 250, 60}, {"whole real", PlistValue(250.0), 250, 60},
        {"fraction", PlistValue(250.5), 100, 12},       {"text", PlistValue("250"), 100, 12},
        {"Boolean", PlistValue(true), 100, 12},
    };
    // A real 250.0 reads as threshold 250 while 250 months clamps to 60; 250.5, a string and a
    // Boolean are rejected and fall back to 100 MB and 12 months.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        defaults().set(settings::largeFileThreshold.key, c.stored);
        defaults().set(settings::oldFileMonths.key, c.stored);
        const auto viewModel = make();
        EXPECT_EQ(viewModel->presentation().largeFileThreshold, c.threshold);
        EXPECT_EQ(viewModel->presentation().oldFileMonths, c.months);
    }
}

TEST_F(CleaningSettingsViewModelTest, AThresholdStoredAsAWholeRealShowsAndScansAsThatNumber) {
    // One mebibyte, 1024 times 1024 bytes.
    constexpr int64_t kMiB = 1048576;
    for (const auto& [name, size] :
         {std::pair{"Downloads/200.bin", 200 * kMiB}, std::pair{"Downloads/300.bin", 300 * kMiB}}) {
        const std::string path = home() + "/" + name;
        test::writeFile(path, "");
        // truncate sets each empty file's length without writing data: 200 MiB is about 210 MB and
        // 300 MiB about 315 MB, so the files sit either side of 250 whichever unit the scan uses.
        ASSERT_EQ(::truncate(path.c_str(), size), 0) << path;
    }
    defaults().set(settings::largeFileThreshold.key, PlistValue(250.0));

    EXPECT_EQ(make()->presentation().largeFileThresholdLabel,
              QStringLiteral("Minimum size: 250 MB"));
    ScanEngine engine(kit.state.system.context());
    const CategoryResult result = engine.scan(CleaningCategory::largeFiles);
    // Only the 300 MiB file passes, showing the scan also read the real as 250.
    ASSERT_EQ(result.items.size(), 1u);
    EXPECT_EQ(result.items[0].path, home() + "/Downloads/300.bin");
}

TEST_F(CleaningSettingsViewModelTest, ChosenFoldersAreAddedOnceEachAndTheListIsStoredOnce) {
    const auto viewModel = make();
    viewModel->addExcludedFolders();
    // A second call while the first chooser is open makes no new request.
    viewModel->addExcludedFolders();  // one chooser at a time
    ASSERT_EQ(kit.desktop.folderChooser.requests.size(), 1u);
    const FolderRequest& request = kit.desktop.folderChooser.requests[0].request;
    EXPECT_TRUE(request.multiple);
    EXPECT_EQ(request.prompt, QStringLiteral("Add Folder…"));

    size_t writes = defaults().writeCount();
    // Duplicates in one answer collapse, a trailing slash is dropped, and the merged list is
    // written in one store.
    kit.desktop.folderChooser.answer({"/data/a", "/data/b/", "/data/a"});
    EXPECT_EQ(storedFolders(), (std::vector<std::string>{"/data/a", "/data/b"}));
    EXPECT_EQ(defaults().writeCount(), writes + 1);

    viewModel->addExcludedFolders();
    writes = defaults().writeCount();
    // /data/b is already listed, so only the Music folder is appended after the earlier entries;
    // its shown text uses ~ for the home folder.
    kit.desktop.folderChooser.answer({"/data/b", home() + "/Music"});
    EXPECT_EQ(storedFolders(), (std::vector<std::string>{"/data/a", "/data/b", home() + "/Music"}));
    EXPECT_EQ(defaults().writeCount(), writes + 1);
    ASSERT_EQ(viewModel->presentation().excludedFolders.size(), 3u);
    EXPECT_EQ(viewModel->presentation().excludedFolders[2].shown, QStringLiteral("~/Music"));

    // Everything chosen was listed already: stored once all the same.
    viewModel->addExcludedFolders();
    writes = defaults().writeCount();
    kit.desktop.folderChooser.answer({"/data/a"});
    EXPECT_EQ(defaults().writeCount(), writes + 1);

    // A cancel changes and stores nothing.
    viewModel->addExcludedFolders();
    writes = defaults().writeCount();
    kit.desktop.folderChooser.answer({});
    // An empty answer is a cancel: no write, and the three folders stay.
    EXPECT_EQ(defaults().writeCount(), writes);
    EXPECT_EQ(storedFolders().size(), 3u);
}

TEST_F(CleaningSettingsViewModelTest, RemovingAFolderRemovesEveryEqualEntry) {
    defaults().set(settings::largeFileExcludedFolders.key,
                   PlistValue::stringList({"/data/a", "/data/b", "/data/a", "/data/a/"}));
    const auto viewModel = make();
    // Removal matches exact strings: every /data/a goes, while /data/a/ stays as a different
    // entry.
    viewModel->removeExcludedFolder("/data/a");
    EXPECT_EQ(storedFolders(), (std::vector<std::string>{"/data/b", "/data/a/"}));
    viewModel->removeExcludedFolder("/data/b");
    viewModel->removeExcludedFolder("/data/a/");
    // An empty list is stored as one.
    EXPECT_TRUE(defaults().stringList(settings::largeFileExcludedFolders.key).present());
    EXPECT_TRUE(storedFolders().empty());

    // The tab's copy is read again when it is shown; a list of another type reads as empty.
    defaults().set(settings::largeFileExcludedFolders.key, PlistValue::stringList({"/x"}));
    // loadExcludedFolders rereads the stored list into the presentation.
    viewModel->loadExcludedFolders();
    EXPECT_EQ(paths(viewModel->presentation().excludedFolders), std::vector<std::string>{"/x"});
    defaults().set(settings::largeFileExcludedFolders.key, PlistValue(int64_t{1}));
    viewModel->loadExcludedFolders();
    EXPECT_TRUE(viewModel->presentation().excludedFolders.empty());
}

TEST_F(CleaningSettingsViewModelTest, ExclusionsCannotBeRemovedWhileAScanOrACleanupRuns) {
    defaults().set(settings::excludedPaths.key,
                   PlistValue::stringList({home() + "/Library/Caches/x", "/y"}));
    const auto viewModel = make();
    AppState& state = kit.services().appState();
    EXPECT_EQ(paths(viewModel->presentation().exclusions),
              (std::vector<std::string>{home() + "/Library/Caches/x", "/y"}));
    EXPECT_EQ(viewModel->presentation().exclusions[0].shown, QStringLiteral("~/Library/Caches/x"));

    // A running scan and a running cleanup both disable removal; a removal request then stores
    // nothing, and a completed state enables it again.
    for (const ScanState& busy :
         {ScanState(ScanStateScanning{0.3, "User Cache"}), ScanState(ScanStateCleaning{0.5})}) {
        state.setScanState(busy);
        EXPECT_FALSE(viewModel->presentation().canRemoveExclusions);
        viewModel->removeExcludedPath("/y");
        EXPECT_EQ(defaults().stringList(settings::excludedPaths.key).value.size(), 2u);
        state.setScanState(ScanStateCompleted{});
        EXPECT_TRUE(viewModel->presentation().canRemoveExclusions);
    }

    viewModel->removeExcludedPath("/y");
    EXPECT_EQ(paths(viewModel->presentation().exclusions),
              std::vector<std::string>{home() + "/Library/Caches/x"});
    // The container's own removal is shown too.
    state.removeExcludedPath(home() + "/Library/Caches/x");
    EXPECT_TRUE(viewModel->presentation().exclusions.empty());
}

TEST_F(CleaningSettingsViewModelTest, ForgettingIgnoredOrphansEmptiesTheCount) {
    const auto viewModel = make();
    EXPECT_FALSE(viewModel->presentation().canForgetIgnored);
    // Ignoring two orphan paths through the app state shows a count of 2 and enables forgetting.
    kit.services().appState().ignoreOrphans({home() + "/Library/a", home() + "/Library/b"});
    EXPECT_EQ(viewModel->presentation().ignoredOrphansLabel, QStringLiteral("Ignored orphans: 2"));
    EXPECT_TRUE(viewModel->presentation().canForgetIgnored);

    viewModel->forgetIgnoredOrphans();
    // Forgetting deletes the ignored-orphans key rather than storing an empty list.
    EXPECT_TRUE(defaults().stringList(settings::ignoredOrphans.key).absent());
    EXPECT_EQ(viewModel->presentation().ignoredOrphansLabel, QStringLiteral("Ignored orphans: 0"));
    EXPECT_FALSE(viewModel->presentation().canForgetIgnored);
}

TEST_F(CleaningSettingsViewModelTest, AChooserAnswerAfterTheTabIsGoneIsDropped) {
    auto viewModel = make();
    // A chooser is opened, then the view model is destroyed before the answer arrives.
    viewModel->addExcludedFolders();
    viewModel.reset();
    kit.desktop.folderChooser.answer({"/data/a"});
    // The answer finds no view model, so nothing is stored.
    EXPECT_TRUE(defaults().stringList(settings::largeFileExcludedFolders.key).absent());
}

}  // namespace
}  // namespace sorvane
