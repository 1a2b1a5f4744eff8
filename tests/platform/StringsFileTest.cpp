/*
 * Checks that parseStringsFile turns the text, UTF-16 and compiled property-list forms of a
 * strings table into a StringsTable, and that loadStringsFile reads one from disk. Each
 * table-driven case runs its bytes through the parser and compares the result with an optional
 * expected table. A case that expects nullopt passes only when the whole parse is refused, so a
 * malformed input can never yield a partial table. The file checks cover a missing path, an
 * oversized file and a folder.
 */
#include "platform/StringsFile.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/PropertyList.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

// `text` (ASCII) in UTF-16 with a byte-order mark.
std::string utf16(std::string_view text, bool bigEndian) {
    // The byte-order mark comes first so the parser can tell the two byte orders apart; the case
    // that strips it expects refusal.
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // Each ASCII character becomes two bytes, its code and a zero, in the order the endianness
    // gives: 'k' big endian yields a zero then 'k', little endian 'k' then a zero.
    for (char c : text) {
        out += bigEndian ? '\0' : c;
        out += bigEndian ? c : '\0';
    }
    return out;
}

TEST(StringsFileTest, ReadsEntriesEscapesAndCommentsAndRefusesAnyFault) {
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<StringsTable> expected;
    } cases[] = {
        {"empty", "", StringsTable{}},
        {"comments only", "/* a */ // b\n  \t", StringsTable{}},
        {"one entry", "\"CFBundleName\" = \"Loc\";", StringsTable{{"CFBundleName", "Loc"}}},
        {"comments between tokens", "/* Localized */\nCFBundleName /*x*/=// y\n\"Loc\" ;\n// end",
         StringsTable{{"CFBundleName", "Loc"}}},
        {"words", "a.b = c/d:e-f_$1;", StringsTable{{"a.b", "c/d:e-f_$1"}}},
        {"later entry wins", "k = \"1\"; k = \"2\";", StringsTable{{"k", "2"}}},
        {"escapes", R"(k = "q\"b\\n\nt\tr\rbell\a\101\U00e9\U263A\Ud83d\Ude00\x";)",
         StringsTable{{"k", "q\"b\\n\nt\tr\rbell\aA\xc3\xa9\xe2\x98\xba\xf0\x9f\x98\x80x"}}},
        {"raw line break and UTF-8 in quotes", "k = \"a\nb \xc3\xa9\";",
         StringsTable{{"k", "a\nb \xc3\xa9"}}},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBFk = v;", StringsTable{{"k", "v"}}},
        {"UTF-16 little endian", utf16("\"k\" = \"v\";", false), StringsTable{{"k", "v"}}},
        {"UTF-16 big endian", utf16("k = \"v\"; // c", true), StringsTable{{"k", "v"}}},
        // Faults: never a partial table.
        {"missing semicolon", "a = b; c = d", std::nullopt},
        {"missing equals", "a b;", std::nullopt},
        {"missing value", "a = ;", std::nullopt},
        {"key alone", "\"a\";", std::nullopt},
        {"unterminated string", "a = \"b;", std::nullopt},
        {"unterminated comment", "a = b; /* c", std::nullopt},
        {"backslash at the end", "a = \"b\\", std::nullopt},
        {"stray character", "a = b; }", std::nullopt},
        {"braces", "{ a = b; }", std::nullopt},
        {"empty \\U", "a = \"\\Uzz\";", std::nullopt},
        {"lone low surrogate", "a = \"\\Udc00\";", std::nullopt},
        {"unpaired high surrogate", "a = \"\\Ud83dx\";", std::nullopt},
        {"octal above 0177", "a = \"\\200\";", std::nullopt},
        {"invalid UTF-8", "a = \"\xff\";", std::nullopt},
        {"odd UTF-16 length", utf16("a = b;", false) + "x", std::nullopt},
        {"UTF-16 unpaired surrogate", std::string("\xFF\xFE\x00\xD8", 4), std::nullopt},
        {"UTF-16 without a byte-order mark", utf16("a = b;", false).substr(2), std::nullopt},
    };
    // EXPECT_EQ on optionals compares presence and content together, and the case name is streamed
    // so a failure says which input broke.
    for (const Case& c : cases) {
        EXPECT_EQ(parseStringsFile(c.bytes), c.expected) << c.name;
    }
}

TEST(StringsFileTest, ReadsTheCompiledFormsAndBoundsTheSize) {
    PlistValue dict{PlistDict{}};
    dict.set("CFBundleDisplayName", "Compiled");
    const StringsTable expected{{"CFBundleDisplayName", "Compiled"}};
    // The binary and XML property-list forms of a dictionary of strings read as the same table as
    // the text form would.
    EXPECT_EQ(parseStringsFile(serializePropertyListBinary(dict).value()), expected);
    EXPECT_EQ(parseStringsFile(serializePropertyListXml(dict).value()), expected);
    // One non-string value makes the whole compiled table refused, not just that entry skipped.
    dict.set("Count", PlistValue(int64_t{3}));
    EXPECT_EQ(parseStringsFile(serializePropertyListBinary(dict).value()), std::nullopt);

    // The value alone holds kMaxStringsFileBytes bytes, so with the key, quotes and semicolon the
    // text is over the limit, whatever it says.
    std::string big = "k = \"" + std::string(kMaxStringsFileBytes, 'x') + "\";";
    EXPECT_EQ(parseStringsFile(big), std::nullopt);

    test::TempDir dir;
    test::writeFile(dir / "InfoPlist.strings", "k = v;");
    EXPECT_EQ(loadStringsFile(dir / "InfoPlist.strings"), (StringsTable{{"k", "v"}}));
    test::writeFile(dir / "big.strings", big);
    EXPECT_EQ(loadStringsFile(dir / "big.strings"), std::nullopt);
    EXPECT_EQ(loadStringsFile(dir / "missing.strings"), std::nullopt);
    EXPECT_EQ(loadStringsFile(dir.path()), std::nullopt);  // a folder
}

}  // namespace
}  // namespace sorvane
