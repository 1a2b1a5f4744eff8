#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/ProcessRunner.h"

namespace sorvane::test {

// A process runner that starts nothing: each request is answered by the first rule whose
// executable matches (and whose argument matcher, when given, accepts the arguments). Every request
// is recorded. A request no rule answers fails to start with ENOENT, like a missing tool.
// `hangUntilStopped` answers only once the request's stop token is triggered, as `cancelled`,
// so cancellation tests need no real process and no sleep. A detached launch starts when its
// executable was made launchable and fails with ENOENT otherwise; every launch is recorded.
class ScriptedProcessRunner final : public ProcessRunner {
public:
    using Handler = std::function<ProcessResult(const ProcessRequest&)>;
    using ArgumentMatcher = std::function<bool(const std::vector<std::string>&)>;

    // Answers with exit status `status` and the given output.
    static ProcessResult exited(int status, std::string standardOutput = {},
                                std::string standardError = {}) {
        ProcessResult result;
        result.outcome = ProcessResult::Outcome::exited;
        result.exitStatus = status;
        result.standardOutput = std::move(standardOutput);
        result.standardError = std::move(standardError);
        return result;
    }
    static ProcessResult withOutcome(ProcessResult::Outcome outcome) {
        ProcessResult result;
        result.outcome = outcome;
        if (outcome == ProcessResult::Outcome::failedToStart) result.launchError = 2;  // ENOENT
        return result;
    }

    // A matcher that accepts exactly these arguments.
    static ArgumentMatcher argumentsAre(std::vector<std::string> expected) {
        return [expected = std::move(expected)](const std::vector<std::string>& arguments) {
            return arguments == expected;
        };
    }

    void on(std::string executable, Handler handler, ArgumentMatcher matcher = nullptr) {
        std::lock_guard lock(mutex_);
        rules_.push_back(Rule{std::move(executable), std::move(matcher), std::move(handler)});
    }
    void answer(std::string executable, ProcessResult result, ArgumentMatcher matcher = nullptr) {
        on(
            std::move(executable), [result](const ProcessRequest&) { return result; },
            std::move(matcher));
    }
    void hangUntilStopped(std::string executable, ArgumentMatcher matcher = nullptr) {
        on(
            std::move(executable),
            [this](const ProcessRequest& request) {
                std::unique_lock lock(hangMutex_);
                ++hanging_;
                hangChanged_.notify_all();
                std::condition_variable_any wake;
                std::stop_token stop = request.stop;
                wake.wait(lock, stop, [] { return false; });
                --hanging_;
                hangChanged_.notify_all();
                return withOutcome(ProcessResult::Outcome::cancelled);
            },
            std::move(matcher));
    }
    // Blocks until `count` requests are hanging (no timeout: a test that waits forever is a bug
    // the ctest timeout reports).
    void waitUntilHanging(int count) {
        std::unique_lock lock(hangMutex_);
        hangChanged_.wait(lock, [&] { return hanging_ >= count; });
    }
    int hanging() const {
        std::lock_guard lock(hangMutex_);
        return hanging_;
    }

    // Lets detached launches of `executable` start.
    void launchable(std::string executable) {
        std::lock_guard lock(mutex_);
        launchable_.push_back(std::move(executable));
    }

    // Forgets every rule and every recorded request, for tables of cases that share a fixture.
    void reset() {
        std::lock_guard lock(mutex_);
        rules_.clear();
        requests_.clear();
        launchable_.clear();
        launches_.clear();
    }

    std::vector<ProcessRequest> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // The recorded requests' executables followed by their arguments, one line each.
    std::vector<std::string> commandLines() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> lines;
        for (const ProcessRequest& request : requests_) {
            std::string line = request.executable;
            for (const std::string& argument : request.arguments) line += " " + argument;
            lines.push_back(line);
        }
        return lines;
    }

    std::vector<DetachedLaunch> detachedLaunches() const {
        std::lock_guard lock(mutex_);
        return launches_;
    }

    int launchDetached(const DetachedLaunch& launch) override {
        std::lock_guard lock(mutex_);
        launches_.push_back(launch);
        for (const std::string& executable : launchable_) {
            if (executable == launch.executable) return 0;
        }
        return 2;  // ENOENT
    }

    ProcessResult run(const ProcessRequest& request) override {
        Handler handler;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
            if (request.stop.stop_requested())
                return withOutcome(ProcessResult::Outcome::cancelled);
            for (const Rule& rule : rules_) {
                if (rule.executable == request.executable &&
                    (!rule.matcher || rule.matcher(request.arguments))) {
                    handler = rule.handler;
                    break;
                }
            }
        }
        if (!handler) return withOutcome(ProcessResult::Outcome::failedToStart);
        return handler(request);
    }

private:
    struct Rule {
        std::string executable;
        ArgumentMatcher matcher;
        Handler handler;
    };
    mutable std::mutex mutex_;
    std::vector<Rule> rules_;
    std::vector<ProcessRequest> requests_;
    std::vector<std::string> launchable_;
    std::vector<DetachedLaunch> launches_;
    mutable std::mutex hangMutex_;
    std::condition_variable hangChanged_;
    int hanging_ = 0;
};

}  // namespace sorvane::test
