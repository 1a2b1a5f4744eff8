#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DesktopApplications.h"

namespace sorvane {

// The other platform's places that the window's buttons open by address (its settings panes, its
// activity monitor, its application store's updates page), and what stands for each on this
// desktop: the desktop entries that may serve it, most fitting first, each with the arguments
// that open it at the right page. One table (SystemPlaces.cpp) holds them all.

struct PlaceCandidate {
    enum class Kind {
        id,          // the application with this desktop file ID
        categories,  // any application listed under all of these categories
    };
    Kind kind;
    std::vector<std::string> names;
    std::vector<std::string> arguments;
};

// The candidates of the place at `address` (a settings pane's or the store's address, or the path
// of the activity monitor's bundle), compared without regard to ASCII case; null when the address
// is none of those places.
const std::vector<PlaceCandidate>* placeCandidates(std::string_view address);

// The command line that opens a place here: that of the first candidate installed on this
// desktop, those of the running desktop's own first; none when none is.
std::optional<std::vector<std::string>> placeCommand(const std::vector<PlaceCandidate>& candidates,
                                                     const DesktopApplications& applications);

}  // namespace sorvane
