#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "cleanup/CleanupOutcome.h"
#include "cleanup/ExclusionList.h"
#include "core/ScanModels.h"
#include "platform/SystemContext.h"

namespace sorvane {

class CleaningEngine;

// The administrator pass ("cleanWithAdminPrivileges(items:)"): validates the items again, stages
// their resolved paths NUL-separated in a private file under the context's temporary folder, runs
// the privileged removal helper through pkexec once (one authentication, no time limit), and
// then judges each item gone, protected by the system or surviving.
//
// One object serves one call of the engine; it uses the engine's predicates and context and must
// not outlive the engine.
class AdminPass {
public:
    explicit AdminPass(const CleaningEngine& engine);

    // `lock` is the engine's hold of its lock: it is let go while the user authenticates, so the
    // engine may serve other calls meanwhile, and taken again before the survivor check.
    CleanupOutcome run(const std::vector<CleanableItem>& items,
                       std::unique_lock<std::recursive_mutex>& lock);

private:
    // The resolved path of an item the pass may remove, or none (with its log line).
    std::optional<std::string> validateAdminItem(const CleanableItem& item,
                                                 const ExclusionMatcher& exclusions) const;
    void log(const std::string& message, LogLevel level) const;

    const CleaningEngine& engine_;
    const SystemContext& context_;
};

}  // namespace sorvane
