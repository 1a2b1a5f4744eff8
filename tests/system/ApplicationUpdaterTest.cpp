/*
 * Drives ApplicationUpdater against scripted brew runs on two manually stepped executors, checking
 * what a check and an upgrade publish, the order in which fields change, and which commands run. A
 * fixture places a fake brew executable, builds the updater lazily and records every Field
 * reported through the updater's change subscription. Each test registers answers for the
 * outdated, info and upgrade subcommands by first argument, starts the work, then calls settle so
 * background runs and main-executor publication alternate until both are idle. A derived fixture
 * performs a first check listing a, b, c and a pinned p before upgrading. A last test repeats the
 * whole flow with a real shell script at the brew path.
 */
#include "system/ApplicationUpdater.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ManualScheduling.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using Field = ApplicationUpdater::Field;
using Outcome = ProcessResult::Outcome;
using test::ScriptedProcessRunner;

std::string outdatedJson(const std::vector<std::pair<std::string, bool>>& casks) {
    std::string list;
    for (const auto& [token, pinned] : casks) {
        list += std::string(list.empty() ? "" : ",") + R"({"name":")" + token +
                R"(","installed_versions":["1.0"],"current_version":"2.0","pinned":)" +
                (pinned ? "true" : "false") + "}";
    }
    return R"({"formulae":[],"casks":[)" + list + "]}";
}

// Matches a request by its subcommand. The emptiness check guards the [0] access, so an empty
// argument list never matches.
bool firstArgumentIs(const std::vector<std::string>& arguments, const char* word) {
    return !arguments.empty() && arguments[0] == word;
}

class ApplicationUpdaterTest : public ::testing::Test {
protected:
    // The scripted brew comes second in the search list, after a path that starts out absent, so
    // every lookup must pass over the missing first entry.
    // HomebrewIsTheFirstExecutableFileOfItsPaths later creates that first path to test the order.
    ApplicationUpdaterTest() {
        brew = system.root() + "/bin/brew";
        test::writeExecutable(brew, "#!/bin/sh\nexit 0\n");
        system.paths.cacheTools.brewExecutables = {system.root() + "/opt/bin/brew", brew};
    }

    // Creates the updater on first use and subscribes in the same step, so changes receives every
    // notification the updater sends while it exists. Tests reset updater_ to get a fresh updater
    // that resolves the brew location again.
    ApplicationUpdater& updater() {
        if (!updater_) {
            updater_ = std::make_unique<ApplicationUpdater>(system.context(), main, background);
            subscription_ =
                updater_->changes().subscribe([this](Field field) { changes.push_back(field); });
        }
        return *updater_;
    }
    // Runs posted work on both executors until neither has any left.
    void settle() {
        // A task run on one executor may post work to the other, so a single pass over each is not
        // enough. The loop keeps going while either executor still ran something.
        while (background.runAll() + main.runAll() > 0) {
        }
    }

    // Answers for the three commands; later rules do not override earlier ones, so each test
    // sets the answers it needs once (or uses `on` with its own handler).
    void answerOutdated(ProcessResult result) {
        // The match tests brew's path together with the subcommand, so the three answers for the
        // same executable never compete with each other.
        system.processes.answer(brew, std::move(result),
                                [](const auto& a) { return firstArgumentIs(a, "outdated"); });
    }
    void answerInfo(ProcessResult result) {
        system.processes.answer(brew, std::move(result),
                                [](const auto& a) { return firstArgumentIs(a, "info"); });
    }
    void answerUpgrade(ProcessResult result) {
        system.processes.answer(brew, std::move(result),
                                [](const auto& a) { return firstArgumentIs(a, "upgrade"); });
    }
    // Outdated answers handed out one per call, the last one repeated.
    void answerOutdatedInTurn(std::vector<ProcessResult> results) {
        // The handler is copied into the process runner, so the answer list and the cursor live
        // behind shared pointers and the position survives across calls.
        auto shared = std::make_shared<std::vector<ProcessResult>>(std::move(results));
        auto next = std::make_shared<size_t>(0);
        system.processes.on(
            brew,
            [shared, next](const ProcessRequest&) {
                // std::min pins the index to the last answer: with two answers, calls 0, 1 and 2
                // get answers 0, 1 and 1. Callers always pass at least one answer, because size()
                // - 1 serves as the cap.
                return (*shared)[std::min((*next)++, shared->size() - 1)];
            },
            [](const auto& a) { return firstArgumentIs(a, "outdated"); });
    }
    std::vector<std::string> tokensOf(const std::vector<ManagedAppUpdate>& updates) {
        std::vector<std::string> tokens;
        for (const auto& update : updates) tokens.push_back(update.token);
        return tokens;
    }
    std::vector<std::string> commandLines() {
        std::vector<std::string> lines = system.processes.commandLines();
        // Replaces the leading temporary brew path with "brew" so expected lines do not depend on
        // the test root. This relies on each recorded line beginning with that path.
        for (std::string& line : lines) line.replace(0, brew.size(), "brew");
        return lines;
    }

