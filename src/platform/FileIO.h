#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Status.h"

namespace sorvane {

// Reads a whole file; none when it cannot be read or is larger than maxBytes.
std::optional<std::string> readWholeFile(const std::string& path, size_t maxBytes);

// Appends what is left of the open file `fd` to `out`, at most `maxBytes` of it (EFBIG beyond).
// 0 or the errno.
int readAll(int fd, size_t maxBytes, std::string& out);

// Writes `contents` to a temporary file beside `path`, flushes it to disk and renames it over
// `path`, so readers see the old or the new content, never a mix.
Status writeFileAtomically(const std::string& path, std::string_view contents, unsigned mode);

// Whether `path` (symbolic links followed) is a regular file this process may execute.
bool isExecutableFile(const std::string& path);

// mkdir -p with the given mode for folders it creates.
Status makeDirectories(const std::string& path, unsigned mode);

}  // namespace sorvane
