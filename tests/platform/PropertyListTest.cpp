/*
 * Checks the property list reader and writers over XML and binary input. Each test parses bytes
 * into a PlistValue, often writes it back with serializePropertyListXml or
 * serializePropertyListBinary, and compares. Both readers and both writers are expected to refuse,
 * with an empty optional, any value they could not carry faithfully. That covers texts holding a
 * NUL, non-UTF-8 text in binary output, and dates outside the range the format library holds.
 * Binary input is built object by object with the test::binaryPropertyList helpers.
 */
#include "platform/PropertyList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "support/BinaryPropertyList.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

TEST(PropertyListTest, ParsesXmlAndBinaryAlike) {
    const char* xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>CFBundleIdentifier</key><string>com.example.App</string>
<key>Count</key><integer>-3</integer>
<key>Langs</key><array><string>en</string><string>de</string></array>
</dict></plist>)";
    auto value = parsePropertyList(std::string_view(xml));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->find("CFBundleIdentifier")->asString(), "com.example.App");
    EXPECT_EQ(value->find("Count")->asInteger(), -3);
    // An accessor for the wrong type gives an empty optional and does not convert, so an integer
    // is no string.
    EXPECT_FALSE(value->find("Count")->asString());
    EXPECT_EQ(value->find("Langs")->asStringList(), (std::vector<std::string>{"en", "de"}));
    // The binary bytes come from the value parsed from XML, so equality shows both readers build
    // the same tree.
    auto binary = parsePropertyList(serializePropertyListBinary(*value).value());
    ASSERT_TRUE(binary);
    EXPECT_EQ(*binary, *value);
}

TEST(PropertyListTest, LoadsAWholeFileUpToItsLimit) {
    test::TempDir dir;
    PlistValue value{PlistDict{}};
    value.set("Name", "Tool");
    const std::string bytes = serializePropertyListXml(value).value();
    test::writeFile(dir / "Info.plist", bytes);

    // The second argument is a byte limit. A file exactly that size loads, one byte over is
    // refused, and a missing path or a directory also gives no value.
    EXPECT_EQ(loadPropertyList(dir / "Info.plist", bytes.size()), value);
    EXPECT_FALSE(loadPropertyList(dir / "Info.plist", bytes.size() - 1));
    EXPECT_FALSE(loadPropertyList(dir / "missing.plist"));
    EXPECT_FALSE(loadPropertyList(dir.path()));
}

TEST(PropertyListTest, TruncatedOrGarbageInputIsRejected) {
    PlistValue root;
    root.set("a", PlistValue::stringList({"x", "y", "z"}));
    std::string bytes = serializePropertyListBinary(root).value();
    // Every proper prefix, from zero bytes up to one short of the whole, is tried. Parsing may
    // succeed, but it must never give back the full root.
    for (size_t n = 0; n < bytes.size(); ++n) {
        auto parsed = parsePropertyList(std::string_view(bytes).substr(0, n));
        if (parsed) {
            // A prefix that still parses must not invent content.
            EXPECT_NE(*parsed, root);
        }
    }
    EXPECT_FALSE(parsePropertyList(std::string_view("")));
    // Both empty input and XML that stops inside a dict are rejected.
    EXPECT_FALSE(parsePropertyList(std::string_view("<plist><dict><key>")));
}

using namespace std::string_literals;
using namespace std::string_view_literals;

