#include "platform/ParallelSizeWalk.h"

#include <linux/magic.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include "platform/FileNameRules.h"
#include "platform/MountTable.h"
#include "platform/Saturating.h"
#include "platform/UniqueFd.h"

namespace sorvane {

SizeTally& SizeTally::operator+=(const SizeTally& other) {
    fileBytes = saturatingAdd(fileBytes, other.fileBytes);
    directoryBytes = saturatingAdd(directoryBytes, other.directoryBytes);
    files += other.files;
    directories += other.directories;
    inaccessible += other.inaccessible;
    skipped += other.skipped;
    return *this;
}

int64_t fileTimeNanos(const timespec& time) {
    constexpr int64_t kBillion = 1'000'000'000;
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / kBillion - 1;
    return std::clamp<int64_t>(time.tv_sec, -kLimit, kLimit) * kBillion +
           std::clamp<int64_t>(time.tv_nsec, 0, kBillion - 1);
}

int64_t lastUseNanos(const FileStatus& status) {
    int64_t newest = std::max(fileTimeNanos(status.modified), fileTimeNanos(status.changed));
    if (status.born) newest = std::max(newest, fileTimeNanos(*status.born));
    if (!status.isDirectory()) newest = std::max(newest, fileTimeNanos(status.accessed));
    return newest;
}

bool isPseudoFileSystem(uint64_t magic) {
    // Not every one of these has a name in <linux/magic.h>.
    constexpr uint64_t kConfigfsMagic = 0x62656570;
    constexpr uint64_t kFusectlMagic = 0x65735543;
    constexpr uint64_t kMqueueMagic = 0x19800202;
    switch (magic) {
        case PROC_SUPER_MAGIC:
        case SYSFS_MAGIC:
        case CGROUP_SUPER_MAGIC:
        case CGROUP2_SUPER_MAGIC:
        case DEBUGFS_MAGIC:
        case TRACEFS_MAGIC:
        case SECURITYFS_MAGIC:
        case BPF_FS_MAGIC:
        case kConfigfsMagic:
        case PSTOREFS_MAGIC:
        case kFusectlMagic:
        case kMqueueMagic:
        case DEVPTS_SUPER_MAGIC:
            return true;
        default:
            return false;
    }
}

// A walk asking a pool for help. The counts belong to the pool (guarded by its mutex).
struct PoolJob {
    // Runs on a pool thread until the walk has nothing left for it.
    virtual void help() = 0;

    unsigned wanted = 0;  // helpers asked for that have not arrived
    unsigned inside = 0;  // pool threads inside help()
    bool listed = false;

protected:
    ~PoolJob() = default;
};

struct SizeWalkPool::State {
    explicit State(unsigned limit) : limit(limit) {}

    ~State() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    // Asks for `helpers` more threads: idle ones are woken, and new ones started up to the limit;
    // the rest of the request waits for a thread that ends its part in another walk.
    void ask(PoolJob& job, unsigned helpers) {
        std::lock_guard lock(mutex);
        if (!job.listed) {
            jobs.push_back(&job);
            job.listed = true;
        }
        job.wanted += helpers;
        for (unsigned i = 0; i < helpers; ++i) {
            if (waiting > signalled) {
                ++signalled;
                wake.notify_one();
            } else if (threads.size() < limit) {
                try {
                    threads.emplace_back([this] { run(); });
                } catch (const std::system_error&) {
                    return;  // fewer threads only make the walks slower
                }
            } else {
                return;
            }
        }
    }

    void withdraw(PoolJob& job) {
        std::unique_lock lock(mutex);
        if (job.listed) std::erase(jobs, &job);
        job.listed = false;
        job.wanted = 0;
        left.wait(lock, [&] { return job.inside == 0; });
    }

    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            auto wanting = std::find_if(jobs.begin(), jobs.end(),
                                        [](const PoolJob* job) { return job->wanted > 0; });
            if (wanting != jobs.end()) {
                PoolJob& job = **wanting;
                --job.wanted;
                ++job.inside;
                lock.unlock();
                job.help();
                lock.lock();
                if (--job.inside == 0) left.notify_all();
                continue;
            }
            if (stopping) return;
            ++waiting;
            wake.wait(lock, [&] { return stopping || signalled > 0; });
            --waiting;
            if (signalled > 0) --signalled;
        }
    }

    const unsigned limit;
    std::mutex mutex;
    std::condition_variable wake;  // an idle thread is wanted, or the pool ends
    std::condition_variable left;  // a job's last helper left it
    std::vector<PoolJob*> jobs;
    std::vector<std::thread> threads;
    unsigned waiting = 0;    // idle threads
    unsigned signalled = 0;  // idle threads woken that have not yet looked for a job
    bool stopping = false;
};

