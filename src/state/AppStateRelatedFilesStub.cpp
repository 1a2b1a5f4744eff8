// Stands in for the removal of an application's related files until that removal is part of the
// container: it refuses, and says so in the log, rather than pretending to remove anything.

#include "state/AppState.h"

namespace sorvane {

void AppState::removeSelectedFiles(std::optional<std::set<std::string>> confirmedURLs) {
    const size_t count = confirmedURLs ? confirmedURLs->size() : selectedFiles_.size();
    services_.system.log().log(
        "Related-file removal is not available; " + std::to_string(count) + " file(s) left alone",
        LogLevel::warning, "removeSelectedFiles(confirmedURLs:)");
}

}  // namespace sorvane
