#pragma once

#include <QSize>
#include <QtGlobal>

#include "ui/design/Metrics.h"
#include "ui/design/Motion.h"

namespace sorvane::ui {

// Metrics of the Settings window: its fixed content, the grouped form of each tab and its rows.
struct SettingsMetrics {
    // The tabs' content, below the tab bar.
    QSize contentSize{480, 430};
    // The tab bar: buttons with the symbol above the title.
    int tabBarHeight = 58;
    int tabButtonWidth = 72;
    qreal tabSymbolSize = 20;
    int tabSpacing = 4;
    int tabPadding = 5;  // around the symbol and the title
    qreal tabTitleSpacing = 3;
    qreal tabCornerRadius = 6;
    // The form: margins around it, space between sections, between a header and its box.
    int formMargin = 20;
    int sectionSpacing = 18;
    int headerSpacing = 6;
    qreal headerSize = 11;
    // The grouped box of a section and its rows.
    qreal groupCornerRadius = 8;
    int rowHorizontalPadding = 12;
    int rowVerticalPadding = 8;
    int rowSpacing = 8;
    int captionSpacing = 3;
    // Radio buttons: the gap between choices, and how far a description is set in.
    int choiceSpacing = 8;
    int descriptionIndent = 24;
    // The switch: its track and knob, and the knob's motion.
    QSize switchTrack{32, 18};
    qreal switchKnobInset = 2;
    Spring switchSpring = Motion::snappy;
    // Path rows: the folder symbol and the remove button's symbol.
    qreal rowSymbolSize = 13;
    // The stepper's arrow buttons, and the room around them for its focus ring.
    int stepperButtonSize = 22;
    int stepperArrowSpacing = 2;
    int stepperFocusRing = 2;
    // A revealed part of a section moves in from the top while fading in, on this spring.
    Spring revealSpring{0.35, 0.85};
    // The About tab's icon.
    int aboutIconSize = 64;
    int aboutSpacing = 14;
    int aboutLineSpacing = 4;
};
inline constexpr SettingsMetrics kSettings{};

// A tab of the bar: on the selected fill while its page shows; held down, as under the pointer.
inline constexpr ToolButtonMetrics kSettingsTab{.cornerRadius = kSettings.tabCornerRadius,
                                                .pressedFill = std::nullopt,
                                                .checkedFill = FillRole::selected};

}  // namespace sorvane::ui