struct SizeWalkPoolAccess {
    using State = SizeWalkPool::State;
    static State& of(SizeWalkPool& pool) { return *pool.state_; }
};

namespace {

constexpr int64_t kReportEvery = 64;
constexpr unsigned kDefaultMaxThreads = 8;
constexpr size_t kLinkShards = 64;
constexpr size_t kTasksBeforeHelpers = 16;

// One opened folder. Its subfolders' tasks share it: they open themselves relative to `fd`, and
// progress paths are formed by following `parent` up to the walked folder.
struct Node {
    std::shared_ptr<Node> parent;  // none for the walked folder
    std::string name;              // the walked folder: its path
    // Open while subfolder tasks still need it; -1 once they all opened themselves, or from the
    // start when the walk holds too many descriptors (the tasks then reopen the chain).
    std::atomic<int> fd{-1};
    bool ownsFd = true;  // the walked folder's descriptor is the caller's
    uint64_t device = 0;
    uint64_t inode = 0;
    std::atomic<size_t> unopened{0};  // subfolder tasks that have not yet used `fd`
    // Hidden (or below a hidden folder) while the walk skips hidden names: met only for the
    // activity of its measured entry.
    bool hidden = false;

    ~Node() {
        int open = fd.load(std::memory_order_relaxed);
        if (ownsFd && open >= 0) ::close(open);
        // Release a long chain of ancestors one by one, not through nested destructors, so
        // that depth never exhausts the call stack.
        std::shared_ptr<Node> up = std::move(parent);
        while (up && up.use_count() == 1) up = std::move(up->parent);
    }
};

// One subtree to measure: an entry named `name` in the folder `parent`.
struct Task {
    enum class Kind : uint8_t {
        subfolder,  // a folder met in a listing
        entry,      // one of the walked entries itself, not yet looked at
        contents,   // the walked folder's own listing (`parent` is the walked folder)
    };
    std::shared_ptr<Node> parent;
    std::string name;
    uint32_t child = 0;
    Kind kind = Kind::subfolder;

    bool top() const { return kind == Kind::entry; }
};

// The path of `name` in `folder` (of the folder itself when `name` is empty).
std::string pathOf(const Node* folder, std::string_view name) {
    std::vector<std::string_view> parts;
    if (!name.empty()) parts.push_back(name);
    for (const Node* n = folder; n; n = n->parent.get()) parts.push_back(n->name);
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!path.empty() && path.back() != '/') path += '/';
        path += *it;
    }
    return path;
}

// What the visit hook sees: an entry whose path is only built when asked for.
class VisitedEntry final : public SizeWalkVisit {
public:
    VisitedEntry(const Node& folder, std::string_view name) : folder_(folder), name_(name) {}
    std::string path() const override { return pathOf(&folder_, name_); }

private:
    const Node& folder_;
    std::string_view name_;
};

// A tally that several threads add to.
struct AtomicTally {
    std::atomic<int64_t> fileBytes{0};
    std::atomic<int64_t> directoryBytes{0};
    std::atomic<int64_t> files{0};
    std::atomic<int64_t> directories{0};
    std::atomic<int64_t> inaccessible{0};
    std::atomic<int64_t> skipped{0};

