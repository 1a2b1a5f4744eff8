#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cleanup/CleanupOutcome.h"
#include "core/DecimalSizeText.h"
#include "platform/SystemContext.h"

namespace sorvane {

// Cleanups that are done by a system tool instead of by deleting a path: the container-engine
// prune, the purge of purgeable space and the deletion of a simulator runtime. The cleanup engine
// runs them, serialised with its passes, for the items that stand for them; every failure ends in
// a result, never an error. Each call starts its tools through the context's process runner and
// blocks until they have exited, without a time limit and without cancellation. The tools are the
// context's: docker from `cacheTools.dockerExecutables`, the others from `developerTools`.

// The prune's size text is the same decimal size text the container scan reads.
inline std::optional<int64_t> parseByteSize(std::string_view text) { return parseDockerSize(text); }

// An outcome whose tool could not be found or started has `ran` false.

// Runs `docker system prune -f` with the first executable file of the docker list and reports the
// space it says it reclaimed (a negative size counts as 0).
ActionOutcome runDockerPrune(const SystemContext& context);

// Runs `diskutil apfs purgePurgeable /` and reports the growth of `freeSpace()` (the engine's
// free-space reading), never below 0. The tool's output and exit status are not read: only the
// measured free space counts.
ActionOutcome runPurgeablePurge(const SystemContext& context,
                                const std::function<int64_t()>& freeSpace);

// Whether a simulator runtime identifier may be handed to the simulator tool: not empty, not
// starting with "-" (it would read as an option) and made only of ASCII letters, digits, ".", "_"
// and "-".
bool isPlainRuntimeIdentifier(std::string_view identifier);

// Runs `xcrun simctl runtime delete <identifier>`. Success reports `reportedSize` as freed;
// nothing is measured. An identifier that is not plain is refused before any tool runs.
ActionOutcome runSimulatorRuntimeDeletion(const SystemContext& context,
                                          const std::string& identifier, int64_t reportedSize);

}  // namespace sorvane
