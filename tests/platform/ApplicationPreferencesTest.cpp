/*
 * Checks that applicationPreference reads one key from the binary property list named after an
 * application identifier in the given home's Library/Preferences folder. It must give nothing for
 * a missing key, a missing application or an identifier that does not name a file in that folder.
 */
#include "platform/ApplicationPreferences.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace sorvane {
namespace {

TEST(ApplicationPreferencesTest, ReadsOneKeyOfAnotherApplicationsPreferences) {
    test::TempDir home;
    PlistValue prefs{PlistDict{}};
    prefs.set("AppleLanguages", PlistValue::stringList({"it", "de"}));
    test::writeFile(home / "Library/Preferences/com.example.app.plist",
                    serializePropertyListBinary(prefs).value());
    // A readable list outside the preferences folder, which the identifier "../secret" would reach
    // if it were joined to the folder unchecked.
    test::writeFile(home / "Library/secret.plist", serializePropertyListXml(prefs).value());

    auto languages = applicationPreference("com.example.app", "AppleLanguages", home.path());
    ASSERT_TRUE(languages);
    EXPECT_EQ(languages->asStringList(), (std::vector<std::string>{"it", "de"}));
    EXPECT_FALSE(applicationPreference("com.example.app", "Other", home.path()));
    EXPECT_FALSE(applicationPreference("com.example.none", "AppleLanguages", home.path()));
    // An identifier never leads out of the preferences folder.
    for (const char* identifier : {"../secret", "", ".", ".."}) {
        EXPECT_FALSE(applicationPreference(identifier, "AppleLanguages", home.path()))
            << identifier;
    }
}

}  // namespace
}  // namespace sorvane
