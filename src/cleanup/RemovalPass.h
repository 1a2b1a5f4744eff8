#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cleanup/CleanupOutcome.h"
#include "cleanup/ExclusionList.h"
#include "core/ScanModels.h"
#include "platform/Status.h"
#include "platform/SystemContext.h"

namespace sorvane {

class CleaningEngine;

// Removes one item (a folder with everything in it) without following symbolic links.
using ItemRemover = std::function<Status(const std::string& path)>;

// The per-item removal pass ("cleanItems(_:progressHandler:)"): walks the reviewed items in order
// and for each one skips it (exclusion, symbolic link, outside the path-safety rules, changed
// before deletion), runs the action it stands for, finds it already gone, deletes it permanently,
// or sets it aside for the administrator pass or as protected by the system.
//
// One object serves one call of the engine, inside the engine's hold of its lock; the predicates
// and actions are the engine's own, called in turn. Holds references only: the engine and the
// remover must outlive the pass.
class RemovalPass {
public:
    RemovalPass(CleaningEngine& engine, const ItemRemover& removeItem);

    // Never fails as a whole; `progressHandler` (may be empty) gets (i + 1) / n after each item.
    CleanupOutcome run(const std::vector<CleanableItem>& items,
                       const std::function<void(double)>& progressHandler);

private:
    void treat(const CleanableItem& item, const ExclusionMatcher& exclusions,
               CleanupOutcome& outcome);
    void skip(const std::string& text, CleanupOutcome& outcome);
    void log(const std::string& text, LogLevel level);
    // Why an entry of a temporary folder must stay, judged right before its removal (see
    // TemporaryEntries.h); none when it is still idle.
    std::optional<std::string> temporaryEntryHeld(const std::string& target,
                                                  std::chrono::seconds idleAge);

    CleaningEngine& engine_;
    const SystemContext& context_;
    const ItemRemover& removeItem_;
    // The files running processes use, read at the first entry of a temporary folder and again
    // when the last reading is more than a second old; none when they cannot be read.
    std::optional<DeviceInodeSet> inUse_;
    std::optional<std::chrono::steady_clock::time_point> inUseReadAt_;
};

}  // namespace sorvane
