#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <variant>
#include <vector>

#include "platform/SystemContext.h"
#include "system/PerformanceInspectorError.h"
#include "system/PerformanceRecords.h"

namespace sorvane {

// The engine of the performance screen: what starts by itself (the launchd jobs of the startup
// folders) and which local snapshots exist, and the deletion of one Time Machine snapshot. It
// only reads, except for that deletion, which passes a verified timestamp to the snapshot tool
// (the context's inspector tools' tmutil) as an argument, never through a shell.
//
// Thread safety: holds no state of its own; any number of calls may run at once on any threads.
// Every call blocks its thread until done. The context's services must outlive the inspector.
class PerformanceInspector {
public:
    // The limits of the tool's runs. Tests shorten them.
    struct Timing {
        std::chrono::milliseconds listingTimeout{10'000};
        std::chrono::milliseconds deletionTimeout{30'000};
        // After a timeout or a stop: SIGTERM, SIGKILL after `killAfter`, and the run is given up
        // `finishAfter` after the SIGTERM.
        std::chrono::milliseconds killAfter{1'000};
        std::chrono::milliseconds finishAfter{1'500};
        // How long, after the tool has exited, a process it left behind may keep its output open
        // before the output is closed.
        std::chrono::milliseconds pipeGraceAfterExit{1'000};
    };

    explicit PerformanceInspector(const SystemContext& context)
        : PerformanceInspector(context, {}) {}
    PerformanceInspector(const SystemContext& context, Timing timing)
        : context_(context), timing_(timing) {}

    // Runs the startup scan (on a thread of its own, which `stop` does not reach) and the
    // snapshot listing (on the calling thread) at the same time and joins them. None only when
    // `stop` was requested during the listing, which then stops the tool; the call still waits
    // for the scan. Every other problem becomes an issue: the scan's first, then the listing's.
    std::optional<PerformanceInspection> inspect(std::stop_token stop = {}) const;

    // The timestamp a deletion passes to the tool, or none (then the snapshot cannot be deleted).
    static std::optional<std::string> verifiedSnapshotTimestamp(
        const PerformanceSnapshot& snapshot);

    // Deletes one Time Machine snapshot. None on success; otherwise invalidSnapshotIdentifier
    // (nothing started), commandFailed (the tool is missing, status -1, or exited with another
    // status than 0), timedOut, the launch error, or cancellation.
    std::optional<PerformanceFailure> deleteSnapshot(const PerformanceSnapshot& snapshot,
                                                     std::stop_token stop = {}) const;

    // The snapshots and the listing's issues. None only when `stop` was requested.
    struct SnapshotListing {
        std::vector<PerformanceSnapshot> snapshots;
        std::vector<PerformanceInspectionIssue> issues;
    };
    std::optional<SnapshotListing> listSnapshots(std::stop_token stop = {}) const;

private:
    // One finished run: its termination status and both streams decoded as UTF-8 (invalid
    // sequences replaced), untrimmed.
    struct CommandResult {
        int32_t status = 0;
        std::string standardOutput;
        std::string standardError;
    };
    std::variant<CommandResult, PerformanceFailure> runCommand(
        const std::string& executable, const std::vector<std::string>& arguments,
        std::chrono::milliseconds timeout, std::stop_token stop) const;
    bool toolIsExecutable() const;

    SystemContext context_;
    Timing timing_;
};

}  // namespace sorvane
