/*
 * Exercises CleanupItemListModel, a Qt list model whose rows are positions into a shared vector of
 * cleanable items, with check states read and flipped through two callbacks given at construction.
 * Each test calls setRows to show a first list and then a second, and watches the standard model
 * signals with QSignalSpy. The cases fix which change is announced as row removals or insertions,
 * which as a layout change and which as a reset, and that moved rows send no dataChanged. Other
 * tests check that persistent indexes follow their items and that selectionChanged reports only
 * rows whose check state flipped.
 */
#include "viewmodel/review/CleanupItemListModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <numeric>
#include <unordered_set>

#include "support/QtPrinting.h"

namespace sorvane {
namespace {

using Items = CleanupItemListModel::Items;

// Builds count items named and sized by their index, under /x/<index>, all in one category and
// marked selected. The new items case expects items from a second call to reset the model, so they
// are not matched to those of the first call.
Items numbered(int count) {
    auto items = std::make_shared<std::vector<CleanableItem>>();
    for (int i = 0; i < count; ++i) {
        items->push_back(CleanableItem::make(std::to_string(i), "/x/" + std::to_string(i), i,
                                             CleaningCategory::userCache, true));
    }
    return items;
}

// Lists positions 0 to count-1 in order, keeping those the predicate accepts; with no predicate
// every position is kept.
std::vector<uint32_t> positions(int count, const std::function<bool(int)>& kept = {}) {
    std::vector<uint32_t> rows;
    for (int i = 0; i < count; ++i) {
        if (!kept || kept(i)) rows.push_back(static_cast<uint32_t>(i));
    }
    return rows;
}

// The model over a set of selected ids, and the signals it sends.
struct Fixture {
    // The check callback answers from the selected set and the toggle callback flips membership,
    // so flipping a check box only changes that set.
    Fixture()
        : model(
              "/home/a", [this](const CleanableItem& item) { return selected.contains(item.id); },
              [this](const CleanableItem& item) {
                  // erase returns 0 when the id was absent, so a missing id is inserted and a
                  // present one removed.
                  if (!selected.erase(item.id)) selected.insert(item.id);
              }) {}

