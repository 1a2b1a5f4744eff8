#pragma once

#include <cstdint>

namespace sorvane {

// A snapshot of one lstat of a file (a symbolic link is never followed), as the file tools record
// it when they find a file and compare it before they trust or move it. A file counts as
// unchanged exactly when a fresh snapshot equals the recorded one in every field.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;  // logical length in bytes
    int64_t modifiedSeconds = 0;
    int64_t modifiedNanoseconds = 0;
    // The file's inode attributes that matter here, as statx attribute bits
    // (STATX_ATTR_IMMUTABLE, STATX_ATTR_APPEND): Linux's counterpart of the file flags.
    uint32_t flags = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

}  // namespace sorvane
