#pragma once

#include <QHeaderView>

namespace sorvane::ui {

// A table's column headers in the design's look, in both appearances: the titles in the
// secondary label colour on the table's own background, a hairline below and between the
// sections, and the sort order as a small chevron beside the sorted column's title. Clicking,
// sorting and resizing are the header view's own.
class TableHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit TableHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

}  // namespace sorvane::ui
