/*
 * Turns each error kind into its fixed message; only invalidCaskIdentifier and commandFailed use
 * the stored text.
 */
#include "core/ApplicationUpdaterError.h"

namespace sorvane {

std::string ApplicationUpdaterError::description() const {
    switch (kind_) {
        case Kind::invalidCaskIdentifier:
            return "Homebrew returned an invalid cask identifier: " + text_;
        case Kind::commandFailed:
            // The command's own message is passed through unchanged, with no prefix.
            return text_;
        case Kind::homebrewNotInstalled:
            return "Homebrew was not found in a standard installation location.";
        case Kind::invalidResponse:
            return "Homebrew returned update information Velvoro could not read.";
        case Kind::noSelection:
            return "Select at least one app to update.";
        case Kind::timedOut:
            return "Homebrew did not finish before the operation timed out.";
        case Kind::outputLimitExceeded:
            return "Homebrew produced more output than Velvoro could safely retain.";
    }
    // Reached only when kind_ holds a value outside the listed enumerators; the stored text is
    // returned then.
    return text_;
}

}  // namespace sorvane
