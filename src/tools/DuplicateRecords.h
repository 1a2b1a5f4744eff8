#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Date.h"
#include "platform/FileSystem.h"
#include "tools/FileIdentity.h"

namespace sorvane {

// The plain value records of the duplicate finder: what a scan finds, skips and reports, and what
// a move to the Trash returns. Paths are absolute, standardized byte strings (the "URLs").

using DuplicateFileIdentity = FileIdentity;

// The storage behind a path: two paths with the same pair are hard links to one file.
using DuplicatePhysicalFileID = DeviceInode;

// One file of a group.
struct DuplicateFile {
    std::string url;
    int64_t size = 0;
    // The content modification date; none when it cannot be read or represented.
    std::optional<Date> modifiedAt;
    std::string digest;              // SHA-256 as 64 lowercase hexadecimal digits
    DuplicateFileIdentity identity;  // taken right after hashing

    const std::string& id() const { return url; }
    friend bool operator==(const DuplicateFile&, const DuplicateFile&) = default;
};

// Files with equal length and equal digest, two or more; files[0] is the copy to keep.
struct DuplicateGroup {
    std::string digest;
    std::vector<DuplicateFile> files;

    const std::string& id() const { return digest; }
    friend bool operator==(const DuplicateGroup&, const DuplicateGroup&) = default;
};

// Why an item took no part in the comparison.
enum class DuplicateSkipReason {
    symbolicLink,
    package,
    cloudPlaceholder,
    hardLink,
    inaccessible,
    changedDuringScan,
    unreadable,
};

// The case name as text ("symbolicLink"); the reverse is none for any other text.
std::string_view rawValue(DuplicateSkipReason reason);
std::optional<DuplicateSkipReason> duplicateSkipReasonFromRawValue(std::string_view text);

struct DuplicateSkippedFile {
    std::string url;
    DuplicateSkipReason reason = DuplicateSkipReason::inaccessible;
    std::optional<std::string> detail;

    // The reason's raw value, ":" and the path ("unreadable:/tmp/a.txt").
    std::string id() const;
    friend bool operator==(const DuplicateSkippedFile&, const DuplicateSkippedFile&) = default;
};

struct DuplicateScanResult {
    std::string folder;                              // the standardized folder scanned
    std::vector<DuplicateGroup> groups;              // largest saving first
    std::vector<DuplicateSkippedFile> skippedFiles;  // one per id, in path order
    int64_t filesInspected = 0;  // regular files reached by the walk, hard links included
    int64_t bytesHashed = 0;     // lengths of the candidates hashed and still unchanged after

    // Files over all groups, kept copies included.
    int64_t duplicateFileCount() const;
    // Sum over the groups of (files - 1) x length: what moving every copy but the kept one frees.
    int64_t reclaimableBytes() const;

    friend bool operator==(const DuplicateScanResult&, const DuplicateScanResult&) = default;
};

// One report to the scan's progress callback.
struct DuplicateScanProgress {
    enum class Phase { discovering, hashing };

    Phase phase = Phase::discovering;
    int64_t filesInspected = 0;
    int64_t filesToHash = 0;  // 0 during the walk
    int64_t filesHashed = 0;  // candidates handled so far, whatever their outcome
    int64_t bytesHashed = 0;
    std::optional<std::string> currentURL;

    friend bool operator==(const DuplicateScanProgress&, const DuplicateScanProgress&) = default;
};

// "discovering" or "hashing"; the reverse is none for any other text.
std::string_view rawValue(DuplicateScanProgress::Phase phase);
std::optional<DuplicateScanProgress::Phase> duplicateScanPhaseFromRawValue(std::string_view text);

// One selected copy that was not moved to the Trash, and why.
struct DuplicateTrashFailure {
    std::string url;
    std::string message;

    const std::string& id() const { return url; }
    friend bool operator==(const DuplicateTrashFailure&, const DuplicateTrashFailure&) = default;
};

// What a move returns: the moved files and the failures, both in the group's order.
struct DuplicateTrashResult {
    std::vector<DuplicateFile> trashed;
    std::vector<DuplicateTrashFailure> failures;

    friend bool operator==(const DuplicateTrashResult&, const DuplicateTrashResult&) = default;
};

}  // namespace sorvane
