#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace sorvane {

// How a list became another, told in the narrowest terms a list model has: when `after` is
// `before` with some rows taken out (the order of the rest kept), the runs of rows removed, as
// (first, last) positions in `before`, last run first, so that removing them one after the other
// keeps the earlier positions valid. None when the change is anything else (the model resets).
template <class Row>
std::optional<std::vector<std::pair<int, int>>> removedRuns(const std::vector<Row>& before,
                                                            const std::vector<Row>& after) {
    std::vector<std::pair<int, int>> runs;
    size_t kept = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        if (kept < after.size() && before[i] == after[kept]) {
            ++kept;
            continue;
        }
        const int row = static_cast<int>(i);
        if (!runs.empty() && runs.back().second == row - 1) {
            runs.back().second = row;
        } else {
            runs.emplace_back(row, row);
        }
    }
    if (kept != after.size()) return std::nullopt;
    return std::vector<std::pair<int, int>>(runs.rbegin(), runs.rend());
}

}  // namespace sorvane
