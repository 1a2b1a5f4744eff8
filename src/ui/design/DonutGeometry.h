#pragma once

#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace sorvane::ui {

// Where one slice of a ring chart runs, as fractions of the circle from twelve o'clock, clockwise.
struct DonutArc {
    double start;
    double end;
    friend bool operator==(const DonutArc&, const DonutArc&) = default;
};

// The slices of a ring chart for `values` in order: each takes its share of the sum, less `gap`
// (a fraction of the circle) at its end when there are two or more slices. A slice narrower than
// the gap shrinks to nothing and the next one starts where it would have anyway; when every value
// is 0 every slice is empty.
std::vector<DonutArc> donutArcs(std::span<const double> values, double gap);

// The part of `arc` drawn while the ring is `reveal` (0…1) of the way in: every slice grows from
// twelve o'clock in proportion.
DonutArc revealedArc(const DonutArc& arc, double reveal);

// Opacity of the slice `id` when `highlighted` is set: full for that slice (or every slice when
// nothing is highlighted), `dimmed` for the others.
double donutSliceOpacity(const QString& id, const std::optional<QString>& highlighted,
                         double dimmed);

}  // namespace sorvane::ui
