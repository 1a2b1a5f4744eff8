#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Date.h"
#include "platform/Status.h"

namespace sorvane {

struct PlistEntry;
class PlistValue;
using PlistData = std::vector<uint8_t>;
using PlistArray = std::vector<PlistValue>;
using PlistDict = std::vector<PlistEntry>;  // keys unique, in the order read or inserted

// One value of a property list (XML or binary), as a plain C++ tree. Typed accessors return none
// for a value of another type: a wrong type counts as absent unless the caller asks about types.
class PlistValue {
public:
    using Storage =
        std::variant<bool, int64_t, double, std::string, PlistData, Date, PlistArray, PlistDict>;
    enum class Type { boolean, integer, real, string, data, date, array, dictionary };

    // Defined below PlistEntry: building the storage needs the entry type complete.
    PlistValue();
    PlistValue(bool v);
    // A pointer would otherwise silently become a Boolean.
    PlistValue(const void*) = delete;
    PlistValue(int v);
    PlistValue(int64_t v);
    PlistValue(double v);
    PlistValue(const char* v);
    PlistValue(std::string v);
    PlistValue(PlistData v);
    PlistValue(Date v);
    PlistValue(PlistArray v);
    PlistValue(PlistDict v);
    static PlistValue stringList(const std::vector<std::string>& items);

    Type type() const { return static_cast<Type>(storage_.index()); }
    const Storage& storage() const { return storage_; }

    std::optional<bool> asBool() const;
    std::optional<int64_t> asInteger() const;
    std::optional<double> asReal() const;  // a real only, not an integer
    std::optional<std::string> asString() const;
    std::optional<PlistData> asData() const;
    std::optional<Date> asDate() const;
    const PlistArray* asArray() const;
    const PlistDict* asDict() const;
    // A list whose elements are all strings; none when any element is of another type.
    std::optional<std::vector<std::string>> asStringList() const;

    // Dictionary lookup; nullptr when this is no dictionary or the key is missing.
    const PlistValue* find(std::string_view key) const;
    // Sets or replaces a key of a dictionary (turns this value into a dictionary if needed).
    void set(std::string_view key, PlistValue value);
    bool erase(std::string_view key);

    friend bool operator==(const PlistValue&, const PlistValue&);

private:
    Storage storage_;
};

struct PlistEntry {
    std::string key;
    PlistValue value;
    friend bool operator==(const PlistEntry&, const PlistEntry&) = default;
};

inline PlistValue::PlistValue() : storage_(PlistDict{}) {}
inline PlistValue::PlistValue(bool v) : storage_(v) {}
inline PlistValue::PlistValue(int v) : storage_(int64_t{v}) {}
inline PlistValue::PlistValue(int64_t v) : storage_(v) {}
inline PlistValue::PlistValue(double v) : storage_(v) {}
inline PlistValue::PlistValue(const char* v) : storage_(std::string(v)) {}
inline PlistValue::PlistValue(std::string v) : storage_(std::move(v)) {}
inline PlistValue::PlistValue(PlistData v) : storage_(std::move(v)) {}
inline PlistValue::PlistValue(Date v) : storage_(v) {}
inline PlistValue::PlistValue(PlistArray v) : storage_(std::move(v)) {}
inline PlistValue::PlistValue(PlistDict v) : storage_(std::move(v)) {}

// Parses XML or binary property-list bytes. Untrusted input: returns none, never crashes. A value
// that cannot be read as it stands makes the whole list unreadable: an unknown type, nesting
// deeper than 512, a string or key holding a NUL byte (in the XML form, a NUL byte anywhere), a
// date the format library could not hold.
std::optional<PlistValue> parsePropertyList(std::span<const uint8_t> bytes);
std::optional<PlistValue> parsePropertyList(std::string_view bytes);
// Reads and parses a whole file (at most `maxBytes`).
std::optional<PlistValue> loadPropertyList(const std::string& path,
                                           size_t maxBytes = 64 * 1024 * 1024);

// The bytes of `value` as an XML or binary property list. None when the value cannot be stored
// as it is: a string or key holding a NUL byte, a date more than about 68 years away from
// 2001-01-01 (the format library keeps 32-bit seconds and would store another date), or, in the
// binary form, a text that is not UTF-8 (it is re-encoded as UTF-16 there). Whatever
// parsePropertyList returns can be written as XML.
std::optional<std::string> serializePropertyListXml(const PlistValue& value);
std::optional<std::string> serializePropertyListBinary(const PlistValue& value);

}  // namespace sorvane
