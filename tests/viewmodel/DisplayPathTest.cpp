#include "viewmodel/DisplayPath.h"

#include <gtest/gtest.h>

#include <vector>

namespace sorvane {
namespace {

TEST(DisplayPathTest, ControlAndFormatCharactersShowAsEscapesAndEverythingElseAsItIs) {
    struct Case {
        std::string path;
        QString shown;
    };
    const std::vector<Case> cases{
        {"/Users/me/Résumé 2024.pdf", QStringLiteral("/Users/me/Résumé 2024.pdf")},
        {"/tmp/tab\there", QStringLiteral("/tmp/tab\\there")},
        {"/tmp/line\r\nbreak", QStringLiteral("/tmp/line\\r\\nbreak")},
        {"/tmp/\x1b"
         "[31mred",
         QStringLiteral("/tmp/\\x1b[31mred")},
        {"/tmp/\u202Etxt.exe", QStringLiteral("/tmp/\\u202etxt.exe")},
        // Joiners belong to names written in some scripts and stay.
        {"/tmp/\u0915\u094D\u200D\u0937", QStringLiteral("/tmp/\u0915\u094D\u200D\u0937")},
        {"/tmp/\xF3\xA0\x80\x81tag", QStringLiteral("/tmp/\\U000e0001tag")},
        {"/tmp/bad\xFF", QStringLiteral("/tmp/bad\uFFFD")},
    };
    // Streaming the raw path names the failing case.
    for (const Case& c : cases) EXPECT_EQ(displayPath(c.path), c.shown) << c.path;
}

}  // namespace
}  // namespace sorvane
