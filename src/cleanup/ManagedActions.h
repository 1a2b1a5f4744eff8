#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cleanup/CleanupOutcome.h"
#include "core/DecimalSizeText.h"
#include "platform/SystemPaths.h"

namespace sorvane {

// Cleanups that are done by a system tool instead of by deleting a path: the container-engine
// prune, the purge of purgeable space and the deletion of a simulator runtime. The cleanup engine
// runs them for the items that stand for them; every failure ends in a result, never an error.
// Each call blocks until its tool has exited, without a time limit.

// Where the actions find their tools; the defaults are the real locations.
struct ManagedActionTools {
    // Tried in this order; the first that is an executable file runs.
    std::vector<std::string> docker = {"/usr/local/bin/docker", "/opt/homebrew/bin/docker"};
    // diskutil for the purge; xcode-select and xcrun for the simulator runtimes.
    DeveloperToolPaths developer;
};

// The prune's size text is the same decimal size text the container scan reads.
inline std::optional<int64_t> parseByteSize(std::string_view text) { return parseDockerSize(text); }

// The operations of the engine, with its services passed in. An outcome whose tool could not be
// found or started has `ran` false.

// Runs `docker system prune -f` with the first executable file of `tools.docker` and reports the
// space it says it reclaimed (a negative size counts as 0).
ActionOutcome runDockerPrune(const ManagedActionTools& tools);

// Runs `diskutil apfs purgePurgeable /` and reports the growth of `freeSpace()`, never below 0.
// The tool's output and exit status are not read: only the measured free space counts.
ActionOutcome runPurgeablePurge(const ManagedActionTools& tools,
                                const std::function<int64_t()>& freeSpace);

// Whether a simulator runtime identifier may be handed to the simulator tool: not empty, not
// starting with "-" (it would read as an option) and made only of ASCII letters, digits, ".", "_"
// and "-".
bool isPlainRuntimeIdentifier(std::string_view identifier);

// Runs `xcrun simctl runtime delete <identifier>`. Success reports `reportedSize` as freed;
// nothing is measured. An identifier that is not plain is refused before any tool runs.
ActionOutcome runSimulatorRuntimeDeletion(const ManagedActionTools& tools,
                                          const std::string& identifier, int64_t reportedSize);

}  // namespace sorvane
