#include "platform/PropertyList.h"

#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <unordered_map>

#include "platform/ByteCursor.h"
#include "platform/FileIO.h"
#include "platform/TextEncoding.h"

namespace sorvane {
namespace {

struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistHandle = std::unique_ptr<void, PlistFree>;
// The library's array and dictionary iterators are plain allocations.
struct IteratorFree {
    void operator()(void* iterator) const { std::free(iterator); }
};
using IteratorHandle = std::unique_ptr<void, IteratorFree>;

constexpr int kMaxDepth = 512;  // nesting deeper than this is treated as corrupt
constexpr int32_t kUnholdableDateSeconds = std::numeric_limits<int32_t>::min();
constexpr int32_t kMicrosPerSecond = 1000000;

// Text of a string or key. A NUL byte inside the text makes the value malformed: it cannot be
// told apart from the end of the text in the C strings that the library writes and compares, so
// it is refused rather than cut short.
std::optional<PlistValue> textValue(const char* bytes, uint64_t length) {
    if (!bytes) return length == 0 ? std::optional<PlistValue>(std::string()) : std::nullopt;
    if (std::memchr(bytes, '\0', length)) return std::nullopt;
    return PlistValue(std::string(bytes, length));
}

bool hasNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// The library offers keys only as C strings and aborts when the stored length differs from the
// C string's (an embedded NUL). Its XML writer copies the stored bytes, so a NUL in that output
// shows such a key before it is read.
std::optional<std::string> keyText(plist_t keyNode) {
    if (!keyNode || plist_get_node_type(keyNode) != PLIST_KEY) return std::nullopt;
    char* xml = nullptr;
    uint32_t xmlLength = 0;
    plist_to_xml(keyNode, &xml, &xmlLength);
    const bool nul = !xml || std::memchr(xml, '\0', xmlLength) != nullptr;
    plist_to_xml_free(xml);
    if (nul) return std::nullopt;
    char* key = nullptr;
    plist_get_key_val(keyNode, &key);
    if (!key) return std::nullopt;
    std::string out(key);
    std::free(key);
    return out;
}

std::optional<PlistValue> fromNode(plist_t node, int depth) {
    if (!node || depth > kMaxDepth) return std::nullopt;
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            uint8_t v = 0;
            plist_get_bool_val(node, &v);
            return PlistValue(v != 0);
        }
        case PLIST_UINT: {
            uint64_t v = 0;
            plist_get_uint_val(node, &v);
            return PlistValue(static_cast<int64_t>(v));
        }
        case PLIST_REAL: {
            double v = 0;
            plist_get_real_val(node, &v);
            return PlistValue(v);
        }
        case PLIST_STRING: {
            uint64_t length = 0;
            const char* v = plist_get_string_ptr(node, &length);
            return textValue(v, length);
        }
        case PLIST_KEY: {
            auto key = keyText(node);
            if (!key) return std::nullopt;
            return PlistValue(std::move(*key));
        }
        case PLIST_DATA: {
            char* v = nullptr;
            uint64_t length = 0;
            plist_get_data_val(node, &v, &length);
            PlistData data(reinterpret_cast<uint8_t*>(v), reinterpret_cast<uint8_t*>(v) + length);
            std::free(v);
            return PlistValue(std::move(data));
        }
        case PLIST_DATE: {
            int32_t sec = 0, usec = 0;
            plist_get_date_val(node, &sec, &usec);
            // The library keeps dates in 32-bit seconds and turns every date it cannot hold
            // (overflow, NaN) into the lowest one; that value is no date.
            if (sec == kUnholdableDateSeconds || usec < 0 || usec >= kMicrosPerSecond)
                return std::nullopt;
            // The seconds are cut toward zero and the microseconds are the fraction's size, so a
            // date before the reference date lies that fraction below its seconds.
            const double fraction = usec / 1e6;
            auto date = dateFromReferenceSeconds(sec < 0 ? sec - fraction : sec + fraction);
            if (!date) return std::nullopt;
            return PlistValue(*date);
        }
        case PLIST_ARRAY: {
            PlistArray items;
            items.reserve(plist_array_get_size(node));
            // Walked with an iterator: fetching item i by index walks the list from its start.
            plist_array_iter it = nullptr;
            plist_array_new_iter(node, &it);
            IteratorHandle iterator(it);
            while (true) {
                plist_t child = nullptr;
                plist_array_next_item(node, it, &child);
                if (!child) break;
                auto item = fromNode(child, depth + 1);
                if (!item) return std::nullopt;
                items.push_back(std::move(*item));
            }
            return PlistValue(std::move(items));
        }
        case PLIST_DICT: {
            PlistDict entries;
            // A repeated key keeps its first place and its last value, as when the list is
            // written again (and as the library reads XML).
            std::unordered_map<std::string, size_t> places;
            plist_dict_iter it = nullptr;
            plist_dict_new_iter(node, &it);
            IteratorHandle iterator(it);
            while (true) {
                plist_t child = nullptr;
                // The key is read from its own node: asking the iterator for it would read it
                // as a C string, which the library refuses (abort) for keys with a NUL.
                plist_dict_next_item(node, it, nullptr, &child);
                if (!child) break;
                auto key = keyText(plist_dict_item_get_key(child));
                if (!key) return std::nullopt;
                auto value = fromNode(child, depth + 1);
                if (!value) return std::nullopt;
                auto [place, added] = places.try_emplace(*key, entries.size());
                if (added)
                    entries.push_back({std::move(*key), std::move(*value)});
                else
                    entries[place->second].value = std::move(*value);
            }
            return PlistValue(std::move(entries));
        }
        default:
            return std::nullopt;
    }
}

