#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Uuid.h"

namespace sorvane {

// One installed application. Equal, and hashed, by `id` only: two records built for the same
// bundle at different times are different records.
struct InstalledApp {
    Uuid id;
    std::string appName;
    // The bundle's identifier, or its file name without ".app" when it declares none.
    std::string bundleIdentifier;
    // The bundle's location as found or as handed in.
    std::string path;
    // The bundle's icon file (from "CFBundleIconFile"), empty when it names none that exists.
    std::string icon;
    // Allocated bytes of the bundle, 0 when it cannot be measured.
    int64_t size = 0;

    friend bool operator==(const InstalledApp& a, const InstalledApp& b) { return a.id == b.id; }
};

}  // namespace sorvane

template <>
struct std::hash<sorvane::InstalledApp> {
    size_t operator()(const sorvane::InstalledApp& app) const noexcept {
        return std::hash<sorvane::Uuid>{}(app.id);
    }
};
