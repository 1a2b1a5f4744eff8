#pragma once

#include <QtGlobal>

namespace sorvane::ui {

// Metrics of the live resources card and its two meters.
struct LiveResourcesMetrics {
    qreal cardPadding = 18;
    int sectionSpacing = 16;
    // Between each meter and the rule that divides them.
    int meterSpacing = 26;
    int ruleHeight = 52;
    int meterRowSpacing = 8;
    qreal labelSize = 12;
};
inline constexpr LiveResourcesMetrics kLiveResources{};

}  // namespace sorvane::ui
