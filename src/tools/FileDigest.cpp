#include "tools/FileDigest.h"

#include <fcntl.h>

#include <cerrno>
#include <vector>

#include "platform/UniqueFd.h"
#include "tools/Sha256Module.h"

namespace sorvane {

struct Sha256FileHasher::State {
    const Sha256Module* sha256 = nullptr;
    void* context = nullptr;
    std::vector<unsigned char> buffer;
    // The folder of the previous file, kept open (see openFile).
    std::string folderPath;
    UniqueFd folder;

    explicit State(const ProgramModule<Sha256Module>& module)
        : sha256(module.table()), buffer(kChunkBytes) {
        if (sha256) context = sha256->newContext();
    }
    ~State() {
        if (context) sha256->freeContext(context);
    }
};

Sha256FileHasher::Sha256FileHasher(const FileSystem& files,
                                   const ProgramModule<Sha256Module>& module)
    : files_(files), state_(std::make_unique<State>(module)) {}

Sha256FileHasher::~Sha256FileHasher() = default;

// Files come in path order, so neighbours mostly share a folder: the folder is opened once and
// each file relative to it, which spares the kernel resolving the whole path for every file. The
// folder is reached as the full path would reach it; where it cannot be opened (a folder that may
// be searched but not listed), the full path is used.
int Sha256FileHasher::openFile(const std::string& path, UniqueFd& out) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) {
        return files_.openForReading(AT_FDCWD, path.c_str(), out);
    }
    const std::string_view folder(path.data(), slash);
    if (!state_->folder || folder != state_->folderPath) {
        state_->folder.reset();
        state_->folderPath.assign(folder);
        if (files_.openDirectory(AT_FDCWD, state_->folderPath.c_str(), Follow::yes,
                                 state_->folder) != 0) {
            state_->folderPath.clear();
            return files_.openForReading(AT_FDCWD, path.c_str(), out);
        }
    }
    return files_.openForReading(state_->folder.get(), path.c_str() + slash + 1, out);
}

Sha256FileHasher::Result Sha256FileHasher::sha256FileDigest(const std::string& path,
                                                            const DuplicatePhysicalFileID& expected,
                                                            std::stop_token stop) {
    using Outcome = Result::Outcome;
    auto outcome = [](Outcome kind, int error = 0) { return Result{kind, {}, error}; };

    UniqueFd fd;
    if (int err = openFile(path, fd)) {
        // O_NOFOLLOW met a link where the walk found a regular file.
        return err == ELOOP ? outcome(Outcome::changed) : outcome(Outcome::unreadable, err);
    }
    FileStatus status;
    if (int err = files_.statusOf(fd.get(), status)) return outcome(Outcome::unreadable, err);
    if (!status.isRegular() || status.device != expected.device || status.inode != expected.inode) {
        return outcome(Outcome::changed);
    }
    // Without the hashing library no file can be compared: said as such, not as a fault of the
    // file.
    if (!state_->context) return outcome(Outcome::unreadable, ELIBACC);
    if (!state_->sha256->begin(state_->context)) return outcome(Outcome::unreadable, EIO);
    if (stop.stop_requested()) return outcome(Outcome::cancelled);
    int64_t total = 0;
    for (;;) {
        size_t bytesRead = 0;
        if (int err = files_.read(fd.get(), state_->buffer.data(), kChunkBytes, bytesRead)) {
            return outcome(Outcome::unreadable, err);
        }
        if (bytesRead == 0) break;
        if (!state_->sha256->update(state_->context, state_->buffer.data(), bytesRead)) {
            return outcome(Outcome::unreadable, EIO);
        }
        if (stop.stop_requested()) return outcome(Outcome::cancelled);
        total += static_cast<int64_t>(bytesRead);
        // A short read that reaches the length seen at opening is the end of a regular file; the
        // read that would return nothing is saved. A file that grows meanwhile is read on, and
        // the callers' identity check after hashing sees any change of length or time.
        if (bytesRead < kChunkBytes && total == status.size) break;
    }
    Result result{Outcome::digest, {}, 0};
    if (!state_->sha256->finish(state_->context, result.digest.data())) {
        return outcome(Outcome::unreadable, EIO);
    }
    return result;
}

std::string hexDigestString(const Sha256Digest& digest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(digest.size() * 2, '0');
    for (size_t i = 0; i < digest.size(); ++i) {
        text[2 * i] = kHex[digest[i] >> 4];
        text[2 * i + 1] = kHex[digest[i] & 0xF];
    }
    return text;
}

}  // namespace sorvane
