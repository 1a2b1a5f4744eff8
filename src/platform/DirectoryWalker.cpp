#include "platform/DirectoryWalker.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "platform/FileNameRules.h"

namespace sorvane {

const FileStatus* WalkEntry::status() const {
    if (statState_ == 0) {
        // The name is the tail of the walk's path buffer, so it is terminated by a NUL.
        statState_ = files_->status(parentFd_, name_.data(), Follow::no, status_) == 0 ? 1 : -1;
    }
    return statState_ == 1 ? &status_ : nullptr;
}

namespace {

// Descriptors one walk keeps open at most. Ancestors beyond this are closed and reopened later.
constexpr size_t kMaxOpenDescriptors = 32;
constexpr size_t kReadChunk = 32 * 1024;

// A growable byte buffer that does not zero what it grows into (the kernel fills it). Aligned
// for the records of a listing.
struct ByteBuffer {
    std::unique_ptr<uint64_t[]> storage;
    size_t capacity = 0;
    size_t size = 0;

    char* data() { return reinterpret_cast<char*>(storage.get()); }
    void reserveMore(size_t more) {
        if (size + more <= capacity) return;
        size_t next = capacity ? capacity * 2 : kReadChunk;
        while (next < size + more) next *= 2;
        std::unique_ptr<uint64_t[]> grown(new uint64_t[next / sizeof(uint64_t)]);
        if (size) std::memcpy(grown.get(), storage.get(), size);
        storage = std::move(grown);
        capacity = next;
    }
};

// One folder on the walk's stack: its listing (read whole when the folder is entered, so the
// descriptor can be closed and reopened without losing the position) and where its name lies in
// the shared path buffer.
struct Frame {
    UniqueFd fd;
    int depth = 0;
    size_t pathLength = 0;               // length of the folder's path in the path buffer
    size_t nameStart = 0;                // where its own name starts in the path buffer
    std::optional<FileStatus> identity;  // kept while the descriptor is closed
    ByteBuffer listing;
    size_t pos = 0;
};

WalkEntryType walkTypeOf(DirectoryReader::Type type) {
    switch (type) {
        case DirectoryReader::Type::regular:
            return WalkEntryType::regular;
        case DirectoryReader::Type::directory:
            return WalkEntryType::directory;
        case DirectoryReader::Type::symlink:
            return WalkEntryType::symlink;
        case DirectoryReader::Type::unknown:
        case DirectoryReader::Type::other:
            break;
    }
    return WalkEntryType::other;
}

WalkEntryType walkTypeOf(const FileStatus* status) {
    if (status == nullptr) return WalkEntryType::other;
    if (status->isRegular()) return WalkEntryType::regular;
    if (status->isDirectory()) return WalkEntryType::directory;
    if (status->isSymlink()) return WalkEntryType::symlink;
    return WalkEntryType::other;
}

}  // namespace

class DirectoryWalk {
public:
    DirectoryWalk(const FileSystem& files, const WalkOptions& options, const WalkVisitor& visit)
        : files_(files), options_(options), visit_(visit) {}

    Status run(const std::string& root) {
        UniqueFd fd;
        const Follow follow = options_.followRootSymlink ? Follow::yes : Follow::no;
        if (int err = files_.openDirectory(AT_FDCWD, root.c_str(), follow, fd)) {
            return statusFromErrno(err, "Cannot open folder", root);
        }
        path_ = root;
        Frame& top = pushFrame(std::move(fd), 0, path_.size(), 0);
        if (int err = readListing(top); err != 0) {
            return statusFromErrno(err, "Cannot list folder", root);
        }
        return loop();
    }

private:
    Status loop() {
        while (depth_ > 0) {
            Frame& frame = frames_[depth_ - 1];
            if (frame.pos >= frame.listing.size) {
                popFrame();
                continue;
            }
            const DirectoryRecord record = directoryRecordAt(frame.listing.data() + frame.pos);
            frame.pos += record.length;
            if (record.name == "." || record.name == "..") continue;
            if (options_.stop.stop_requested()) {
                return Status(StatusCode::cancelled, "Walk cancelled", ECANCELED);
            }
            if (options_.skipHidden && isHiddenName(record.name)) continue;

            path_.resize(frame.pathLength);
            if (path_.empty() || path_.back() != '/') path_ += '/';
            size_t nameStart = path_.size();
            path_ += record.name;

            WalkEntry entry;
            entry.files_ = &files_;
            entry.path_ = path_;
            entry.name_ = std::string_view(path_).substr(nameStart);
            entry.depth_ = frame.depth + 1;
            entry.parentFd_ = frame.fd.get();
            entry.type_ = record.type == DirectoryReader::Type::unknown ? walkTypeOf(entry.status())
                                                                        : walkTypeOf(record.type);

            WalkAction action = visit_(entry);
            if (action == WalkAction::stop) return Status::success();
            if (action != WalkAction::proceed || !entry.isDirectory()) continue;
            if (options_.maxDepth > 0 && entry.depth_ >= options_.maxDepth) continue;
            if (options_.skipPackageDescendants && isPackageName(entry.name_)) continue;
            enter(frame.fd.get(), entry.depth_, nameStart);
        }
        return Status::success();
    }

