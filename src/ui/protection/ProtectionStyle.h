/*
 * Gathers every spacing, size and font metric of the protection screen into a single constexpr
 * instance, kProtection, which the screen's layout code reads.
 */
#pragma once

#include <QtGlobal>

namespace sorvane::ui {

// Metrics of the protection screen.
struct ProtectionMetrics {
    int pageMaxWidth = 920;
    // Header.
    int headerSpacing = 24;
    int headerMinimumGap = 20;
    int titleSpacing = 4;
    qreal titleSize = 26;
    // Opacity of the brand colour at the bottom of the audit button's vertical fade; the top is
    // fully opaque.
    qreal auditButtonOpacityAtBottom = 0.82;
    // Invitation card.
    qreal invitationPadding = 22;
    int invitationSpacing = 14;
    qreal invitationTileSize = 44;
    qreal invitationTileCorner = 12;
    int invitationTextSpacing = 4;
    qreal headingSize = 14;
    // Progress and result cards.
    int lineHorizontal = 18;
    int lineVertical = 13;
    int progressSlot = 24;
    int progressSpacing = 10;
    // Left inset of the dividers between progress lines; resultDividerInset does the same for the
    // result rows.
    int progressDividerInset = 54;
    int resultDividerInset = 58;
    int rowSpacing = 12;
    qreal statusSymbolSize = 17;
    int statusSlot = 28;
    int rowColumnSpacing = 4;
    int rowLineSpacing = 8;
    qreal versionSize = 10.5;
    int rowMinimumGap = 12;
    int summaryGap = 8;
    int summaryInset = 4;
    qreal summarySize = 11;
    // Permissions and browser cards.
    qreal sectionPadding = 18;
    int sectionSpacing = 14;
    qreal sectionTileSize = 31;
    qreal sectionTileCorner = 8;
    int sectionHeadingSpacing = 12;
    int sectionTextSpacing = 3;
    int permissionSpacing = 8;
    int linkSpacing = 10;
    qreal hintSize = 11;
};
inline constexpr ProtectionMetrics kProtection{};

}  // namespace sorvane::ui
