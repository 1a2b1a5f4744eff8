#pragma once

#include <QFont>
#include <QMargins>
#include <array>
#include <optional>

#include "ui/design/Motion.h"
#include "ui/design/Theme.h"

// The design system's sizes (in device-independent pixels), opacities, timings and font weights,
// one struct per component. Components read them from here and nowhere else; screens do the same
// and never write their own numbers for these looks. A tint of a fill or border takes its strength
// from a fill role (`FillRole`, Theme.h); the opacities left here are state changes (pressed,
// disabled, animation) or a component's own fixed strengths, each said so where it stands.
namespace sorvane::ui {

// The fill is the control role (glow when glowing), the border the edge role.
struct IconTileMetrics {
    qreal borderWidth = 0.5;
    // Fixed, not a role: the border of a vivid tile lies on its own solid tint.
    qreal vividBorderOpacity = 0.22;
    qreal symbolScale = 0.48;  // symbol size ÷ tile side
    QFont::Weight symbolWeight = QFont::DemiBold;
};
inline constexpr IconTileMetrics kIconTile{};

// The slim scroll bar of every scrolling view: a thumb of the primary label colour on a clear
// track.
struct ScrollBarMetrics {
    int extent = 10;
    int minimumThumb = 28;
    qreal inset = 2.5;
    qreal opacity = 0.22;
    qreal activeOpacity = 0.4;
};
inline constexpr ScrollBarMetrics kScrollBar{};

struct BackdropMetrics {
    qreal bandHeight = 96;
    qreal darkBandWhiteOpacity = 0.018;
    qreal lightBandBlackOpacity = 0.014;
};
inline constexpr BackdropMetrics kBackdrop{};

// A drop shadow: black at `opacity`, Gaussian blur of `blurRadius`, moved `offsetY` down.
struct ShadowMetrics {
    qreal opacity;
    qreal blurRadius;
    qreal offsetY;
};

struct CardMetrics {
    qreal cornerRadius = 14;
    // The tint is the faint role, the border the hairline role of the primary label colour.
    qreal borderWidth = 0.5;
    qreal accentWidth = 36;
    qreal accentHeight = 2;
    qreal accentTop = 1;
    qreal accentOpacity = 0.72;
    // By elevation: flat, standard, raised.
    std::array<ShadowMetrics, 3> shadows{{{0, 0, 0}, {0.035, 6, 2}, {0.07, 16, 7}}};
    // Opacity of the window background colour that stands in for a translucent material.
    qreal regularMaterialOpacity = 0.78;
    qreal barMaterialOpacity = 0.9;
};
inline constexpr CardMetrics kCard{};

// A popover floating over whatever lies behind the window (the tray monitor's): the window
// colour, a hairline border of the bordered controls' colour so its edge shows on any backdrop,
// and, where the window can be translucent, a soft shadow around it.
struct PopoverMetrics {
    qreal cornerRadius = 10;
    qreal borderWidth = 1;
    ShadowMetrics shadow{0.22, 14, 4};
};
inline constexpr PopoverMetrics kPopover{};

struct StatusChipMetrics {
    qreal spacing = 5;
    qreal symbolSize = 9;
    qreal labelSize = 10.5;
    QFont::Weight weight = QFont::DemiBold;  // of the label and the symbol
    qreal horizontalPadding = 8;
    qreal verticalPadding = 4;
    // Fixed, not roles: a chip is a step quieter than the tinted controls beside it.
    qreal fillOpacity = 0.11;
    qreal borderWidth = 0.5;
    qreal borderOpacity = 0.15;
};
inline constexpr StatusChipMetrics kStatusChip{};

struct SectionHeaderMetrics {
    qreal size = 15;
    QFont::Weight weight = QFont::DemiBold;
};
inline constexpr SectionHeaderMetrics kSectionHeader{};

struct GlowButtonMetrics {
    qreal fontSize = 13;
    qreal largeFontSize = 14;
    QFont::Weight weight = QFont::DemiBold;
    qreal horizontalPadding = 16;
    qreal verticalPadding = 8;
    qreal largeHorizontalPadding = 20;
    qreal largeVerticalPadding = 10;
    qreal borderWidth = 0.5;
    qreal borderWhiteOpacity = 0.14;  // fixed: a white rim on the button's own gradient
    qreal pressedOpacity = 0.84;
};
inline constexpr GlowButtonMetrics kGlowButton{};

// The platform's bordered prominent push button, drawn for the empty state's action.
struct ProminentButtonMetrics {
    qreal fontSize = 13;
    QFont::Weight weight = QFont::Normal;
    qreal cornerRadius = 6;
    qreal horizontalPadding = 12;
    qreal verticalPadding = 4;
    // The large control size.
    qreal largeFontSize = 14;
    qreal largeCornerRadius = 8;
    qreal largeHorizontalPadding = 16;
    qreal largeVerticalPadding = 8;
    // The small control size, as the bordered button's.
    qreal smallFontSize = 11;
    qreal smallCornerRadius = 5;
    qreal smallHorizontalPadding = 8;
    qreal smallVerticalPadding = 3;
    // A symbol before the label: its size ÷ the label's font size, its weight, and the gap to
    // the label.
    qreal symbolScale = 1.0;
    QFont::Weight symbolWeight = QFont::DemiBold;
    qreal symbolSpacing = 6;
    qreal pressedDarkening = 0.12;  // black laid over the fill while held down
    qreal disabledOpacity = 0.45;
};
inline constexpr ProminentButtonMetrics kProminentButton{};

// A button drawn as its text alone, as a link is.
struct LinkButtonMetrics {
    qreal fontSize = 13;
    QFont::Weight weight = QFont::Normal;
    qreal pressedOpacity = 0.6;
    qreal verticalPadding = 2;
    qreal symbolSpacing = 4;  // between a leading symbol and the label
};
inline constexpr LinkButtonMetrics kLinkButton{};

// A borderless button that shows a symbol alone.
struct IconButtonMetrics {
    qreal padding = 2;           // around the symbol, when the frame is not given
    qreal pressedOpacity = 0.6;  // of the symbol while held down
    qreal disabledOpacity = 0.45;
    // A capsule of the primary label colour behind the symbol while the pointer is over the
    // button (the strong hover step) or it is held down (this opacity); none when 0.
    qreal pressedBackdropOpacity = 0;
};
inline constexpr IconButtonMetrics kIconButton{};
// A close button: the symbol stays as it is and a capsule behind it answers the pointer.
inline constexpr IconButtonMetrics kCloseButton{.pressedOpacity = 1,
                                                .pressedBackdropOpacity = 0.12};

// The label of a collapsible group: a chevron (right when closed, down when open), an optional
// symbol and a text, each `spacing` after the one before. The chevron stands in a square slot as
// wide as the text's line height (or its ascent), drawn at `chevronScale` of it in the secondary
// label colour; the symbol fills a slot of the same side.
struct DisclosureButtonMetrics {
    qreal fontSize = 11.5;
    QFont::Weight weight = QFont::Medium;
    bool slotIsAscent = false;
    qreal chevronScale = 0.6;
    qreal spacing = 4;
    qreal verticalPadding = 2;
};
inline constexpr DisclosureButtonMetrics kDisclosureButton{};

// The search field: its fill, the room around its text and symbols, and its focus ring.
struct SearchFieldMetrics {
    qreal cornerRadius = 8;
    // Fixed, not a role: the field sits between a faint panel and a badge.
    qreal fillOpacity = 0.045;  // of the primary label colour
    int horizontalPadding = 10;
    int verticalPadding = 8;
    int symbolSpacing = 8;  // between a symbol and the text
    qreal symbolSize = 13;
    qreal ringWidth = 2;
};
inline constexpr SearchFieldMetrics kSearchField{};

struct CheckboxMetrics {
    qreal spacing = 8;
    qreal boxSide = 15;
    qreal boxRadius = 4;
    // Fixed, not roles: an empty box needs a border stronger than any hairline to read as a
    // control, over an almost clear fill. Both of the primary label colour.
    qreal offFillOpacity = 0.04;
    qreal borderWidth = 1;
    qreal offBorderOpacity = 0.24;
    qreal checkSize = 9;
    QFont::Weight checkWeight = QFont::Bold;
    qreal disabledOpacity = 0.45;
    // The focus ring of the small box and of a choice's mark, narrower than a control's. A check
    // box's goes round the box, `ringGap` clear of it, so that it shows on a filled box as on an
    // empty one, in the room the check box keeps beyond its layout frame (`ringRoom` a side, at
    // least the ring and its gap), so that it takes no space in a layout.
    qreal ringWidth = 1.5;
    qreal ringGap = 1;
    int ringRoom = 3;

