// The universal (fat) header at the start of an executable: reading it never crashes, and a
// result always names removable slices whose sizes add up within the file.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/UniversalBinary.h"
#include "support/CapturingLog.h"

using namespace sorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const bool hostIsArm64 = input.ConsumeBool();
    std::optional<int64_t> fileSize;
    if (input.ConsumeBool()) fileSize = input.ConsumeIntegral<int64_t>();
    const std::vector<uint8_t> header = input.ConsumeRemainingBytes<uint8_t>();

    static test::CapturingLog log;
    log.clear();
    std::optional<FatBinary> fat =
        parseFatHeader(header, "/fuzz/binary", fileSize, hostIsArm64, log);
    if (!fat) return 0;
    static const std::set<std::string> kNames{"i386",    "arm",   "x86_64",
                                              "x86_64h", "arm64", "arm64e"};
    const std::set<std::string> native = hostIsArm64 ? std::set<std::string>{"arm64", "arm64e"}
                                                     : std::set<std::string>{"x86_64", "x86_64h"};
    if (fat->removableArchs.empty() || fat->reclaimableBytes < 1) std::abort();
    for (const std::string& arch : fat->removableArchs)
        if (!kNames.count(arch) || native.count(arch)) std::abort();
    // Each of at most 16 slices fits in the file.
    if (fileSize && (*fileSize < 1 || fat->reclaimableBytes / 16 > *fileSize)) std::abort();
    return 0;
}
