#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace sorvane::ui {

// The metrics of a screen's page in the detail column.
struct PageMetrics {
    int margin = 24;
    int spacing = 14;
};
inline constexpr PageMetrics kPage{};

// The page a screen shows its content in: a vertical scroll view (its scroll bar shown) on the
// window's background colour, holding one column of blocks, leading-aligned, with the page's
// margins and spacing, at most `maxWidth` wide (margins included) and centred in the width the
// column has. Add blocks to column(); the column ends with a stretch, so blocks keep their
// natural heights.
class ScrollingPage : public QScrollArea {
    Q_OBJECT

public:
    explicit ScrollingPage(int maxWidth, QWidget* parent = nullptr);

    // Blocks go in with addBlock() (or straight into the layout before its final stretch).
    QVBoxLayout* column() const { return column_; }
    void addBlock(QWidget* block);
    void insertBlock(int index, QWidget* block);

private:
    QVBoxLayout* column_;
};

}  // namespace sorvane::ui
