/*
 * Checks the scan data model: the fixed table of cleaning categories with raw names, icons,
 * colours and descriptions, exact lookup by raw name, the default scan set, item identity,
 * file-path detection, saturated category totals, and scan-state equality and busyness. Each test
 * builds values through the model's factory functions and compares them with literal expectations.
 * A change to a category's name, order or styling therefore shows up here.
 */
#include "core/ScanModels.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace sorvane {
namespace {

// The rows follow the order of allCleaningCategories(), so row i is checked against category i.
// Each raw name must also map back to the same category, which makes the table a round trip.
TEST(CleaningCategoryTest, FixedTable) {
    struct Row {
        const char* raw;
        const char* icon;
        const char* color;
    } rows[] = {
        {"Smart Scan", "sparkles", "accent"},
        {"System Junk", "gearshape.fill", "purple"},
        {"User Cache", "internaldrive.fill", "blue"},
        {"AI Apps", "cpu.fill", "teal"},
        {"Mail Files", "envelope.fill", "orange"},
        {"Trash Bins", "trash.fill", "red"},
        {"Large & Old Files", "doc.fill", "yellow"},
        {"Purgeable Space", "arrow.3.trianglepath", "green"},
        {"Xcode Junk", "hammer.fill", "cyan"},
        {"Brew Cache", "mug.fill", "mint"},
        {"Node Cache", "leaf.fill", "pink"},
        {"Docker Cache", "shippingbox.fill", "indigo"},
        {"Universal Binaries", "cpu", "brown"},
        {"Language Files", "globe", "gray"},
    };
    // A category added or removed without a matching row fails this size check before the loop can
    // index past either list.
    ASSERT_EQ(allCleaningCategories().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        CleaningCategory c = allCleaningCategories()[i];
        EXPECT_EQ(rawValue(c), rows[i].raw);
        EXPECT_EQ(categoryIcon(c), rows[i].icon);
        EXPECT_EQ(categoryColor(c), rows[i].color);
        EXPECT_EQ(cleaningCategoryFromRawValue(rows[i].raw), c);
    }
    EXPECT_EQ(categoryDescription(CleaningCategory::purgeableSpace),
              "Reserved by macOS - freed automatically when space is needed");
    EXPECT_EQ(categoryDescription(CleaningCategory::largeFiles),
              "Files over 100 MB or older than 1 year");
}

// Lookup accepts only the exact raw name. Other case, surrounding spaces, the enum spelling and
// the empty string all give no category.
TEST(CleaningCategoryTest, RawValueLookupIsExact) {
    for (const char* text : {"large & old files", "LARGE & OLD FILES", "mailAttachments",
                             " Large & Old Files", "Large & Old Files ", ""})
        EXPECT_FALSE(cleaningCategoryFromRawValue(text)) << text;
}

// Smart Scan, Purgeable Space, Universal Binaries and Language Files are left out of the default
// set; the rest keep the table's order.
TEST(CleaningCategoryTest, DefaultScanCategories) {
    using C = CleaningCategory;
    EXPECT_EQ(
        defaultScanCategories(),
        (std::vector<C>{C::systemJunk, C::userCache, C::aiApps, C::mailAttachments, C::trashBins,
                        C::largeFiles, C::xcodeJunk, C::brewCache, C::nodeCache, C::dockerCache}));
}

// Equality follows the item's id alone. A copy keeps the id, so it still compares equal after its
// size and selection change, while a second make() with the same fields gets a new id.
TEST(CleanableItemTest, IdentityIsTheId) {
    auto a = CleanableItem::make("x", "/p/x", 10, CleaningCategory::userCache, true);
    CleanableItem changed = a;
    changed.size = 99;
    changed.isSelected = false;
    auto sameFile = CleanableItem::make("x", "/p/x", 10, CleaningCategory::userCache, true);
    // Three values but only two ids, so the set keeps 2, which also needs the hash to agree with
    // equality.
    std::unordered_set<CleanableItem> set{a, changed, sameFile};
    EXPECT_EQ(a, changed);
    EXPECT_NE(a, sameFile);
    EXPECT_EQ(set.size(), 2u);
}

// Only the real path "/a/f" counts; an empty path, a simctl-runtime: reference and a snapshot name
// are not file paths.
TEST(CleanableItemTest, OnlyRealPathsAreFilePaths) {
    using C = CleaningCategory;
    EXPECT_FALSE(isFilePathItem(CleanableItem::make("prune", "", 1, C::dockerCache, false)));
    EXPECT_FALSE(
        isFilePathItem(CleanableItem::make("iOS", "simctl-runtime:ABC", 1, C::xcodeJunk, false)));
    EXPECT_FALSE(isFilePathItem(
        CleanableItem::make("snap", "com.apple.TimeMachine.x", 1, C::purgeableSpace, false)));
    EXPECT_TRUE(isFilePathItem(CleanableItem::make("f", "/a/f", 1, C::userCache, true)));
}

// totalSize is set by make() and again by recomputeTotal(), not by push_back. Adding INT64_MAX to
// 12 stays at INT64_MAX instead of wrapping, and an empty list totals 0.
TEST(CategoryResultTest, TotalIsTheSaturatedSum) {
    using C = CleaningCategory;
    auto result =
        CategoryResult::make(C::userCache, {CleanableItem::make("a", "/a", 5, C::userCache, true),
                                            CleanableItem::make("b", "/b", 7, C::userCache, true)});
    EXPECT_EQ(result.totalSize, 12);
    result.items.push_back(
        CleanableItem::make("c", "/c", std::numeric_limits<int64_t>::max(), C::userCache, true));
    result.recomputeTotal();
    EXPECT_EQ(result.totalSize, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(CategoryResult::make(C::smartScan, {}).totalSize, 0);
}

// Equality compares both the alternative and its payload, so two scanning states differ by
// category name alone. Scanning and cleaning count as busy; idle does not.
TEST(ScanStateTest, EqualityAndBusy) {
    ScanState a = ScanStateScanning{0.5, "User Cache"};
    ScanState b = ScanStateScanning{0.5, "Trash Bins"};
    ScanState c = ScanStateScanning{0.5, "User Cache"};
    EXPECT_NE(a, b);
    EXPECT_EQ(a, c);
    EXPECT_NE(ScanState(ScanStateCompleted{}), ScanState(ScanStateCleaned{}));
    EXPECT_TRUE(isBusy(a));
    EXPECT_TRUE(isBusy(ScanStateCleaning{0.1}));
    EXPECT_FALSE(isBusy(ScanStateIdle{}));
}

}  // namespace
}  // namespace sorvane
