#pragma once

#include <string>
#include <string_view>

#include "platform/SystemContext.h"

namespace sorvane {

// Keeps the user's home Trash valid for every other Trash client when a cleanup pass removes one
// of its items: when `removedPath` (the one spelling the pass checked and removed, or found
// already gone) is an entry of the home Trash's files/ folder, that entry's record goes with it
// (Trash::forgetRemovedEntry). Any other path is left alone. A record that cannot be removed is
// logged as a warning under `source`; the item stays removed.
void forgetHomeTrashRecord(const SystemContext& context, const std::string& removedPath,
                           std::string_view source);

}  // namespace sorvane
