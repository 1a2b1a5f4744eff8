#pragma once

#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "cleanup/CleanupOutcome.h"
#include "cleanup/ExclusionList.h"
#include "cleanup/PrivilegedHelper.h"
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
    // One file to remove: every item handed in under a spelling of it, and its resolved path.
    struct Entry {
        std::vector<const CleanableItem*> items;
        std::string resolved;
    };
    // Identity of a file. Linux hands out a freed inode number again at once, so a file deleted
    // and recreated under the same path is told apart by its birth time as well, where the file
    // system records one.
    struct FileIdentity {
        uint64_t device = 0;
        uint64_t inode = 0;
        std::optional<timespec> birth;

        bool differsFrom(const FileIdentity& other) const;
    };
    using Identities = std::map<std::string, FileIdentity>;

    // The items the pass may remove, one entry per file, in the order handed in.
    std::vector<Entry> validatedEntries(const std::vector<CleanableItem>& items) const;
    // The resolved path of an item the pass may remove, or none (with its log line).
    std::optional<std::string> validateAdminItem(const CleanableItem& item,
                                                 const ExclusionMatcher& exclusions) const;
    std::optional<FileIdentity> identityOf(const std::string& path) const;
    Identities identitiesOf(const std::vector<Entry>& entries) const;
    // The resolved paths NUL-separated, as the helper reads them.
    static std::string stagedContent(const std::vector<Entry>& entries);
    // Runs the helper once on the staging file, letting go of `lock` meanwhile. None when the
    // user cancelled.
    std::optional<PrivilegedRunResult> runHelper(
        const std::string& stagingFile, std::unique_lock<std::recursive_mutex>& lock) const;
    // Judges every entry gone, protected by the system or surviving, in order.
    CleanupOutcome survivorCheck(const std::vector<Entry>& entries, const Identities& before,
                                 const PrivilegedRunResult& result) const;
    enum class Fate { gone, protectedBySystem, survivor };
    Fate fateOf(const Entry& entry, const Identities& before,
                const PrivilegedRunResult& result) const;
    void log(const std::string& message, LogLevel level) const;

    const CleaningEngine& engine_;
    const SystemContext& context_;
};

}  // namespace sorvane
