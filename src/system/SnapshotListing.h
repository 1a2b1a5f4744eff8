#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Date.h"
#include "system/PerformanceRecords.h"

namespace sorvane {

// Reading the local-snapshot listing of the snapshot tool, and the timestamp rule that decides
// whether a snapshot may be deleted. Pure functions; the timestamp ones read the current time
// zone.

// The snapshots named in the tool's output, one per line (any Unicode line break; a line's
// surrounding white space is not part of the name; the "Snapshots for disk" heading and blank
// lines are left out), with their kinds and dates, newest dated first, then the undated ones in
// ascending byte order; equal ones keep the order of the output.
std::vector<PerformanceSnapshot> parseSnapshots(std::string_view output);

// The moment of a "yyyy-MM-dd-HHmmss" timestamp in the current time zone, only when the text is
// exactly the formatted form of that moment: no month 13, no day 31 of a 30-day month, no
// wall-clock time the zone skips. A time the zone repeats is its first occurrence.
std::optional<Date> parseSnapshotTimestamp(std::string_view text);

// The 17-character timestamp of a Time Machine snapshot ("com.apple.TimeMachine." + timestamp +
// ".local") that a deletion may pass to the tool: digits with "-" at positions 4, 7 and 10, naming
// a real local time. None for every other snapshot.
std::optional<std::string> verifiedSnapshotTimestamp(const PerformanceSnapshot& snapshot);

}  // namespace sorvane
