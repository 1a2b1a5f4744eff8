#include "tools/FileDigest.h"

#include <fcntl.h>
#include <openssl/evp.h>

#include <cerrno>
#include <vector>

#include "platform/UniqueFd.h"

namespace sorvane {

struct Sha256FileHasher::State {
    EVP_MD* fetched = nullptr;  // fetched once: an implicit fetch on every file costs time
    const EVP_MD* md = nullptr;
    EVP_MD_CTX* context = nullptr;
    std::vector<unsigned char> buffer;

    State() : buffer(kChunkBytes) {
        fetched = EVP_MD_fetch(nullptr, "SHA256", nullptr);
        md = fetched ? fetched : EVP_sha256();
        context = EVP_MD_CTX_new();
    }
    ~State() {
        EVP_MD_CTX_free(context);
        EVP_MD_free(fetched);
    }
};

Sha256FileHasher::Sha256FileHasher(const FileSystem& files)
    : files_(files), state_(std::make_unique<State>()) {}

Sha256FileHasher::~Sha256FileHasher() = default;

Sha256FileHasher::Result Sha256FileHasher::sha256FileDigest(const std::string& path,
                                                            const DuplicatePhysicalFileID& expected,
                                                            std::stop_token stop) {
    using Outcome = Result::Outcome;
    auto outcome = [](Outcome kind, int error = 0) { return Result{kind, {}, error}; };

    UniqueFd fd;
    if (int err = files_.openForReading(AT_FDCWD, path.c_str(), fd)) {
        // O_NOFOLLOW met a link where the walk found a regular file.
        return err == ELOOP ? outcome(Outcome::changed) : outcome(Outcome::unreadable, err);
    }
    FileStatus status;
    if (int err = files_.statusOf(fd.get(), status)) return outcome(Outcome::unreadable, err);
    if (!status.isRegular() || status.device != expected.device || status.inode != expected.inode) {
        return outcome(Outcome::changed);
    }
    if (!state_->context || EVP_DigestInit_ex(state_->context, state_->md, nullptr) != 1) {
        return outcome(Outcome::unreadable, EIO);
    }
    if (stop.stop_requested()) return outcome(Outcome::cancelled);
    for (;;) {
        size_t bytesRead = 0;
        if (int err = files_.read(fd.get(), state_->buffer.data(), kChunkBytes, bytesRead)) {
            return outcome(Outcome::unreadable, err);
        }
        if (bytesRead == 0) break;
        if (EVP_DigestUpdate(state_->context, state_->buffer.data(), bytesRead) != 1) {
            return outcome(Outcome::unreadable, EIO);
        }
        if (stop.stop_requested()) return outcome(Outcome::cancelled);
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(state_->context, digest, &length) != 1) {
        return outcome(Outcome::unreadable, EIO);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    Result result{Outcome::digest, std::string(length * 2, '0'), 0};
    for (unsigned int i = 0; i < length; ++i) {
        result.digest[2 * i] = kHex[digest[i] >> 4];
        result.digest[2 * i + 1] = kHex[digest[i] & 0xF];
    }
    return result;
}

}  // namespace sorvane
