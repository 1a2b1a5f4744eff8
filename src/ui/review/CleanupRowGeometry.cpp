#include "ui/review/CleanupRowGeometry.h"

#include <algorithm>

namespace sorvane::ui {
namespace {

// A rectangle of `width` × `height` centred vertically on `centerY`, starting at `left`.
QRectF centred(qreal left, qreal width, qreal height, qreal centerY) {
    return {left, centerY - height / 2, width, height};
}

}  // namespace

qreal cleanupRowHeight(qreal nameHeight, qreal pathHeight, const CleanupRowMetrics& m) {
    return 2 * m.verticalPadding + nameHeight + m.textSpacing + pathHeight;
}

CleanupRowGeometry layoutCleanupRow(const QRectF& row, const CleanupRowShape& shape,
                                    qreal nameHeight, qreal pathHeight, qreal checkboxSide,
                                    qreal badgeHeight, const CleanupRowMetrics& m) {
    CleanupRowGeometry g;
    const qreal centerY = row.center().y();
    qreal left = row.left() + m.horizontalInset;
    g.checkbox = centred(left, checkboxSide, checkboxSide, centerY);
    left += checkboxSide + m.spacing;
    g.icon = centred(left, m.iconFrameWidth, m.iconSize, centerY);
    left += m.iconFrameWidth + m.spacing;

    // From the row's end.
    qreal right = row.right() - m.horizontalInset;
    const auto take = [&](qreal width, qreal height) {
        const QRectF placed = centred(right - width, width, height, centerY);
        right -= width + m.spacing;
        return placed;
    };
    if (shape.hasReveal) g.reveal = take(m.revealWidth, m.revealWidth);
    g.size = take(m.sizeWidth, nameHeight);
    if (shape.hasDate) g.date = take(m.dateWidth, pathHeight);
    if (shape.badgeWidth) g.badge = take(*shape.badgeWidth, badgeHeight);
    // `right` is now one spacing left of the leftmost end part. The flexible gap is a spacer of
    // at least minimumGap with the row's spacing on either side of it.
    const qreal textRight = right - m.minimumGap - m.spacing;
    const qreal textWidth = std::max<qreal>(0, textRight - left);
    const qreal textTop = centerY - (nameHeight + m.textSpacing + pathHeight) / 2;
    g.name = {left, textTop, textWidth, nameHeight};
    g.path = {left, textTop + nameHeight + m.textSpacing, textWidth, pathHeight};
    return g;
}

}  // namespace sorvane::ui