    // Opens the folder just visited (its path is the whole path buffer) and pushes it.
    void enter(int parentFd, int depth, size_t nameStart) {
        // Not through a link: if the entry was replaced by one since it was listed, it is not
        // entered.
        UniqueFd fd;
        if (int err = files_.openDirectory(parentFd, path_.c_str() + nameStart, Follow::no, fd)) {
            reportError(path_, err);
            return;
        }
        Frame& frame = pushFrame(std::move(fd), depth, path_.size(), nameStart);
        if (int err = readListing(frame); err != 0) reportError(path_, err);
        limitOpenDescriptors();
    }

    Frame& pushFrame(UniqueFd fd, int depth, size_t pathLength, size_t nameStart) {
        if (depth_ == frames_.size()) frames_.emplace_back();
        Frame& frame = frames_[depth_++];
        frame.fd = std::move(fd);
        frame.depth = depth;
        frame.pathLength = pathLength;
        frame.nameStart = nameStart;
        frame.identity.reset();
        frame.listing.size = 0;
        frame.pos = 0;
        ++openCount_;
        return frame;
    }

    void popFrame() {
        closeFrame(frames_[--depth_]);
        if (lowestOpen_ > depth_) lowestOpen_ = depth_;
        // Only a folder with entries still to visit needs its descriptor back.
        if (depth_ > 0 && !frames_[depth_ - 1].fd &&
            frames_[depth_ - 1].pos < frames_[depth_ - 1].listing.size) {
            reopenTop();
        }
    }

    void closeFrame(Frame& frame) {
        if (frame.fd) {
            frame.fd.reset();
            --openCount_;
        }
    }

    // Reads the whole listing of a just-opened folder. Returns 0 or the errno of a failed read;
    // what was read before a failure is still walked.
    int readListing(Frame& frame) {
        for (;;) {
            frame.listing.reserveMore(kReadChunk);
            size_t bytes = 0;
            if (int err =
                    files_.readDirectory(frame.fd.get(), frame.listing.data() + frame.listing.size,
                                         frame.listing.capacity - frame.listing.size, bytes)) {
                return err;
            }
            if (bytes == 0) return 0;
            frame.listing.size += bytes;
        }
    }

    // Keeps the root and the deepest folders open; closes the shallowest others, remembering
    // their identity so a reopened descriptor can be checked.
    void limitOpenDescriptors() {
        while (openCount_ > kMaxOpenDescriptors) {
            if (lowestOpen_ == 0) lowestOpen_ = 1;
            while (lowestOpen_ < depth_ && !frames_[lowestOpen_].fd) ++lowestOpen_;
            if (lowestOpen_ + 1 >= depth_) return;  // never close the folder being read
            Frame& frame = frames_[lowestOpen_];
            FileStatus identity;
            if (files_.statusOf(frame.fd.get(), identity) == 0) frame.identity = identity;
            closeFrame(frame);
        }
    }

    // The folder on top of the stack lost its descriptor: reopen the closed chain from the
    // nearest open ancestor, one component at a time without following links, and check that
    // each is the folder that was closed. A folder that changed is left (with its contents)
    // and reported.
    void reopenTop() {
        size_t top = depth_ - 1;
        size_t open = top;
        while (open > 0 && !frames_[open].fd) --open;
        for (size_t i = open + 1; i <= top; ++i) {
            Frame& frame = frames_[i];
            std::string name = path_.substr(frame.nameStart, frame.pathLength - frame.nameStart);
            UniqueFd fd;
            int err = files_.openDirectory(frames_[i - 1].fd.get(), name.c_str(), Follow::no, fd);
            if (err == 0) {
                FileStatus now;
                if (!frame.identity || files_.statusOf(fd.get(), now) != 0 ||
                    !now.sameEntry(*frame.identity)) {
                    fd.reset();
                    err = ESTALE;
                }
            }
            if (err != 0) {
                // Abandon this folder and everything above it on the stack.
                for (size_t j = i; j <= top; ++j) frames_[j].pos = frames_[j].listing.size;
                reportError(std::string_view(path_).substr(0, frame.pathLength), err);
                return;
            }
            frame.fd = std::move(fd);
            ++openCount_;
            if (lowestOpen_ > i) lowestOpen_ = i;
            limitOpenDescriptors();
        }
    }

    void reportError(std::string_view path, int err) {
        if (options_.onError) options_.onError(path, err);
    }

    const FileSystem& files_;
    const WalkOptions& options_;
    const WalkVisitor& visit_;
    std::vector<Frame> frames_;  // frames_[0, depth_) are the stack; the rest are kept for reuse
    size_t depth_ = 0;
    size_t openCount_ = 0;
    size_t lowestOpen_ = 1;  // no open frame (other than the root) lies below this index
    std::string path_;
};

Status walkDirectory(const FileSystem& files, const std::string& root, const WalkOptions& options,
                     const WalkVisitor& visit) {
    DirectoryWalk walk(files, options, visit);
    return walk.run(root);
}

}  // namespace sorvane