    // Supplies the temporary root and home, the scripted process runner, the clock and the search
    // paths handed to the updater.
    test::TestSystem system;
    // The main executor publishes results and the background executor runs brew; nothing runs
    // until a test steps one of them.
    test::ManualExecutor main;
    test::ManualExecutor background;
    std::string brew;
    std::vector<Field> changes;
    // Declared after the executors and the change log, so it is destroyed before them.
    std::unique_ptr<ApplicationUpdater> updater_;
    ChangeSubscription subscription_;
};

TEST_F(ApplicationUpdaterTest, CheckPublishesTheListItsPresentationsAndTheSelection) {
    const std::string home = system.home();
    test::makeDirs(home + "/Applications/Nine.app");
    // The answer lists zed first and app10 before app9, yet the published list reads app9, app10,
    // zed. So digit runs in tokens are compared as numbers, not character by character.
    answerOutdated(ScriptedProcessRunner::exited(
        0, outdatedJson({{"zed", true}, {"app10", false}, {"app9", false}})));
    // app9 names Gone.app, which is absent, and Nine.app, which exists under home, and the
    // presentation shows Nine.app. app10 names no target and is placed under /Applications. zed
    // has no name, so its token is shown.
    answerInfo(ScriptedProcessRunner::exited(0, R"({"casks":[
        {"token":"app9","name":["Nine"],"artifacts":[{"app":["Gone.app"],"target":"~/Applications/Gone.app"},
                                                    {"app":["Nine.app"],"target":"~/Applications/Nine.app"}]},
        {"token":"app10","name":["Ten"],"artifacts":[{"app":["Ten.app"]}]},
        {"token":"zed","artifacts":[]}]})"));

    EXPECT_EQ(updater().brewURL(), brew);
    updater().checkForUpdates();
    // isChecking turns true immediately, before either executor has run anything.
    EXPECT_TRUE(updater().isChecking());
    settle();

    EXPECT_EQ(tokensOf(updater().updates()), (std::vector<std::string>{"app9", "app10", "zed"}));
    EXPECT_TRUE(updater().updates()[2].isPinned);
    EXPECT_EQ(
        updater().caskPresentations(),
        (std::map<std::string, InstalledCaskPresentation>{
            {"app9",
             {"Nine", home + "/Applications/Nine.app", home + "/Applications/Nine.app", false}},
            {"app10", {"Ten", "/Applications/Ten.app", std::nullopt, true}},
            {"zed", {"zed", std::nullopt, std::nullopt, false}},
        }));
    EXPECT_TRUE(updater().hasChecked());
    EXPECT_FALSE(updater().isChecking());
    EXPECT_EQ(updater().lastCheckedAt(), system.clock.now());
    EXPECT_EQ(updater().errorMessage(), std::nullopt);
    // brewURL comes first as the location is resolved. Then isChecking turns on and both messages
    // are cleared, the list, presentations and pruned selection are published together, then
    // hasChecked and the timestamp, and isChecking turns off last.
    EXPECT_EQ(changes,
              (std::vector<Field>{Field::brewURL, Field::isChecking, Field::errorMessage,
                                  Field::statusMessage, Field::updates, Field::caskPresentations,
                                  Field::selectedTokens, Field::hasChecked, Field::lastCheckedAt,
                                  Field::isChecking}));

    // Every token is asked about, pinned ones too, in list order after "--"; the environment is
    // inherited with Homebrew's quiet switches; output beyond the cap ends these runs.
    EXPECT_EQ(commandLines(), (std::vector<std::string>{
                                  "brew outdated --cask --json=v2",
                                  "brew info --json=v2 --cask -- app9 app10 zed",
                              }));
    auto requests = system.processes.requests();
    // The outdated run gets five minutes and info gets one minute. The upgrade test shows thirty
    // minutes for upgrade.
    EXPECT_EQ(requests[0].timeout, std::chrono::milliseconds(300s));
    EXPECT_EQ(requests[1].timeout, std::chrono::milliseconds(60s));
    for (const ProcessRequest& request : requests) {
        EXPECT_TRUE(request.inheritEnvironment);
        EXPECT_EQ(request.overflow, ProcessRequest::Overflow::stop);
        // Only HOMEBREW_NO_ANALYTICS=1 is asserted among the added variables.
        EXPECT_NE(std::find(request.environment.begin(), request.environment.end(),
                            std::pair<std::string, std::string>("HOMEBREW_NO_ANALYTICS", "1")),
                  request.environment.end());
    }
}

