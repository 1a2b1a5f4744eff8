#pragma once

#include <gtest/gtest.h>

#include <QPointer>
#include <memory>
#include <vector>

#include "support/HeldJob.h"
#include "viewmodel/uninstaller/FileSizeService.h"

namespace sorvane::test {

// File sizes that keep every request until the test finishes it with the sizes it chooses, in
// any order; the result reaches only a receiver that still exists, as the real one's does.
class FakeFileSizes final : public FileSizeService {
public:
    struct Request {
        std::vector<std::string> paths;
        std::shared_ptr<HeldJob> job;
        QPointer<QObject> receiver;
        Done done;
    };

    std::shared_ptr<RunningJob> measure(QObject* receiver, std::vector<std::string> paths,
                                        Done done) override {
        auto job = std::make_shared<HeldJob>();
        requests.push_back({std::move(paths), job, receiver, std::move(done)});
        return job;
    }

    void finish(size_t index, FileSizes sizes) {
        Request& request = requests.at(index);
        if (request.job->isFinished()) {
            ADD_FAILURE() << "size request " << index << " finished twice";
            return;
        }
        Done done = request.done;
        const QPointer<QObject> receiver = request.receiver;
        if (receiver) done(std::move(sizes));
        request.job->finish();
    }
    size_t last() const { return requests.size() - 1; }

    std::vector<Request> requests;
};

}  // namespace sorvane::test
