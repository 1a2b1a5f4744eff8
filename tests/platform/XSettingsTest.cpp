// The X settings table as a settings manager publishes it: both byte orders, every value type,
// and malformed tables refused without a read past their end.

#include "platform/XSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ByteCursor.h"

namespace sorvane {
namespace {

// Writes a table the way a settings manager lays it out, in one byte order.
class TableWriter {
public:
    // The header is twelve bytes: the byte-order mark (1 big, 0 little) and three zero bytes, the
    // serial 7, then a count written as zero here and patched by bytes() at countAt_.
    explicit TableWriter(ByteOrder order) : order_(order) {
        bytes_ = {static_cast<uint8_t>(order == ByteOrder::big ? 1 : 0), 0, 0, 0};
        number(7, 4);  // serial
        countAt_ = bytes_.size();
        number(0, 4);
    }
    // Casting to uint32_t keeps the two's-complement bits, so -250 reads back as -250.
    TableWriter& integer(const std::string& name, int32_t value) {
        header(0, name);
        number(static_cast<uint32_t>(value), 4);
        return counted();
    }
    // A string entry is its four-byte length followed by the bytes padded to a multiple of four;
    // the length counts no padding.
    TableWriter& string(const std::string& name, const std::string& value) {
        header(1, name);
        number(static_cast<uint32_t>(value.size()), 4);
        padded(value);
        return counted();
    }
    TableWriter& color(const std::string& name, XSettingColor value) {
        header(2, name);
        // Red, blue, green, alpha: the protocol's own order.
        for (uint16_t channel : {value.red, value.blue, value.green, value.alpha})
            number(channel, 2);
        return counted();
    }
    // Writes an entry with any type byte and a four-byte zero body, so a table can hold a type the
    // parser must refuse.
    TableWriter& entryOfType(uint8_t type, const std::string& name) {
        header(type, name);
        number(0, 4);
        return counted();
    }
    // Claims `count` entries, whatever the table holds.
    TableWriter& claiming(uint32_t count) {
        // Overrides the real entry count only in the output of bytes(); the entries written stay
        // as they were.
        claimed_ = count;
        return *this;
    }
    // Works on a copy, so a const writer can be copied and its count overridden, as the malformed
    // cases do.
    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> out = bytes_;
        const uint32_t count = claimed_ ? *claimed_ : entries_;
        for (size_t i = 0; i < 4; ++i) {
            // Big order puts the count's most significant byte first: i = 0 takes shift 24.
            const size_t shift = order_ == ByteOrder::big ? 8 * (3 - i) : 8 * i;
            out[countAt_ + i] = static_cast<uint8_t>(count >> shift);
        }
        return out;
    }

private:
    // Writes the low width bytes of value; 0x0102 at width 2 gives 01 02 in big order and 02 01 in
    // little.
    void number(uint32_t value, size_t width) {
        for (size_t i = 0; i < width; ++i) {
            const size_t shift = order_ == ByteOrder::big ? 8 * (width - 1 - i) : 8 * i;
            bytes_.push_back(static_cast<uint8_t>(value >> shift));
        }
    }
    void padded(const std::string& text) {
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        // Pads to a multiple of four: five bytes get three zeros, four bytes and zero bytes get
        // none.
        bytes_.resize(bytes_.size() + (4 - text.size() % 4) % 4, 0);
    }
    // Entry header: type byte, one zero byte, two-byte name length, the padded name, then a
    // four-byte last-change serial.
    void header(uint8_t type, const std::string& name) {
        bytes_.push_back(type);
        bytes_.push_back(0);
        number(static_cast<uint32_t>(name.size()), 2);
        padded(name);
        number(3, 4);  // last-change serial
    }
    TableWriter& counted() {
        ++entries_;
        return *this;
    }

    ByteOrder order_;
    std::vector<uint8_t> bytes_;
    size_t countAt_ = 0;
    uint32_t entries_ = 0;
    std::optional<uint32_t> claimed_;
};

// The table parsed from a heap copy of exactly its size, so that the sanitizer sees any read past
// its end.
std::optional<XSettingsTable> parsedExactly(const std::vector<uint8_t>& bytes, size_t size) {
    // The one-byte floor only serves the zero cut; the span handed to the parser still covers
    // exactly size bytes.
    const auto copy = std::make_unique<uint8_t[]>(size ? size : 1);
    // size must not exceed bytes.size().
    std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size), copy.get());
    return parseXSettings({copy.get(), size});
}

TEST(XSettingsTest, BothByteOrdersHoldIntegersStringsAndColours) {
    for (ByteOrder order : {ByteOrder::little, ByteOrder::big}) {
        const std::vector<uint8_t> bytes = TableWriter(order)
                                               .string("Net/ThemeName", "Adwaita-dark")
                                               .integer("Net/DoubleClickTime", -250)
                                               .color("Gtk/Colour", {1, 2, 3, 0xFFFF})
                                               .string("Gtk/Empty", "")
                                               .bytes();
        const std::optional<XSettingsTable> table = parsedExactly(bytes, bytes.size());
        ASSERT_TRUE(table) << (order == ByteOrder::big ? "big" : "little");
        EXPECT_EQ(table->serial, 7u);
        // Four entries: the empty string is a value like any other.
        EXPECT_EQ(table->values.size(), 4u);
        EXPECT_EQ(std::get<std::string>(table->values.at("Net/ThemeName")), "Adwaita-dark");
        EXPECT_EQ(std::get<int32_t>(table->values.at("Net/DoubleClickTime")), -250);
        // The colour was written red, blue, green, alpha, yet must come back in its named fields.
        EXPECT_EQ(std::get<XSettingColor>(table->values.at("Gtk/Colour")),
                  (XSettingColor{.red = 1, .green = 2, .blue = 3, .alpha = 0xFFFF}));
        EXPECT_EQ(std::get<std::string>(table->values.at("Gtk/Empty")), "");
    }
    // An empty table is a table.
    EXPECT_TRUE(parseXSettings(TableWriter(ByteOrder::little).bytes()));
}

