/*
 * Checks how the program's argument list becomes a window start request: no request, an uninstall
 * hand-over carrying an application path, or a refusal. A table pairs argument lists with the
 * expected request and compares each parsed result, and a last case shows that the first argument
 * is never read as the flag.
 */
#include "viewmodel/shell/UninstallHandOver.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using Kind = WindowStartRequest::Kind;

TEST(UninstallHandOverTest, ArgumentsAskToOpenToHandOverOrAreRefused) {
    struct Case {
        std::vector<std::string> arguments;
        WindowStartRequest expected;
    };
    // The leading slash and the ".app" suffix make this path longer than kMaxHandOverPath, so it
    // must be refused.
    const std::string longName = "/" + std::string(kMaxHandOverPath, 'a') + ".app";
    // Refusals cover a missing or empty path, a relative one, a suffix other than exactly
    // lowercase ".app", a bare ".app" name, the root, control characters, and overlong input.
    const Case cases[] = {
        {{"sorvane"}, {}},
        {{"sorvane", "--something"}, {}},
        {{"sorvane", "--uninstall-app", "/Applications/Tally.app"},
         {Kind::uninstall, "/Applications/Tally.app"}},
        // Handed over as it stands: spaces, dot components, links unresolved; trailing "/" go.
        {{"sorvane", "--uninstall-app", "/Apps/My Tally.app/"},
         {Kind::uninstall, "/Apps/My Tally.app"}},
        {{"sorvane", "--uninstall-app", "/Apps/../x/./Tally.app"},
         {Kind::uninstall, "/Apps/../x/./Tally.app"}},
        {{"sorvane", "--uninstall-app"}, {Kind::refused, {}}},
        {{"sorvane", "--uninstall-app", ""}, {Kind::refused, {}}},
        {{"sorvane", "--uninstall-app", "Tally.app"}, {Kind::refused, {}}},
        {{"sorvane", "--uninstall-app", "/Applications/Tally.APP"}, {Kind::refused, {}}},
        {{"sorvane", "--uninstall-app", "/Applications/Tally"}, {Kind::refused, {}}},
        {{"sorvane", "--uninstall-app", "/Applications/.app"}, {Kind::refused, {}}},
        {{"sorvane", "--uninstall-app", "/Applications/Tally.app.zip"}, {Kind::refused, {}}},
        {{"sorvane", "--uninstall-app", "/"}, {Kind::refused, {}}},
        {{"sorvane", "--uninstall-app", "/Apps/Tal\nly.app"}, {Kind::refused, {}}},
        {{"sorvane", "--uninstall-app", "/Apps/Tal\x1b[2Jly.app"}, {Kind::refused, {}}},
        {{"sorvane", "--uninstall-app", longName}, {Kind::refused, {}}},
        {{"sorvane", "--uninstall-app", std::string(1 << 20, '/') + "x.app"}, {Kind::refused, {}}},
    };
    for (const Case& c : cases) {
        // The trace keeps only the first 60 characters, so the case of 1 << 20 (1,048,576) slashes
        // stays readable when it fails.
        SCOPED_TRACE(c.arguments.back().substr(0, 60));
        EXPECT_EQ(parseWindowStart(c.arguments), c.expected);
    }
    // The executable's own path is never read as the flag.
    EXPECT_EQ(parseWindowStart({"--uninstall-app", "/A.app"}), WindowStartRequest{});
}

}  // namespace
}  // namespace sorvane
