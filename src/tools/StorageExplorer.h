#pragma once

#include <functional>
#include <mutex>
#include <stop_token>
#include <string>

#include "platform/Collation.h"
#include "platform/SystemContext.h"
#include "tools/StorageModels.h"

namespace sorvane {

// Measures how much allocated space each immediate child of one folder takes, with its whole
// subtree, and returns the children largest first with the folder's totals. It reads the file
// system only (through the context's read side) and keeps nothing between scans.
//
// Every child is measured by the parallel size walk: links are never followed, hidden items
// count like any other, a file reached through several paths (hard links, a bind mount) counts
// once, under the first child in name order, and kernel pseudo file systems met inside the folder
// count as skipped.
// The folder's own blocks are not counted.
//
// Thread safety: scans on one explorer run one at a time (a second call waits); the context's
// services must outlive the explorer.
class StorageExplorer {
public:
    using ProgressCallback = std::function<void(const StorageScanProgress&)>;

    // `threads` bounds the threads of one scan (0: the machine's cores, at most 8).
    explicit StorageExplorer(const SystemContext& context, unsigned threads = 0);

    // Scans `folder` (standardized first). The callback, when given, is called each time the
    // count of counted items reaches a multiple of 64 and once at the end, never by two threads at
    // once but from any of the scan's threads; it must hand the value on itself. A stop request
    // ends the scan promptly with the cancelled outcome and no further report.
    StorageScanOutcome scan(const std::string& folder, const ProgressCallback& progress = {},
                            std::stop_token stop = {});

private:
    SystemContext context_;
    unsigned threads_;
    LocalizedStandardCollator collator_;
    std::mutex scanning_;
};

}  // namespace sorvane
