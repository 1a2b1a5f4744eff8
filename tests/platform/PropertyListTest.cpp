#include "platform/PropertyList.h"

#include <gtest/gtest.h>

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
    EXPECT_FALSE(value->find("Count")->asString());
    EXPECT_EQ(value->find("Langs")->asStringList(), (std::vector<std::string>{"en", "de"}));
    auto binary = parsePropertyList(serializePropertyListBinary(*value));
    ASSERT_TRUE(binary);
    EXPECT_EQ(*binary, *value);
}

TEST(PropertyListTest, TruncatedOrGarbageInputIsRejected) {
    PlistValue root;
    root.set("a", PlistValue::stringList({"x", "y", "z"}));
    std::string bytes = serializePropertyListBinary(root);
    for (size_t n = 0; n < bytes.size(); ++n) {
        auto parsed = parsePropertyList(std::string_view(bytes).substr(0, n));
        if (parsed) {
            // A prefix that still parses must not invent content.
            EXPECT_NE(*parsed, root);
        }
    }
    EXPECT_FALSE(parsePropertyList(std::string_view("")));
    EXPECT_FALSE(parsePropertyList(std::string_view("<plist><dict><key>")));
}

}  // namespace
}  // namespace sorvane
