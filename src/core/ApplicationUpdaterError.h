/*
 * Holds an updater error as a kind plus an optional text. The private constructor leaves the
 * static factories as the only way to build one, so text is filled only for the two kinds whose
 * factory takes it.
 */
#pragma once

#include <string>
#include <variant>

namespace sorvane {

// Errors of the Homebrew cask updater; also raised by the process runner (timedOut,
// outputLimitExceeded). `description()` is the English message callers show or log unchanged.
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

    // Defaulted equality compares both kind and text, so two commandFailed errors with different
    // text are unequal.
    friend bool operator==(const ApplicationUpdaterError&,
                           const ApplicationUpdaterError&) = default;

private:
    // The text defaults to empty, which the factories without a text argument rely on.
    ApplicationUpdaterError(Kind kind, std::string text = {})
        : kind_(kind), text_(std::move(text)) {}
    Kind kind_;
    std::string text_;
};

}  // namespace sorvane
