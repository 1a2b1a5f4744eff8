#pragma once

#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/PropertyList.h"
#include "platform/SystemContext.h"
#include "system/PerformanceRecords.h"

namespace sorvane {

// The startup half of the performance inspector: the launchd jobs whose property-list files lie
// in the three startup folders, read into items and ordered. It only reads; a folder or file
// that cannot be read becomes an issue and the scan goes on.

// One folder the scan reads, with the domain of what it finds there.
struct StartupFolder {
    std::string path;
    PerformanceStartupDomain domain;
};

// The user's launch agents (below the context's home), every user's launch agents and the launch
// daemons (the context's startup paths), in this order. No other folder is read.
std::vector<StartupFolder> startupFolders(const SystemContext& context);

// A launch file longer than this is reported as an issue instead of being read into memory;
// real ones are a few KiB.
inline constexpr size_t kLaunchFileLimit = 4 * 1024 * 1024;

struct StartupScanResult {
    std::vector<PerformanceStartupItem> items;       // ordered
    std::vector<PerformanceInspectionIssue> issues;  // in the order met
};

// Scans the startup folders one entry at a time through the context's file system. None when
// `stop` was requested (checked before each folder and each candidate file); no partial result.
std::optional<StartupScanResult> scanStartupItems(const SystemContext& context,
                                                  std::stop_token stop = {});

// Reads one launch file's bytes (XML or binary) into an item with the given path and domain, or
// gives the description of why it cannot: the property-list reader's message, or that of
// invalidPropertyList when the top level is not a dictionary.
std::variant<PerformanceStartupItem, std::string> parseLaunchItem(std::string_view data,
                                                                  const std::string& sourceURL,
                                                                  PerformanceStartupDomain domain);

// The description of bytes that are no property list.
inline constexpr const char* kPropertyListFormatError =
    "The data couldn\u2019t be read because it isn\u2019t in the correct format.";

// Value readers for a launch file's keys; each takes the value of a key or nullptr.
// A list's string elements, trimmed of white space and line breaks, blank ones left out; other
// elements are skipped. Anything other than a list gives the empty list.
std::vector<std::string> plistStrings(const PlistValue* value);
// A string value trimmed of white space and line breaks; none when missing, not a string or blank.
std::optional<std::string> plistString(const PlistValue* value);
// A Boolean itself, or a number's Boolean value (non-zero is true); none for anything else.
std::optional<bool> plistBool(const PlistValue* value);

// Orders items by domain (in the order of the domains), then by label in the localized standard
// order (case-insensitive, digit runs by value); equal ones keep their order.
void orderStartupItems(std::vector<PerformanceStartupItem>& items);

}  // namespace sorvane