    std::unordered_set<Uuid> selected;
    CleanupItemListModel model;
};

TEST(CleanupItemListModelTest, ViewsAreToldOnlyWhatChanged) {
    const Items all = numbered(100);
    // All 100 positions last first, for the reorder case.
    std::vector<uint32_t> reversed = positions(100);
    std::reverse(reversed.begin(), reversed.end());
    // The same items as a new list without item 40 (an exclusion), and a list of new items.
    auto excluded = std::make_shared<std::vector<CleanableItem>>(*all);
    // A new vector holding the same items without item 40; the case expects one removal rather
    // than a reset, so the remaining items are matched to the rows already shown.
    excluded->erase(excluded->begin() + 40);
    const struct {
        const char* label;
        std::vector<uint32_t> start;
        Items items;
        std::vector<uint32_t> next;
        // Expected signal counts. For two runs left the kept rows drop 10 to 20 and 99, two
        // contiguous runs, giving two rowsRemoved; keeping only even rows leaves 50 separate runs,
        // which the model sends as one layoutChanged instead.
        int removals, insertions, layouts, resets;
    } cases[] = {
        {"the same rows", positions(100), all, positions(100), 0, 0, 0, 0},
        {"one row left", positions(100), all, positions(100, [](int i) { return i != 40; }), 1, 0,
         0, 0},
        {"two runs left", positions(100), all,
         positions(100, [](int i) { return i < 10 || (i > 20 && i != 99); }), 2, 0, 0, 0},
        {"a run back", positions(100, [](int i) { return i < 10 || i > 19; }), all, positions(100),
         0, 1, 0, 0},
        {"many runs left (a filter)", positions(100), all,
         positions(100, [](int i) { return i % 2 == 0; }), 0, 0, 1, 0},
        {"many runs back", positions(100, [](int i) { return i % 2 == 0; }), all, positions(100), 0,
         0, 1, 0},
        {"another order", positions(100), all, reversed, 0, 0, 1, 0},
        {"the same items without one", positions(100), excluded, positions(99), 1, 0, 0, 0},
        {"new items", positions(100), numbered(100), positions(100), 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Fixture f;
        CleanupItemListModel& model = f.model;
        model.setRows(all, c.start);
        // Every row drawn once, so its presentation is kept.
        for (int row = 0; row < model.rowCount(); ++row)
            model.data(model.index(row), Qt::DisplayRole);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The expected counts below are exact, so one extra signal of any kind fails the case.
        model.setRows(c.items, c.next);
        EXPECT_EQ(removed.count(), c.removals);
        EXPECT_EQ(inserted.count(), c.insertions);
        EXPECT_EQ(layout.count(), c.layouts);
        EXPECT_EQ(reset.count(), c.resets);
        // Moving rows never counts as a data change, even though their kept presentations move
        // with them.
        EXPECT_EQ(changed.count(), 0);
        ASSERT_EQ(model.rowCount(), static_cast<int>(c.next.size()));
        // Rows and their presentations follow their items.
        for (int row = 0; row < model.rowCount(); ++row) {
            // The item each row should show: that row's next position, looked up in the new items.
            const CleanableItem& expected = (*c.items)[c.next[static_cast<size_t>(row)]];
            EXPECT_EQ(model.item(row).id, expected.id);
            EXPECT_EQ(model.data(model.index(row), Qt::DisplayRole).toString(),
                      QString::fromStdString(expected.name));
        }
    }
}

TEST(CleanupItemListModelTest, TheCurrentRowFollowsItsItemUntilItIsHidden) {
    const Items all = numbered(100);
    Fixture f;
    CleanupItemListModel& model = f.model;
    model.setRows(all, positions(100));
    // Row 30 holds item 30; a persistent index is how a view keeps its current row.
    const QPersistentModelIndex current(model.index(30));

    std::vector<uint32_t> reversed = positions(100);
    std::reverse(reversed.begin(), reversed.end());
    model.setRows(all, reversed);
    ASSERT_TRUE(current.isValid());
    // Reversing 100 rows puts row r at 99 - r, so row 30 moves to 69.
    EXPECT_EQ(current.row(), 69);
    EXPECT_EQ(model.item(current.row()).name, "30");

    // Every third item: item 30 stays, at its row among them.
    std::vector<uint32_t> thirds;
    for (uint32_t position : reversed) {
        // Keeps positions 99, 96, and so on down to 0, which includes 30.
        if (position % 3 == 0) thirds.push_back(position);
    }
    model.setRows(all, thirds);
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(model.item(current.row()).name, "30");

    // Only odd items remain, so item 30 has no row and the index becomes invalid.
    model.setRows(all, positions(100, [](int i) { return i % 2 == 1; }));
    EXPECT_FALSE(current.isValid());
}

TEST(CleanupItemListModelTest, ASelectionChangeUpdatesOnlyTheRowsWhoseCheckStateChanged) {
    const Items all = numbered(20);
    Fixture f;
    CleanupItemListModel& model = f.model;
    // Rows show the even items, last first.
    std::vector<uint32_t> rows = positions(20, [](int i) { return i % 2 == 0; });
    // After reversing, row r shows item 18 - 2r; for example item 10 is row 4.
    std::reverse(rows.begin(), rows.end());
    model.setRows(all, rows);
    // The fixture starts with an empty selected set, so no row is checked before the spy is
    // attached.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Items 2, 4 and 10 are rows 8, 7 and 4; the hidden item 5 has no row.
    for (int item : {2, 4, 10, 5}) f.selected.insert((*all)[static_cast<size_t>(item)].id);
    model.selectionChanged();
    // Rows 4, 7 and 8 flipped; adjacent rows 7 and 8 share one signal, so two signals arrive in
    // ascending row order, each naming only the check state role.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 4);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 4);
    EXPECT_EQ(changed[1][0].toModelIndex().row(), 7);
    EXPECT_EQ(changed[1][1].toModelIndex().row(), 8);
    EXPECT_EQ(changed[0][2].value<QList<int>>(), QList<int>{Qt::CheckStateRole});
    // Three visible rows are checked; the selected item 5 has no row and is not counted.
    EXPECT_EQ(model.checkedRowCount(), 3);
    EXPECT_TRUE(model.isCheckedAt(5));

    // A row's check box flips its item; only that row is told.
    changed.clear();
    // Row 0 is item 18; the toggle callback adds its id, and across setData and selectionChanged
    // only one dataChanged reaches the views.
    model.setData(model.index(0), Qt::Checked, Qt::CheckStateRole);
    model.selectionChanged();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(model.data(model.index(0), Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(model.checkedRowCount(), 4);

    changed.clear();
    // With no selection change since the last call, no row has flipped and no signal is sent.
    model.selectionChanged();
    EXPECT_EQ(changed.count(), 0);
}

}  // namespace
}  // namespace sorvane
