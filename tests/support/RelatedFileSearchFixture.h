#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/HangLimit.h"
#include "support/TestSystem.h"
#include "uninstall/AppPathFinder.h"

namespace sorvane::test {

// One test's related-file search: a TestSystem with a home ("<tmp>/home", with a Library folder),
// a system Library folder ("<tmp>/sys/Library", which the context's paths name) and an
// Applications folder ("<tmp>/Applications"); nothing outside the temporary folder is searched.
class RelatedFileSearchFixture {
public:
    RelatedFileSearchFixture() {
        system.paths.uninstall.systemLibrary = systemLibrary;
        makeDirs(home + "/Library");
        makeDirs(systemLibrary);
        makeDirs(applications);
    }

    // A finder for `app` whose application search list is `searchPaths`.
    std::shared_ptr<AppPathFinder> finder(
        AppPathFinder::AppInfo app, std::vector<std::string> searchPaths,
        AppPathFinder::Sensitivity sensitivity = AppPathFinder::Sensitivity::enhanced) {
        Locations locations(system.context());
        locations.appSearch.paths = std::move(searchPaths);
        return AppPathFinder::create(std::move(app), std::move(locations), sensitivity,
                                     system.context());
    }

    // Runs one search and returns what its completion received, checking that the completion came
    // exactly once, through the executor, on the calling thread (which stands in for the main
    // thread: the executor queues the task and this thread runs it).
    static AppPathFinder::Paths search(std::shared_ptr<AppPathFinder> finder) {
        struct MainQueue {
            std::mutex mutex;
            std::condition_variable ready;
            std::deque<std::function<void()>> tasks;
        };
        auto queue = std::make_shared<MainQueue>();
        auto result = std::make_shared<std::optional<AppPathFinder::Paths>>();
        int calls = 0;
        const auto callingThread = std::this_thread::get_id();
        finder->findPaths(
            [&calls, result, callingThread](AppPathFinder::Paths paths) {
                ++calls;
                EXPECT_EQ(std::this_thread::get_id(), callingThread);
                *result = std::move(paths);
            },
            [queue](std::function<void()> task) {
                std::lock_guard lock(queue->mutex);
                queue->tasks.push_back(std::move(task));
                queue->ready.notify_one();
            });
        finder.reset();  // the search keeps the finder alive on its own
        std::function<void()> task;
        {
            std::unique_lock lock(queue->mutex);
            const bool arrived =
                queue->ready.wait_for(lock, kHangLimit, [&] { return !queue->tasks.empty(); });
            if (!arrived) {
                ADD_FAILURE() << "the completion never arrived";
                return {};
            }
            EXPECT_EQ(queue->tasks.size(), 1u);
            task = std::move(queue->tasks.front());
            queue->tasks.pop_front();
        }
        task();
        EXPECT_EQ(calls, 1);
        return result->value_or(AppPathFinder::Paths{});
    }

    TestSystem system;
    const std::string home = system.home();
    const std::string systemLibrary = system.root() + "/sys/Library";
    const std::string applications = system.root() + "/Applications";
};

}  // namespace sorvane::test
