#pragma once

#include <string>

#include "platform/PropertyList.h"
#include "support/TempDir.h"

namespace sorvane::test {

// Writes Contents/Info.plist of a fixture bundle at `bundlePath` (folders created), in binary or
// XML form.
inline void writeInfoPlist(const std::string& bundlePath, const PlistValue& info,
                           bool binary = false) {
    writeFile(bundlePath + "/Contents/Info.plist",
              binary ? serializePropertyListBinary(info) : serializePropertyListXml(info));
}

// A fixture application bundle with the given identifier (none when empty) and optional names.
inline void writeAppBundle(const std::string& bundlePath, const std::string& identifier,
                           const std::string& name = "", bool binary = false) {
    PlistValue info{PlistDict{}};
    if (!identifier.empty()) info.set("CFBundleIdentifier", identifier);
    if (!name.empty()) info.set("CFBundleName", name);
    writeInfoPlist(bundlePath, info, binary);
}

}  // namespace sorvane::test
