/*
 * Settings stores behind one typed lookup. The typed getters share one converter, which turns a
 * missing key into absent and a failed conversion into wrongType. MemoryDefaults keeps a
 * dictionary under a mutex. PlistFileDefaults reads its file through a cache keyed by the file's
 * stat identity, so an unchanged file is parsed only once. Each change takes the lock file,
 * rereads, edits, sets aside an unparsable file, and writes atomically before refreshing the
 * cache. All PlistFileDefaults state is guarded by mutex_.
 */
#include "platform/UserDefaults.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/SystemLog.h"
#include "platform/UniqueFd.h"

namespace sorvane {
namespace {

// `convert` returns an optional; an empty one means the stored value has another type.
template <class T, class F>
Fetched<T> fetch(const UserDefaults& defaults, std::string_view key, F convert) {
    Fetched<T> result;
    auto value = defaults.object(key);
    if (!value) return result;
    auto converted = convert(*value);
    if (!converted) {
        result.state = Fetched<T>::State::wrongType;
        return result;
    }
    result.state = Fetched<T>::State::present;
    result.value = std::move(*converted);
    return result;
}

// Identity of the file's current content, to skip re-reading an unchanged file.
std::string stampOf(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return "absent";
    // Device and inode change when the file is replaced by rename, so a rewrite shows up even when
    // size and modification time match. A stamp is never empty, so the cleared cacheStamp_ never
    // matches one.
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" +
           std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

// An exclusive lock on a lock file, released when the descriptor closes.
class FileLock {
public:
    // O_NOFOLLOW makes open fail on a symbolic link at the lock path. The lock lasts as long as
    // this object, which in change() spans the reread, the set-aside and the write.
    explicit FileLock(const std::string& path)
        : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
        if (fd_) {
            // flock may be interrupted by a signal before the lock is granted; it is retried until
            // granted or failing otherwise.
            while (::flock(fd_.get(), LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }

private:
    UniqueFd fd_;
};

}  // namespace

Fetched<bool> UserDefaults::boolean(std::string_view key) const {
    return fetch<bool>(*this, key, [](const PlistValue& v) { return v.asBool(); });
}
Fetched<int64_t> UserDefaults::integer(std::string_view key) const {
    return fetch<int64_t>(*this, key, [](const PlistValue& v) { return v.asInteger(); });
}
Fetched<double> UserDefaults::real(std::string_view key) const {
    return fetch<double>(*this, key, [](const PlistValue& v) { return v.asReal(); });
}
Fetched<std::string> UserDefaults::string(std::string_view key) const {
    return fetch<std::string>(*this, key, [](const PlistValue& v) { return v.asString(); });
}
Fetched<std::vector<std::string>> UserDefaults::stringList(std::string_view key) const {
    return fetch<std::vector<std::string>>(*this, key,
                                           [](const PlistValue& v) { return v.asStringList(); });
}
Fetched<PlistData> UserDefaults::data(std::string_view key) const {
    return fetch<PlistData>(*this, key, [](const PlistValue& v) { return v.asData(); });
}
Fetched<Date> UserDefaults::date(std::string_view key) const {
    return fetch<Date>(*this, key, [](const PlistValue& v) { return v.asDate(); });
}

std::optional<PlistValue> MemoryDefaults::object(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (const PlistValue* v = root_.find(key)) return *v;
    return std::nullopt;
}

void MemoryDefaults::set(std::string_view key, PlistValue value) {
    std::lock_guard lock(mutex_);
    root_.set(key, std::move(value));
    // Counts every call, including removal of a key that was not there.
    ++writeCount_;
}

void MemoryDefaults::remove(std::string_view key) {
    std::lock_guard lock(mutex_);
    root_.erase(key);
    ++writeCount_;
}

size_t MemoryDefaults::writeCount() const {
    std::lock_guard lock(mutex_);
    return writeCount_;
}

PlistFileDefaults::PlistFileDefaults(std::string path, Reporter report)
    : path_(std::move(path)), report_(std::move(report)) {
    // Without a reporter, problems go to the system log.
    if (!report_) {
        report_ = [](const std::string& message) {
            SystemLogWriter().write(SystemLogPriority::error, message, "error", "UserDefaults");
        };
    }
}

PlistValue PlistFileDefaults::readLocked(bool& corrupt) const {
    corrupt = false;
    std::string stamp = stampOf(path_);
    // A matching stamp means the file is unchanged since it was last parsed, so the parse is
    // skipped.
    if (stamp == cacheStamp_) return cache_;
    PlistValue root;
    if (stamp != "absent") {
        auto bytes = readWholeFile(path_, 64 * 1024 * 1024);
        std::optional<PlistValue> parsed;
        if (bytes) parsed = parsePropertyList(*bytes);
        // Only a dictionary is a settings root. Unreadable bytes, a failed parse or another
        // top-level type all count as corrupt, while a missing file simply gives empty settings.
        if (parsed && parsed->asDict()) {
            root = std::move(*parsed);
        } else {
            corrupt = true;
            if (!reportedCorrupt_) {
                reportedCorrupt_ = true;
                report_("Settings file " + path_ + " could not be read; using empty settings");
            }
        }
    }
    // The corrupt result is cached too, so the same broken file is neither parsed nor reported
    // again until its stamp changes.
    cache_ = root;
    cacheStamp_ = stamp;
    return root;
}

std::optional<PlistValue> PlistFileDefaults::object(std::string_view key) const {
    std::lock_guard lock(mutex_);
    bool corrupt = false;
    PlistValue root = readLocked(corrupt);
    if (const PlistValue* v = root.find(key)) return *v;
    return std::nullopt;
}

void PlistFileDefaults::change(std::string_view key, const std::optional<PlistValue>& value) {
    std::lock_guard lock(mutex_);
    std::string folder = deletingLastPathComponent(path_);
    // The folder may not exist yet on first use; it is created private to the user.
    Status made = makeDirectories(folder, 0700);
    if (!made.ok()) {
        lastWriteError_ = made.message();
        report_("Settings could not be saved: " + made.message());
        return;
    }
    FileLock fileLock(path_ + ".lock");
    // Without this, a cached copy could drop keys another process wrote, because the write below
    // replaces the whole file.
    cacheStamp_.clear();  // another process may have written since our last read
    bool corrupt = false;
    PlistValue root = readLocked(corrupt);
    if (value)
        root.set(key, *value);
    else
        root.erase(key);
    // Everything read from the file can be written again, so only the new value can be refused.
    std::optional<std::string> bytes = serializePropertyListXml(root);
    if (!bytes) {
        lastWriteError_ = "The value for " + std::string(key) + " cannot be stored";
        report_("Settings could not be saved: " + lastWriteError_);
        return;
    }
    if (corrupt) {
        // Keep what the unreadable file held rather than replacing it with less.
        if (::rename(path_.c_str(), (path_ + ".corrupt").c_str()) != 0) {
            lastWriteError_ = statusFromErrno(errno, "Cannot set aside", path_).message();
            report_("Settings could not be saved: " + lastWriteError_);
            return;
        }
    }
    Status written = writeFileAtomically(path_, *bytes, 0600);
    if (!written.ok()) {
        lastWriteError_ = written.message();
        report_("Settings could not be saved: " + written.message());
        // A failed write may leave the file in an unknown state, so the next read parses it again
        // rather than trusting cache_.
        cacheStamp_.clear();
        return;
    }
    lastWriteError_.clear();
    cache_ = std::move(root);
    // What was just written becomes the cache, so the next read skips parsing.
    cacheStamp_ = stampOf(path_);
}

void PlistFileDefaults::set(std::string_view key, PlistValue value) {
    change(key, std::optional<PlistValue>(std::move(value)));
}

void PlistFileDefaults::remove(std::string_view key) { change(key, std::nullopt); }

std::string PlistFileDefaults::lastWriteError() const {
    std::lock_guard lock(mutex_);
    return lastWriteError_;
}

std::string defaultsFilePath(std::string_view configurationFolder) {
    return std::string(configurationFolder) + "/com.sorvane.app.plist";
}

}  // namespace sorvane
