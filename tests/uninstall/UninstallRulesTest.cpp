#include "uninstall/UninstallRules.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/Paths.h"
#include "support/TempDir.h"
#include "uninstall/NameKeys.h"

namespace sorvane {
namespace {

const AppCondition* ruleFor(const std::vector<AppCondition>& rules, std::string_view bundleID) {
    for (const AppCondition& rule : rules) {
        if (rule.bundleID == normalizedName(bundleID)) return &rule;
    }
    return nullptr;
}

TEST(UninstallRulesTest, AppConditionsAreNormalisedInTableOrder) {
    test::TempDir home;
    const auto rules = makeAppConditions(home.path());
    ASSERT_EQ(rules.size(), 26u);
    EXPECT_EQ(rules.front().bundleID, "comappledtxcode");
    EXPECT_EQ(rules.back().bundleID, "comfacebookarchondeveloperid");
    EXPECT_EQ(rules[17].bundleID, "comnativeinstrumentsnativeaccess");
    EXPECT_EQ(rules[23].includeTerms, std::vector<std::string>{"bstboostinterprocess"});
    EXPECT_EQ(rules[0].includeTerms,
              (std::vector<std::string>{"comappledt", "xcode", "simulator"}));
    ASSERT_EQ(rules[0].excludeTerms.size(), 7u);
    EXPECT_EQ(rules[0].excludeTerms[6], "cleanerforxcode");
    EXPECT_EQ(rules[18].excludeTerms, (std::vector<std::string>{"login", "logic"}));
    EXPECT_TRUE(rules[1].includeTerms.empty());
    // An identifier written in other case reaches the same rule.
    EXPECT_EQ(ruleFor(rules, "com.microsoft.vscode"), &rules[13]);
    EXPECT_EQ(ruleFor(rules, "JetBrains"), &rules[16]);
    EXPECT_EQ(ruleFor(rules, "com.jetbrains.intellij"), nullptr);
    for (const AppCondition& rule : rules) EXPECT_FALSE(rule.forceExcludePaths.has_value());
}

TEST(UninstallRulesTest, ForcedPathsKeepOnlyWhatExistedAtConstruction) {
    test::TempDir home;
    test::makeDirs(home / "Library/Application Support/Code");
    test::makeDirs(home / "Library/Caches/JetBrains");
    const auto rules = makeAppConditions(home.path());
    const AppCondition* code = ruleFor(rules, "com.microsoft.VSCode");
    ASSERT_TRUE(code && code->forceIncludePaths);
    EXPECT_EQ(*code->forceIncludePaths,
              std::vector<std::string>{home / "Library/Application Support/Code"});
    const AppCondition* jetbrains = ruleFor(rules, "jetbrains");
    ASSERT_TRUE(jetbrains && jetbrains->forceIncludePaths);
    EXPECT_EQ(*jetbrains->forceIncludePaths,
              std::vector<std::string>{home / "Library/Caches/JetBrains"});
    const AppCondition* arc = ruleFor(rules, "company.thebrowser.Browser");
    ASSERT_TRUE(arc && arc->forceIncludePaths);
    EXPECT_TRUE(arc->forceIncludePaths->empty());  // present but emptied
    EXPECT_FALSE(ruleFor(rules, "us.zoom.xos")->forceIncludePaths.has_value());
}

TEST(UninstallRulesTest, SkipAndSensitiveTables) {
    const std::string home = "/Users/u";
    const auto sensitive = makeSensitiveHomePaths(home);
    ASSERT_EQ(sensitive.size(), 36u);
    EXPECT_EQ(sensitive.front(), "/Users/u/.claude");
    EXPECT_EQ(sensitive[8], "/Users/u/.git");
    EXPECT_EQ(sensitive.back(), "/Users/u/.profile");

    const auto skips = makeSkipConditions(home);
    ASSERT_EQ(skips.size(), 1u);
    EXPECT_EQ(skips[0].skipPrefixes,
              (std::vector<std::string>{"mobiledocuments", "reminders", "dsstore",
                                        "comapplepasswordmanager"}));
    EXPECT_EQ(skips[0].allowPrefixes.size(), 7u);
    EXPECT_EQ(skips[0].allowPrefixes[1], "comappledt");
    ASSERT_EQ(skips[0].skipPaths.size(), 41u);
    EXPECT_EQ(skips[0].skipPaths[0], "/Users/u/.Trash");
    EXPECT_EQ(skips[0].skipPaths[1], "/Library/SystemExtensions");
    EXPECT_EQ(skips[0].skipPaths[4],
              "/Users/u/Library/Application Support/Google/Chrome/NativeMessagingHosts/"
              "com.apple.passwordmanager.json");
    EXPECT_EQ(std::vector<std::string>(skips[0].skipPaths.begin() + 5, skips[0].skipPaths.end()),
              sensitive);
}

TEST(UninstallRulesTest, ProtectedLibraryFolderNames) {
    const auto& names = protectedLibraryFolderNames();
    EXPECT_EQ(names.size(), 147u);
    for (const char* name : {"Apple", "Mail", "Autosave Information", "Mobile Documents",
                             "homeenergyd", "com.apple.WebInspector", "Workflows"}) {
        EXPECT_TRUE(names.count(name)) << name;
    }
    for (const char* name : {"mail", "Application Support", "Caches", "com.apple.webinspector"}) {
        EXPECT_FALSE(names.count(name)) << name;
    }
}

TEST(UninstallRulesTest, SharedTablesAreBuiltOnceAcrossThreads) {
    std::vector<const void*> seen(8);
    {
        std::vector<std::jthread> readers;
        for (size_t i = 0; i < seen.size(); ++i) {
            readers.emplace_back([&seen, i] {
                seen[i] = &appConditions();
                (void)skipConditions();
                (void)sensitiveHomePaths();
            });
        }
    }
    for (const void* table : seen) EXPECT_EQ(table, &appConditions());
    EXPECT_EQ(appConditions().size(), 26u);
    EXPECT_EQ(skipConditions()[0].skipPaths.size(), 41u);
    EXPECT_EQ(sensitiveHomePaths()[1], homeDirectoryPath() + "/.ssh");
}

}  // namespace
}  // namespace sorvane
