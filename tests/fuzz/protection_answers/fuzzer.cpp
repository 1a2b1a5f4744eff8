// The protection tools' answers (spctl, fdesetup, socketfilterfw, csrutil): any exit and any text
// give a finding for the check that was asked, with a sentence for the user, and a tool that did
// not end well is always "unknown".
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "system/ProtectionAudit.h"

using namespace sorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const ProtectionCheck check =
        allProtectionChecks()[input.ConsumeIntegralInRange<size_t>(0, 3)];  // not xProtect
    ProtectionCommandResult result;
    if (input.ConsumeBool()) result.exitCode = input.ConsumeIntegral<int32_t>();
    result.timedOut = input.ConsumeBool();
    result.cancelled = input.ConsumeBool();
    result.standardError = input.ConsumeRandomLengthString(256);
    result.standardOutput = input.ConsumeRemainingBytesAsString();

    const ProtectionFinding finding = ProtectionAudit::makeFinding(check, result);
    if (finding.check != check || finding.detail.empty()) std::abort();
    const bool endedWell = result.exitCode == 0 && !result.timedOut && !result.cancelled;
    if (!endedWell && finding.status != ProtectionStatus::unknown) std::abort();
    return 0;
}
