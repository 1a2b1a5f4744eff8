/*
 * Lays items out in rows of equal-width columns whose number depends on the width available.
 * adaptiveGridGeometry works out the column count, item width, leading inset and step. arrange
 * walks the items row by row with that geometry, taking each row's height from its tallest item at
 * the column width. It either only measures, for heightForWidth and sizeHint, or also sets each
 * item's geometry, for setGeometry. The layout owns the items added to it and deletes them when it
 * is destroyed.
 */
#include "ui/design/AdaptiveGridLayout.h"

#include <QGuiApplication>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace sorvane::ui {

AdaptiveGridGeometry adaptiveGridGeometry(qreal width, qreal minimum, qreal maximum,
                                          qreal spacing) {
    // Fits n columns where n·minimum + (n−1)·spacing ≤ width, with at least one: width 700,
    // minimum 200 and spacing 20 give floor(720 / 220) = 3.
    const int columns =
        std::max(1, static_cast<int>(std::floor((width + spacing) / (minimum + spacing))));
    // Each of the 3 columns gets (700 − 40) / 3 = 220; the result never goes below 0.
    const qreal slot = std::max((width - spacing * (columns - 1)) / columns, 0.0);
    const qreal itemWidth = std::min(slot, maximum);
    // Columns held at their maximum keep the spacing between them; the room left over goes
    // around the whole grid, so the gaps between items match the rest of the screen.
    const qreal used = columns * itemWidth + spacing * (columns - 1);
    // With maximum 200, items are 200 wide, so used is 640, the inset is (700 − 640) / 2 = 30 and
    // the step is 220.
    return {columns, itemWidth, std::max((width - used) / 2, 0.0), itemWidth + spacing};
}

AdaptiveGridLayout::AdaptiveGridLayout(qreal minimumColumn, qreal maximumColumn, int spacing,
                                       QWidget* parent)
    : QLayout(parent), minimumColumn_(minimumColumn), maximumColumn_(maximumColumn) {
    setSpacing(spacing);
    setContentsMargins(0, 0, 0, 0);
}

AdaptiveGridLayout::~AdaptiveGridLayout() {
    while (!items_.isEmpty()) delete items_.takeFirst();
}

void AdaptiveGridLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* AdaptiveGridLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

QLayoutItem* AdaptiveGridLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

QSize AdaptiveGridLayout::sizeHint() const {
    // One column at its minimum: a box layout around it takes what it is given.
    const int width = static_cast<int>(std::ceil(minimumColumn_));
    return {width, heightForWidth(width)};
}

QSize AdaptiveGridLayout::minimumSize() const {
    return {static_cast<int>(std::ceil(minimumColumn_)), 0};
}

int AdaptiveGridLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

void AdaptiveGridLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int AdaptiveGridLayout::arrange(const QRect& rect, bool apply) const {
    const int gap = spacing();
    const AdaptiveGridGeometry grid =
        adaptiveGridGeometry(rect.width(), minimumColumn_, maximumColumn_, gap);
    // The item width is floored to whole pixels so that no item overflows its slot. Each x below
    // is rounded from the exact step, so rounding errors do not add up along a row.
    const int columnWidth = static_cast<int>(std::floor(grid.columnWidth));
    int y = rect.top();
    // The test row·columns < size includes a last, partial row; an empty list runs no rows.
    for (qsizetype row = 0; row * grid.columns < items_.size(); ++row) {
        const qsizetype first = row * grid.columns;
        const qsizetype last = std::min<qsizetype>(first + grid.columns, items_.size());
        int height = 0;
        for (qsizetype i = first; i < last; ++i) {
            QLayoutItem* item = items_[i];
            height = std::max(height, item->hasHeightForWidth() ? item->heightForWidth(columnWidth)
                                                                : item->sizeHint().height());
        }
        if (apply) {
            // Right to left, a row fills from the right.
            const Qt::LayoutDirection direction = parentWidget()
                                                      ? parentWidget()->layoutDirection()
                                                      : QGuiApplication::layoutDirection();
            for (qsizetype i = first; i < last; ++i) {
                const qreal x =
                    rect.left() + grid.leadingInset + static_cast<qreal>(i - first) * grid.step;
                items_[i]->setGeometry(QStyle::visualRect(
                    direction, rect,
                    QRect(static_cast<int>(std::round(x)), y, columnWidth, height)));
            }
        }
        y += height + gap;
    }
    // Drops the gap added after the last row, and gives 0 for an empty layout. For example, two
    // rows 80 and 60 high with gap 20 give 160.
    return items_.isEmpty() ? 0 : y - gap - rect.top();
}

}  // namespace sorvane::ui
