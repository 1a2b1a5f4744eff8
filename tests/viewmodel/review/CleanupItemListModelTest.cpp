#include "viewmodel/review/CleanupItemListModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "support/QtPrinting.h"

namespace sorvane {
namespace {

std::vector<CleanableItem> numbered(int count) {
    std::vector<CleanableItem> items;
    for (int i = 0; i < count; ++i) {
        items.push_back(CleanableItem::make(std::to_string(i), "/x/" + std::to_string(i), i,
                                            CleaningCategory::userCache, true));
    }
    return items;
}

std::vector<CleanableItem> keeping(const std::vector<CleanableItem>& items,
                                   const std::function<bool(int)>& kept) {
    std::vector<CleanableItem> out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (kept(static_cast<int>(i))) out.push_back(items[i]);
    }
    return out;
}

TEST(CleanupItemListModelTest, RowsThatLeaveAreRemovedUnlessTheListChangesMore) {
    const std::vector<CleanableItem> all = numbered(100);
    const struct {
        const char* label;
        std::vector<CleanableItem> next;
        int removals;
        int resets;
    } cases[] = {
        {"the same rows", all, 0, 0},
        {"one row left", keeping(all, [](int i) { return i != 40; }), 1, 0},
        {"two runs left", keeping(all, [](int i) { return i < 10 || (i > 20 && i != 99); }), 2, 0},
        {"many runs left (a filter)", keeping(all, [](int i) { return i % 2 == 0; }), 0, 1},
        {"another order", std::vector<CleanableItem>(all.rbegin(), all.rend()), 0, 1},
        {"new rows", numbered(100), 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CleanupItemListModel model(
            "/home/a", [](const CleanableItem&) { return true; }, [](const CleanableItem&) {});
        model.setItems(all);
        // Every row drawn once, so its presentation is kept.
        for (int row = 0; row < model.rowCount(); ++row)
            model.data(model.index(row), Qt::DisplayRole);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setItems(c.next);
        EXPECT_EQ(removed.count(), c.removals);
        EXPECT_EQ(reset.count(), c.resets);
        ASSERT_EQ(model.items().size(), c.next.size());
        for (size_t i = 0; i < c.next.size(); ++i) EXPECT_EQ(model.items()[i].id, c.next[i].id);
        // Presentations follow their rows.
        for (int row = 0; row < model.rowCount(); ++row) {
            EXPECT_EQ(model.data(model.index(row), Qt::DisplayRole).toString(),
                      QString::fromStdString(c.next[static_cast<size_t>(row)].name));
        }
    }
}

}  // namespace
}  // namespace sorvane
