#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace sorvane {

// The errors of the performance inspector; `description()` is the English message the screen
// shows unchanged.
class PerformanceInspectorError {
public:
    enum class Kind { timedOut, commandFailed, invalidPropertyList, invalidSnapshotIdentifier };

    // `name`: the tool's file name.
    static PerformanceInspectorError timedOut(std::string name) {
        return {Kind::timedOut, std::move(name)};
    }
    static PerformanceInspectorError commandFailed(std::string command, int32_t status,
                                                   std::string errorText) {
        return {Kind::commandFailed, std::move(command), status, std::move(errorText)};
    }
    static PerformanceInspectorError invalidPropertyList() { return {Kind::invalidPropertyList}; }
    static PerformanceInspectorError invalidSnapshotIdentifier() {
        return {Kind::invalidSnapshotIdentifier};
    }

    Kind kind() const { return kind_; }
    // The tool's file name for timedOut, the command for commandFailed.
    const std::string& name() const { return name_; }
    int32_t status() const { return status_; }
    const std::string& errorText() const { return errorText_; }
    std::string description() const;

    friend bool operator==(const PerformanceInspectorError&,
                           const PerformanceInspectorError&) = default;

private:
    PerformanceInspectorError(Kind kind, std::string name = {}, int32_t status = 0,
                              std::string errorText = {})
        : kind_(kind), name_(std::move(name)), status_(status), errorText_(std::move(errorText)) {}
    Kind kind_;
    std::string name_;
    int32_t status_;
    std::string errorText_;
};

// Why a run of a tool or a snapshot deletion did not succeed: one of the inspector's errors, the
// system's error that kept the tool from starting (an errno), or the caller's stop request.
class PerformanceFailure {
public:
    struct LaunchFailed {
        int errorNumber;
        friend bool operator==(LaunchFailed, LaunchFailed) = default;
    };
    struct Cancelled {
        friend bool operator==(Cancelled, Cancelled) = default;
    };

    PerformanceFailure(PerformanceInspectorError error) : value_(std::move(error)) {}
    PerformanceFailure(LaunchFailed launch) : value_(launch) {}
    PerformanceFailure(Cancelled cancelled) : value_(cancelled) {}

    bool isCancellation() const { return std::holds_alternative<Cancelled>(value_); }
    // The inspector's error, or nullptr for a launch failure or a cancellation.
    const PerformanceInspectorError* inspectorError() const {
        return std::get_if<PerformanceInspectorError>(&value_);
    }
    // The error's message: the inspector's message, the system's text for the errno, or the
    // cancellation text.
    std::string description() const;

    friend bool operator==(const PerformanceFailure&, const PerformanceFailure&) = default;

private:
    std::variant<PerformanceInspectorError, LaunchFailed, Cancelled> value_;
};

}  // namespace sorvane
