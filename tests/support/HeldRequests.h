#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace sorvane::test {

// The calls a fake engine received, each with its completion held until the test finishes it.
// Requests are numbered in arrival order and may be finished in any order, each at most once.
// finish() delivers the result the way the main thread would: the test calls it at top level, as
// a turn of its own. Single-threaded, like the unit tests that use it.
template <class Request, class Result>
class HeldRequests {
public:
    void add(Request request, std::function<void(Result)> done) {
        entries_.push_back(Entry{std::move(request), std::move(done), false});
    }

    size_t count() const { return entries_.size(); }
    const Request& operator[](size_t index) const { return entries_.at(index).request; }
    bool finished(size_t index) const { return entries_.at(index).finished; }
    // Numbers of the requests not finished yet, oldest first.
    std::vector<size_t> pending() const {
        std::vector<size_t> open;
        for (size_t i = 0; i < entries_.size(); ++i)
            if (!entries_[i].finished) open.push_back(i);
        return open;
    }
    // The newest request; the test must know there is one.
    size_t last() const { return entries_.size() - 1; }

    void finish(size_t index, Result result) {
        Entry& entry = entries_.at(index);
        if (entry.finished) {
            ADD_FAILURE() << "request " << index << " finished twice";
            return;
        }
        entry.finished = true;
        // Copied first: the completion may add requests and move the entries.
        std::function<void(Result)> done = entry.done;
        done(std::move(result));
    }

private:
    struct Entry {
        Request request;
        std::function<void(Result)> done;
        bool finished = false;
    };
    std::vector<Entry> entries_;
};

}  // namespace sorvane::test
