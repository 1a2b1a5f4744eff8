#pragma once

#include <QtGlobal>

#include "ui/design/Metrics.h"

namespace sorvane::ui {

// Metrics of the performance screen around its live resources card.
struct PerformanceMetrics {
    int pageMaxWidth = 1040;
    // Header.
    int headerSpacing = 14;
    int headerBottom = 2;
    qreal headerTileSize = 44;
    qreal headerTileCorner = 12;
    int titleSpacing = 3;
    qreal titleSize = 26;
    qreal subtitleSize = 13;
    // Loading and failure cards.
    qreal loadingPadding = 28;
    int loadingSpacing = 12;
    qreal failurePadding = 18;
    int failureSpacing = 12;
    qreal failureTileSize = 32;
    qreal failureTileCorner = 9;
    int failureTextSpacing = 5;
    qreal failureTitleSize = 14;
    qreal failureMessageSize = 12;
    // Issues card.
    qreal issuesPadding = 16;
    int issuesTop = 10;
    int issuesSpacing = 10;
    int issueSpacing = 2;
    qreal issueTitleSize = 12;
    qreal issueDetailSize = 11;
    // List cards.
    int cardHeaderPadding = 18;
    int cardHeaderSpacing = 10;
    qreal cardTileSize = 30;
    qreal cardTileCorner = 8;
    int cardTitleSpacing = 2;
    qreal cardTitleSize = 15;
    qreal cardSubtitleSize = 11.5;
    int rowDividerInset = 58;
    // Rows.
    int rowHorizontalPadding = 18;
    int rowVerticalPadding = 12;
    int rowSpacing = 12;
    qreal rowTileSize = 28;
    qreal rowTileCorner = 8;
    int startupColumnSpacing = 5;
    int snapshotColumnSpacing = 4;
    int rowLineSpacing = 7;
    qreal rowTitleSize = 13;
    qreal programSize = 11.5;
    qreal pathSize = 10.5;
    qreal dateSize = 11.5;
    int revealGap = 8;
    int revealSide = 18;
    qreal revealIdleOpacity = 0.55;
    qreal buttonSymbolScale = 0.8;  // symbol size ÷ the button's side (or the label's ascent)
    int trailingSpacing = 7;
    qreal sizeUnavailableSize = 11;
    // Footnote.
    int footnoteHorizontal = 18;
    int footnoteVertical = 12;
    int footnoteSpacing = 6;
    qreal footnoteSize = 11;
    // Fixed, not a role: the footnote's panel, as faint as a hovered row on the card.
    qreal footnoteFillOpacity = 0.025;  // of the primary label colour
    // Empty row.
    int emptyPadding = 18;
    int emptySpacing = 12;
    qreal emptySymbolSize = 22;
    int emptySymbolFrame = 30;
    int emptyTextSpacing = 3;
};
inline constexpr PerformanceMetrics kPerformance{};

// The issues card's label: its chevron and warning symbol as wide as the text's ascent.
inline constexpr DisclosureButtonMetrics kIssuesDisclosure{.fontSize = 13,
                                                           .weight = QFont::DemiBold,
                                                           .slotIsAscent = true,
                                                           .chevronScale = 0.8,
                                                           .spacing = 6,
                                                           .verticalPadding = 0};

}  // namespace sorvane::ui
