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
    if (!run || !cursor.skip((4 - length % 4) % 4)) return std::nullopt;
    return std::string(run->begin(), run->end());
}

std::optional<XSettingValue> valueOf(ByteCursor& cursor, uint8_t type) {
    switch (static_cast<XSettingType>(type)) {
        case XSettingType::integer:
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
            return XSettingColor{*red, *green, *blue, *alpha};
        }
    }
    return std::nullopt;
}

// An empty name names nothing.
std::optional<std::string> textOf(const XSettingsTable& table, const char* name) {
    const auto found = table.values.find(name);
    if (found == table.values.end()) return std::nullopt;
    const auto* text = std::get_if<std::string>(&found->second);
    if (!text || text->empty()) return std::nullopt;
    return *text;
}

std::optional<int32_t> integerOf(const XSettingsTable& table, const char* name) {
    const auto found = table.values.find(name);
    if (found == table.values.end()) return std::nullopt;
    if (const auto* number = std::get_if<int32_t>(&found->second)) return *number;
    return std::nullopt;
}

std::optional<bool> switchOf(const XSettingsTable& table, const char* name) {
    const std::optional<int32_t> number = integerOf(table, name);
    if (!number) return std::nullopt;
    return *number != 0;
}

}  // namespace

std::optional<XSettingsTable> parseXSettings(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    const uint8_t mark = bytes[0];
    if (mark != kLeastSignificantFirst && mark != kMostSignificantFirst) return std::nullopt;
    ByteCursor cursor(bytes, mark == kMostSignificantFirst ? ByteOrder::big : ByteOrder::little);
    XSettingsTable table;
    if (!cursor.skip(4)) return std::nullopt;  // the mark and three unused bytes
    const auto serial = cursor.readUInt32();
    const auto count = cursor.readUInt32();
    if (!serial || !count) return std::nullopt;
    table.serial = *serial;
    // The count is checked entry by entry against what is left: a large one reserves nothing.
    for (uint32_t i = 0; i < *count; ++i) {
        const auto type = cursor.readUInt8();
        if (!type || !cursor.skip(1)) return std::nullopt;
        const auto nameLength = cursor.readUInt16();
        if (!nameLength) return std::nullopt;
        std::optional<std::string> name = paddedText(cursor, *nameLength);
        if (!name || !cursor.skip(4)) return std::nullopt;  // the entry's last-change serial
        std::optional<XSettingValue> value = valueOf(cursor, *type);
        if (!value) return std::nullopt;
        table.values.insert_or_assign(std::move(*name), std::move(*value));
    }
    return table;
}

DesktopSettings desktopSettingsFrom(const XSettingsTable& table) {
    DesktopSettings settings;
    settings.themeName = textOf(table, "Net/ThemeName");
    settings.iconTheme = textOf(table, "Net/IconThemeName");
    if (const auto font = textOf(table, "Gtk/FontName")) {
        if (std::string family = fontFamilyOf(*font); !family.empty())
            settings.fontFamily = std::move(family);
    }
    settings.animations = switchOf(table, "Gtk/EnableAnimations");
    if (const auto interval = integerOf(table, "Net/DoubleClickTime"))
        settings.doubleClickInterval = doubleClickIntervalOf(*interval);
    if (const auto distance = integerOf(table, "Net/DndDragThreshold"))
        settings.dragDistance = dragDistanceOf(*distance);
    settings.cursorBlink = switchOf(table, "Net/CursorBlink");
    if (const auto time = integerOf(table, "Net/CursorBlinkTime"))
        settings.cursorBlinkTime = cursorBlinkTimeOf(*time);
    return settings;
}

}  // namespace sorvane
