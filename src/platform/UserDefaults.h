#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PropertyList.h"

namespace sorvane {

// A typed lookup: tells an absent key apart from a key stored with another type, since callers
// give different fallbacks for the two.
template <class T>
struct Fetched {
    enum class State { absent, wrongType, present };
    State state = State::absent;
    T value{};

    bool present() const { return state == State::present; }
    bool absent() const { return state == State::absent; }
    bool wrongType() const { return state == State::wrongType; }
    T valueOr(T fallback) const { return present() ? value : std::move(fallback); }
};

// The application's settings store (key → property-list value).
// Thread safety: every operation may be called from any thread.
class UserDefaults {
public:
    virtual ~UserDefaults() = default;

    virtual std::optional<PlistValue> object(std::string_view key) const = 0;
    virtual void set(std::string_view key, PlistValue value) = 0;
    virtual void remove(std::string_view key) = 0;

    Fetched<bool> boolean(std::string_view key) const;
    Fetched<int64_t> integer(std::string_view key) const;
    Fetched<double> real(std::string_view key) const;  // a stored real only
    Fetched<std::string> string(std::string_view key) const;
    // A list whose elements are all strings; a list holding anything else is a wrong type.
    Fetched<std::vector<std::string>> stringList(std::string_view key) const;
    Fetched<PlistData> data(std::string_view key) const;
    Fetched<Date> date(std::string_view key) const;
};

// Settings held in memory only; for tests.
class MemoryDefaults final : public UserDefaults {
public:
    std::optional<PlistValue> object(std::string_view key) const override;
    void set(std::string_view key, PlistValue value) override;
    void remove(std::string_view key) override;

    // Calls of set() and remove() so far, for tests that check what an operation writes.
    size_t writeCount() const;

private:
    mutable std::mutex mutex_;
    PlistValue root_;
    size_t writeCount_ = 0;
};

// Settings in a property-list file. Every change is made under an exclusive lock on a lock file
// beside it: the file is read again, changed and written atomically (temporary file, fsync,
// rename), so two processes never lose each other's writes. A file that cannot be parsed counts as
// empty, is reported once through `report`, and is moved aside to "<path>.corrupt" before the
// first write replaces it.
class PlistFileDefaults final : public UserDefaults {
public:
    using Reporter = std::function<void(const std::string& message)>;
    explicit PlistFileDefaults(std::string path, Reporter report = nullptr);

    std::optional<PlistValue> object(std::string_view key) const override;
    void set(std::string_view key, PlistValue value) override;
    void remove(std::string_view key) override;

    const std::string& path() const { return path_; }
    // The last write failure, empty when the last write succeeded.
    std::string lastWriteError() const;

private:
    PlistValue readLocked(bool& corrupt) const;
    void change(std::string_view key, const std::optional<PlistValue>& value);

    std::string path_;
    Reporter report_;
    mutable std::mutex mutex_;
    mutable bool reportedCorrupt_ = false;
    mutable PlistValue cache_;
    mutable std::string cacheStamp_;
    std::string lastWriteError_;
};

// The settings file in this application's configuration folder ("com.sorvane.app.plist").
std::string defaultsFilePath(std::string_view configurationFolder);

}  // namespace sorvane
