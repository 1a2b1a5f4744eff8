// The floor of the storage-explorer benchmark: a bare parallel walk of a tree, one getdents64 per
// listing chunk and one statx per entry relative to the folder's descriptor, subfolders opened
// without following links and handed to whichever thread is free. No bookkeeping: no names kept,
// no hard links told apart, no progress, no order; it only adds up allocated bytes and entries so
// that the work cannot be left out. The same thread count as the explorer by default (the
// machine's cores, at most 8).
//
// usage: bare_walk [--threads N] <folder>
// Prints "<allocated bytes> bytes, <entries> entries, <folders> folders".

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Open folders waiting to be listed, shared by the threads.
class Folders {
public:
    void push(int fd) {
        {
            std::lock_guard lock(mutex_);
            waiting_.push_back(fd);
        }
        ready_.notify_one();
    }

    // The next folder, or -1 once nothing is waiting and no thread can produce more.
    int take() {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return !waiting_.empty() || busy_ == 0; });
        if (waiting_.empty()) return -1;
        const int fd = waiting_.back();
        waiting_.pop_back();
        ++busy_;
        return fd;
    }

    void done() {
        bool last = false;
        {
            std::lock_guard lock(mutex_);
            last = --busy_ == 0 && waiting_.empty();
        }
        if (last) ready_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<int> waiting_;
    unsigned busy_ = 0;
};

struct Totals {
    uint64_t bytes = 0;
    uint64_t entries = 0;
    uint64_t folders = 0;
};

void list(int fd, Folders& folders, Totals& totals) {
    // glibc's dirent64 has the kernel's record layout.
    alignas(dirent64) char buffer[32768];
    for (;;) {
        const long got = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer);
        if (got <= 0) break;
        for (long at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            at += entry->d_reclen;
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) {
                continue;
            }
            struct statx status {};
            if (::statx(fd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                        STATX_TYPE | STATX_MODE | STATX_NLINK | STATX_INO | STATX_BLOCKS,
                        &status) != 0) {
                continue;
            }
            ++totals.entries;
            totals.bytes += status.stx_blocks * 512;
            if (S_ISDIR(status.stx_mode)) {
                ++totals.folders;
                const int sub = ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (sub >= 0) folders.push(sub);
            }
        }
    }
    ::close(fd);
}

}  // namespace

int main(int argc, char** argv) {
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    const char* root = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
            threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        } else {
            root = argv[i];
        }
    }
    if (!root) {
        std::fprintf(stderr, "usage: bare_walk [--threads N] <folder>\n");
        return 2;
    }
    // Folders wait open: allow as many descriptors as the system lets this process have.
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    const int fd = ::open(root, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        std::perror(root);
        return 1;
    }
    Folders folders;
    folders.push(fd);
    std::vector<Totals> totals(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (int next; (next = folders.take()) >= 0;) {
                list(next, folders, totals[t]);
                folders.done();
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    Totals sum;
    for (const Totals& t : totals) {
        sum.bytes += t.bytes;
        sum.entries += t.entries;
        sum.folders += t.folders;
    }
    std::printf(
        "%llu bytes, %llu entries, %llu folders\n", static_cast<unsigned long long>(sum.bytes),
        static_cast<unsigned long long>(sum.entries), static_cast<unsigned long long>(sum.folders));
    return 0;
}
