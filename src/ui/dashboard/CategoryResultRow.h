#pragma once

#include <QAbstractButton>
#include <functional>

#include "viewmodel/dashboard/DashboardPresenter.h"

class QCheckBox;

namespace sorvane::ui {

class IconTile;
class ToneLabel;

// One category's line in a dashboard result list: a check box that selects or deselects the
// whole category, the category's tile, and a body (name over "n of m selected", the total size,
// a chevron) that opens the category's review screen. Check box and body are separate click
// targets. Both read as the category's name, the body with its count and size as description.
//
// Object names, for tests: "dashboard.row.<category>" with ".check", ".open", ".name",
// ".count" and ".size".
class CategoryResultRow final : public QWidget {
    Q_OBJECT

public:
    // `select` gets the check box's new state; `open` runs when the body is clicked.
    CategoryResultRow(const CategoryRowPresentation& row, std::function<void(bool)> select,
                      std::function<void()> open, QWidget* parent = nullptr);

    CleaningCategory category() const { return row_.category; }
    void setRow(const CategoryRowPresentation& row);

private:
    CategoryRowPresentation row_;
    QCheckBox* check_;
    IconTile* tile_;
    QAbstractButton* body_;
    ToneLabel* name_;
    ToneLabel* count_;
    ToneLabel* size_;
};

// The card that lists category rows, in order, a divider after each but the last.
class ResultListCard final : public QWidget {
    Q_OBJECT

public:
    using Select = std::function<void(CleaningCategory, bool)>;
    using Open = std::function<void(CleaningCategory)>;

    ResultListCard(Select select, Open open, QWidget* parent = nullptr);

    // Shows `rows`: the same categories in the same order are updated where they are, anything
    // else is laid out anew.
    void setRows(const std::vector<CategoryRowPresentation>& rows);
    std::vector<CategoryResultRow*> rows() const { return rows_; }
    int dividerCount() const;

private:
    Select select_;
    Open open_;
    QWidget* list_;
    std::vector<CategoryResultRow*> rows_;
};

}  // namespace sorvane::ui