TEST(PropertyListTest, TextsHoldingANulByteAreMalformed) {
    const struct {
        const char* what;
        std::string bytes;
        std::optional<PlistValue> expected;
    } cases[] = {
        {"xml string", "<string>\0</string>"s, std::nullopt},
        {"xml string in a dict", "<plist><dict><key>k</key><string>a\0b</string></dict></plist>"s,
         std::nullopt},
        {"utf-16 string", test::binaryPropertyList({test::utf16Object(u"\u00e9\0"sv)}),
         std::nullopt},
        {"utf-16 key",
         test::binaryPropertyList({test::oneEntryDictObject(1, 2), test::utf16Object(u"\u00e9\0"sv),
                                   test::asciiObject("x")}),
         std::nullopt},
        {"utf-16 value",
         test::binaryPropertyList(
             {test::oneEntryDictObject(1, 2), test::asciiObject("k"), test::utf16Object(u"a\0"sv)}),
         std::nullopt},
        // The library reads an ASCII text of a binary list as a C string; it must not come back
        // cut short at its NUL.
        {"ascii value",
         test::binaryPropertyList({test::oneEntryDictObject(1, 2),
                                   test::asciiObject("CFBundleExecutable"),
                                   test::asciiObject("Ex\0ec"sv)}),
         std::nullopt},
        {"ascii key",
         test::binaryPropertyList({test::oneEntryDictObject(1, 2),
                                   test::asciiObject("CFBundle\0Name"sv), test::asciiObject("x")}),
         std::nullopt},
        {"long ascii value",
         test::binaryPropertyList({test::oneEntryDictObject(1, 2), test::asciiObject("k"),
                                   test::asciiObject("Executable\0Name.bin"sv)}),
         std::nullopt},
        {"xml value",
         "<plist><dict><key>CFBundleExecutable</key><string>Ex\0ec</string></dict></plist>"s,
         std::nullopt},
        {"xml key", "<plist><dict><key>CFBundle\0Name</key><string>x</string></dict></plist>"s,
         std::nullopt},
        // The same shapes without the NUL are read.
        {"long ascii value without NUL",
         test::binaryPropertyList({test::oneEntryDictObject(1, 2),
                                   test::asciiObject("CFBundleExecutable"),
                                   test::asciiObject("Executable")}),
         PlistValue(PlistDict{{"CFBundleExecutable", PlistValue("Executable")}})},
        {"utf-16 key without NUL",
         test::binaryPropertyList({test::oneEntryDictObject(1, 2), test::utf16Object(u"\u00e9"),
                                   test::asciiObject("x")}),
         PlistValue(PlistDict{{"\xc3\xa9", PlistValue("x")}})},
        {"xml string without NUL", "<string>ab</string>", PlistValue("ab")},
    };
    // The whole optional is compared, so a nullopt case passes only when parsing fails outright.
    for (const auto& c : cases) EXPECT_EQ(parsePropertyList(c.bytes), c.expected) << c.what;

    // What cannot be read back is not written either.
    PlistValue nulValue, nulKey;
    // The s suffix keeps the bytes after the NUL. A plain literal would stop at it and the value
    // would carry no NUL.
    nulValue.set("k", PlistValue("a\0b"s));
    nulKey.set("a\0b"s, PlistValue(true));
    // Both writers must refuse a NUL, whether in a value or in a key.
    for (const PlistValue& value : {nulValue, nulKey}) {
        EXPECT_FALSE(serializePropertyListXml(value));
        EXPECT_FALSE(serializePropertyListBinary(value));
    }
}

TEST(PropertyListTest, TextsThatAreNotUtf8AreKeptInXmlAndRefusedInBinary) {
    // The binary writer re-encodes non-ASCII text from UTF-8 to UTF-16 and would change it.
    const std::string bytes = test::binaryPropertyList(
        {test::oneEntryDictObject(1, 2), test::asciiObject("k\xf2"), test::asciiObject("v\xff")});
    // Text that is not UTF-8 is kept byte for byte, both in keys and in values.
    std::optional<PlistValue> value = parsePropertyList(bytes);
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, PlistValue(PlistDict{{"k\xf2", PlistValue("v\xff")}}));
    std::optional<std::string> xml = serializePropertyListXml(*value);
    ASSERT_TRUE(xml);
    // XML output carries those bytes unchanged, so reading it back gives an equal value. The
    // binary writer refuses instead of re-encoding them.
    EXPECT_EQ(parsePropertyList(*xml), value);
    EXPECT_FALSE(serializePropertyListBinary(*value));
}

TEST(PropertyListTest, RepeatedKeyKeepsItsFirstPlaceAndLastValue) {
    // Objects: the dictionary {k: 1, j: 2, k: 3}, then the keys and values it refers to.
    const std::string binary =
        test::binaryPropertyList({"\xd3\x01\x02\x01\x03\x04\x05"s, test::asciiObject("k"),
                                  test::asciiObject("j"), "\x10\x01"s, "\x10\x02"s, "\x10\x03"s});
    const std::string xml =
        "<plist><dict><key>k</key><integer>1</integer><key>j</key>"
        "<integer>2</integer><key>k</key><integer>3</integer></dict></plist>";
    // k stays in first place but takes the value 3 from its second occurrence, and j keeps 2.
    const PlistValue expected(PlistDict{{"k", PlistValue(3)}, {"j", PlistValue(2)}});
    for (const std::string& bytes : {binary, xml}) {
        std::optional<PlistValue> value = parsePropertyList(bytes);
        ASSERT_TRUE(value);
        EXPECT_EQ(*value, expected);
        // Writing the merged dict to XML and reading it back must keep the same order and values.
        EXPECT_EQ(parsePropertyList(serializePropertyListXml(*value).value()), expected);
    }
}

