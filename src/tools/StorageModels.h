#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "tools/StorageExplorerError.h"

namespace sorvane {

// The records the storage explorer hands out: one measured child, a progress report, the result
// of a scan and the outcome that carries either of them, an error or the cancellation.

// One measured child of the scanned folder; identified by its path.
struct StorageEntry {
    enum class Kind { file, directory, package };

    std::string url;  // the child as listed in the scanned folder
    Kind kind = Kind::file;
    int64_t allocatedSize = 0;  // every counted item of the subtree, the child included
    int64_t fileCount = 0;
    int64_t directoryCount = 0;  // the child itself included when it is a folder or package
    int64_t inaccessibleCount = 0;
    int64_t skippedCount = 0;

    const std::string& id() const { return url; }
    friend bool operator==(const StorageEntry&, const StorageEntry&) = default;
};

// Handed to the progress callback while a scan runs, and once at its end.
struct StorageScanProgress {
    std::string rootURL;     // the scanned folder, standardized
    std::string currentURL;  // the item just measured; the scanned folder in the final report
    int64_t allocatedSize = 0;
    int64_t scannedItemCount = 0;  // counted files plus counted folders
    int64_t inaccessibleCount = 0;
    int64_t skippedCount = 0;
    friend bool operator==(const StorageScanProgress&, const StorageScanProgress&) = default;
};

struct StorageScanResult {
    std::string rootURL;
    std::vector<StorageEntry> entries;  // largest first, equal sizes by name
    int64_t totalAllocatedSize = 0;
    int64_t fileCount = 0;
    int64_t directoryCount = 0;  // the scanned folder itself not among them
    int64_t inaccessibleCount = 0;
    int64_t skippedCount = 0;
    friend bool operator==(const StorageScanResult&, const StorageScanResult&) = default;
};

// What one scan ends with: its result, the error about the chosen folder, or its cancellation
// (which carries no partial result).
class StorageScanOutcome {
public:
    StorageScanOutcome(StorageScanResult result) : value_(std::move(result)) {}
    StorageScanOutcome(StorageExplorerError error) : value_(std::move(error)) {}
    static StorageScanOutcome cancelled() { return StorageScanOutcome(Cancelled{}); }

    bool ok() const { return std::holds_alternative<StorageScanResult>(value_); }
    bool isCancelled() const { return std::holds_alternative<Cancelled>(value_); }
    // Preconditions: ok() for result(); an error outcome for error().
    const StorageScanResult& result() const { return std::get<StorageScanResult>(value_); }
    const StorageExplorerError& error() const { return std::get<StorageExplorerError>(value_); }

private:
    struct Cancelled {};
    explicit StorageScanOutcome(Cancelled c) : value_(c) {}
    std::variant<StorageScanResult, StorageExplorerError, Cancelled> value_;
};

}  // namespace sorvane

template <>
struct std::hash<sorvane::StorageEntry> {
    size_t operator()(const sorvane::StorageEntry& e) const noexcept {
        size_t h = std::hash<std::string>()(e.url);
        for (int64_t v : {static_cast<int64_t>(e.kind), e.allocatedSize, e.fileCount,
                          e.directoryCount, e.inaccessibleCount, e.skippedCount}) {
            h = h * 31 + std::hash<int64_t>()(v);
        }
        return h;
    }
};
