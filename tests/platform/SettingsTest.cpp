/*
 * Checks how the four typed settings read values from a MemoryDefaults. Each case stores one value
 * under all four keys and then reads it through every type. A value counts only when it has the
 * type's own form, and otherwise the setting's default is read.
 */
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sorvane {
namespace {

// The defaults 100, true and "Enhanced" are what the cases expect whenever a value does not count.
// The list has no default given, and reads as empty.
constexpr WholeNumberSetting kNumber{"number", 100};
constexpr BooleanSetting kSwitch{"switch", true};
constexpr TextSetting kText{"text", "Enhanced"};
constexpr TextListSetting kList{"list"};

// Each stored value, read as each type: a value counts only when it is stored as that type (a
// whole real counts as a whole number); anything else reads as the default.
TEST(SettingsTest, EveryTypeReadsItsOwnValuesAndTheDefaultForAnythingElse) {
    // -2^63 is exactly the int64 minimum, so it counts as a whole number. 2^63 is one above the
    // int64 maximum (2^63-1), so it falls back to 100, as do 250.5, infinity and NaN.
    const struct {
        const char* name;
        std::optional<PlistValue> stored;
        int64_t number;
        bool isOn;
        std::string text;
        std::vector<std::string> list;
    } cases[] = {
        {"absent", std::nullopt, 100, true, "Enhanced", {}},
        {"integer", PlistValue(int64_t{250}), 250, true, "Enhanced", {}},
        {"negative integer", PlistValue(int64_t{-5}), -5, true, "Enhanced", {}},
        {"whole real", PlistValue(250.0), 250, true, "Enhanced", {}},
        {"negative whole real", PlistValue(-3.0), -3, true, "Enhanced", {}},
        {"real with a fraction", PlistValue(250.5), 100, true, "Enhanced", {}},
        {"real of -2^63",
         PlistValue(-9223372036854775808.0),
         std::numeric_limits<int64_t>::min(),
         true,
         "Enhanced",
         {}},
        {"real of 2^63", PlistValue(9223372036854775808.0), 100, true, "Enhanced", {}},
        {"infinity",
         PlistValue(std::numeric_limits<double>::infinity()),
         100,
         true,
         "Enhanced",
         {}},
        {"not a number", PlistValue(std::nan("")), 100, true, "Enhanced", {}},
        {"Boolean", PlistValue(false), 100, false, "Enhanced", {}},
        {"text", PlistValue("250"), 100, true, "250", {}},
        {"empty text", PlistValue(""), 100, true, "", {}},
        {"list of texts",
         PlistValue::stringList({"/a", "/b"}),
         100,
         true,
         "Enhanced",
         {"/a", "/b"}},
        {"empty list", PlistValue::stringList({}), 100, true, "Enhanced", {}},
        {"list with a number",
         PlistValue(PlistArray{PlistValue("/a"), PlistValue(int64_t{1})}),
         100,
         true,
         "Enhanced",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryDefaults defaults;
        // Every key gets the same stored value, so each case tests that one value against all four
        // types.
        for (std::string_view key : {kNumber.key, kSwitch.key, kText.key, kList.key}) {
            if (c.stored) defaults.set(key, *c.stored);
        }
        EXPECT_EQ(kNumber.read(defaults), c.number);
        EXPECT_EQ(kSwitch.read(defaults), c.isOn);
        EXPECT_EQ(kText.read(defaults), c.text);
        // stored has a value exactly when the stored value is text, and empty text counts. Any
        // other type reads as absent.
        EXPECT_EQ(kText.stored(defaults).has_value(), c.stored && c.stored->asString().has_value());
        // A list holding a number reads as the empty default, not as the partial list {"/a"}.
        EXPECT_EQ(kList.read(defaults), c.list);
    }
}

}  // namespace
}  // namespace sorvane
