// The real related-file search adapter at the end of the program: quitting while a search runs
// must not let the search post to a main queue that is already gone.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "state/EngineRelatedFileSearch.h"
#include "support/ForwardingFileSystem.h"
#include "support/RelatedFileSearchFixture.h"

namespace sorvane {
namespace {

// Holds the listing of one folder until the test opens the gate; every other call goes through.
class GatedFileSystem final : public test::ForwardingFileSystem {
public:
    GatedFileSystem(const FileSystem& inner, std::string gated)
        : ForwardingFileSystem(inner), gated_(std::move(gated)) {}

    void waitUntilHeld() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return held_; });
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

    int openDirectory(int at, const char* name, Follow follow, UniqueFd& out) const override {
        if (gated_ == name) {
            std::unique_lock lock(mutex_);
            held_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
        }
        return inner().openDirectory(at, name, follow, out);
    }

private:
    const std::string gated_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable bool held_ = false;
    mutable bool open_ = false;
};

// Stands in for the main queue: counts what is posted, and notes a post after the adapter is gone.
class RecordingQueue final : public Executor {
public:
    void post(Task) override {
        ++posted;
        if (adapterGone) ++postedTooLate;
    }
    std::atomic<int> posted{0};
    std::atomic<int> postedTooLate{0};
    std::atomic<bool> adapterGone{false};
};

TEST(EngineRelatedFileSearchTest, DestroyingTheAdapterWaitsUntilARunningSearchHasPosted) {
    test::RelatedFileSearchFixture fixture;
    const std::string held = fixture.home + "/Library";
    GatedFileSystem files(fixture.system.files, held);
    const SystemContext context = fixture.system.context().withFiles(files);
    Locations locations(context);
    locations.appSearch.paths = {held, fixture.applications};
    RecordingQueue queue;
    InstalledApp app;
    app.appName = "Tally";
    app.bundleIdentifier = "com.example.tally";
    app.path = fixture.applications + "/Tally.app";

    auto adapter = std::make_unique<EngineRelatedFileSearch>(context, queue);
    adapter->findRelatedFiles(app, locations, [](RelatedFileSearch::Paths) {});
    files.waitUntilHeld();

    std::atomic<bool> destroying{false};
    std::thread quit([&] {
        destroying = true;
        adapter.reset();
        queue.adapterGone = true;
    });
    while (!destroying) std::this_thread::yield();
    files.open();
    quit.join();

    EXPECT_EQ(queue.posted, 1);
    EXPECT_EQ(queue.postedTooLate, 0);
}

}  // namespace
}  // namespace sorvane
