#pragma once

#include <QRectF>
#include <optional>

#include "ui/review/ReviewStyle.h"

namespace sorvane::ui {

// What stands in a row besides the always-present parts (check box, icon, name and path, size).
struct CleanupRowShape {
    // The badge's width, when the row has one.
    std::optional<qreal> badgeWidth;
    bool hasDate = false;
    bool hasReveal = false;
};

// Where each part of a row goes, left to right: check box, icon, the name over the path, the
// flexible gap (at least minimumGap plus the spacing on both sides), then badge, date, size and
// reveal button from the row's end. Parts the row does
// not have are empty rectangles and take no room; the size keeps its column at the end (before
// the reveal button) whether or not a date stands before it.
struct CleanupRowGeometry {
    QRectF checkbox;
    QRectF icon;
    QRectF name;
    QRectF path;
    QRectF badge;
    QRectF date;
    QRectF size;
    QRectF reveal;
};

// `row` is the whole row; `nameHeight` and `pathHeight` the heights of the two text lines.
CleanupRowGeometry layoutCleanupRow(const QRectF& row, const CleanupRowShape& shape,
                                    qreal nameHeight, qreal pathHeight, qreal checkboxSide,
                                    qreal badgeHeight, const CleanupRowMetrics& m = kCleanupRow);

// The row's height for text lines of these heights.
qreal cleanupRowHeight(qreal nameHeight, qreal pathHeight,
                       const CleanupRowMetrics& m = kCleanupRow);

}  // namespace sorvane::ui
