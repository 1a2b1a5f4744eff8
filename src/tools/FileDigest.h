#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <stop_token>
#include <string>

#include "platform/FileSystem.h"
#include "platform/ProgramModule.h"
#include "platform/UniqueFd.h"
#include "tools/DuplicateRecords.h"
#include "tools/Sha256Module.h"

namespace sorvane {

using Sha256Digest = std::array<unsigned char, 32>;

// The digest as 64 lowercase hexadecimal digits, two per byte.
std::string hexDigestString(const Sha256Digest& digest);

// SHA-256 digests of whole files, read sequentially in chunks of 1 MiB through a FileSystem (the
// computation is OpenSSL's, which uses the processor's SHA instructions, in a module of this
// program: Sha256Module.h, held by the hasher's owner). Without the module every file is
// `unreadable` with ELIBACC.
// Thread safety: one hasher keeps its buffer and digest state between files; use one per thread.
class Sha256FileHasher {
public:
    static constexpr size_t kChunkBytes = 1u << 20;

    struct Result {
        enum class Outcome {
            digest,      // `digest` holds the file's digest
            unreadable,  // the file could not be opened or read; `error` is the errno
            changed,     // the path no longer names the expected regular file
            cancelled,   // the stop token was triggered
        };
        Outcome outcome = Outcome::unreadable;
        Sha256Digest digest{};
        int error = 0;
    };

    // The module must outlive the hasher.
    Sha256FileHasher(const FileSystem& files, const ProgramModule<Sha256Module>& module);
    ~Sha256FileHasher();
    Sha256FileHasher(const Sha256FileHasher&) = delete;
    Sha256FileHasher& operator=(const Sha256FileHasher&) = delete;

    // The digest of the file at `path`. The file is opened O_RDONLY | O_NOFOLLOW | O_NONBLOCK |
    // O_CLOEXEC and must then be a regular file with `expected`'s device and inode: a link, FIFO
    // or device put in its place is `changed`, never opened through, waited on or read. `stop`
    // is checked after opening and after every chunk; the file is closed on every way out.
    Result sha256FileDigest(const std::string& path, const DuplicatePhysicalFileID& expected,
                            std::stop_token stop);

private:
    int openFile(const std::string& path, UniqueFd& out);

    struct State;
    const FileSystem& files_;
    std::unique_ptr<State> state_;
};

}  // namespace sorvane
