#include "platform/DirectoryWalker.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/FileNameRules.h"

namespace sorvane {

const struct stat* WalkEntry::status() const {
    if (statState_ == 0) {
        // The name is the tail of the walk's path buffer, so it is terminated by a NUL.
        statState_ = ::fstatat(parentFd_, name_.data(), &st_, AT_SYMLINK_NOFOLLOW) == 0 ? 1 : -1;
    }
    return statState_ == 1 ? &st_ : nullptr;
}

namespace {

// Descriptors one walk keeps open at most. Ancestors beyond this are closed and reopened later.
constexpr size_t kMaxOpenDescriptors = 32;
constexpr size_t kReadChunk = 32 * 1024;

// A growable byte buffer that does not zero what it grows into (the kernel fills it).
struct ByteBuffer {
    std::unique_ptr<char[]> data;
    size_t capacity = 0;
    size_t size = 0;

    void reserveMore(size_t more) {
        if (size + more <= capacity) return;
        size_t next = capacity ? capacity * 2 : kReadChunk;
        while (next < size + more) next *= 2;
        std::unique_ptr<char[]> grown(new char[next]);
        if (size) std::memcpy(grown.get(), data.get(), size);
        data = std::move(grown);
        capacity = next;
    }
};

// One folder on the walk's stack: its listing (read whole when the folder is entered, so the
// descriptor can be closed and reopened without losing the position) and where its name lies in
// the shared path buffer.
struct Frame {
    int fd = -1;
    int depth = 0;
    size_t pathLength = 0;  // length of the folder's path in the path buffer
    size_t nameStart = 0;   // where its own name starts in the path buffer
    bool haveIdentity = false;
    dev_t dev = 0;
    ino_t ino = 0;
    ByteBuffer listing;
    size_t pos = 0;
};

}  // namespace

class DirectoryWalk {
public:
    DirectoryWalk(const WalkOptions& options, const WalkVisitor& visit)
        : options_(options), visit_(visit) {}

    ~DirectoryWalk() {
        for (size_t i = 0; i < depth_; ++i) closeFrame(frames_[i]);
    }

    Status run(const std::string& root) {
        int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
        if (!options_.followRootSymlink) flags |= O_NOFOLLOW;
        int fd = ::open(root.c_str(), flags);
        if (fd < 0) return statusFromErrno(errno, "Cannot open folder", root);
        path_ = root;
        Frame& top = pushFrame(fd, 0, path_.size(), 0);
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
            // glibc's dirent64 has the kernel's record layout; d_name is as long as d_reclen says.
            auto* d =
                reinterpret_cast<const struct dirent64*>(frame.listing.data.get() + frame.pos);
            frame.pos += d->d_reclen;
            const char* rawName = d->d_name;
            if (rawName[0] == '.' &&
                (rawName[1] == '\0' || (rawName[1] == '.' && rawName[2] == '\0'))) {
                continue;
            }
            if (options_.stop.stop_requested()) {
                return Status(StatusCode::cancelled, "Walk cancelled", ECANCELED);
            }
            std::string_view name(rawName);
            if (options_.skipHidden && isHiddenName(name)) continue;

            path_.resize(frame.pathLength);
            if (path_.empty() || path_.back() != '/') path_ += '/';
            size_t nameStart = path_.size();
            path_ += name;

            WalkEntry entry;
            entry.path_ = path_;
            entry.name_ = std::string_view(path_).substr(nameStart);
            entry.depth_ = frame.depth + 1;
            entry.parentFd_ = frame.fd;
            switch (d->d_type) {
                case DT_REG:
                    entry.type_ = WalkEntryType::regular;
                    break;
                case DT_DIR:
                    entry.type_ = WalkEntryType::directory;
                    break;
                case DT_LNK:
                    entry.type_ = WalkEntryType::symlink;
                    break;
                case DT_UNKNOWN:
                    entry.type_ = typeFromStatus(entry.status());
                    break;
                default:
                    entry.type_ = WalkEntryType::other;
                    break;
            }

            WalkAction action = visit_(entry);
            if (action == WalkAction::stop) return Status::success();
            if (action != WalkAction::proceed || !entry.isDirectory()) continue;
            if (options_.maxDepth > 0 && entry.depth_ >= options_.maxDepth) continue;
            if (options_.skipPackageDescendants && isPackageName(entry.name_)) continue;
            enter(frame.fd, entry.depth_, nameStart);
        }
        return Status::success();
    }

    static WalkEntryType typeFromStatus(const struct stat* st) {
        if (st == nullptr) return WalkEntryType::other;
        if (S_ISREG(st->st_mode)) return WalkEntryType::regular;
        if (S_ISDIR(st->st_mode)) return WalkEntryType::directory;
        if (S_ISLNK(st->st_mode)) return WalkEntryType::symlink;
        return WalkEntryType::other;
    }

