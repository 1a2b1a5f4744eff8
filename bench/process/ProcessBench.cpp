/*
 * Times the process runner three ways: starting and reaping /bin/true, collecting a 4 MiB stream
 * from head through runExternalTool, and spawning several runs at once from threads that share one
 * runner. Each benchmark builds its own PosixProcessRunner from the current environment before its
 * timed loop, so construction is not measured.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "core/ExternalTool.h"
#include "platform/ProcessRunner.h"

namespace {

using namespace std::chrono_literals;

// Sets only the executable; every other request field keeps its default.
sorvane::ProcessResult runTrue(sorvane::ProcessRunner& runner) {
    sorvane::ProcessRequest request;
    request.executable = "/bin/true";
    return runner.run(request);
}

// Start-up and reaping of a tool that does nothing.
void BM_SpawnTrue(benchmark::State& state) {
    sorvane::PosixProcessRunner runner(sorvane::environmentVariables(environ));
    for (auto _ : state) {
        auto result = runTrue(runner);
        benchmark::DoNotOptimize(result.exitStatus);
    }
}
BENCHMARK(BM_SpawnTrue)->Unit(benchmark::kMicrosecond);

// Collecting a full stream (the runner's cap) through the poll loop.
void BM_CollectFourMebibytes(benchmark::State& state) {
    sorvane::PosixProcessRunner runner(sorvane::environmentVariables(environ));
    for (auto _ : state) {
        // 4194304 is 4 × 1024 × 1024 bytes read from /dev/zero, with a ten-second limit on the
        // run.
        auto result =
            sorvane::runExternalTool(runner, "/usr/bin/head", {"-c", "4194304", "/dev/zero"}, 10s);
        benchmark::DoNotOptimize(result.ok());
    }
    // Credits 4194304 bytes to every iteration, whether or not the run succeeded.
    state.SetBytesProcessed(state.iterations() * 4194304);
}
BENCHMARK(BM_CollectFourMebibytes)->Unit(benchmark::kMillisecond);

// Several runs at once on separate threads: none waits for another's pipes.
void BM_ConcurrentSpawns(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    sorvane::PosixProcessRunner runner(sorvane::environmentVariables(environ));
    for (auto _ : state) {
        std::vector<std::thread> workers;
        for (int i = 0; i < threads; ++i) {
            // All workers share the one runner by reference, and each run's result is discarded.
            workers.emplace_back([&runner] { runTrue(runner); });
        }
        // Joining inside the timed loop means thread creation and teardown count toward each
        // iteration.
        for (auto& worker : workers) worker.join();
    }
    // Counts runs, so with Arg(4) each iteration adds four items.
    state.SetItemsProcessed(state.iterations() * threads);
}
BENCHMARK(BM_ConcurrentSpawns)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
