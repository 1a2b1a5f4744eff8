#include "platform/Subprocess.h"

namespace sorvane {

// Not built yet: every run fails to start.
SubprocessResult runSubprocess(const std::string&, const std::vector<std::string>&,
                               const SubprocessOptions&) {
    SubprocessResult result;
    result.outcome = SubprocessResult::Outcome::failedToStart;
    result.launchError = 38;  // ENOSYS
    return result;
}

}  // namespace sorvane
