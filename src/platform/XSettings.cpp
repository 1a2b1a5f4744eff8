/*
 * Decodes an XSETTINGS property and maps its entries to desktop settings. parseXSettings reads the
 * byte-order mark, serial and entry count, then each entry's type, padded name and value through a
 * ByteCursor in the stated order. Any short read or unknown type rejects the whole table.
 * desktopSettingsFrom then looks up fixed setting names and converts each held value with a small
 * reader before putSetting stores it. Keys that are missing, hold empty text or hold another type
 * do not reach putSetting.
 */
#include "platform/XSettings.h"

#include "platform/ByteCursor.h"

namespace sorvane {
namespace {

// The byte-order mark's values, as X names them.
constexpr uint8_t kLeastSignificantFirst = 0;
constexpr uint8_t kMostSignificantFirst = 1;

enum class XSettingType : uint8_t { integer = 0, string = 1, color = 2 };

// A run of `length` bytes and the padding that brings it to a multiple of four.
std::optional<std::string> paddedText(ByteCursor& cursor, size_t length) {
    const auto run = cursor.readBytes(length);
    // The padding is (4 - length % 4) % 4: a 13-byte name skips 3 bytes and a 12-byte one skips
    // none.
    if (!run || !cursor.skip((4 - length % 4) % 4)) return std::nullopt;
    return std::string(run->begin(), run->end());
}

std::optional<XSettingValue> valueOf(ByteCursor& cursor, uint8_t type) {
    switch (static_cast<XSettingType>(type)) {
        case XSettingType::integer:
            // The wire carries an unsigned word; 0xFFFFFFFF becomes -1.
            if (const auto number = cursor.readUInt32()) return static_cast<int32_t>(*number);
            return std::nullopt;
        case XSettingType::string: {
            const auto length = cursor.readUInt32();
            if (!length) return std::nullopt;
            if (auto text = paddedText(cursor, *length)) return std::move(*text);
            return std::nullopt;
        }
        case XSettingType::color: {
            // In this order on the wire.
            const auto red = cursor.readUInt16();
            const auto blue = cursor.readUInt16();
            const auto green = cursor.readUInt16();
            const auto alpha = cursor.readUInt16();
            if (!red || !blue || !green || !alpha) return std::nullopt;
            // The struct takes red, green, blue and alpha, so green and blue are swapped back from
            // their wire order.
            return XSettingColor{*red, *green, *blue, *alpha};
        }
    }
    // An unknown type byte ends here, which makes parseXSettings reject the whole table.
    return std::nullopt;
}

// The value the table holds for `name`; none where it holds none or an empty text, which names
// nothing.
const XSettingValue* heldValue(const XSettingsTable& table, const char* name) {
    const auto found = table.values.find(name);
    if (found == table.values.end()) return nullptr;
    const auto* text = std::get_if<std::string>(&found->second);
    if (text && text->empty()) return nullptr;
    return &found->second;
}

std::optional<std::string> textIn(const XSettingValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::nullopt;
}

std::optional<int32_t> integerIn(const XSettingValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) return *number;
    return std::nullopt;
}

std::optional<bool> switchIn(const XSettingValue& value) {
    const std::optional<int32_t> number = integerIn(value);
    if (!number) return std::nullopt;
    return *number != 0;
}

std::optional<std::string> fontFamilyIn(const XSettingValue& value) {
    const std::optional<std::string> font = textIn(value);
    // fontFamilyOf takes the family from a full font description; text it cannot handle yields
    // none.
    return font ? fontFamilyOf(*font) : std::nullopt;
}

// A pointer setting's integer, checked by `within`.
template <std::optional<int> (*within)(int64_t)>
std::optional<int> timingIn(const XSettingValue& value) {
    const std::optional<int32_t> number = integerIn(value);
    if (!number) return std::nullopt;
    // The reader may reject an integer outside its range, giving none.
    return within(*number);
}

// The setting `key` from the table's `name`, in the window's terms by `read`.
template <DesktopKey key, class Read>
void take(DesktopSettings& settings, const XSettingsTable& table, const char* name, Read read) {
    // An unheld name leaves settings untouched for that key.
    if (const XSettingValue* value = heldValue(table, name))
        putSetting<key>(settings, read(*value));
}

}  // namespace

std::optional<XSettingsTable> parseXSettings(std::span<const uint8_t> bytes) {
    // Byte 0 must be read before the cursor exists, because it chooses the byte order.
    if (bytes.empty()) return std::nullopt;
    const uint8_t mark = bytes[0];
    if (mark != kLeastSignificantFirst && mark != kMostSignificantFirst) return std::nullopt;
    ByteCursor cursor(bytes, mark == kMostSignificantFirst ? ByteOrder::big : ByteOrder::little);
    XSettingsTable table;
    if (!cursor.skip(4)) return std::nullopt;  // the mark and three unused bytes
    const auto serial = cursor.readUInt32();
    const auto count = cursor.readUInt32();
    // table.serial is set only after both header words have been read successfully.
    if (!serial || !count) return std::nullopt;
    table.serial = *serial;
    // The count is checked entry by entry against what is left: a large one reserves nothing.
    for (uint32_t i = 0; i < *count; ++i) {
        const auto type = cursor.readUInt8();
        // The byte after the type is unused.
        if (!type || !cursor.skip(1)) return std::nullopt;
        const auto nameLength = cursor.readUInt16();
        if (!nameLength) return std::nullopt;
        std::optional<std::string> name = paddedText(cursor, *nameLength);
        if (!name || !cursor.skip(4)) return std::nullopt;  // the entry's last-change serial
        std::optional<XSettingValue> value = valueOf(cursor, *type);
        if (!value) return std::nullopt;
        // A name repeated in the table keeps its later value.
        table.values.insert_or_assign(std::move(*name), std::move(*value));
    }
    return table;
}

DesktopSettings desktopSettingsFrom(const XSettingsTable& table) {
    DesktopSettings settings;
    take<DesktopKey::themeName>(settings, table, "Net/ThemeName", textIn);
    take<DesktopKey::iconTheme>(settings, table, "Net/IconThemeName", textIn);
    take<DesktopKey::fontFamily>(settings, table, "Gtk/FontName", fontFamilyIn);
    // Any nonzero integer switches animations on; text or a colour here is not a switch.
    take<DesktopKey::animations>(settings, table, "Gtk/EnableAnimations", switchIn);
    take<DesktopKey::doubleClickInterval>(settings, table, "Net/DoubleClickTime",
                                          timingIn<doubleClickIntervalOf>);
    take<DesktopKey::dragDistance>(settings, table, "Net/DndDragThreshold",
                                   timingIn<dragDistanceOf>);
    take<DesktopKey::cursorBlink>(settings, table, "Net/CursorBlink", switchIn);
    take<DesktopKey::cursorBlinkTime>(settings, table, "Net/CursorBlinkTime",
                                      timingIn<cursorBlinkTimeOf>);
    return settings;
}

}  // namespace sorvane
