/*
 * Tests BinaryThinner. Each ThinningError kind must render its exact message. Every bundle change
 * must end in the signatureProtected refusal with a single warning line, and a tree snapshot shows
 * nothing on disk changed. A localization outside the bundle must be rejected before any staging
 * or logging. thin must report nothingToThin when no slice is removable, and refuse once one is.
 */
#include "cleanup/BinaryThinner.h"

#include <gtest/gtest.h>

#include "TreeSnapshot.h"
#include "support/TempDir.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

using Error = BinaryThinner::ThinningError;
using Kind = Error::Kind;

TEST(BinaryThinnerTest, ErrorMessages) {
    // Each kind pairs a path or app name with a detail; the detail follows a colon only in kinds
    // whose message has room for it, and empty details are ignored.
    struct Case {
        Error error;
        const char* message;
    } cases[] = {
        {{Kind::needsAdmin, "/Applications/A.app", ""},
         "Not writable by current user: /Applications/A.app"},
        {{Kind::restrictedEntitlements, "A", ""},
         "Cannot modify A: its entitlements require the original developer signature"},
        {{Kind::signatureProtected, "A", ""},
         "Cannot thin A: it is signed and notarized, and stripping a slice would break its "
         "signature"},
        {{Kind::lipoFailed, "/x", "bad"}, "lipo failed for /x: bad"},
        {{Kind::swapFailed, "/x", "busy"}, "Could not swap modified bundle into place at /x: busy"},
        {{Kind::codesignFailed, "/x", "no"}, "Re-signing failed for /x: no"},
        {{Kind::verificationFailed, "/x", "no"}, "Signature verification failed for /x: no"},
        {{Kind::nothingToThin, "/x", ""}, "No removable slices in /x"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.error.message(), c.message);
}

TEST(BinaryThinnerTest, EveryBundleChangeIsRefusedAndNothingOnDiskChanges) {
    test::TestSystem system;
    std::string app = system.root() + "/Apps/Demo.app";
    test::writeFile(app + "/Contents/Resources/fr.lproj/Localizable.strings", "bonjour");
    test::writeFile(app + "/Contents/MacOS/Demo", "binary");
    // A full tree snapshot taken before any call, compared at the end to prove nothing was
    // written, moved or deleted.
    auto before = test::snapshotTree(system.root());

    BinaryThinner thinner(system.context());
    // Paths are standardized before the containment test and the refusal.
    auto result = thinner.removeLocalization(app + "/Contents/Resources/./fr.lproj/", app + "/");
    ASSERT_FALSE(result.ok());
    // The name Demo comes from the bundle path once its trailing slash and .app suffix are
    // dropped.
    EXPECT_EQ(*result.error, (Error{Kind::signatureProtected, "Demo", ""}));
    EXPECT_EQ(result.freedBytes, 0);
    auto lines = system.log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message,
              "Refusing to modify app bundle at " + app + ": bundle modification is withdrawn");
    EXPECT_EQ(lines[0].level, LogLevel::warning);
    // The log source is a signature-style name of the staging method, the same for both entry
    // points.
    EXPECT_EQ(lines[0].source, "stagedModify(appPath:appName:modify:)");

    // Calling the staging step directly gives the same refusal as going through
    // removeLocalization.
    auto direct = thinner.stagedModify(app, "Demo", {{}, {app + "/Contents/Resources/fr.lproj"}});
    EXPECT_EQ(*direct.error, (Error{Kind::signatureProtected, "Demo", ""}));
    EXPECT_EQ(test::snapshotTree(system.root()), before);
}

TEST(BinaryThinnerTest, LocalizationOutsideTheBundleIsRefusedBeforeStaging) {
    test::TestSystem system;
    BinaryThinner thinner(system.context());
    // The cases are another bundle, a folder that only shares the Demo.app prefix, the bundle
    // itself, and a .. escape. Each is rejected with swapFailed, naming the path as given.
    for (const char* lproj : {"/Applications/Other.app/Contents/Resources/fr.lproj",
                              "/Applications/Demo.appx/fr.lproj", "/Applications/Demo.app",
                              "/Applications/Demo.app/../Evil.app/Contents/Resources/fr.lproj"}) {
        auto result = thinner.removeLocalization(lproj, "/Applications/Demo.app");
        ASSERT_FALSE(result.ok()) << lproj;
        EXPECT_EQ(*result.error,
                  (Error{Kind::swapFailed, lproj, "localization is outside the app bundle"}));
    }
    // A rejection for containment happens before the refusal, so nothing is logged.
    EXPECT_TRUE(system.log.lines().empty());
}

TEST(BinaryThinnerTest, ThinningNeedsRemovableSlicesAndIsThenRefused) {
    test::TestSystem system;
    BinaryThinner thinner(system.context());
    UniversalBinaryFinding finding;
    // The dot component and trailing slash are kept in the nothingToThin error, but the refusal
    // log below shows the standardized /Applications/Demo.app.
    finding.appPath = "/Applications/./Demo.app/";
    finding.appName = "Demo Display";
    // A binary listing no removable slices and zero bytes gives nothing to thin.
    finding.fatBinaries = {{"/Applications/Demo.app/Contents/MacOS/Demo", {}, 0}};
    auto nothing = thinner.thin(finding);
    EXPECT_EQ(*nothing.error, (Error{Kind::nothingToThin, "/Applications/./Demo.app/", ""}));
    EXPECT_TRUE(system.log.lines().empty());

    finding.fatBinaries.push_back({"/Applications/Demo.app/Contents/MacOS/Demo", {"x86_64"}, 10});
    auto refused = thinner.thin(finding);
    // The refusal names the finding's appName, not the bundle folder name.
    EXPECT_EQ(*refused.error, (Error{Kind::signatureProtected, "Demo Display", ""}));
    EXPECT_EQ(refused.freedBytes, 0);
    EXPECT_EQ(system.log.messages(),
              std::vector<std::string>{"Refusing to modify app bundle at /Applications/Demo.app: "
                                       "bundle modification is withdrawn"});
}

}  // namespace
}  // namespace sorvane
