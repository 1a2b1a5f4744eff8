// The snapshot tool's listing of local snapshots: reading it never crashes; every snapshot has a
// name without surrounding white space, dated ones come first, and only a Time Machine name with
// a real local timestamp may be handed back to the tool for deletion.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "system/SnapshotListing.h"

using namespace sorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)parseSnapshotTimestamp(text);
    const std::vector<PerformanceSnapshot> snapshots = parseSnapshots(text);
    bool undatedSeen = false;
    for (const PerformanceSnapshot& snapshot : snapshots) {
        const std::string& name = snapshot.identifier;
        if (name.empty() || name.front() == ' ' || name.back() == ' ') std::abort();
        if (snapshot.date && undatedSeen) std::abort();
        undatedSeen = undatedSeen || !snapshot.date;
        if (std::optional<std::string> stamp = verifiedSnapshotTimestamp(snapshot)) {
            if (name != "com.apple.TimeMachine." + *stamp + ".local") std::abort();
            if (!parseSnapshotTimestamp(*stamp)) std::abort();
        }
    }
    return 0;
}