    void add(const SizeTally& t) {
        for (auto [field, value] :
             {std::pair{&fileBytes, t.fileBytes}, {&directoryBytes, t.directoryBytes}}) {
            if (value == 0) continue;
            int64_t old = field->load(std::memory_order_relaxed);
            while (!field->compare_exchange_weak(old, saturatingAdd(old, value),
                                                 std::memory_order_relaxed)) {
            }
        }
        for (auto [field, value] : {std::pair{&files, t.files},
                                    {&directories, t.directories},
                                    {&inaccessible, t.inaccessible},
                                    {&skipped, t.skipped}}) {
            if (value != 0) field->fetch_add(value, std::memory_order_relaxed);
        }
    }
    SizeTally load() const {
        return SizeTally{fileBytes.load(std::memory_order_relaxed),
                         directoryBytes.load(std::memory_order_relaxed),
                         files.load(std::memory_order_relaxed),
                         directories.load(std::memory_order_relaxed),
                         inaccessible.load(std::memory_order_relaxed),
                         skipped.load(std::memory_order_relaxed)};
    }
};

// The shared figures of one walked entry. Each task adds its own figures once, when it ends.
struct ChildSlot {
    AtomicTally tally;
    // Regular files of the subtree recorded by identity; they are credited after the walk.
    std::atomic<int64_t> linkedFiles{0};
    MeasuredKind kind = MeasuredKind::none;  // written by the entry's own task only
    std::atomic<int64_t> newestUseNanos{TreeActivity::kNothingMet};
    std::atomic<bool> holdsMarked{false};
    std::atomic<bool> holdsSpecial{false};
    std::atomic<bool> incomplete{false};
};

// The figures one task gathers for its entry.
struct Delta {
    SizeTally tally;
    int64_t linkedFiles = 0;
    MeasuredKind kind = MeasuredKind::none;  // of the task's entry, when it is a walked entry
    TreeActivity activity;
};

// The lowest walked entry through which a file with several links was reached.
struct LinkOwner {
    uint32_t child;
    int64_t bytes;
};
struct LinkShard {
    std::mutex mutex;
    std::unordered_map<DeviceInode, LinkOwner, DeviceInodeHash> owners;
};

// What one thread keeps between tasks.
struct Worker {
    // Progress figures not yet added to the shared totals, and the shared count as this thread
    // last saw it: together they place each item on the reporting cadence (exactly, when the walk
    // runs on one thread).
    SizeTally unpublished;
    int64_t known = 0;
    // The last folder this thread had to reopen, kept for its further subfolders.
    std::shared_ptr<Node> reopenedNode;
    UniqueFd reopenedFd;
    std::vector<std::string> subfolders;
};

unsigned threadLimit(unsigned requested) {
    if (requested > 0) return requested;
    unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores, 1u, kDefaultMaxThreads);
}

// How many folders may keep their descriptor open for their subfolders at once: a share of the
// process's limit, so a wide and deep tree cannot exhaust it.
int64_t descriptorBudget() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 1024;
    return std::clamp<int64_t>(static_cast<int64_t>(limit.rlim_cur) / 4, 16, 4096);
}

class SizeWalk final : public PoolJob {
public:
    SizeWalk(const FileSystem& files, const SizeWalkOptions& options, size_t childCount)
        : files_(files),
          options_(options),
          maxThreads_(threadLimit(options.maxThreads)),
          descriptorBudget_(descriptorBudget()),
          slots_(new ChildSlot[childCount]),
          childCount_(childCount) {
        if (options.pool) {
            pool_ = &SizeWalkPoolAccess::of(*options.pool);
        } else if (maxThreads_ > 1) {
            ownPool_ = std::make_unique<SizeWalkPool>(static_cast<unsigned>(maxThreads_ - 1));
            pool_ = &SizeWalkPoolAccess::of(*ownPool_);
        }
    }

    void help() override { work(); }

