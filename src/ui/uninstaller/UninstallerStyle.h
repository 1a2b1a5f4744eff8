#pragma once

#include <QFont>
#include <QtGlobal>

#include "ui/design/Metrics.h"

namespace sorvane::ui {

// Metrics of the uninstaller's screens: the application list, the related-files pane with its
// group headers, file rows and search pulse, and the leftover list.
struct AppListMetrics {
    int listMinimumWidth = 300;
    int listIdealWidth = 380;
    int listMaximumWidth = 600;
    int filesMinimumWidth = 300;
    // What the related files need to show a row and the bottom bar in one line; the list gives
    // up width down to its minimum to leave them this much.
    int filesPreferredWidth = 420;
    int loadingSpacing = 12;
    int searchMargin = 10;
    qreal rowIconSide = 22;
    qreal rowIconHoverScale = 1.12;
    int rowIconSpacing = 8;
    int rowVerticalPadding = 4;
    int sizeColumnWidth = 70;
};
inline constexpr AppListMetrics kAppList{};

struct AppFilesMetrics {
    qreal headerPadding = 16;
    int headerMarginSide = 16;
    int headerMarginTop = 14;
    int headerMarginBottom = 10;
    int headerSpacing = 14;
    qreal iconSide = 52;
    ShadowMetrics iconShadow{0.18, 6, 3};
    qreal iconHoverScale = 1.06;
    qreal nameSize = 17;
    qreal bundleSize = 11.5;
    int titleSpacing = 3;
    int totalsSpacing = 2;
    qreal bytesSize = 18;
    qreal countSize = 11;
    int scanningSpacing = 14;
    qreal scanningTextSize = 13;
    int barSpacing = 12;
    int barPaddingSide = 16;
    int barPaddingVertical = 12;
};
inline constexpr AppFilesMetrics kAppFiles{};

// A group's header and a file's row in the related-files list, and a leftover's row.
struct FileRowMetrics {
    int headerSpacing = 10;
    int headerMarginVertical = 2;
    qreal tileSide = 22;
    qreal tileCorner = 6;
    qreal titleSize = 12.5;
    qreal countSize = 11;
    qreal countPaddingSide = 6;
    qreal countPaddingVertical = 1;
    // Fixed, not the quiet role: as strong as the hovered row's fill (HoverStep::strong), so it
    // shows on it too.
    qreal countFillOpacity = 0.06;  // of the primary label colour
    qreal totalSize = 12;
    qreal chevronSize = 10;
    int rowPaddingVertical = 2;
    int rowPaddingSide = 4;
    int rowSpacing = 8;  // the platform's default spacing
    qreal rowCorner = 6;
    qreal fileIconSide = 16;
    int nameSpacing = 2;
    int actionButtonSide = 22;
    qreal actionSymbolSize = 12;  // the caption font's size
    int actionSpacing = 2;
};
inline constexpr FileRowMetrics kFileRow{};

struct SearchPulseMetrics {
    qreal side = 56;
    qreal circleSide = 44;
    qreal ringWidth = 1.5;
    qreal ringOpacity = 0.35;
    qreal ringGrownScale = 1.8;
    qreal ringRestingOpacity = 0.7;
    qreal symbolSize = 18;
    QFont::Weight symbolWeight = QFont::DemiBold;
    double period = 1.4;     // one ring's ease-out, seconds
    double ringDelay = 0.7;  // the second ring follows by this much
};
inline constexpr SearchPulseMetrics kSearchPulse{};

struct OrphanListMetrics {
    int searchingSpacing = 16;
    int searchingBarWidth = 300;  // the searching bar at most
};
inline constexpr OrphanListMetrics kOrphanList{};

}  // namespace sorvane::ui
