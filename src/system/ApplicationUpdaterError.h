#pragma once

#include <string>

#include "core/ExternalTool.h"

namespace sorvane {

// Errors of the Homebrew cask updater. `description()` is the English message callers show or
// log unchanged; a run of brew that timed out or talked too much reads as the tool run's own
// error does.
class ApplicationUpdaterError {
public:
    enum class Kind {
        invalidCaskIdentifier,
        commandFailed,
        homebrewNotInstalled,
        invalidResponse,
        noSelection,
        timedOut,
        outputLimitExceeded,
    };

    static ApplicationUpdaterError invalidCaskIdentifier(std::string text) {
        return {Kind::invalidCaskIdentifier, std::move(text)};
    }
    static ApplicationUpdaterError commandFailed(std::string text) {
        return {Kind::commandFailed, std::move(text)};
    }
    static ApplicationUpdaterError homebrewNotInstalled() { return {Kind::homebrewNotInstalled}; }
    static ApplicationUpdaterError invalidResponse() { return {Kind::invalidResponse}; }
    static ApplicationUpdaterError noSelection() { return {Kind::noSelection}; }
    static ApplicationUpdaterError timedOut() { return {Kind::timedOut}; }
    static ApplicationUpdaterError outputLimitExceeded() { return {Kind::outputLimitExceeded}; }

    Kind kind() const { return kind_; }
    const std::string& text() const { return text_; }
    std::string description() const;

    friend bool operator==(const ApplicationUpdaterError&,
                           const ApplicationUpdaterError&) = default;

private:
    ApplicationUpdaterError(Kind kind, std::string text = {})
        : kind_(kind), text_(std::move(text)) {}
    Kind kind_;
    std::string text_;
};

// The updater's error for a run of brew that yielded no output: timedOut and
// outputLimitExceeded as such, any other (a failed launch, a cancellation) as commandFailed with
// the run's description.
ApplicationUpdaterError updaterErrorOf(const ToolRunError& error);

}  // namespace sorvane
