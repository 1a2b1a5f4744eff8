/*
 * Checks how AppState tracks item selection and excluded paths once a scan has stored its results.
 * Each test stores results through one finished scan, then drives toggles, bulk selection, bool
 * bindings, exclusion and removal of excluded paths. A signal log records the names of the fields
 * the state announces, so tests can check which fields are announced and in what order. Selection
 * uses two sets. deselectedItems takes items the scan marked as selected, and selectedCleanupItems
 * takes items it marked as not selected. The tests check that an id only ever lands in the set
 * matching its item's scan mark.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "cleanup/ExclusionList.h"
#include "state/AppState.h"
#include "support/AppStateSignalLog.h"
#include "support/StateTestKit.h"

namespace sorvane {
namespace {

using test::scannedItem;
using Names = std::vector<std::string>;

// Each test gets a fresh kit and a state made by it in SetUp. The state is held by unique_ptr so a
// test can destroy it and then check that bindings made from it do nothing.
class AppStateSelectionTest : public ::testing::Test {
protected:
    void SetUp() override { state = kit.makeState(); }

    // Stores each list as the result of its category, in one finished scan.
    void store(const std::vector<std::vector<CleanableItem>>& results) {
        std::vector<CleaningCategory> categories;
        // Each inner list must be non-empty, and its first item names the category for the whole
        // list.
        for (const auto& items : results) categories.push_back(items.front().category);
        state->startScan(categories, true);
        // The main queue runs before any finish, so the scanner has recorded the walk that
        // scans.last() returns.
        kit.mainQueue.runAll();
        for (const auto& items : results) {
            // scans.last() is the newest recorded walk, so each list answers the walk of the next
            // category in the order given.
            kit.scanner.finishScan(kit.scanner.scans.last(), items);
        }
        // Settling lets the stored results publish before the test reads them.
        kit.settle();
    }
    // Paths come out in the order categoryResults iterates, and the exclusion test's expected list
    // relies on that order.
    std::vector<std::string> storedPaths() const {
        std::vector<std::string> paths;
        for (const auto& [category, result] : state->categoryResults()) {
            for (const CleanableItem& item : result.items) paths.push_back(item.path);
        }
        return paths;
    }
    std::string home() const { return kit.system.home(); }

    test::StateTestKit kit;
    std::unique_ptr<AppState> state;
};

// A scan-selected item moves in and out of deselectedItems, and a scan-unselected item moves in
// and out of selectedCleanupItems. Neither toggle touches the other set.
TEST_F(AppStateSelectionTest, ToggleFlipsTheIdInTheSetOfItsChoiceOnly) {
    const CleanableItem chosen = scannedItem("/c/chosen", 1, CleaningCategory::userCache, true);
    const CleanableItem other = scannedItem("/c/other", 1, CleaningCategory::userCache, false);
    store({{chosen, other}});

    state->toggleItemSelection(chosen);
    EXPECT_FALSE(state->isItemSelected(chosen));
    EXPECT_TRUE(state->deselectedItems().contains(chosen.id));
    state->toggleItemSelection(chosen);
    EXPECT_TRUE(state->isItemSelected(chosen));
    EXPECT_TRUE(state->deselectedItems().empty());

    state->toggleItemSelection(other);
    EXPECT_TRUE(state->isItemSelected(other));
    EXPECT_TRUE(state->selectedCleanupItems().contains(other.id));
    state->toggleItemSelection(other);
    EXPECT_FALSE(state->isItemSelected(other));
    EXPECT_TRUE(state->selectedCleanupItems().empty());
    EXPECT_TRUE(state->deselectedItems().empty());
}

// setSelection(true) over a, b and c touches only b. Item a is selected by the scan, and c was
// already added by the toggle. Setting the scan state to scanning or cleaning then makes
// setSelection a no-op with no signals.
TEST_F(AppStateSelectionTest, SetSelectionChangesOnlyWhatDiffersAndNothingWhileBusy) {
    const CleanableItem a = scannedItem("/c/a", 1, CleaningCategory::userCache, true);
    const CleanableItem b = scannedItem("/c/b", 1, CleaningCategory::userCache, false);
    const CleanableItem c = scannedItem("/c/c", 1, CleaningCategory::userCache, false);
    store({{a, b, c}});
    state->toggleItemSelection(c);  // now chosen by the user

    test::AppStateSignalLog log(*state);
    state->setSelection(true, {a, b, c});
    EXPECT_EQ(state->selectedCleanupItems(), (std::unordered_set<Uuid>{b.id, c.id}));
    EXPECT_TRUE(state->deselectedItems().empty());
    // deselectedItems did not change, so it is not announced.
    EXPECT_EQ(log.take(), (Names{"selectedCleanupItems", "changed"}));

    for (ScanState busy : {ScanState(ScanStateScanning{0, "x"}), ScanState(ScanStateCleaning{0})}) {
        state->setScanState(busy);
        // Discards the signals from setScanState so only those from setSelection are checked.
        log.take();
        state->setSelection(false, {a, b, c});
        EXPECT_TRUE(log.take().empty());
        // All three stay selected: a by its scan mark, and b and c through selectedCleanupItems.
        EXPECT_EQ(state->selectedItemCount(CleaningCategory::userCache), 3);
    }
}

// The category binding reads true when any item is selected. Writing selects or deselects every
// item in the category, and each id lands only in the set that fits its scan mark.
TEST_F(AppStateSelectionTest, CategoryBindingReadsAnySelectedItemAndWritesTheWholeCategory) {
    const CleanableItem a = scannedItem("/c/a", 1, CleaningCategory::userCache, true);
    const CleanableItem b = scannedItem("/c/b", 1, CleaningCategory::userCache, false);
    store({{a, b}});
    BoolBinding binding = state->categorySelectionBinding(CleaningCategory::userCache);

    EXPECT_TRUE(binding.read());  // one of two is enough
    binding.write(true);
    EXPECT_EQ(state->selectedItemCount(CleaningCategory::userCache), 2);
    binding.write(false);
    EXPECT_EQ(state->selectedItemCount(CleaningCategory::userCache), 0);
    EXPECT_FALSE(binding.read());
    // Both sets hold only ids of the set that applies to each item.
    EXPECT_EQ(state->deselectedItems(), (std::unordered_set<Uuid>{a.id}));
    EXPECT_TRUE(state->selectedCleanupItems().empty());

    // trashBins has no stored result, so the binding reads false, and a write neither announces
    // anything nor selects anything.
    BoolBinding none = state->categorySelectionBinding(CleaningCategory::trashBins);
    test::AppStateSignalLog log(*state);
    EXPECT_FALSE(none.read());
    none.write(true);
    EXPECT_TRUE(log.take().empty());
    EXPECT_FALSE(none.read());

    // The binding outlives the state it was made from.
    state.reset();
    EXPECT_FALSE(binding.read());
    binding.write(true);  // the container is gone: nothing happens
}

// Any write toggles the item, whatever value is written, so two writes of true return it to
// selected.
TEST_F(AppStateSelectionTest, ItemBindingToggledByAnyWrite) {
    const CleanableItem a = scannedItem("/c/a", 1, CleaningCategory::userCache, true);
    store({{a}});
    BoolBinding binding = state->itemSelectionBinding(a);
    EXPECT_TRUE(binding.read());
    binding.write(true);  // an already selected item is deselected
    EXPECT_FALSE(binding.read());
    binding.write(true);
    EXPECT_TRUE(binding.read());
    state.reset();
    // Once the state is gone, the binding reads false.
    EXPECT_FALSE(binding.read());
}

// Excluding caches/app removes items at or below it in every category, along with the caches
// folder that holds it. The sibling app2 stays, so a shared text prefix alone does not match. The
// item with an empty path stays as well.
TEST_F(AppStateSelectionTest, ExcludingAFolderDropsEverythingAtOrBelowItAndEveryFolderHoldingIt) {
    const std::string caches = home() + "/Library/Caches";
    const CleanableItem folder = scannedItem(caches + "/app", 100, CleaningCategory::userCache);
    const CleanableItem below = scannedItem(caches + "/app/data", 10, CleaningCategory::aiApps);
    const CleanableItem holder = scannedItem(caches, 500, CleaningCategory::systemJunk);
    const CleanableItem sibling = scannedItem(caches + "/app2", 7, CleaningCategory::userCache);
    const CleanableItem action = scannedItem("", 3, CleaningCategory::dockerCache);
    store({{holder}, {folder, sibling}, {below}, {action}});
    // 620 is 500 + 100 + 10 + 7 + 3.
    ASSERT_EQ(state->totalJunkSize(), 620);
    const size_t writesBefore = kit.system.defaults.writeCount();

    test::AppStateSignalLog log(*state);
    state->excludeItem(folder);
    // The exclusion is saved with exactly one settings write.
    EXPECT_EQ(kit.system.defaults.writeCount(), writesBefore + 1);
    EXPECT_EQ(settings::excludedPaths.read(kit.system.defaults), Names{caches + "/app"});
    EXPECT_EQ(state->excludedPaths(), Names{caches + "/app"});
    EXPECT_EQ(log.take(), (Names{"categoryResults", "totalJunkSize", "excludedPaths", "changed"}));
    EXPECT_EQ(storedPaths(), (Names{caches + "/app2", ""}));
    // Only app2 (7) and the empty-path item (3) remain, so the total is 10.
    EXPECT_EQ(state->totalJunkSize(), 10);
    // Results that lost everything stay, empty, with a total of 0.
    EXPECT_EQ(state->categoryResults().at(CleaningCategory::aiApps).totalSize, 0);
}

// Items with an empty path or a runtime-form path are never excluded. While cleaning, even an
// ordinary file is left alone, with no settings write, no signal and no item removed.
TEST_F(AppStateSelectionTest, ExcludeDoesNothingForActionsRuntimesOrWhileBusy) {
    const CleanableItem action = scannedItem("", 3, CleaningCategory::dockerCache);
    const CleanableItem runtime = scannedItem("simctl-runtime:ABC", 3, CleaningCategory::xcodeJunk);
    const CleanableItem file = scannedItem(home() + "/f", 3, CleaningCategory::userCache);
    store({{action}, {runtime}, {file}});
    const size_t writesBefore = kit.system.defaults.writeCount();

    test::AppStateSignalLog log(*state);
    state->excludeItem(action);
    state->excludeItem(runtime);
    state->setScanState(ScanStateCleaning{0.2});
    // Drops the signals from setScanState so that only the third exclusion's signals are checked.
    log.take();
    state->excludeItem(file);
    EXPECT_EQ(kit.system.defaults.writeCount(), writesBefore);
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(storedPaths().size(), 3u);
}

TEST_F(AppStateSelectionTest, ApplyingTheListKeepsTheIdOnlyWhenTheListIsEmpty) {
    const CategoryResult result = CategoryResult::make(
        CleaningCategory::userCache,
        {scannedItem(home() + "/a", 4), scannedItem("relative", 6), scannedItem("", 1)});
    // The list starts empty here, so the result comes back with its own id.
    EXPECT_EQ(state->applyExcludedPaths(result).id, result.id);

    // Any non-empty list gives a new id, even when a relative entry matches nothing and all three
    // items stay.
    kit.system.defaults.set(settings::excludedPaths.key, PlistValue::stringList({"not/absolute"}));
    const CategoryResult unchanged = state->applyExcludedPaths(result);
    EXPECT_NE(unchanged.id, result.id);
    EXPECT_EQ(unchanged.items.size(), 3u);

    // Through a link: the entry names the link, the item its target. Relative and empty paths
    // stay whatever the list says.
    ASSERT_EQ(::symlink(home().c_str(), (kit.system.root() + "/link").c_str()), 0);
    kit.system.defaults.set(settings::excludedPaths.key,
                            PlistValue::stringList({kit.system.root() + "/link"}));
    const CategoryResult filtered = state->applyExcludedPaths(result);
    // home()/a is removed, leaving the relative item and the empty-path item.
    ASSERT_EQ(filtered.items.size(), 2u);
    EXPECT_EQ(filtered.items[0].path, "relative");
    // The total is recomputed from what remains: 6 + 1 = 7.
    EXPECT_EQ(filtered.totalSize, 7);
    EXPECT_EQ(filtered.category, CleaningCategory::userCache);
}

// removeExcludedPath compares text exactly, so "/a/" removes nothing. The list is still written
// and announced on every call. Removing every entry leaves an empty list stored under the key, and
// the key stays present.
TEST_F(AppStateSelectionTest, RemovingAPathMatchesTheTextExactlyAndAlwaysRewrites) {
    kit.system.defaults.set(settings::excludedPaths.key, PlistValue::stringList({"/a", "/b"}));
    test::AppStateSignalLog log(*state);
    size_t writes = kit.system.defaults.writeCount();

    state->removeExcludedPath("/a/");  // the same folder in another form
    EXPECT_EQ(settings::excludedPaths.read(kit.system.defaults), (Names{"/a", "/b"}));
    EXPECT_EQ(state->excludedPaths(), (Names{"/a", "/b"}));
    // The write count rises by one even though nothing was removed.
    EXPECT_EQ(kit.system.defaults.writeCount(), ++writes);
    EXPECT_EQ(log.take(), (Names{"excludedPaths", "changed"}));

    state->removeExcludedPath("/a");
    state->removeExcludedPath("/b");
    EXPECT_EQ(kit.system.defaults.writeCount(), writes + 2);
    EXPECT_TRUE(state->excludedPaths().empty());
    ASSERT_TRUE(
        kit.system.defaults.object(settings::excludedPaths.key).has_value());  // stored, empty
    EXPECT_TRUE(settings::excludedPaths.read(kit.system.defaults).empty());
}

}  // namespace
}  // namespace sorvane
