#include "platform/SafeRemove.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

#include "platform/AsciiText.h"
#include "platform/MountTable.h"
#include "platform/Paths.h"
#include "platform/UniqueFd.h"

namespace sorvane {
namespace {

std::vector<std::string> splitComponents(const std::string& path) {
    std::vector<std::string> parts;
    for (std::string_view part : splitText(path, '/', false)) parts.emplace_back(part);
    return parts;
}

// Opens `folder` (absolute) for use as a directory descriptor; ELOOP when any component is a link.
int openFolderNoSymlinks(const std::string& folder, AncestorWalk walk, int& err) {
    constexpr int kFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    if (walk == AncestorWalk::automatic) {
        struct open_how how {};
        how.flags = kFlags;
        how.resolve = RESOLVE_NO_SYMLINKS;
        long fd = ::syscall(SYS_openat2, AT_FDCWD, folder.c_str(), &how, sizeof how);
        if (fd >= 0) return static_cast<int>(fd);
        // Kernels before 5.6, and sandboxes that filter the call, fall back to the walk below; so
        // does a path longer than the kernel takes in one piece, which is opened a component at a
        // time.
        if (errno != ENOSYS && errno != EPERM && errno != ENAMETOOLONG) {
            err = errno;
            return -1;
        }
    }
    UniqueFd current(::open("/", kFlags));
    if (!current.valid()) {
        err = errno;
        return -1;
    }
    for (const std::string& part : splitComponents(folder)) {
        int next = ::openat(current.get(), part.c_str(), kFlags | O_NOFOLLOW);
        if (next < 0) {
            err = errno;
            // O_PATH|O_NOFOLLOW opens a link itself, which O_DIRECTORY then rejects as ENOTDIR.
            struct stat st;
            if (err == ENOTDIR &&
                ::fstatat(current.get(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(st.st_mode)) {
                err = ELOOP;
            }
            return -1;
        }
        current = UniqueFd(next);
    }
    return current.release();
}

// The record of `name` in `dirFd` (or of `dirFd` itself when `name` is empty), never following a
// link and never triggering an automount. 0 or the errno.
int recordOf(int dirFd, const char* name, MountRecord& out) {
    return mountRecordOf(dirFd, name, Follow::no, out);
}

Status otherFileSystem(const std::string& path) {
    return Status(
        StatusCode::io,
        "Cannot remove: " + path + ": another file system is mounted there; it was left untouched",
        EXDEV);
}

// Removes the contents of one folder and then the folder, depth first, holding at most
// `maxOpen` folder descriptors and never leaving the folder's file system. Each folder's entry
// names are read once when it is first entered, so a folder that had to be closed resumes where
// it stopped. A closed folder is reached again by climbing from its open child through "..",
// checked against the folder's recorded device and inode, so a deep tree costs linear time; only
// when that check fails is it reopened from the nearest open ancestor down, each step checked
// again. A failure is recorded (the first one is reported) and the walk goes on with the rest.
class TreeRemover {
public:
    TreeRemover(int rootParentFd, size_t maxOpen)
        : rootParentFd_(rootParentFd), maxOpen_(maxOpen < 2 ? 2 : maxOpen) {}

    Status run(const std::string& name, const std::string& path, const MountRecord& record) {
        itemPath_ = path;
        base_ = record;
        Frame root(name, record);
        if (!enter(rootParentFd_, root, 0)) {
            // Gone since it was examined (no failure recorded), or not the folder examined.
            if (failure_.ok()) return statusFromErrno(ENOENT, "Cannot remove", path);
            return failure_;
        }
        stack_.push_back(std::move(root));
        loop();
        if (::unlinkat(rootParentFd_, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
            fail(errno, kItem, {});
        }
        return failure_;
    }

private:
    struct Frame {
        Frame(std::string n, const MountRecord& r) : name(std::move(n)), record(r) {}
        std::string name;
        MountRecord record;
        UniqueFd fd;
        bool listed = false;
        // Entry names with their type as the folder listing gave it (DT_UNKNOWN when it did not).
        std::vector<std::pair<std::string, unsigned char>> entries;
        size_t next = 0;
    };

    // Marks "the item itself" where a folder depth is expected.
    static constexpr size_t kItem = static_cast<size_t>(-1);

    // The path of entry `name` of the folder at `depth` (0 is the item), or of the item itself
    // for kItem. Built only for a report, so that deep trees keep no path per folder.
    std::string pathOf(size_t depth, std::string_view name) const {
        if (depth == kItem) return itemPath_;
        std::string path = itemPath_;
        for (size_t i = 1; i <= depth && i < stack_.size(); ++i) {
            path = appendingPathComponent(path, stack_[i].name);
        }
        return name.empty() ? path : appendingPathComponent(path, name);
    }

    // Records a failure of entry `name` of the folder at `depth` (kItem: of the item). Only the
    // first failure is kept.
    void fail(int err, size_t depth, std::string_view name) {
        if (!failure_.ok()) return;
        std::string path = pathOf(depth, name);
        failure_ =
            err == EXDEV ? otherFileSystem(path) : statusFromErrno(err, "Cannot remove", path);
    }

    // Opens `frame`, which stands at `depth` (0 is the item), relative to `parentFd` without
    // following a link and checks that it is the folder that was recorded and lies on the item's
    // file system; a folder swapped for a link, another folder or a mount is never entered.
    bool enter(int parentFd, Frame& frame, size_t depth) {
        const size_t parentDepth = depth == 0 ? kItem : depth - 1;
        const std::string_view name = depth == 0 ? std::string_view() : frame.name;
        UniqueFd fd(::openat(parentFd, frame.name.c_str(),
                             O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd.valid()) {
            int err = errno;
            if (err != ENOENT) fail(err == ENOTDIR ? ELOOP : err, parentDepth, name);
            return false;
        }
        MountRecord now;
        int err = recordOf(fd.get(), "", now);
        if (err == 0 && !now.sameFile(frame.record)) err = ESTALE;
        if (err == 0 && now.leaves(base_)) err = EXDEV;
        if (err != 0) {
            fail(err, parentDepth, name);
            return false;
        }
        if (!frame.listed) {
            if (int listErr = list(fd.get(), frame); listErr != 0) {
                fail(listErr, parentDepth, name);
                if (!frame.listed) return false;
            }
        }
        frame.fd = std::move(fd);
        ++openCount_;
        return true;
    }

    // Reads the folder's entry names; 0 or the errno of the failure. A listing cut short by a
    // read error still counts as listed: what was read is removed, and the error is reported.
    int list(int fd, Frame& frame) {
        int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        DIR* dir = copy < 0 ? nullptr : ::fdopendir(copy);
        if (dir == nullptr) {
            int err = errno;
            if (copy >= 0) ::close(copy);
            return err;
        }
        errno = 0;
        while (struct dirent* entry = ::readdir(dir)) {
            std::string_view name(entry->d_name);
            if (name != "." && name != "..") frame.entries.emplace_back(name, entry->d_type);
            errno = 0;
        }
        int err = errno;
        ::closedir(dir);
        frame.listed = true;
        return err;
    }

    void close(Frame& frame) {
        if (frame.fd.valid()) {
            frame.fd.reset();
            --openCount_;
        }
    }

    // Closes the shallowest open folders until the bound holds; the deepest one stays open.
    // Closed folders always form the shallow end of the stack, `firstOpen_` folders long.
    void limitOpenDescriptors() {
        while (openCount_ > maxOpen_ && firstOpen_ + 1 < stack_.size()) close(stack_[firstOpen_++]);
    }

    // Reaches the closed parent of the deepest folder again through that folder's "..".
    bool climbToParent(const Frame& child) {
        Frame& parent = stack_.back();
        UniqueFd fd(
            ::openat(child.fd.get(), "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd.valid()) return false;
        MountRecord now;
        if (recordOf(fd.get(), "", now) != 0 || !now.sameFile(parent.record)) return false;
        parent.fd = std::move(fd);
        ++openCount_;
        firstOpen_ = stack_.size() - 1;
        return true;
    }

    // Makes the deepest folder usable again from the nearest open ancestor (or the item's
    // parent) down, checking every folder on the way against its record.
    bool reopenTop() {
        size_t top = stack_.size() - 1;
        size_t start = top;
        while (start > 0 && !stack_[start - 1].fd.valid()) --start;
        for (size_t i = start; i <= top; ++i) {
            int parentFd = i == 0 ? rootParentFd_ : stack_[i - 1].fd.get();
            if (!enter(parentFd, stack_[i], i)) return false;
            // Only the deepest `maxOpen` folders are worth keeping once the walk is done.
            if (i > 0 && top - (i - 1) >= maxOpen_) close(stack_[i - 1]);
        }
        firstOpen_ = 0;
        while (firstOpen_ < top && !stack_[firstOpen_].fd.valid()) ++firstOpen_;
        return true;
    }

    // The deepest folder is finished: climb back to its parent and remove it there.
    void leaveTop() {
        Frame done = std::move(stack_.back());
        stack_.pop_back();
        if (stack_.empty()) {  // the item itself is removed by run()
            close(done);
            return;
        }
        bool reachable = stack_.back().fd.valid() || climbToParent(done) || reopenTop();
        close(done);
        if (!reachable) return;
        if (::unlinkat(stack_.back().fd.get(), done.name.c_str(), AT_REMOVEDIR) != 0 &&
            errno != ENOENT) {
            fail(errno, stack_.size() - 1, done.name);
        }
    }

    void loop() {
        while (!stack_.empty()) {
            if (!stack_.back().fd.valid() && !reopenTop()) {
                // No longer reachable as recorded: its rest is left alone.
                stack_.pop_back();
                if (firstOpen_ > stack_.size()) firstOpen_ = stack_.size();
                continue;
            }
            const size_t depth = stack_.size() - 1;
            Frame& frame = stack_.back();
            if (frame.next >= frame.entries.size()) {
                leaveTop();
                continue;
            }
            auto [name, type] = frame.entries[frame.next++];
            // Most entries are plain files: unlink them at once. unlinkat without AT_REMOVEDIR
            // refuses a folder (EISDIR), so a folder put there since the listing is examined below.
            if (type != DT_DIR && type != DT_UNKNOWN) {
                if (::unlinkat(frame.fd.get(), name.c_str(), 0) == 0 || errno == ENOENT) continue;
                if (errno != EISDIR && errno != EBUSY) {
                    fail(errno, depth, name);
                    continue;
                }
            }
            MountRecord record;
            if (int err = recordOf(frame.fd.get(), name.c_str(), record); err != 0) {
                if (err != ENOENT) fail(err, depth, name);
                continue;
            }
            // Something mounted here (a folder or a single file) belongs to another file system.
            if (record.leaves(base_)) {
                fail(EXDEV, depth, name);
                continue;
            }
            if (S_ISDIR(record.mode)) {
                Frame child(std::move(name), record);
                if (enter(frame.fd.get(), child, depth + 1)) {
                    stack_.push_back(std::move(child));
                    limitOpenDescriptors();
                }
                continue;
            }
            // A link inside the tree is removed as the link itself: unlinkat never follows it.
            if (::unlinkat(frame.fd.get(), name.c_str(), 0) != 0 && errno != ENOENT) {
                fail(errno, depth, name);
            }
        }
    }

    int rootParentFd_;
    size_t maxOpen_;
    size_t openCount_ = 0;
    size_t firstOpen_ = 0;
    std::string itemPath_;
    MountRecord base_;
    std::vector<Frame> stack_;
    Status failure_;
};

}  // namespace

Status removeItemNoFollow(const std::string& path, const SafeRemoveOptions& options) {
    if (path.empty() || path[0] != '/' || path.find('\0') != std::string::npos) {
        return statusFromErrno(EINVAL, "Cannot remove", path);
    }
    std::vector<std::string> parts = splitComponents(path);
    if (parts.empty() || parts.back() == "." || parts.back() == "..") {
        return statusFromErrno(EINVAL, "Cannot remove", path);
    }
    std::string name = parts.back();
    std::string parent = "/";
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        if (i > 0) parent += '/';
        parent += parts[i];
    }
    int err = 0;
    UniqueFd parentFd(openFolderNoSymlinks(parent, options.walk, err));
    if (!parentFd.valid()) return statusFromErrno(err, "Cannot remove", path);

    MountRecord item;
    if (int statErr = recordOf(parentFd.get(), name.c_str(), item); statErr != 0) {
        return statusFromErrno(statErr, "Cannot remove", path);
    }
    if (S_ISLNK(item.mode)) return statusFromErrno(ELOOP, "Cannot remove", path);
    // The item itself may not be where another file system is mounted.
    MountRecord parentRecord;
    if (int statErr = recordOf(parentFd.get(), "", parentRecord); statErr != 0) {
        return statusFromErrno(statErr, "Cannot remove", path);
    }
    if (item.leaves(parentRecord)) return otherFileSystem(path);
    if (!S_ISDIR(item.mode)) {
        if (::unlinkat(parentFd.get(), name.c_str(), 0) != 0) {
            return statusFromErrno(errno, "Cannot remove", path);
        }
        return Status::success();
    }
    TreeRemover remover(parentFd.get(), options.maxOpenDirectories);
    return remover.run(name, path, item);
}

}  // namespace sorvane
