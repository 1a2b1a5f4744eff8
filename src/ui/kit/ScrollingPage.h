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
// column has. The content is as tall as it needs to be at the viewport's width (its wrapping texts
// included), and the page scrolls when that is taller than the viewport; the column ends with a
// stretch.
class ScrollingPage : public QScrollArea {
    Q_OBJECT

public:
    explicit ScrollingPage(int maxWidth, QWidget* parent = nullptr);

    QVBoxLayout* column() const { return column_; }
    void addBlock(QWidget* block);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Gives the content the viewport's width and the height it needs at that width.
    void fitContent();

    QWidget* canvas_;
    QVBoxLayout* column_;
};

}  // namespace sorvane::ui