TEST(XSettingsTest, MalformedTablesAreRefusedWithoutAReadPastTheirEnd) {
    const TableWriter valid = TableWriter(ByteOrder::big)
                                  .integer("Net/CursorBlink", 1)
                                  .string("Gtk/FontName", "Noto Sans 10")
                                  .color("Gtk/Colour", {9, 9, 9, 9});
    // Three entries of the three value types, in big order, cut and altered below.
    const std::vector<uint8_t> whole = valid.bytes();
    // Cut at every length short of the whole: each one refused.
    for (size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(parsedExactly(whole, size)) << "cut at " << size;

    std::vector<uint8_t> badMark = whole;
    // 2 is neither of the marks 0 and 1.
    badMark[0] = 2;
    // Each table is complete in length yet wrong inside; the huge count must be refused with only
    // one entry present.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"an unknown byte-order mark", badMark},
        {"an unknown value type", TableWriter(ByteOrder::little).entryOfType(3, "Odd").bytes()},
        {"more entries counted than held", TableWriter(valid).claiming(4).bytes()},
        {"a count near the largest number",
         TableWriter(ByteOrder::little).integer("A", 1).claiming(0xFFFFFFFFu).bytes()},
        {"a string longer than the table",
         [] {
             std::vector<uint8_t> bytes = TableWriter(ByteOrder::little).string("S", "abc").bytes();
             // The table ends with the four-byte length and "abc" plus one pad byte, so size - 8
             // is the length's low byte; 0xF0 claims 240 bytes where three remain.
             bytes[bytes.size() - 8] = 0xF0;  // the value's length, low byte first
             return bytes;
         }()},
        {"a name longer than the table",
         [] {
             std::vector<uint8_t> bytes = TableWriter(ByteOrder::big).integer("Name", 1).bytes();
             // Bytes 12 and 13 are the type and a zero, 14 and 15 the name length; 0x7F turns the
             // length 4 into 0x7F04, far past the end.
             bytes[14] = 0x7F;  // the name's length, high byte first
             return bytes;
         }()},
    };
    for (const auto& c : cases) EXPECT_FALSE(parsedExactly(c.bytes, c.bytes.size())) << c.what;
}

TEST(XSettingsTest, TheWindowsSettingsAreTakenWhereTheirValuesHaveTheRightType) {
    const std::vector<uint8_t> bytes = TableWriter(ByteOrder::little)
                                           .string("Net/ThemeName", "Greybird-dark")
                                           .string("Net/IconThemeName", "elementary-xfce")
                                           .string("Gtk/FontName", "DejaVu Serif Bold 11")
                                           .integer("Gtk/EnableAnimations", 0)
                                           .integer("Net/DoubleClickTime", 400)
                                           .integer("Net/DndDragThreshold", 8)
                                           .integer("Net/CursorBlink", 1)
                                           .integer("Net/CursorBlinkTime", 1200)
                                           .bytes();
    // Each named entry fills one field of the desktop settings.
    const DesktopSettings read = desktopSettingsFrom(*parseXSettings(bytes));
    EXPECT_EQ(read.themeName, "Greybird-dark");
    EXPECT_EQ(read.iconTheme, "elementary-xfce");
    // The family is what remains once the trailing style word and size are dropped from the font
    // name.
    EXPECT_EQ(read.fontFamily, "DejaVu Serif");
    // An integer 0 becomes false.
    EXPECT_EQ(read.animations, false);
    EXPECT_EQ(read.doubleClickInterval, 400);
    EXPECT_EQ(read.dragDistance, 8);
    EXPECT_EQ(read.cursorBlink, true);
    EXPECT_EQ(read.cursorBlinkTime, 1200);
    // No entry here supplies a colour preference, so it stays unset.
    EXPECT_EQ(read.colorPreference, std::nullopt);

    // The wrong type or a value no pointer setting holds: absent, and marked so that the last
    // valid value stays; an empty name: absent, as if the table did not hold it.
    const std::vector<uint8_t> odd = TableWriter(ByteOrder::big)
                                         .integer("Net/ThemeName", 1)
                                         .string("Net/IconThemeName", "")
                                         .string("Gtk/EnableAnimations", "0")
                                         .string("Gtk/FontName", "11")
                                         .integer("Net/DoubleClickTime", -1)
                                         .color("Net/DndDragThreshold", {})
                                         .bytes();
    // The expected result has only unusable set: the empty icon theme is left out of it, and a
    // font name of only a size leaves no family.
    EXPECT_EQ(desktopSettingsFrom(*parseXSettings(odd)),
              (DesktopSettings{.unusable = {DesktopKey::themeName, DesktopKey::animations,
                                            DesktopKey::fontFamily, DesktopKey::doubleClickInterval,
                                            DesktopKey::dragDistance}}));
}

}  // namespace
}  // namespace sorvane