// Whether the object at `offset` of a binary list is an ASCII string holding a NUL byte. The
// library reads those strings as C strings, so such a text would come back cut short at its NUL
// ("Ex\0ec" as "Ex") instead of being refused as it is in every other form.
bool isAsciiTextWithNul(std::span<const uint8_t> bytes, uint64_t offset) {
    constexpr uint8_t kAsciiString = 0x5;
    constexpr uint8_t kInteger = 0x1;
    constexpr uint8_t kLengthFollows = 0xF;
    BigEndianCursor cursor(bytes);
    if (offset > bytes.size() || !cursor.seek(static_cast<size_t>(offset))) return false;
    const std::optional<uint8_t> marker = cursor.readUInt8();
    if (!marker || (*marker >> 4) != kAsciiString) return false;
    uint64_t length = *marker & 0xF;
    if (length == kLengthFollows) {
        // The length is an integer object of 1, 2, 4 or 8 bytes.
        const std::optional<uint8_t> lengthMarker = cursor.readUInt8();
        if (!lengthMarker || (*lengthMarker >> 4) != kInteger || (*lengthMarker & 0xF) > 3)
            return false;
        const std::optional<uint64_t> value = cursor.readUInt(size_t{1} << (*lengthMarker & 0xF));
        if (!value) return false;
        length = *value;
    }
    if (length > bytes.size() || !cursor.has(static_cast<size_t>(length))) return false;
    return std::memchr(bytes.data() + cursor.position(), '\0', static_cast<size_t>(length)) !=
           nullptr;
}

// Whether any object of a binary list is an ASCII string holding a NUL byte. The objects are found
// through the list's offset table; whatever this walk cannot follow is left to the library, which
// refuses a list it cannot read.
bool binaryListHasAsciiTextWithNul(std::span<const uint8_t> bytes) {
    constexpr size_t kTrailerSize = 32;
    if (bytes.size() < kTrailerSize) return false;
    // The trailer: 6 unused bytes, the width of an offset, the width of a reference, then the
    // number of objects, the top object and where the offset table starts, 8 bytes each.
    const size_t trailer = bytes.size() - kTrailerSize;
    const std::span<const uint8_t> body = bytes.first(trailer);
    BigEndianCursor cursor(bytes, trailer + 6);
    const std::optional<uint8_t> offsetWidth = cursor.readUInt8();
    (void)cursor.readUInt8();
    const std::optional<uint64_t> objects = cursor.readUInt64();
    (void)cursor.readUInt64();
    const std::optional<uint64_t> table = cursor.readUInt64();
    if (!offsetWidth || *offsetWidth == 0 || *offsetWidth > 8 || !objects || !table ||
        *table > trailer)
        return false;
    const uint64_t entries = std::min<uint64_t>(*objects, (trailer - *table) / *offsetWidth);
    BigEndianCursor offsets(body, static_cast<size_t>(*table));
    for (uint64_t i = 0; i < entries; ++i) {
        const std::optional<uint64_t> offset = offsets.readUInt(*offsetWidth);
        if (offset && isAsciiTextWithNul(body, *offset)) return true;
    }
    return false;
}