TEST_F(ApplicationUpdaterTest, SelectionKeepsOnlyListedUnpinnedCasks) {
    // The first check lists a, b and the pinned p. The second lists a as pinned, plus c, with b
    // gone.
    answerOutdatedInTurn({
        ScriptedProcessRunner::exited(0, outdatedJson({{"a", false}, {"b", false}, {"p", true}})),
        ScriptedProcessRunner::exited(0, outdatedJson({{"a", true}, {"c", false}})),
    });
    answerInfo(ScriptedProcessRunner::exited(1));
    updater().checkForUpdates();
    settle();

    updater().setSelected(true, "a");
    updater().setSelected(true, "b");
    // Cleared so the two refused selections below can be shown to publish nothing at all.
    changes.clear();
    updater().setSelected(true, "p");         // pinned
    updater().setSelected(true, "unlisted");  // not listed
    // Refusing a pinned or unlisted token is silent, with not even a selectedTokens notification.
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(updater().selectedTokens(), (std::set<std::string>{"a", "b"}));
    updater().setSelected(false, "b");
    EXPECT_EQ(updater().selectedTokens(), (std::set<std::string>{"a"}));
    // b is reselected so the re-check has to drop it for leaving the list, not because it was
    // deselected.
    updater().setSelected(true, "b");

    // "a" became pinned and "b" left the list: both leave the selection.
    updater().checkForUpdates();
    settle();
    EXPECT_TRUE(updater().selectedTokens().empty());
    // The info command failed: no presentations, but the check succeeded.
    EXPECT_TRUE(updater().caskPresentations().empty());
    EXPECT_TRUE(updater().hasChecked());
}

TEST_F(ApplicationUpdaterTest, AnEmptyListRunsNoInfoCommand) {
    // An answer with an empty casks array and no formulae key is still accepted. With no tokens to
    // ask about, the info command is skipped entirely.
    answerOutdated(ScriptedProcessRunner::exited(0, R"({"casks":[]})"));
    updater().checkForUpdates();
    settle();
    EXPECT_TRUE(updater().updates().empty());
    EXPECT_TRUE(updater().caskPresentations().empty());
    EXPECT_TRUE(updater().hasChecked());
    EXPECT_EQ(commandLines(), std::vector<std::string>{"brew outdated --cask --json=v2"});
}