// Per the rule below, reading the lowest 32-bit second cannot be told apart from a clamped larger
// date, so that case is refused as well. 3e9 lies above the highest 32-bit value, and the XML date
// in 2300 fails the same way.
TEST(PropertyListTest, DatesTheFormatLibraryCannotHoldAreNoValue) {
    // The library keeps 32-bit seconds since 2001 and turns larger dates into the lowest one.
    const double lowest = std::numeric_limits<int32_t>::min();
    const double highest = std::numeric_limits<int32_t>::max();
    const struct {
        const char* what;
        std::string bytes;
        std::optional<double> expected;  // seconds since the reference date
    } reads[] = {
        {"1e300", test::binaryPropertyList({test::dateObject(1e300)}), std::nullopt},
        {"-1e300", test::binaryPropertyList({test::dateObject(-1e300)}), std::nullopt},
        {"nan", test::binaryPropertyList({test::dateObject(std::nan(""))}), std::nullopt},
        {"3e9", test::binaryPropertyList({test::dateObject(3e9)}), std::nullopt},
        {"lowest", test::binaryPropertyList({test::dateObject(lowest)}), std::nullopt},
        {"highest", test::binaryPropertyList({test::dateObject(highest)}), highest},
        {"1.5", test::binaryPropertyList({test::dateObject(1.5)}), 1.5},
        // The library cuts the seconds toward zero and keeps the fraction's size.
        {"-1.5", test::binaryPropertyList({test::dateObject(-1.5)}), -1.5},
        {"xml 2300", "<plist><date>2300-01-01T00:00:00Z</date></plist>", std::nullopt},
        {"xml 2069", "<plist><date>2069-01-19T03:14:07Z</date></plist>", highest},
    };
    for (const auto& c : reads) {
        std::optional<PlistValue> parsed = parsePropertyList(c.bytes);
        if (!c.expected) {
            EXPECT_FALSE(parsed) << c.what;
            continue;
        }
        ASSERT_TRUE(parsed) << c.what;
        // asDate is compared with dateFromReferenceSeconds for the same number of seconds, so both
        // sides go through the same conversion.
        EXPECT_EQ(parsed->asDate(), dateFromReferenceSeconds(*c.expected)) << c.what;
    }

    // Each write is accepted only if reading it back could give the same date. The highest value
    // and one above the lowest are accepted. Anything above the highest, even by a fraction, is
    // refused, and so is the lowest and anything below it.
    const struct {
        double seconds;
        bool stored;
    } writes[] = {
        {highest, true},
        {highest + 1, false},
        {highest + 0.9999999, false},
        {lowest + 1, true},
        {lowest, false},
        {lowest - 0.5, false},
        {4e9 /* 2127 */, false},
        {-1e9, true},
        {12.25, true},
        {-1.5, true},
        {-0.5, false},  // the second before the reference date would read back after it
    };
    for (const auto& c : writes) {
        PlistValue root;
        // Every seconds value in the table maps to a Date, so the dereference holds. Only the
        // writers may refuse it.
        root.set("d", PlistValue(*dateFromReferenceSeconds(c.seconds)));
        std::optional<std::string> xml = serializePropertyListXml(root);
        std::optional<std::string> binary = serializePropertyListBinary(root);
        EXPECT_EQ(xml.has_value(), c.stored) << c.seconds;
        EXPECT_EQ(binary.has_value(), c.stored) << c.seconds;
        // Only the binary output is read back. The XML case is checked just for being written or
        // refused.
        if (!binary) continue;
        std::optional<PlistValue> back = parsePropertyList(*binary);
        ASSERT_TRUE(back) << c.seconds;
        EXPECT_EQ(*back, root) << c.seconds;
    }
}

}  // namespace
}  // namespace sorvane
