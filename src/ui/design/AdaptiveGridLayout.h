#pragma once

#include <QLayout>
#include <QList>

namespace sorvane::ui {

// Where the items of an adaptive grid lie in a given width: as many columns of at least
// `minimum` as fit with `spacing` between them (at least one) share the width equally; each item
// is as wide as its column but at most `maximum`. Columns held at `maximum` stay `spacing` apart
// and the grid as a whole is centred.
struct AdaptiveGridGeometry {
    int columns = 1;
    qreal columnWidth = 0;  // an item's width
    // From the leading edge to the first item.
    qreal leadingInset = 0;
    // From one item's leading edge to the next one's in the same row.
    qreal step = 0;

    friend bool operator==(const AdaptiveGridGeometry&, const AdaptiveGridGeometry&) = default;
};
AdaptiveGridGeometry adaptiveGridGeometry(qreal width, qreal minimum, qreal maximum, qreal spacing);

// Lays its widgets out in an adaptive grid, row by row in the order added, each as wide as its
// column and each row as high as its highest item at that width.
class AdaptiveGridLayout final : public QLayout {
    Q_OBJECT

public:
    AdaptiveGridLayout(qreal minimumColumn, qreal maximumColumn, int spacing,
                       QWidget* parent = nullptr);
    ~AdaptiveGridLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in `rect` (only measures when `apply` is false); returns the height used.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    qreal minimumColumn_;
    qreal maximumColumn_;
};

}  // namespace sorvane::ui
