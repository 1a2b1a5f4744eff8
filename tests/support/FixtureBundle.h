#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/PropertyList.h"
#include "support/TempDir.h"

namespace sorvane::test {

// Writes Contents/Info.plist of a fixture bundle at `bundlePath` (folders created), in binary or
// XML form.
inline void writeInfoPlist(const std::string& bundlePath, const PlistValue& info,
                           bool binary = false) {
    writeFile(bundlePath + "/Contents/Info.plist", binary
                                                       ? serializePropertyListBinary(info).value()
                                                       : serializePropertyListXml(info).value());
}

// A fixture application bundle with the given identifier (none when empty) and optional names.
inline void writeAppBundle(const std::string& bundlePath, const std::string& identifier,
                           const std::string& name = "", bool binary = false) {
    PlistValue info{PlistDict{}};
    if (!identifier.empty()) info.set("CFBundleIdentifier", identifier);
    if (!name.empty()) info.set("CFBundleName", name);
    writeInfoPlist(bundlePath, info, binary);
}

// Creates a symbolic link at `link` pointing to `target`; fails the test when it cannot.
inline void makeSymlink(const std::string& target, const std::string& link) {
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0) << link;
}

}  // namespace sorvane::test
