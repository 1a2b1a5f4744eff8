#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <stop_token>
#include <string>

#include "platform/ProgramModule.h"
#include "platform/Status.h"
#include "platform/SystemContext.h"
#include "tools/DuplicateFinderError.h"
#include "tools/DuplicateRecords.h"
#include "tools/Sha256Module.h"

namespace sorvane {

class LocalizedStandardCollator;

// Finds files with exactly the same content inside one folder (equal length, then equal SHA-256
// digest; no byte-by-byte comparison) and moves chosen copies to the Trash after proving, from
// the file system at that moment, that they still match the copy that is kept.
//
// Thread safety: scan() keeps its whole working state inside the call, so scans may run on any
// threads at once, also while a move runs. Moves of one finder never overlap: a second call
// waits for the first. The progress callback and the two handlers run on the calling thread;
// the handlers must not start a move of the same finder.
class DuplicateFinder {
public:
    // Moves one file to the Trash or fails; a failure's message is shown unchanged, and a
    // failure with StatusCode::cancelled cancels the whole move.
    using TrashHandler = std::function<Status(const std::string& path)>;
    // Called for each copy right before its last verification and move; may fail like the move.
    using PreTrashHandler = std::function<Status(const std::string& path)>;
    // Receives each report; the scan waits for it to return before it goes on, so the callback
    // may change files or request a stop, and the scan sees that.
    using ProgressCallback = std::function<void(const DuplicateScanProgress&)>;

    // The application's finder: the Trash of trashItemWithFileManager and no pre-trash hook.
    explicit DuplicateFinder(const SystemContext& context);
    // `preTrashHandler` may be empty (no hook).
    DuplicateFinder(const SystemContext& context, TrashHandler trashHandler,
                    PreTrashHandler preTrashHandler = {});
    ~DuplicateFinder();
    DuplicateFinder(const DuplicateFinder&) = delete;
    DuplicateFinder& operator=(const DuplicateFinder&) = delete;

    // The default trash handler: moves the item into the user's freedesktop.org Trash below the
    // context's data folder (never deleting, never copying). The context's clock must outlive it.
    static TrashHandler trashItemWithFileManager(const SystemContext& context);

    // Scans the folder at the absolute `folder` (standardized lexically; a symbolic link as the
    // folder itself is refused). Fails with invalidFolder (the standardized path) before any
    // report, or with cancellation at the next check after `stop` is requested; every other
    // problem becomes a skipped entry. `progress` may be empty.
    DuplicateFinderOutcome<DuplicateScanResult> scan(const std::string& folder,
                                                     const ProgressCallback& progress,
                                                     std::stop_token stop = {}) const;

    // Moves the selected copies of one scanned group to the Trash, one at a time, each after a
    // fresh verification of itself and of the kept copy (files[0], which may never be
    // selected). Fails as a whole, before anything moves, on a bad selection or a copy that no
    // longer matches; a copy that fails during the moves gets a failure record and the others go
    // on; a kept copy that fails its last check after the moves fails the call (copies already
    // moved stay in the Trash). Cancellation is noticed inside the digest computations.
    DuplicateFinderOutcome<DuplicateTrashResult> moveSelectedCopiesToTrash(
        const DuplicateGroup& group, const std::set<std::string>& selectedURLs,
        std::stop_token stop = {});

    // The kept copy must still be the recorded file, present, with the group's digest; otherwise
    // keeperChanged.
    DuplicateFinderOutcome<std::monostate> verifyKeeperUnchanged(const DuplicateFile& keeper,
                                                                 const std::string& digest,
                                                                 std::stop_token stop) const;
    // The same for a selected copy: fileChanged, or contentChanged for another digest.
    DuplicateFinderOutcome<std::monostate> verifySelectedCopyUnchanged(const DuplicateFile& file,
                                                                       const std::string& digest,
                                                                       std::stop_token stop) const;

private:
    SystemContext context_;
    // The hashing module, for every hasher of the finder.
    ProgramModule<Sha256Module> sha256_;
    TrashHandler trashHandler_;
    PreTrashHandler preTrashHandler_;
    std::unique_ptr<LocalizedStandardCollator> collator_;
    std::mutex moveMutex_;
};

}  // namespace sorvane
