/*
 * Collects the fixed sizes, corner radii, spacings and paddings of the application updates screen
 * as default member values of one aggregate, with a single constexpr instance; whole-pixel layout
 * gaps are int, while tile, symbol and text sizes are qreal.
 */
#pragma once

#include <QtGlobal>

namespace sorvane::ui {

// Metrics of the application updates screen.
struct UpdatesMetrics {
    // Every field has a default initializer, so `kUpdates{}` is a compile-time constant and
    // changing a metric means changing only its value here.
    int pageMaxWidth = 920;
    // Header.
    int headerSpacing = 16;
    qreal headerTileSize = 48;
    qreal headerTileCorner = 13;
    int titleSpacing = 4;
    qreal titleSize = 25;
    int lastCheckedSpacing = 2;
    // Info and App Store cards.
    qreal smallCardPadding = 16;
    int smallCardSpacing = 12;
    qreal smallTileSize = 32;
    qreal smallTileCorner = 9;
    qreal cardTitleSize = 14;
    int infoTextSpacing = 4;
    int storeTextSpacing = 3;
    // Status card.
    qreal statusPadding = 14;
    int statusSpacing = 10;
    qreal statusSymbolSize = 12;
    // Main card.
    qreal messagePadding = 28;
    qreal failurePadding = 22;
    int messageSpacing = 12;
    int messageInset = 12;
    int messageTextMaxWidth = 520;
    int checkingSpacing = 14;
    int checkingTextSpacing = 3;
    int failureSpacing = 14;
    qreal failureTileSize = 36;
    qreal failureTileCorner = 10;
    int failureTextSpacing = 7;
    int firstCheckSpacing = 14;
    // The list.
    int listHeaderPadding = 16;
    int listHeaderSpacing = 2;
    int rowDividerInset = 56;
    int rowHorizontalPadding = 16;
    int rowVerticalPadding = 12;
    int rowSpacing = 12;
    qreal rowIconSize = 32;
    qreal rowTileCorner = 8;
    int nameColumnSpacing = 3;
    int nameLineSpacing = 7;
    qreal nameSize = 14;
    int versionGap = 18;
    int versionSpacing = 3;
    // The bottom bar.
    int barHorizontalPadding = 24;
    int barVerticalPadding = 12;
};
// Being inline, this is one object shared by every file that includes the header, not a separate
// copy in each.
inline constexpr UpdatesMetrics kUpdates{};

}  // namespace sorvane::ui