TEST_F(ApplicationUpdaterTest, AFailedCheckKeepsThePreviousResults) {
    // Each case pairs the second check's result with the error text it should leave.
    // Whitespace-only standard error falls back to trimmed standard output, and a well-formed
    // answer with one token breaking the token rule fails the whole check.
    const struct {
        const char* name;
        ProcessResult result;
        std::optional<std::string> message;  // none: cancelled, no message
    } cases[] = {
        {"launch failure", ScriptedProcessRunner::withOutcome(Outcome::failedToStart),
         "No such file or directory"},
        {"time-out", ScriptedProcessRunner::withOutcome(Outcome::timedOut),
         "Homebrew did not finish before the operation timed out."},
        {"too much output", ScriptedProcessRunner::withOutcome(Outcome::outputLimitExceeded),
         "Homebrew produced more output than Velvoro could safely retain."},
        {"cancelled", ScriptedProcessRunner::withOutcome(Outcome::cancelled), std::nullopt},
        {"status with a message on standard output",
         ScriptedProcessRunner::exited(1, "Error: Unknown command: outdated\n", " \n\t"),
         "Error: Unknown command: outdated"},
        {"status without a message", ScriptedProcessRunner::exited(2),
         "Homebrew exited with status 2."},
        {"unreadable answer", ScriptedProcessRunner::exited(0, "{"),
         "Homebrew returned update information Velvoro could not read."},
        {"bad token", ScriptedProcessRunner::exited(0, outdatedJson({{"Bad Token", false}})),
         "Homebrew returned an invalid cask identifier: Bad Token"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first check always succeeds with a, and the second returns the case's result, so
        // each case measures what a failing check leaves behind.
        std::vector<ProcessResult> answers = {
            ScriptedProcessRunner::exited(0, outdatedJson({{"a", false}})), c.result};
        // Earlier rules take precedence, so the previous case's rules must be cleared before new
        // answers are registered.
        system.processes.reset();
        answerOutdatedInTurn(answers);
        answerInfo(ScriptedProcessRunner::exited(0, R"({"casks":[{"token":"a","name":["A"]}]})"));
        // A fresh updater per case, so no list, selection or timestamp carries over between cases.
        updater_.reset();
        updater().checkForUpdates();
        settle();
        const auto presentations = updater().caskPresentations();
        const auto checkedAt = updater().lastCheckedAt();
        // Advancing the clock makes any timestamp update visible: lastCheckedAt must still equal
        // the first check's time.
        system.clock.advance(1h);

        updater().checkForUpdates();
        settle();
        // A cancelled check reports no error; every other failure surfaces its text.
        EXPECT_EQ(updater().errorMessage(), c.message);
        EXPECT_FALSE(updater().isChecking());
        EXPECT_EQ(tokensOf(updater().updates()), std::vector<std::string>{"a"});
        EXPECT_EQ(updater().caskPresentations(), presentations);
        // hasChecked stays true because an earlier check succeeded, even though this one failed.
        EXPECT_TRUE(updater().hasChecked());
        EXPECT_EQ(updater().lastCheckedAt(), checkedAt);
    }
}

TEST_F(ApplicationUpdaterTest, HomebrewIsTheFirstExecutableFileOfItsPaths) {
    const std::string first = system.root() + "/opt/bin/brew";
    const struct {
        const char* name;
        std::string firstScript;  // empty: no file
        unsigned firstMode;
        std::string expected;
    } cases[] = {
        {"the first path wins", "#!/bin/sh\n", 0755, first},
        {"a file that is not executable is passed over", "#!/bin/sh\n", 0644, brew},
        {"a missing file is passed over", "", 0, brew},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(first.c_str());
        // The first path is removed at the top of each loop, so a case without a script leaves it
        // absent.
        if (!c.firstScript.empty()) {
            test::writeFile(first, c.firstScript);
            ASSERT_EQ(::chmod(first.c_str(), c.firstMode), 0);
        }
        // A new updater resolves the location again, taking the first entry of
        // cacheTools.brewExecutables that is an executable regular file.
        updater_.reset();
        EXPECT_EQ(updater().brewURL(), c.expected);
    }
    // A folder is not an executable file.
    ::unlink(first.c_str());
    // A directory at the first path and no file at the second: neither counts, so Homebrew is
    // unavailable.
    test::makeDirs(first);
    ::unlink(brew.c_str());
    // refreshBrewLocation resolves the location again on the existing updater, without rebuilding
    // it.
    updater().refreshBrewLocation();
    EXPECT_FALSE(updater().isHomebrewAvailable());
}

TEST_F(ApplicationUpdaterTest, ACheckWithoutHomebrewSaysSoAndForgetsItHadChecked) {
    answerOutdated(ScriptedProcessRunner::exited(0, outdatedJson({{"a", false}})));
    updater().checkForUpdates();
    settle();
    ASSERT_TRUE(updater().hasChecked());

    ::unlink(brew.c_str());
    // With brew removed, checkForUpdates resolves the location again before running anything.
    changes.clear();
    updater().checkForUpdates();
    // The check fails at once: the lost location, the error and the reset hasChecked are published
    // without either executor running, and isChecking never turns on.
    EXPECT_EQ(changes,
              (std::vector<Field>{Field::brewURL, Field::errorMessage, Field::hasChecked}));
    EXPECT_EQ(updater().brewURL(), std::nullopt);
    EXPECT_EQ(updater().errorMessage(),
              "Homebrew was not found in a standard installation location.");
    EXPECT_FALSE(updater().hasChecked());
    EXPECT_FALSE(updater().isChecking());
    // The old list stays even though hasChecked is now false.
    EXPECT_EQ(tokensOf(updater().updates()), std::vector<std::string>{"a"});
    // Nothing was posted to either executor.
    EXPECT_EQ(main.pending() + background.pending(), 0u);
}

TEST_F(ApplicationUpdaterTest, ACancelDuringTheInfoCommandStillCompletesTheCheck) {
    answerOutdated(ScriptedProcessRunner::exited(0, outdatedJson({{"a", false}})));
    answerInfo(ScriptedProcessRunner::exited(0, R"({"casks":[{"token":"a","name":["A"]}]})"));
    std::stop_source stop;
    updater().checkForUpdates(stop.get_token());
    background.runAll();  // the outdated command
    main.runAll();        // the list is published, the info command is on its way
    // The stop request lands after the list was published and before the info run, so only the
    // presentations are lost.
    stop.request_stop();
    settle();
    EXPECT_EQ(tokensOf(updater().updates()), std::vector<std::string>{"a"});
    EXPECT_TRUE(updater().caskPresentations().empty());
    EXPECT_TRUE(updater().hasChecked());
    // A stop during info gives no error, and the check still counts as completed.
    EXPECT_EQ(updater().errorMessage(), std::nullopt);
}

// Adds a first check and a selection of a, b and c to the base fixture, plus helpers that build
// the confirmed list passed to upgradeSelected.
class ApplicationUpdaterUpgradeTest : public ApplicationUpdaterTest {
protected:
    // A first check lists a, b, c and the pinned p; then `recheck` answers the re-check.
    void checkThenAnswerRecheck(ProcessResult recheck) {
        answerOutdatedInTurn(
            {ScriptedProcessRunner::exited(
                 0, outdatedJson({{"a", false}, {"b", false}, {"c", false}, {"p", true}})),
             std::move(recheck)});
        // An empty info answer keeps presentations empty so they play no part in the upgrade
        // expectations.
        answerInfo(ScriptedProcessRunner::exited(0, R"({"casks":[]})"));
        updater().checkForUpdates();
        settle();
        for (const char* token : {"a", "b", "c"}) updater().setSelected(true, token);
        // Saved before the clock moves an hour, so an unchanged lastCheckedAt can be told apart
        // from one set by a re-check.
        checkedAt = *updater().lastCheckedAt();
        system.clock.advance(1h);
    }
    // Returns the listed entry for the token, or a made-up unpinned entry when the token is not
    // listed, so tests can confirm casks the updater never listed.
    ManagedAppUpdate listed(const std::string& token) {
        for (const auto& update : updater().updates())
            if (update.token == token) return update;
        return ManagedAppUpdate{token, {"1"}, "2", false};
    }
    std::vector<ManagedAppUpdate> confirmed(std::initializer_list<const char*> tokens) {
        std::vector<ManagedAppUpdate> list;
        for (const char* token : tokens) list.push_back(listed(token));
        return list;
    }
    Date checkedAt;
};

TEST_F(ApplicationUpdaterUpgradeTest, UpgradesTheEligibleCasksAndChecksAgain) {
    checkThenAnswerRecheck(
        ScriptedProcessRunner::exited(0, outdatedJson({{"b", false}, {"p", true}})));
    answerUpgrade(ScriptedProcessRunner::exited(0));
    // Listed and unpinned, in any order; not pinned casks, unlisted ones, or ones confirmed as
    // pinned.
    ManagedAppUpdate confirmedAsPinned = listed("c");
    confirmedAsPinned.isPinned = true;
    // The confirmed list holds b and a (listed, unpinned), p (pinned in the list), "unlisted"
    // (absent from the list) and c (listed but confirmed as pinned). Only a and b pass, and the
    // command names a before b although b was confirmed first.
    std::vector<ManagedAppUpdate> list = confirmed({"b", "p", "unlisted", "a"});
    list.push_back(confirmedAsPinned);

    // Counts the first check's requests so only the upgrade's own commands are compared.
    const size_t before = system.processes.requests().size();
    changes.clear();
    updater().upgradeSelected(list);
    EXPECT_TRUE(updater().isUpgrading());
    settle();

    auto requests = system.processes.requests();
    std::vector<std::string> lines = commandLines();
    lines.erase(lines.begin(), lines.begin() + static_cast<long>(before));
    EXPECT_EQ(lines, (std::vector<std::string>{"brew upgrade --cask -- a b",
                                               "brew outdated --cask --json=v2",
                                               "brew info --json=v2 --cask -- b p"}));
    const ProcessRequest& upgrade = requests[before];
    // The upgrade gets thirty minutes and uses Overflow::keepDraining, where the check commands
    // use stop.
    EXPECT_EQ(upgrade.timeout, std::chrono::milliseconds(1800s));
    EXPECT_EQ(upgrade.overflow, ProcessRequest::Overflow::keepDraining);

    // The re-check lists b and p. Of the upgraded a and b, only b appears again, giving the count
    // 1.
    EXPECT_EQ(updater().statusMessage(),
              "Homebrew finished, but 1 selected app still reports an update.");
    EXPECT_EQ(updater().errorMessage(), std::nullopt);
    EXPECT_EQ(tokensOf(updater().updates()), (std::vector<std::string>{"b", "p"}));
    // a left the list, c was not relisted and p is pinned, so only b stays selected.
    EXPECT_EQ(updater().selectedTokens(), std::set<std::string>{"b"});
    EXPECT_EQ(updater().lastCheckedAt(), system.clock.now());
    EXPECT_FALSE(updater().isUpgrading());
    // statusMessage appears twice, cleared as the upgrade starts and set after the re-check. The
    // re-check publishes like a check, but without toggling isChecking.
    EXPECT_EQ(changes,
              (std::vector<Field>{Field::isUpgrading, Field::errorMessage, Field::statusMessage,
                                  Field::updates, Field::caskPresentations, Field::hasChecked,
                                  Field::lastCheckedAt, Field::selectedTokens, Field::statusMessage,
                                  Field::isUpgrading}));
}

TEST_F(ApplicationUpdaterUpgradeTest, StatusTellsHowManyStillReportUpdates) {
    // The count is of upgraded tokens that the re-check lists again, pinned or not. With a, b and
    // c upgraded and a plus a pinned c relisted, two remain. p was never upgraded, so it is not
    // counted, and the wording switches between singular and plural by count.
    const struct {
        std::vector<const char*> upgrade;
        std::vector<std::pair<std::string, bool>> recheck;
        const char* status;
    } cases[] = {
        {{"a"}, {}, "Homebrew updated the selected app."},
        {{"a", "b", "c"}, {{"p", true}}, "Homebrew updated the 3 selected apps."},
        {{"a", "b", "c"},
         {{"a", false}},
         "Homebrew finished, but 1 selected app still reports an update."},
        {{"a", "b", "c"},
         {{"a", false}, {"c", true}},
         "Homebrew finished, but 2 selected apps still report updates."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        system.processes.reset();
        updater_.reset();
        checkThenAnswerRecheck(ScriptedProcessRunner::exited(0, outdatedJson(c.recheck)));
        answerUpgrade(ScriptedProcessRunner::exited(0));
        std::vector<ManagedAppUpdate> list;
        for (const char* token : c.upgrade) list.push_back(listed(token));
        updater().upgradeSelected(list);
        settle();
        EXPECT_EQ(updater().statusMessage(), c.status);
    }
}

TEST_F(ApplicationUpdaterUpgradeTest, FailuresOfTheUpgradeAndOfTheRecheck) {
    const std::string recheckNote = "Homebrew finished. Check again to verify installed versions.";
    // Confirming only pinned casks fails with noSelection before any command runs. A failed,
    // timed-out or cancelled upgrade runs no re-check, so there is one command. A re-check that
    // fails or is cancelled keeps its error but adds the note asking to check again, after two
    // commands.
    const struct {
        const char* name;
        std::vector<const char*> confirmed;
        ProcessResult upgrade;
        ProcessResult recheck;
        std::optional<std::string> error;
        std::optional<std::string> status;
        size_t commands;  // after the first check
    } cases[] = {
        {"only pinned casks confirmed",
         {"p"},
         ScriptedProcessRunner::exited(0),
         ScriptedProcessRunner::exited(0),
         "Select at least one app to update.",
         std::nullopt,
         0},
        {"upgrade fails",
         {"a"},
         ScriptedProcessRunner::exited(1, "", "Error: a is busy\n"),
         ScriptedProcessRunner::exited(0),
         "Error: a is busy",
         std::nullopt,
         1},
        {"upgrade times out",
         {"a"},
         ScriptedProcessRunner::withOutcome(Outcome::timedOut),
         ScriptedProcessRunner::exited(0),
         "Homebrew did not finish before the operation timed out.",
         std::nullopt,
         1},
        {"upgrade cancelled",
         {"a"},
         ScriptedProcessRunner::withOutcome(Outcome::cancelled),
         ScriptedProcessRunner::exited(0),
         std::nullopt,
         std::nullopt,
         1},
        {"re-check fails",
         {"a"},
         ScriptedProcessRunner::exited(0),
         ScriptedProcessRunner::exited(0, "not json"),
         "Homebrew returned update information Velvoro could not read.",
         recheckNote,
         2},
        {"re-check cancelled",
         {"a"},
         ScriptedProcessRunner::exited(0),
         ScriptedProcessRunner::withOutcome(Outcome::cancelled),
         std::nullopt,
         recheckNote,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        system.processes.reset();
        updater_.reset();
        checkThenAnswerRecheck(c.recheck);
        answerUpgrade(c.upgrade);
        const size_t before = system.processes.requests().size();
        std::vector<ManagedAppUpdate> list;
        for (const char* token : c.confirmed) list.push_back(listed(token));
        updater().upgradeSelected(list);
        settle();
        EXPECT_EQ(updater().errorMessage(), c.error);
        EXPECT_EQ(updater().statusMessage(), c.status);
        EXPECT_FALSE(updater().isUpgrading());
        EXPECT_EQ(system.processes.requests().size() - before, c.commands);
        // A failed upgrade or re-check changes no list.
        EXPECT_EQ(tokensOf(updater().updates()), (std::vector<std::string>{"a", "b", "c", "p"}));
        EXPECT_EQ(updater().lastCheckedAt(), checkedAt);
    }
}

TEST_F(ApplicationUpdaterUpgradeTest, UpgradeUsesTheHomebrewFoundBefore) {
    // The re-check answer lists nothing, so the one upgraded cask counts as updated.
    checkThenAnswerRecheck(ScriptedProcessRunner::exited(0, outdatedJson({})));
    answerUpgrade(ScriptedProcessRunner::exited(0));
    ::unlink(brew.c_str());  // gone since the check: the stored location is used all the same
    updater().upgradeSelected(confirmed({"a"}));
    settle();
    EXPECT_EQ(updater().statusMessage(), "Homebrew updated the selected app.");

    // Once refreshed, the location is gone, and the next upgrade fails at once without turning
    // isUpgrading on.
    updater().refreshBrewLocation();
    updater().upgradeSelected(confirmed({"a"}));
    EXPECT_EQ(updater().errorMessage(),
              "Homebrew was not found in a standard installation location.");
    EXPECT_FALSE(updater().isUpgrading());
}

TEST_F(ApplicationUpdaterUpgradeTest, ChecksAndUpgradesNeverOverlap) {
    checkThenAnswerRecheck(ScriptedProcessRunner::exited(0, outdatedJson({{"a", false}})));
    answerUpgrade(ScriptedProcessRunner::exited(0));
    const size_t before = system.processes.requests().size();

    // The first check is in flight, so a second check and an upgrade are ignored without any
    // notification.
    updater().checkForUpdates();
    changes.clear();
    updater().checkForUpdates();
    updater().upgradeSelected(confirmed({"a"}));
    EXPECT_TRUE(changes.empty());
    settle();
    EXPECT_EQ(system.processes.requests().size() - before, 2u);  // outdated, info

    // Now an upgrade is in flight, so the check and the second upgrade are ignored. Three more
    // commands run: upgrade, then the re-check's outdated and info.
    updater().upgradeSelected(confirmed({"a"}));
    changes.clear();
    updater().checkForUpdates();
    updater().upgradeSelected(confirmed({"a"}));
    EXPECT_TRUE(changes.empty());
    settle();
    EXPECT_EQ(system.processes.requests().size() - before, 5u);  // upgrade, outdated, info
}

TEST_F(ApplicationUpdaterTest, WorkThatFinishesAfterTheUpdaterIsGoneIsDropped) {
    answerOutdated(ScriptedProcessRunner::exited(0, outdatedJson({{"a", false}})));
    // Destroying the updater before settle leaves the outdated run posted. Its completion finds no
    // updater, so no info command follows.
    updater().checkForUpdates();
    updater_.reset();
    settle();
    EXPECT_EQ(system.processes.requests().size(), 1u);
}

// The whole flow against a real program at the Homebrew path: a script that records its
// arguments, one bracketed argument each, and answers like Homebrew.
TEST_F(ApplicationUpdaterTest, CheckConfirmUpgradeAndRecheckWithARealProgram) {
    const std::string log = system.root() + "/bin/argv.log";
    test::writeExecutable(brew, R"script(#!/bin/sh
dir=$(dirname "$0")
for argument; do printf '[%s]' "$argument"; done >> "$dir/argv.log"
echo >> "$dir/argv.log"
cask() { printf '{"name":"%s","installed_versions":["1.0"],"current_version":"2.0","pinned":%s}' "$1" "$2"; }
case "$1" in
outdated)
    if [ -e "$dir/upgraded" ]; then
        printf '{"formulae":[],"casks":[%s]}' "$(cask held true)"
    else
        printf '{"formulae":[],"casks":[%s,%s,%s]}' "$(cask beta false)" "$(cask held true)" "$(cask alpha false)"
    fi ;;
info)
    printf '{"casks":[{"token":"alpha","name":["Alpha"],"artifacts":[{"app":["Alpha.app"],"target":"~/Applications/Alpha.app"}]}]}' ;;
upgrade)
    echo "==> Upgrading 2 outdated packages:"
    : > "$dir/upgraded" ;;
*)
    echo "Error: Unknown command: $1" >&2
    exit 1 ;;
esac
)script");
    test::makeDirs(system.home() + "/Applications/Alpha.app");
    // contextWithRealProcesses runs the script as an actual child process instead of going through
    // the scripted runner.
    ApplicationUpdater updater(system.contextWithRealProcesses(), main, background);

    // The script lists beta, the pinned held, and alpha. The updater sorts them, and info names
    // only alpha, which exists under the home Applications folder.
    updater.checkForUpdates();
    settle();
    ASSERT_EQ(updater.errorMessage(), std::nullopt);
    EXPECT_EQ(tokensOf(updater.updates()), (std::vector<std::string>{"alpha", "beta", "held"}));
    EXPECT_EQ(updater.caskPresentations().at("alpha").bundlePath,
              system.home() + "/Applications/Alpha.app");

    // Selecting held is refused because it is pinned, so confirmed ends up holding alpha and beta.
    for (const auto& update : updater.updates()) updater.setSelected(true, update.token);
    std::vector<ManagedAppUpdate> confirmed;
    for (const auto& update : updater.updates())
        if (updater.selectedTokens().count(update.token)) confirmed.push_back(update);
    // The script's upgrade creates the upgraded marker, so its next outdated answer lists only
    // held.
    updater.upgradeSelected(confirmed);
    settle();

    EXPECT_EQ(updater.errorMessage(), std::nullopt);
    EXPECT_EQ(updater.statusMessage(), "Homebrew updated the 2 selected apps.");
    EXPECT_EQ(tokensOf(updater.updates()), std::vector<std::string>{"held"});
    EXPECT_TRUE(updater.selectedTokens().empty());
    // Each token arrives as its own bracketed argument after --, and the re-check's info asks only
    // about held.
    EXPECT_EQ(test::readFile(log),
              "[outdated][--cask][--json=v2]\n"
              "[info][--json=v2][--cask][--][alpha][beta][held]\n"
              "[upgrade][--cask][--][alpha][beta]\n"
              "[outdated][--cask][--json=v2]\n"
              "[info][--json=v2][--cask][--][held]\n");
}

}  // namespace
}  // namespace sorvane