    // Measures the named entries of the folder, or, without names and with `contents`, all
    // that lies below it as entry 0.
    SizeWalkResult run(int folderFd, std::string_view folderPath,
                       const std::vector<std::string>& names, bool contents) {
        root_ = std::make_shared<Node>();
        root_->name = std::string(folderPath);
        root_->fd.store(folderFd);
        root_->ownsFd = false;
        FileStatus status;
        if (files_.statusOf(folderFd, status) == 0) {
            root_->device = status.device;
            root_->inode = status.inode;
        }
        // Only a file with several links can be reached twice, unless a file system is mounted
        // below the folder: a bind mount shows single-link files a second time (even inside
        // themselves), so there every file is recorded.
        recordEveryFile_ = options_.creditHardLinksOnce && mayHoldMountPoints(files_, folderFd);
        // The first entry is taken first: the stack is last in, first out.
        stack_.reserve(names.size());
        for (size_t i = names.size(); i-- > 0;) {
            stack_.push_back(Task{root_, names[i], static_cast<uint32_t>(i), Task::Kind::entry});
        }
        if (contents) stack_.push_back(Task{root_, {}, 0, Task::Kind::contents});
        unsigned helpers = 0;
        {
            std::lock_guard lock(mutex_);
            workers_ = 1;
            helpers = helpersWanted();
        }
        askHelpers(helpers);
        work();
        // Helpers still inside leave as soon as they see that nothing is left.
        if (pool_) pool_->withdraw(*this);
        return collect();
    }

private:
    bool stopped() const { return options_.stop.stop_requested(); }

    void work() {
        Worker worker;
        Task task;
        std::vector<Task> produced;
        while (take(task)) {
            produced.clear();
            process(task, worker, produced);
            task = Task{};
            finish(produced);
        }
    }

