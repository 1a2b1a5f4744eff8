/*
 * Turns the inspector's errors and the wider failure variant into the English text the screen
 * shows. A failure uses its inspector error's message when it holds one.
 */
#include "system/PerformanceInspectorError.h"

#include "platform/Status.h"

namespace sorvane {

std::string PerformanceInspectorError::description() const {
    switch (kind_) {
        case Kind::timedOut:
            return name_ + " did not finish within the allowed time.";
        case Kind::commandFailed: {
            // For name "tool" and status 2 with no error text, this yields "tool exited with
            // status 2"; any error text follows after ": ".
            std::string message = name_ + " exited with status " + std::to_string(status_);
            if (!errorText_.empty()) message += ": " + errorText_;
            return message;
        }
        case Kind::invalidPropertyList:
            return "The launch item is not a property-list dictionary.";
        case Kind::invalidSnapshotIdentifier:
            return "This snapshot does not have a verified Time Machine timestamp.";
    }
    // Reached only for a kind value outside the enum, and the message is then empty.
    return {};
}

std::string PerformanceFailure::description() const {
    if (const auto* error = inspectorError()) return error->description();
    if (const auto* launch = std::get_if<LaunchFailed>(&value_))
        return errnoDescription(launch->errorNumber);
    // Neither an inspector error nor a launch failure is left, so the variant holds Cancelled.
    return "The operation was cancelled.";
}

}  // namespace sorvane