// Whether the list holds a NUL byte that the library would read as the end of a text, cutting it
// short where every other NUL in a text makes the list unreadable: in an ASCII string of the
// binary form, or anywhere in the XML form (a NUL is no character of XML at all; the library cuts
// a key at one).
bool holdsNulTheLibraryWouldCut(std::span<const uint8_t> bytes) {
    const char* data = reinterpret_cast<const char*>(bytes.data());
    if (plist_is_binary(data, static_cast<uint32_t>(bytes.size())))
        return binaryListHasAsciiTextWithNul(bytes);
    return std::memchr(data, '\0', bytes.size()) != nullptr;
}

enum class Format { xml, binary };

// Whether a text can be stored as it is. The binary writer re-encodes every text that is not
// ASCII from UTF-8 to UTF-16, so there a text must be UTF-8; the XML writer copies the bytes.
bool storableText(std::string_view text, Format format) {
    return !hasNul(text) && (format == Format::xml || isValidUtf8(text));
}

// The library's node for a value; none when the value cannot be stored as it is (a text with a
// NUL, a date beyond the library's 32-bit seconds), so that nothing different is ever written.
PlistHandle toNode(const PlistValue& value, Format format) {
    return std::visit(
        [format](const auto& v) -> PlistHandle {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return PlistHandle(plist_new_bool(v ? 1 : 0));
            } else if constexpr (std::is_same_v<T, int64_t>) {
                return PlistHandle(plist_new_uint(static_cast<uint64_t>(v)));
            } else if constexpr (std::is_same_v<T, double>) {
                return PlistHandle(plist_new_real(v));
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (!storableText(v, format)) return nullptr;
                return PlistHandle(plist_new_string(v.c_str()));
            } else if constexpr (std::is_same_v<T, PlistData>) {
                return PlistHandle(
                    plist_new_data(reinterpret_cast<const char*>(v.data()), v.size()));
            } else if constexpr (std::is_same_v<T, Date>) {
                const double s = secondsSinceReferenceDate(v);
                double whole = std::floor(s);
                long micros = std::lround((s - whole) * 1e6);
                if (micros >= kMicrosPerSecond) {
                    whole += 1;
                    micros -= kMicrosPerSecond;
                }
                // The lowest value is the library's mark for a date it could not hold. Within the
                // second before the reference date the seconds read back as 0, and the date
                // would come back after it.
                if (!(whole > kUnholdableDateSeconds &&
                      whole <= std::numeric_limits<int32_t>::max()) ||
                    (whole == -1 && micros > 0))
                    return nullptr;
                return PlistHandle(
                    plist_new_date(static_cast<int32_t>(whole), static_cast<int32_t>(micros)));
            } else if constexpr (std::is_same_v<T, PlistArray>) {
                PlistHandle array(plist_new_array());
                for (const auto& item : v) {
                    PlistHandle child = toNode(item, format);
                    if (!child) return nullptr;
                    plist_array_append_item(array.get(), child.release());
                }
                return array;
            } else {
                PlistHandle dict(plist_new_dict());
                for (const auto& entry : v) {
                    if (!storableText(entry.key, format)) return nullptr;
                    PlistHandle child = toNode(entry.value, format);
                    if (!child) return nullptr;
                    plist_dict_set_item(dict.get(), entry.key.c_str(), child.release());
                }
                return dict;
            }
        },
        value.storage());
}

}  // namespace

PlistValue PlistValue::stringList(const std::vector<std::string>& items) {
    PlistArray array;
    array.reserve(items.size());
    for (const auto& s : items) array.emplace_back(s);
    return PlistValue(std::move(array));
}