    // The next task, or false once every task is done or the walk was stopped.
    bool take(Task& out) {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (stopped()) {
                ready_.notify_all();
                return false;
            }
            if (!stack_.empty()) {
                out = std::move(stack_.back());
                stack_.pop_back();
                ++active_;
                return true;
            }
            if (active_ == 0) {
                ready_.notify_all();
                return false;
            }
            ready_.wait(lock, options_.stop, [&] { return !stack_.empty() || active_ == 0; });
        }
    }

    void finish(std::vector<Task>& produced) {
        bool wake = false;
        unsigned helpers = 0;
        {
            std::lock_guard lock(mutex_);
            for (Task& task : produced) stack_.push_back(std::move(task));
            --active_;
            ++finished_;
            wake = !produced.empty() || active_ == 0;
            helpers = helpersWanted();
        }
        if (wake) ready_.notify_all();
        askHelpers(helpers);
    }

    // How many more helpers to ask for, counted as workers already. A small tree is done before a
    // helper would have arrived: they are asked for only once the walk has proved larger (or
    // starts with many entries), and only while work waits for them. Called with mutex_ held.
    unsigned helpersWanted() {
        if (!pool_ || stopped()) return 0;
        if (finished_ < kTasksBeforeHelpers && stack_.size() < kTasksBeforeHelpers) return 0;
        const size_t idle = workers_ - active_;
        if (stack_.size() <= idle || workers_ >= maxThreads_) return 0;
        const size_t helpers = std::min(stack_.size() - idle, maxThreads_ - workers_);
        workers_ += helpers;
        return static_cast<unsigned>(helpers);
    }

    void askHelpers(unsigned helpers) {
        if (helpers > 0) pool_->ask(*this, helpers);
    }

    void process(Task& task, Worker& worker, std::vector<Task>& produced) {
        Delta delta;
        ChildSlot& slot = slots_[task.child];
        std::shared_ptr<Node> folder;  // the task's entry, once opened as a folder
        switch (task.kind) {
            case Task::Kind::subfolder:
                folder = enterFolder(task, nullptr, worker, delta, produced);
                break;
            case Task::Kind::contents:
                folder = task.parent;
                list(*folder, task, worker, delta);
                produce(folder, task.child, worker, produced);
                break;
            case Task::Kind::entry:
                folder = measureWalkedEntry(task, worker, delta, produced);
                break;
        }
        if (task.top()) slot.kind = delta.kind;
        addTo(slot, delta);
        if (!options_.progress) return;
        // A report at the end of a task names its entry (the name moved into an opened folder).
        if (folder) {
            publish(worker, folder.get(), {}, false);
        } else {
            publish(worker, task.parent.get(), task.name, false);
        }
    }

    // One of the walked entries, whose type is not known yet.
    std::shared_ptr<Node> measureWalkedEntry(Task& task, Worker& worker, Delta& delta,
                                             std::vector<Task>& produced) {
        visit(*root_, task.name);
        if (options_.skipCloudPlaceholders && isCloudPlaceholderName(task.name)) {
            passOver(worker, delta);
            return nullptr;
        }
        FileStatus status;
        if (files_.status(root_->fd.load(), task.name.c_str(), Follow::no, status) != 0) {
            unreadable(worker, delta, false);
            return nullptr;
        }
        if (status.isDirectory()) return enterFolder(task, &status, worker, delta, produced);
        measureEntry(status, task, *root_, task.name, worker, delta);
        return nullptr;
    }

    // An entry that is not a folder: a regular file counts, anything else is skipped.
    // `folder` holds the entry; it is the task's own entry when `folder` is the task's parent.
    void measureEntry(const FileStatus& status, const Task& task, const Node& folder,
                      std::string_view name, Worker& worker, Delta& delta) {
        observe(status, delta);
        if (folder.hidden) return;
        if (status.isSymlink()) {
            passOver(worker, delta);
        } else if (!status.isRegular()) {
            ++delta.tally.skipped;
            ++worker.unpublished.skipped;
            afterItem(worker, folder, name, false);
        } else {
            if (task.top() && &folder == task.parent.get()) {
                delta.kind = MeasuredKind::regularFile;
            }
            countFile(status, task.child, folder, name, worker, delta);
        }
    }

    void countFile(const FileStatus& status, uint32_t child, const Node& folder,
                   std::string_view name, Worker& worker, Delta& delta) {
        const int64_t bytes = std::max<int64_t>(status.allocatedBytes, 0);
        if (options_.creditHardLinksOnce && (status.linkCount > 1 || recordEveryFile_)) {
            ++delta.linkedFiles;
            if (claim(status.identity(), child, bytes)) {
                ++worker.unpublished.files;
                worker.unpublished.fileBytes = saturatingAdd(worker.unpublished.fileBytes, bytes);
                afterItem(worker, folder, name, true);
            } else {
                ++worker.unpublished.skipped;
                afterItem(worker, folder, name, false);
            }
            return;
        }
        ++delta.tally.files;
        delta.tally.fileBytes = saturatingAdd(delta.tally.fileBytes, bytes);
        ++worker.unpublished.files;
        worker.unpublished.fileBytes = saturatingAdd(worker.unpublished.fileBytes, bytes);
        afterItem(worker, folder, name, true);
    }

    // Records that `child` reaches the file; true when no entry had reached it before.
    bool claim(const DeviceInode& id, uint32_t child, int64_t bytes) {
        LinkShard& shard = links_[DeviceInodeHash()(id) % kLinkShards];
        std::lock_guard lock(shard.mutex);
        auto [it, inserted] = shard.owners.try_emplace(id, LinkOwner{child, bytes});
        if (!inserted && child < it->second.child) it->second.child = child;
        return inserted;
    }

    // Counts and lists the task's folder and leaves its subfolders in `produced`; returns the
    // opened folder. `known` is the folder's status when the caller has already read it.
    std::shared_ptr<Node> enterFolder(Task& task, const FileStatus* known, Worker& worker,
                                      Delta& delta, std::vector<Task>& produced) {
        Node& parent = *task.parent;
        // The walked entries themselves are never judged by their names.
        const bool hidden =
            parent.hidden || (!task.top() && options_.skipHidden && isHiddenName(task.name));
        const int parentFd = descriptorOf(task, worker);
        if (parentFd < 0) {
            releaseParent(parent);
            unreadable(worker, delta, hidden);
            return nullptr;
        }
        UniqueFd fd;
        FileStatus status;
        if (files_.openDirectory(parentFd, task.name.c_str(), Follow::no, fd) != 0) {
            // Unreadable, but still counted when its own status can be read.
            int err = 0;
            if (known) {
                status = *known;
            } else {
                err = files_.status(parentFd, task.name.c_str(), Follow::no, status);
            }
            releaseParent(parent);
            if (err != 0) {
                unreadable(worker, delta, hidden);
            } else if (!status.isDirectory()) {  // replaced meanwhile
                if (hidden) {
                    observe(status, delta);
                } else {
                    measureEntry(status, task, parent, task.name, worker, delta);
                }
            } else {
                observe(status, delta);
                delta.activity.incomplete = true;
                if (hidden) return nullptr;
                countFolder(status, task, delta, worker);
                ++delta.tally.inaccessible;
                ++worker.unpublished.inaccessible;
                afterItem(worker, parent, task.name, true);
            }
            return nullptr;
        }
        releaseParent(parent);
        if (files_.statusOf(fd.get(), status) != 0) {
            unreadable(worker, delta, hidden);
            return nullptr;
        }
        observe(status, delta);
        if (status.device != parent.device || status.mountRoot) {
            delta.activity.holdsSpecial = true;  // only read when gathering
            uint64_t magic = 0;
            if (files_.fileSystemType(fd.get(), magic) == 0 && isPseudoFileSystem(magic)) {
                if (!hidden) passOver(worker, delta);
                return nullptr;
            }
        }
        if (!hidden) {
            countFolder(status, task, delta, worker);
            afterItem(worker, parent, task.name, true);
        }

        auto node = std::make_shared<Node>();
        node->parent = task.parent;
        node->name = std::move(task.name);
        node->device = status.device;
        node->inode = status.inode;
        node->hidden = hidden;
        node->fd.store(fd.release());
        list(*node, task, worker, delta);
        produce(node, task.child, worker, produced);
        return node;
    }

    // Turns the subfolders a listing left in worker.subfolders into tasks. A folder without
    // any keeps its descriptor only as long as the caller holds the node.
    void produce(const std::shared_ptr<Node>& node, uint32_t child, Worker& worker,
                 std::vector<Task>& produced) {
        std::vector<std::string>& subfolders = worker.subfolders;
        if (subfolders.empty() || stopped()) {
            subfolders.clear();
            return;
        }
        if (node->ownsFd) {
            node->unopened.store(subfolders.size());
            if (openDescriptors_.fetch_add(1) >= descriptorBudget_) {
                openDescriptors_.fetch_sub(1);
                ::close(node->fd.exchange(-1));
            }
        }
        for (std::string& name : subfolders) {
            produced.push_back(Task{node, std::move(name), child, Task::Kind::subfolder});
        }
        subfolders.clear();
    }

    void countFolder(const FileStatus& status, const Task& task, Delta& delta, Worker& worker) {
        const int64_t bytes = std::max<int64_t>(status.allocatedBytes, 0);
        ++delta.tally.directories;
        delta.tally.directoryBytes = saturatingAdd(delta.tally.directoryBytes, bytes);
        ++worker.unpublished.directories;
        worker.unpublished.directoryBytes = saturatingAdd(worker.unpublished.directoryBytes, bytes);
        if (task.top()) delta.kind = MeasuredKind::directory;
    }

    // Measures the entries of an opened folder; its subfolders are left in worker.subfolders.
    void list(const Node& folder, const Task& task, Worker& worker, Delta& delta) {
        const int fd = folder.fd.load();
        DirectoryReader reader(files_, fd);
        DirectoryReader::Entry entry;
        while (reader.next(entry)) {
            if (stopped()) return;
            // The name lies in the reader's buffer, terminated by a NUL.
            const std::string_view name = entry.name;
            const bool hidden = folder.hidden || (options_.skipHidden && isHiddenName(name));
            if (hidden) {
                // Met only so that the activity below an entry misses nothing.
                if (!options_.gatherActivity) continue;
                if (entry.type == DirectoryReader::Type::symlink) continue;
                if (entry.type == DirectoryReader::Type::directory) {
                    worker.subfolders.emplace_back(name);
                    continue;
                }
                FileStatus status;
                if (files_.status(fd, name.data(), Follow::no, status) != 0) {
                    delta.activity.incomplete = true;
                } else if (status.isDirectory()) {
                    worker.subfolders.emplace_back(name);
                } else {
                    observe(status, delta);
                }
                continue;
            }
            visit(folder, name);
            if (options_.skipCloudPlaceholders && isCloudPlaceholderName(name)) {
                passOver(worker, delta);
                continue;
            }
            switch (entry.type) {
                case DirectoryReader::Type::symlink:
                    passOver(worker, delta);
                    continue;
                case DirectoryReader::Type::directory:
                    worker.subfolders.emplace_back(name);
                    continue;
                default:
                    break;
            }
            FileStatus status;
            if (files_.status(fd, name.data(), Follow::no, status) != 0) {
                unreadable(worker, delta, false);
            } else if (status.isDirectory()) {
                worker.subfolders.emplace_back(name);
            } else {
                measureEntry(status, task, folder, name, worker, delta);
            }
        }
        if (reader.error() != 0) unreadable(worker, delta, folder.hidden);
    }

    // The descriptor of the task's folder: its own while it is open, else the folder reopened
    // from the walked folder one component at a time, never through a link, and checked to be the
    // same folder. -1 when it cannot be reached any more.
    int descriptorOf(const Task& task, Worker& worker) {
        const int open = task.parent->fd.load();
        if (open >= 0) return open;
        if (worker.reopenedNode == task.parent) return worker.reopenedFd.get();
        worker.reopenedNode.reset();
        worker.reopenedFd.reset();
        std::vector<const Node*> chain;
        for (const Node* n = task.parent.get(); n->parent; n = n->parent.get()) chain.push_back(n);
        UniqueFd current;
        int at = root_->fd.load();
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            UniqueFd next;
            FileStatus status;
            if (files_.openDirectory(at, (*it)->name.c_str(), Follow::no, next) != 0 ||
                files_.statusOf(next.get(), status) != 0 || status.device != (*it)->device ||
                status.inode != (*it)->inode) {
                return -1;
            }
            current = std::move(next);
            at = current.get();
        }
        worker.reopenedNode = task.parent;
        worker.reopenedFd = std::move(current);
        return worker.reopenedFd.get();
    }

    // A subfolder task is done with its parent's descriptor; the last one closes it.
    void releaseParent(Node& parent) {
        if (!parent.ownsFd) return;
        if (parent.unopened.fetch_sub(1) == 1) {
            int fd = parent.fd.exchange(-1);
            if (fd >= 0) {
                ::close(fd);
                openDescriptors_.fetch_sub(1);
            }
        }
    }

    void visit(const Node& folder, std::string_view name) const {
        if (options_.visit) options_.visit(VisitedEntry(folder, name));
    }

    // Skipped before its status counts: links, placeholders, pseudo file systems.
    void passOver(Worker& worker, Delta& delta) {
        ++delta.tally.skipped;
        ++worker.unpublished.skipped;
    }

    // An entry whose status or listing could not be read; a hidden one is not counted.
    void unreadable(Worker& worker, Delta& delta, bool hidden) {
        delta.activity.incomplete = true;
        if (hidden) return;
        ++delta.tally.inaccessible;
        ++worker.unpublished.inaccessible;
    }

    // Folds an entry's status into the activity of its measured entry.
    void observe(const FileStatus& status, Delta& delta) const {
        if (!options_.gatherActivity) return;
        TreeActivity& activity = delta.activity;
        activity.newestUseNanos = std::max(activity.newestUseNanos, lastUseNanos(status));
        if (!status.isDirectory() && !status.isRegular() && !status.isSymlink()) {
            activity.holdsSpecial = true;
        }
        if (options_.marked && options_.marked->contains(status.identity())) {
            activity.holdsMarked = true;
        }
    }

    // After an entry was measured: publish and report when the count reaches the cadence.
    void afterItem(Worker& worker, const Node& folder, std::string_view name, bool counted) {
        if (!options_.progress) return;
        const int64_t n = worker.known + worker.unpublished.countedItems();
        if (n > 0 && n % kReportEvery == 0) publish(worker, &folder, name, !counted);
    }

    // Adds this thread's figures to the shared totals; reports when they crossed a multiple of
    // the cadence, or, for an entry that counted nothing (`again`), when they stand on one.
    void publish(Worker& worker, const Node* folder, std::string_view name, bool again) {
        const int64_t added = worker.unpublished.countedItems();
        totals_.add(worker.unpublished);
        // The count that places reports moves in one step, so each multiple is crossed once.
        const int64_t before = counted_.fetch_add(added);
        const int64_t after = before + added;
        worker.unpublished = SizeTally{};
        worker.known = after;
        const bool crossed = added > 0 && after / kReportEvery > before / kReportEvery;
        const bool standing = again && added == 0 && after > 0 && after % kReportEvery == 0;
        if (!(crossed || standing)) return;
        std::lock_guard lock(reportMutex_);
        // Checked under the lock, so that nothing is reported after a callback asked to stop.
        if (stopped()) return;
        options_.progress(SizeWalkProgress{pathOf(folder, name), totals_.load()});
    }

    static void addTo(ChildSlot& slot, const Delta& delta) {
        slot.tally.add(delta.tally);
        if (delta.linkedFiles) {
            slot.linkedFiles.fetch_add(delta.linkedFiles, std::memory_order_relaxed);
        }
        const TreeActivity& activity = delta.activity;
        int64_t newest = slot.newestUseNanos.load(std::memory_order_relaxed);
        while (activity.newestUseNanos > newest &&
               !slot.newestUseNanos.compare_exchange_weak(newest, activity.newestUseNanos,
                                                          std::memory_order_relaxed)) {
        }
        for (auto [flag, set] : {std::pair{&slot.holdsMarked, activity.holdsMarked},
                                 {&slot.holdsSpecial, activity.holdsSpecial},
                                 {&slot.incomplete, activity.incomplete}}) {
            if (set) flag->store(true, std::memory_order_relaxed);
        }
    }

    // The per-entry figures, files with several links credited to the lowest entry that reaches
    // them, every further link counted as skipped: what a sequential walk in entry order counts.
    SizeWalkResult collect() {
        SizeWalkResult result;
        result.cancelled = stopped();
        result.children.resize(childCount_);
        std::vector<int64_t> credited(childCount_, 0);
        for (LinkShard& shard : links_) {
            for (const auto& [id, owner] : shard.owners) {
                MeasuredChild& child = result.children[owner.child];
                ++child.tally.files;
                child.tally.fileBytes = saturatingAdd(child.tally.fileBytes, owner.bytes);
                ++credited[owner.child];
            }
        }
        for (size_t i = 0; i < childCount_; ++i) {
            const ChildSlot& slot = slots_[i];
            MeasuredChild& child = result.children[i];
            child.kind = slot.kind;
            child.tally += slot.tally.load();
            if (options_.gatherActivity) {
                result.activities.push_back(
                    TreeActivity{slot.newestUseNanos.load(), slot.holdsMarked.load(),
                                 slot.holdsSpecial.load(), slot.incomplete.load()});
            }
            child.tally.skipped += slot.linkedFiles.load() - credited[i];
            result.totals += child.tally;
        }
        return result;
    }

    const FileSystem& files_;
    const SizeWalkOptions& options_;
    const size_t maxThreads_;
    const int64_t descriptorBudget_;
    std::unique_ptr<ChildSlot[]> slots_;
    const size_t childCount_;
    std::shared_ptr<Node> root_;
    bool recordEveryFile_ = false;

    std::mutex mutex_;  // guards stack_, active_, workers_
    std::condition_variable_any ready_;
    std::vector<Task> stack_;
    size_t active_ = 0;    // threads inside a task
    size_t workers_ = 0;   // threads taking tasks, the caller's and helpers asked for included
    size_t finished_ = 0;  // tasks done

    std::unique_ptr<SizeWalkPool> ownPool_;      // when the options name none
    SizeWalkPoolAccess::State* pool_ = nullptr;  // none: the walk runs on the calling thread alone

    std::atomic<int64_t> openDescriptors_{0};
    LinkShard links_[kLinkShards];
    AtomicTally totals_;  // for progress reports
    std::atomic<int64_t> counted_{0};
    std::mutex reportMutex_;
};

}  // namespace

SizeWalkPool::SizeWalkPool(unsigned threads)
    : state_(std::make_unique<State>(threadLimit(threads))) {}

SizeWalkPool::~SizeWalkPool() = default;

SizeWalkResult measureChildren(const FileSystem& files, int folderFd, std::string_view folderPath,
                               const std::vector<std::string>& names,
                               const SizeWalkOptions& options) {
    SizeWalk walk(files, options, names.size());
    return walk.run(folderFd, folderPath, names, false);
}

SizeWalkResult measureFolderContents(const FileSystem& files, int folderFd,
                                     std::string_view folderPath, const SizeWalkOptions& options) {
    SizeWalk walk(files, options, 1);
    return walk.run(folderFd, folderPath, {}, true);
}

}  // namespace sorvane
