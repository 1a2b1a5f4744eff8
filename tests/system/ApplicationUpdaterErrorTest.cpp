/*
 * Checks the user-facing text of each ApplicationUpdaterError kind, and how a ToolRunError from a
 * brew run is turned into one of these errors.
 */
#include "system/ApplicationUpdaterError.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace sorvane {
namespace {

TEST(ApplicationUpdaterErrorTest, Messages) {
    using E = ApplicationUpdaterError;
    // Only the invalid-identifier and command-failed kinds carry text of their own. The identifier
    // is appended after the colon, and the command-failed text is returned unchanged.
    EXPECT_EQ(E::invalidCaskIdentifier("x y").description(),
              "Homebrew returned an invalid cask identifier: x y");
    EXPECT_EQ(E::commandFailed("boom").description(), "boom");
    EXPECT_EQ(E::homebrewNotInstalled().description(),
              "Homebrew was not found in a standard installation location.");
    EXPECT_EQ(E::invalidResponse().description(),
              "Homebrew returned update information Velvoro could not read.");
    EXPECT_EQ(E::noSelection().description(), "Select at least one app to update.");
    EXPECT_EQ(E::timedOut().description(),
              "Homebrew did not finish before the operation timed out.");
    EXPECT_EQ(E::outputLimitExceeded().description(),
              "Homebrew produced more output than Velvoro could safely retain.");
}

// A run of brew that timed out or talked too much keeps its kind; anything else becomes a failed
// command with the run's own words.
TEST(ApplicationUpdaterErrorTest, ToolRunErrorsMapToTheUpdatersOwn) {
    using E = ApplicationUpdaterError;
    EXPECT_EQ(updaterErrorOf(ToolRunError::timedOut()), E::timedOut());
    EXPECT_EQ(updaterErrorOf(ToolRunError::outputLimitExceeded()), E::outputLimitExceeded());
    // A launch failure carries an errno, and the expected text is the standard system description
    // of ENOENT, so the number is turned into its message.
    EXPECT_EQ(updaterErrorOf(ToolRunError::launchFailed(ENOENT)),
              E::commandFailed("No such file or directory"));
    // A cancelled run has no updater kind of its own, so it becomes a failed command carrying the
    // fixed cancellation sentence.
    EXPECT_EQ(updaterErrorOf(ToolRunError::cancelled()),
              E::commandFailed("The operation was cancelled."));
}

}  // namespace
}  // namespace sorvane
