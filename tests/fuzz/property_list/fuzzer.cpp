// Property lists, XML and binary: parsing never crashes, and what is read can be written again
// without change. Comparisons go through the XML form, which keeps every value except the
// fraction of a second of dates (the binary form stores those as a float, read back truncated).
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "platform/PropertyList.h"

using sorvane::parsePropertyList;
using sorvane::PlistValue;
using sorvane::serializePropertyListBinary;
using sorvane::serializePropertyListXml;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<PlistValue> value = parsePropertyList(std::span<const uint8_t>(data, size));
    if (!value) return 0;

    // Everything read can be written as XML (the settings store relies on it), and reading that
    // back gives the same XML.
    std::optional<std::string> xml = serializePropertyListXml(*value);
    if (!xml) std::abort();
    std::optional<PlistValue> fromXml = parsePropertyList(*xml);
    if (!fromXml || serializePropertyListXml(*fromXml) != xml) std::abort();

    // The binary form may refuse a text that is not UTF-8; what it writes reads back the same.
    std::optional<std::string> binary = serializePropertyListBinary(*value);
    if (!binary) return 0;
    std::optional<PlistValue> fromBinary = parsePropertyList(*binary);
    if (!fromBinary || serializePropertyListXml(*fromBinary) != xml) std::abort();
    return 0;
}