std::optional<bool> PlistValue::asBool() const {
    if (auto* v = std::get_if<bool>(&storage_)) return *v;
    return std::nullopt;
}
std::optional<int64_t> PlistValue::asInteger() const {
    if (auto* v = std::get_if<int64_t>(&storage_)) return *v;
    return std::nullopt;
}
std::optional<double> PlistValue::asReal() const {
    if (auto* v = std::get_if<double>(&storage_)) return *v;
    return std::nullopt;
}
std::optional<std::string> PlistValue::asString() const {
    if (auto* v = std::get_if<std::string>(&storage_)) return *v;
    return std::nullopt;
}
std::optional<PlistData> PlistValue::asData() const {
    if (auto* v = std::get_if<PlistData>(&storage_)) return *v;
    return std::nullopt;
}
std::optional<Date> PlistValue::asDate() const {
    if (auto* v = std::get_if<Date>(&storage_)) return *v;
    return std::nullopt;
}
const PlistArray* PlistValue::asArray() const { return std::get_if<PlistArray>(&storage_); }
const PlistDict* PlistValue::asDict() const { return std::get_if<PlistDict>(&storage_); }

std::optional<std::vector<std::string>> PlistValue::asStringList() const {
    const PlistArray* array = asArray();
    if (!array) return std::nullopt;
    std::vector<std::string> out;
    out.reserve(array->size());
    for (const auto& item : *array) {
        auto s = item.asString();
        if (!s) return std::nullopt;
        out.push_back(std::move(*s));
    }
    return out;
}

const PlistValue* PlistValue::find(std::string_view key) const {
    const PlistDict* dict = asDict();
    if (!dict) return nullptr;
    for (const auto& entry : *dict)
        if (entry.key == key) return &entry.value;
    return nullptr;
}

void PlistValue::set(std::string_view key, PlistValue value) {
    if (!asDict()) storage_ = PlistDict{};
    auto& dict = std::get<PlistDict>(storage_);
    for (auto& entry : dict) {
        if (entry.key == key) {
            entry.value = std::move(value);
            return;
        }
    }
    dict.push_back({std::string(key), std::move(value)});
}

bool PlistValue::erase(std::string_view key) {
    auto* dict = std::get_if<PlistDict>(&storage_);
    if (!dict) return false;
    for (auto it = dict->begin(); it != dict->end(); ++it) {
        if (it->key == key) {
            dict->erase(it);
            return true;
        }
    }
    return false;
}

bool operator==(const PlistValue& a, const PlistValue& b) { return a.storage_ == b.storage_; }

std::optional<PlistValue> parsePropertyList(std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > UINT32_MAX) return std::nullopt;
    if (holdsNulTheLibraryWouldCut(bytes)) return std::nullopt;
    plist_t root = nullptr;
    plist_from_memory(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<uint32_t>(bytes.size()), &root);
    if (!root) return std::nullopt;
    PlistHandle handle(root);
    return fromNode(root, 0);
}

std::optional<PlistValue> parsePropertyList(std::string_view bytes) {
    return parsePropertyList(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<PlistValue> loadPropertyList(const std::string& path, size_t maxBytes) {
    std::optional<std::string> bytes = readWholeFile(path, maxBytes);
    if (!bytes) return std::nullopt;
    return parsePropertyList(*bytes);
}

std::optional<std::string> serializePropertyListXml(const PlistValue& value) {
    PlistHandle node = toNode(value, Format::xml);
    if (!node) return std::nullopt;
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(node.get(), &xml, &length);
    if (!xml) return std::nullopt;
    std::string out(xml, length);
    plist_to_xml_free(xml);
    return out;
}

std::optional<std::string> serializePropertyListBinary(const PlistValue& value) {
    PlistHandle node = toNode(value, Format::binary);
    if (!node) return std::nullopt;
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(node.get(), &bin, &length);
    if (!bin) return std::nullopt;
    std::string out(bin, length);
    plist_to_bin_free(bin);
    return out;
}

}  // namespace sorvane
