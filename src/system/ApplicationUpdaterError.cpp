/*
 * Turns an updater error into the English message the user reads, and maps a failed brew tool run
 * onto an updater error; timeouts and output overruns reuse the tool run's own wording, so both
 * layers report them alike.
 */
#include "system/ApplicationUpdaterError.h"

namespace sorvane {

std::string ApplicationUpdaterError::description() const {
    switch (kind_) {
        case Kind::invalidCaskIdentifier:
            return "Homebrew returned an invalid cask identifier: " + text_;
        case Kind::commandFailed:
            return text_;
        case Kind::homebrewNotInstalled:
            return "Homebrew was not found in a standard installation location.";
        case Kind::invalidResponse:
            return "Homebrew returned update information Velvoro could not read.";
        case Kind::noSelection:
            return "Select at least one app to update.";
        case Kind::timedOut:
            // Delegating keeps this text identical to the timeout message the tool-run layer
            // gives.
            return ToolRunError::timedOut().description();
        case Kind::outputLimitExceeded:
            return ToolRunError::outputLimitExceeded().description();
    }
    // Reached only if kind_ holds a value outside the listed enumerators; the stored text then
    // serves as the message.
    return text_;
}

ApplicationUpdaterError updaterErrorOf(const ToolRunError& error) {
    switch (error.kind()) {
        case ToolRunError::Kind::timedOut:
            return ApplicationUpdaterError::timedOut();
        case ToolRunError::Kind::outputLimitExceeded:
            return ApplicationUpdaterError::outputLimitExceeded();
        case ToolRunError::Kind::launchFailed:
        case ToolRunError::Kind::cancelled:
            break;
    }
    return ApplicationUpdaterError::commandFailed(error.description());
}

}  // namespace sorvane
