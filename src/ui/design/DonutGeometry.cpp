/*
 * Computes the slice ranges of a ring chart from its values, scales them for the reveal animation,
 * and picks each slice's opacity while one is highlighted.
 */
#include "ui/design/DonutGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sorvane::ui {
namespace {
// Keeps an all-zero chart from dividing by zero.
constexpr double kSmallestTotal = 0.0001;
}  // namespace

std::vector<DonutArc> donutArcs(std::span<const double> values, double gap) {
    // A single slice takes no gap, so one value fills the whole circle.
    const double g = values.size() > 1 ? gap : 0.0;
    const double total = std::accumulate(values.begin(), values.end(), 0.0);
    const double divisor = std::max(total, kSmallestTotal);
    std::vector<DonutArc> arcs;
    arcs.reserve(values.size());
    double running = 0;
    for (double value : values) {
        const double fraction = value / divisor;
        const double start = running;
        // Example: values 1 and 3 with a gap of 0.02 give [0, 0.23] and [0.25, 0.98]. The max
        // keeps a slice narrower than the gap from ending before it starts.
        arcs.push_back({start, std::max(start, start + fraction - g)});
        running = start + fraction;
    }
    return arcs;
}

DonutArc revealedArc(const DonutArc& arc, double reveal) {
    return {arc.start * reveal, arc.end * reveal};
}

double donutSliceOpacity(const QString& id, const std::optional<QString>& highlighted,
                         double dimmed) {
    return !highlighted || *highlighted == id ? 1.0 : dimmed;
}

}  // namespace sorvane::ui
