#pragma once

#include <string>
#include <utility>
#include <variant>

namespace sorvane {

// The errors of the duplicate finder. Each carries one path; the message is a fixed English text
// followed directly by that path, shown unchanged by the screen.
class DuplicateFinderError {
public:
    enum class Kind { invalidFolder, invalidSelection, keeperChanged, fileChanged, contentChanged };

    DuplicateFinderError(Kind kind, std::string path) : kind_(kind), path_(std::move(path)) {}
    static DuplicateFinderError invalidFolder(std::string path) {
        return {Kind::invalidFolder, std::move(path)};
    }
    static DuplicateFinderError invalidSelection(std::string path) {
        return {Kind::invalidSelection, std::move(path)};
    }
    static DuplicateFinderError keeperChanged(std::string path) {
        return {Kind::keeperChanged, std::move(path)};
    }
    static DuplicateFinderError fileChanged(std::string path) {
        return {Kind::fileChanged, std::move(path)};
    }
    static DuplicateFinderError contentChanged(std::string path) {
        return {Kind::contentChanged, std::move(path)};
    }

    Kind kind() const { return kind_; }
    const std::string& path() const { return path_; }
    // "The selected folder cannot be scanned: /path" and so on.
    std::string message() const;

    friend bool operator==(const DuplicateFinderError&, const DuplicateFinderError&) = default;

private:
    Kind kind_;
    std::string path_;
};

// The calling operation's stop token was triggered: the operation ended without a result.
struct DuplicateFinderCancelled {
    friend bool operator==(DuplicateFinderCancelled, DuplicateFinderCancelled) = default;
};

// What an operation of the finder ends with: its value, one of its errors, or cancellation.
template <typename T>
class DuplicateFinderOutcome {
public:
    DuplicateFinderOutcome(T value) : state_(std::move(value)) {}
    DuplicateFinderOutcome(DuplicateFinderError error) : state_(std::move(error)) {}
    DuplicateFinderOutcome(DuplicateFinderCancelled cancelled) : state_(cancelled) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    bool cancelled() const { return std::holds_alternative<DuplicateFinderCancelled>(state_); }
    bool failed() const { return std::holds_alternative<DuplicateFinderError>(state_); }
    // Preconditions: ok() for value(), failed() for error().
    const T& value() const& { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }
    const DuplicateFinderError& error() const { return std::get<DuplicateFinderError>(state_); }

private:
    std::variant<T, DuplicateFinderError, DuplicateFinderCancelled> state_;
};

}  // namespace sorvane