    // `ringRoom` on every side.
    constexpr QMargins ringMargins() const { return {ringRoom, ringRoom, ringRoom, ringRoom}; }
};
inline constexpr CheckboxMetrics kCheckbox{};

struct RevealMetrics {
    qreal offset = 6;
    double duration = 0.28;
};
inline constexpr RevealMetrics kReveal{};

struct EmptyStateMetrics {
    qreal spacing = 12;
    qreal badgeSide = 96;
    // Fixed, not a role: the large badge is filled a step under a control; its border is the
    // edge role.
    qreal badgeFillOpacity = 0.1;
    qreal badgeBorderWidth = 1;
    qreal symbolSize = 40;
    QFont::Weight symbolWeight = QFont::Normal;
    qreal unpoppedScale = 0.8;
    qreal floatOffset = 5;
    Spring popSpring{0.4, 0.6};
    double floatHalfPeriod = 2.4;  // one way, seconds
    qreal descriptionMaxWidth = 300;
    qreal buttonExtraSpace = 4;
    double revealBaseDelay = 0.08;
};
inline constexpr EmptyStateMetrics kEmptyState{};

struct DonutMetrics {
    // Fixed, not the track role: the wide ring stays a step fainter than a thin bar's track.
    qreal trackOpacity = 0.065;  // of the primary label colour
    qreal dimmedOpacity = 0.22;
    double revealDuration = 0.7;
    double highlightDuration = 0.16;
};
inline constexpr DonutMetrics kDonut{};

struct GaugeMetrics {
    qreal lineWidth = 10;
    // Fixed, not the track role: the wide ring stays a step fainter than a thin bar's track.
    qreal trackOpacity = 0.07;  // of the primary label colour
    double minimumArc = 0.035;  // fraction of the circle shown even at progress 0
    double spinPeriod = 5.0;    // seconds per turn
    qreal percentSize = 34;
    QFont::Weight percentWeight = QFont::DemiBold;
    qreal labelSize = 9.5;
    QFont::Weight labelWeight = QFont::DemiBold;
    qreal labelTracking = 0.9;
    qreal spacing = 2;
};
inline constexpr GaugeMetrics kGauge{};

// The determinate linear progress bar: a capsule filled in a tint over a track.
struct LinearProgressMetrics {
    qreal height = 6;
    qreal idealWidth = 120;
    // The track in the primary label colour at the track role; else in the separator colour.
    bool trackRole = false;
    // Above 0, the fill is at least this wide at every value, 0 included (a meter never reads
    // empty); at 0 it shows only above 0, and then at least as wide as the bar is high.
    qreal minimumFill = 0;
    // The fill fades to this opacity of its tint towards its trailing end.
    qreal fillEndOpacity = 1;
};
inline constexpr LinearProgressMetrics kLinearProgress{};

struct CountUpMetrics {
    double duration = 0.55;
};
inline constexpr CountUpMetrics kCountUp{};

// The indeterminate linear progress bar: a thin track (the track role of the primary label
// colour) with a segment sliding across it.
struct IndeterminateBarMetrics {
    qreal height = 4;
    qreal width = 300;             // the preferred width
    qreal segmentFraction = 0.32;  // of the bar's width
    double slidePeriod = 1.4;      // seconds per pass
};
inline constexpr IndeterminateBarMetrics kIndeterminateBar{};

struct MedalMetrics {
    // Fixed, not roles: the medal's ring is a step stronger than a tinted control's edge.
    qreal fillOpacity = 0.11;
    qreal borderWidth = 1;
    qreal borderOpacity = 0.18;
    qreal symbolScale = 0.34;  // symbol size ÷ medal diameter
    QFont::Weight symbolWeight = QFont::DemiBold;
    qreal hiddenScale = 0.92;
};
inline constexpr MedalMetrics kMedal{};

// The platform's indeterminate progress indicator: spokes around a centre, the brightest one
// moving round once per period.
struct ActivityIndicatorMetrics {
    qreal smallSide = 16;
    qreal regularSide = 24;
    int spokes = 8;
    qreal spokeLength = 0.28;  // of the side
    qreal spokeWidth = 0.12;   // of the side
    qreal faintestOpacity = 0.22;
    double period = 0.8;  // seconds per turn
};
inline constexpr ActivityIndicatorMetrics kActivityIndicator{};

// What a button shows before its label (a symbol, or the activity indicator while busy).
struct ButtonAccessoryMetrics {
    qreal spacing = 6;
    qreal symbolScale = 1.0;  // symbol size ÷ the symbol's side
    // The symbol's side when above zero; otherwise the label font's ascent.
    qreal symbolSide = 0;
    // The symbol's weight; otherwise the label's.
    std::optional<QFont::Weight> symbolWeight = std::nullopt;
};
inline constexpr ButtonAccessoryMetrics kButtonAccessory{};

// The bordered push button at the platform's three control sizes: a rounded rectangle in the
// control fill with a hairline border in the control border colour, the label in the primary
// label colour (the destructive label colour for a destructive action). The default button of a
// dialog, and a button reached with the keyboard, is ringed in the accent colour.
struct BorderedButtonSize {
    qreal fontSize;
    qreal horizontalPadding;
    qreal verticalPadding;
    qreal cornerRadius;
};
struct BorderedButtonMetrics {
    BorderedButtonSize small{11, 8, 3, 5};
    BorderedButtonSize regular{13, 12, 4, 6};
    BorderedButtonSize large{13, 16, 7, 8};
    qreal borderWidth = 1;
    qreal ringWidth = 1.5;       // the default or focused button's accent ring
    qreal pressedOpacity = 0.1;  // of the primary label colour, laid over the fill while held down
    qreal disabledOpacity = 0.45;
    qreal symbolScale = 1.0;  // symbol size ÷ label font size
    qreal symbolSpacing = 5;
    // A tinted button: its fill is the tint's control role (twice as strong while held down), its
    // border the tint's edge role, its label in the tint at this weight.
    qreal tintedPressedStrength = 2;
    QFont::Weight tintedWeight = QFont::Medium;
};
inline constexpr BorderedButtonMetrics kBorderedButton{};

// A borderless tool button: a rounded fill of the primary label colour under the pointer (at a
// hover step, as every control that answers the pointer), a stronger one while held down, and
// for a tab of a bar one while it is checked, whatever the pointer does. None of a state's fill
// keeps the state before it (held down without its own fill shows the hover fill).
struct ToolButtonMetrics {
    qreal cornerRadius = kBorderedButton.regular.cornerRadius;
    HoverStep hover = HoverStep::regular;
    std::optional<FillRole> pressedFill = FillRole::control;
    std::optional<FillRole> checkedFill = std::nullopt;
    qreal ringWidth = kBorderedButton.ringWidth;
};
// A toolbar's button: the action's symbol beside its title.
inline constexpr ToolButtonMetrics kToolButton{};

// The open list of a pop-up picker: a raised surface of the closed picker's family (its fill and
// hairline border over the window colour, rounded, a soft shadow where the window can be
// translucent), the entries in rows, the chosen one marked with a check mark, the one under the
// pointer or the arrow keys on the accent with its text in white.
struct PopUpListMetrics {
    qreal cornerRadius = 8;
    int padding = 5;  // between the surface's edge and the rows
    qreal borderWidth = 1;
    ShadowMetrics shadow{0.22, 14, 4};
    int rowVerticalPadding = 3;
    int rowHorizontalPadding = 8;
    qreal rowCorner = 5;
    qreal checkSize = 11;
    int checkSpacing = 6;  // between the check mark's column and the text
};
inline constexpr PopUpListMetrics kPopUpList{};

// Alerts and confirmations: a role symbol beside a bold title and its message, the buttons in a
// row below at the trailing edge.
struct AlertMetrics {
    int textWidth = 300;  // the title and message wrap at this width
    // ...or up to this one, to keep a name (an identifier, a path) whole on its line.
    int maximumTextWidth = 460;
    qreal symbolSize = 40;
    int margin = 20;
    int symbolSpacing = 16;   // between the symbol and the texts
    int textSpacing = 6;      // between the title and the message
    int buttonsSpacing = 20;  // between the texts and the buttons
    int buttonSpacing = 8;
    qreal titleSize = 13;
    qreal messageSize = 11;
};
inline constexpr AlertMetrics kAlert{};

}  // namespace sorvane::ui