    // Opens the folder just visited (its path is the whole path buffer) and pushes it.
    void enter(int parentFd, int depth, size_t nameStart) {
        // O_NOFOLLOW: if the entry was replaced by a link since it was listed, it is not entered.
        int fd = ::openat(parentFd, path_.c_str() + nameStart,
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            reportError(path_, errno);
            return;
        }
        Frame& frame = pushFrame(fd, depth, path_.size(), nameStart);
        if (int err = readListing(frame); err != 0) reportError(path_, err);
        limitOpenDescriptors();
    }

    Frame& pushFrame(int fd, int depth, size_t pathLength, size_t nameStart) {
        if (depth_ == frames_.size()) frames_.emplace_back();
        Frame& frame = frames_[depth_++];
        frame.fd = fd;
        frame.depth = depth;
        frame.pathLength = pathLength;
        frame.nameStart = nameStart;
        frame.haveIdentity = false;
        frame.listing.size = 0;
        frame.pos = 0;
        ++openCount_;
        return frame;
    }

    void popFrame() {
        closeFrame(frames_[--depth_]);
        if (lowestOpen_ > depth_) lowestOpen_ = depth_;
        // Only a folder with entries still to visit needs its descriptor back.
        if (depth_ > 0 && frames_[depth_ - 1].fd < 0 &&
            frames_[depth_ - 1].pos < frames_[depth_ - 1].listing.size) {
            reopenTop();
        }
    }

    void closeFrame(Frame& frame) {
        if (frame.fd >= 0) {
            ::close(frame.fd);
            frame.fd = -1;
            --openCount_;
        }
    }

    // Reads the whole listing of a just-opened folder. Returns 0 or the errno of a failed read;
    // what was read before a failure is still walked.
    static int readListing(Frame& frame) {
        for (;;) {
            frame.listing.reserveMore(kReadChunk);
            long n =
                ::syscall(SYS_getdents64, frame.fd, frame.listing.data.get() + frame.listing.size,
                          frame.listing.capacity - frame.listing.size);
            if (n < 0) {
                if (errno == EINTR) continue;
                return errno;
            }
            if (n == 0) return 0;
            frame.listing.size += static_cast<size_t>(n);
        }
    }

    // Keeps the root and the deepest folders open; closes the shallowest others, remembering
    // their identity so a reopened descriptor can be checked.
    void limitOpenDescriptors() {
        while (openCount_ > kMaxOpenDescriptors) {
            if (lowestOpen_ == 0) lowestOpen_ = 1;
            while (lowestOpen_ < depth_ && frames_[lowestOpen_].fd < 0) ++lowestOpen_;
            if (lowestOpen_ + 1 >= depth_) return;  // never close the folder being read
            Frame& frame = frames_[lowestOpen_];
            struct stat st;
            if (::fstat(frame.fd, &st) == 0) {
                frame.haveIdentity = true;
                frame.dev = st.st_dev;
                frame.ino = st.st_ino;
            }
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
        while (open > 0 && frames_[open].fd < 0) --open;
        for (size_t i = open + 1; i <= top; ++i) {
            Frame& frame = frames_[i];
            std::string name = path_.substr(frame.nameStart, frame.pathLength - frame.nameStart);
            int fd = ::openat(frames_[i - 1].fd, name.c_str(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            int err = fd < 0 ? errno : 0;
            if (fd >= 0) {
                struct stat st;
                if (!frame.haveIdentity || ::fstat(fd, &st) != 0 || st.st_dev != frame.dev ||
                    st.st_ino != frame.ino) {
                    ::close(fd);
                    fd = -1;
                    err = ESTALE;
                }
            }
            if (fd < 0) {
                // Abandon this folder and everything above it on the stack.
                for (size_t j = i; j <= top; ++j) frames_[j].pos = frames_[j].listing.size;
                reportError(std::string_view(path_).substr(0, frame.pathLength), err);
                return;
            }
            frame.fd = fd;
            ++openCount_;
            if (lowestOpen_ > i) lowestOpen_ = i;
            limitOpenDescriptors();
        }
    }

    void reportError(std::string_view path, int err) {
        if (options_.onError) options_.onError(path, err);
    }

    const WalkOptions& options_;
    const WalkVisitor& visit_;
    std::vector<Frame> frames_;  // frames_[0, depth_) are the stack; the rest are kept for reuse
    size_t depth_ = 0;
    size_t openCount_ = 0;
    size_t lowestOpen_ = 1;  // no open frame (other than the root) lies below this index
    std::string path_;
};

Status walkDirectory(const std::string& root, const WalkOptions& options,
                     const WalkVisitor& visit) {
    DirectoryWalk walk(options, visit);
    return walk.run(root);
}

std::optional<std::vector<std::string>> listDirectoryNames(const std::string& folder,
                                                           Status* error) {
    std::vector<std::string> names;
    WalkOptions options;
    options.maxDepth = 1;
    Status status = walkDirectory(folder, options, [&](const WalkEntry& entry) {
        names.emplace_back(entry.name());
        return WalkAction::skipDescendants;
    });
    if (!status.ok()) {
        if (error) *error = std::move(status);
        return std::nullopt;
    }
    return names;
}

}  // namespace sorvane
