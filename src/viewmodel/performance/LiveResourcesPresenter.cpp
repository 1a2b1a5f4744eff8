/*
 * Formats the resource monitor's figures into the live card's two meters. The bar fill clamps each
 * fraction, the processor text rounds the share to a whole percent, and the memory text renders
 * both byte counts as values joined by " of ".
 */
#include "viewmodel/performance/LiveResourcesPresenter.h"

#include <algorithm>
#include <cmath>

#include "platform/ByteCount.h"
#include "viewmodel/UserText.h"

namespace sorvane {

LiveResourcesPresentation presentLiveResources(const ResourceFigures& figures) {
    // Titles are shown as they are, not looked up.
    return {
        .processor = {QStringLiteral("CPU"),
                      meterFill(figures.cpuUsage),
                      {processorText(figures.cpuUsage), {}}},
        .memory = {QStringLiteral("Memory pressure use"), meterFill(figures.memoryFraction),
                   memoryText(figures.memoryUsed, figures.memoryTotal)},
    };
}

QString processorText(double cpuUsage) {
    // Non-finite shares read 0. Otherwise std::round goes half away from zero: 0.125 × 100 = 12.5
    // gives 13, and 1.5 gives 150 because nothing is clamped.
    const double percent = std::isfinite(cpuUsage) ? std::round(cpuUsage * 100) : 0;
    // + 0.0 turns a negative zero into a plain one.
    return QString::number(percent + 0.0, 'f', 0) + QLatin1Char('%');
}

TextWithValues memoryText(int64_t used, int64_t total) {
    const auto text = [](int64_t bytes) {
        return QString::fromStdString(
            formatMemoryByteCount(bytes, ByteUnit::megabytes, ByteUnit::gigabytes));
    };
    return TextWithValues()
        .appendValue(text(used))
        .append(QStringLiteral(" of "))
        .appendValue(text(total));
}

double meterFill(double value) { return std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0); }

namespace LiveResourcesTexts {
QString title() { return areaText("Performance", "Live resources"); }
QString live() { return QStringLiteral("Live"); }
}  // namespace LiveResourcesTexts

}  // namespace sorvane
