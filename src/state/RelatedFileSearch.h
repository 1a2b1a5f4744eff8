#pragma once

#include <functional>
#include <set>
#include <string>

#include "core/InstalledApp.h"
#include "core/Locations.h"

namespace sorvane {

// What the state container needs of the uninstaller's related-file search: the files and folders
// that belong to one application, found over the folders of a Locations.
//
// Contract: returns at once; `done` runs exactly once, on the main thread, in a later turn, with
// the outermost related paths (possibly none). The search cannot fail and cannot be stopped.
class RelatedFileSearch {
public:
    using Paths = std::set<std::string>;

    virtual ~RelatedFileSearch() = default;

    virtual void findRelatedFiles(const InstalledApp& app, const Locations& locations,
                                  std::function<void(Paths)> done) = 0;
};

}  // namespace sorvane
