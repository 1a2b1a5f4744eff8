/*
 * Checks the rule tables the uninstaller builds for a home. These are the per-application
 * conditions with normalised bundle IDs and their include, exclude and forced-include terms, the
 * skip and sensitive-path lists, and the protected Library folder names. makeAppConditions
 * consults the file system while it builds, so forced include paths reflect what existed at that
 * moment. uninstallRules builds its tables once per home, even when several threads ask first at
 * the same time, and later calls for that context return the same object.
 */
#include "uninstall/UninstallRules.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/Paths.h"
#include "support/TempDir.h"
#include "support/TestSystem.h"
#include "uninstall/NameKeys.h"

namespace sorvane {
namespace {

// Compares each rule's stored bundleID with the normalised query, so case and punctuation variants
// of an identifier reach the same rule. Returns null when no rule matches.
const AppCondition* ruleFor(const std::vector<AppCondition>& rules, std::string_view bundleID) {
    for (const AppCondition& rule : rules) {
        if (rule.bundleID == normalizedName(bundleID)) return &rule;
    }
    return nullptr;
}

TEST(UninstallRulesTest, AppConditionsAreNormalisedInTableOrder) {
    test::TempDir home;
    const auto rules = makeAppConditions(home.path(), posixFileSystem());
    // The count and sampled indices pin the table order, so inserting or reordering entries means
    // updating these positions.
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
    // No rule is built with forced exclusions.
    for (const AppCondition& rule : rules) EXPECT_FALSE(rule.forceExcludePaths.has_value());
}

TEST(UninstallRulesTest, ForcedPathsKeepOnlyWhatExistedAtConstruction) {
    test::TempDir home;
    test::makeDirs(home / "Library/Application Support/Code");
    test::makeDirs(home / "Library/Caches/JetBrains");
    const auto rules = makeAppConditions(home.path(), posixFileSystem());
    const AppCondition* code = ruleFor(rules, "com.microsoft.VSCode");
    // The home holds only the Code and JetBrains folders, so each of those rules keeps just the
    // one forced path that exists.
    ASSERT_TRUE(code && code->forceIncludePaths);
    EXPECT_EQ(*code->forceIncludePaths,
              std::vector<std::string>{home / "Library/Application Support/Code"});
    const AppCondition* jetbrains = ruleFor(rules, "jetbrains");
    ASSERT_TRUE(jetbrains && jetbrains->forceIncludePaths);
    EXPECT_EQ(*jetbrains->forceIncludePaths,
              std::vector<std::string>{home / "Library/Caches/JetBrains"});
    const AppCondition* arc = ruleFor(rules, "company.thebrowser.Browser");
    ASSERT_TRUE(arc && arc->forceIncludePaths);
    // The Arc rule has a forced list but none of its paths exist here, so the list is present and
    // empty, whereas the Zoom rule has no list at all.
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

    // The second argument is the Trash path, which lands right after the home's .Trash as skip
    // path 1.
    const auto skips = makeSkipConditions(home, "/data/u/Trash");
    ASSERT_EQ(skips.size(), 1u);
    EXPECT_EQ(skips[0].skipPrefixes,
              (std::vector<std::string>{"mobiledocuments", "reminders", "dsstore",
                                        "comapplepasswordmanager"}));
    EXPECT_EQ(skips[0].allowPrefixes.size(), 7u);
    EXPECT_EQ(skips[0].allowPrefixes[1], "comappledt");
    ASSERT_EQ(skips[0].skipPaths.size(), 42u);
    EXPECT_EQ(skips[0].skipPaths[0], "/Users/u/.Trash");
    EXPECT_EQ(skips[0].skipPaths[1], "/data/u/Trash");
    EXPECT_EQ(skips[0].skipPaths[2], "/Library/SystemExtensions");
    EXPECT_EQ(skips[0].skipPaths[5],
              "/Users/u/Library/Application Support/Google/Chrome/NativeMessagingHosts/"
              "com.apple.passwordmanager.json");
    // After six fixed entries, the skip paths end with the whole sensitive-home list in the same
    // order, so the two tables have to change together.
    EXPECT_EQ(std::vector<std::string>(skips[0].skipPaths.begin() + 6, skips[0].skipPaths.end()),
              sensitive);
}

TEST(UninstallRulesTest, ProtectedLibraryFolderNames) {
    const auto& names = protectedLibraryFolderNames();
    // Lookups are exact and case-sensitive: Mail is protected but mail is not, and generic folders
    // such as Application Support and Caches are absent.
    EXPECT_EQ(names.size(), 147u);
    for (const char* name : {"Apple", "Mail", "Autosave Information", "Mobile Documents",
                             "homeenergyd", "com.apple.WebInspector", "Workflows"}) {
        EXPECT_TRUE(names.count(name)) << name;
    }
    for (const char* name : {"mail", "Application Support", "Caches", "com.apple.webinspector"}) {
        EXPECT_FALSE(names.count(name)) << name;
    }
}

TEST(UninstallRulesTest, TablesAreBuiltOncePerHomeAcrossThreads) {
    test::TestSystem system;
    test::makeDirs(system.home() + "/Library/Application Support/Code");
    const SystemContext context = system.context();
    // Each of the eight threads stores the address of the tables it received.
    std::vector<const void*> seen(8);
    {
        // The readers live in an inner scope, so every jthread is joined on leaving it, before
        // seen is read.
        std::vector<std::jthread> readers;
        for (size_t i = 0; i < seen.size(); ++i) {
            readers.emplace_back([&seen, &context, i] { seen[i] = &uninstallRules(context); });
        }
    }
    const UninstallRuleTables& tables = uninstallRules(context);
    for (const void* table : seen) EXPECT_EQ(table, &tables);
    EXPECT_EQ(tables.appConditions.size(), 26u);
    EXPECT_EQ(tables.skipConditions[0].skipPaths.size(), 42u);
    // The Trash skip path comes from the context's data folder.
    EXPECT_EQ(tables.skipConditions[0].skipPaths[1], system.dir / "data/Trash");
    EXPECT_EQ(tables.sensitiveHomePaths[1], system.home() + "/.ssh");

    // Built at first use: a forced folder created later stays out, and another home gets its own.
    test::makeDirs(system.home() + "/Library/Caches/JetBrains");
    const AppCondition* jetbrains = ruleFor(uninstallRules(context).appConditions, "jetbrains");
    ASSERT_TRUE(jetbrains && jetbrains->forceIncludePaths);
    EXPECT_TRUE(jetbrains->forceIncludePaths->empty());
    const AppCondition* code = ruleFor(tables.appConditions, "com.microsoft.VSCode");
    EXPECT_EQ(*code->forceIncludePaths,
              std::vector<std::string>{system.home() + "/Library/Application Support/Code"});
    test::TestSystem other;
    // A second TestSystem has a different home, so it gets separate tables whose sensitive paths
    // use that home.
    EXPECT_NE(&uninstallRules(other.context()), &tables);
    EXPECT_EQ(uninstallRules(other.context()).sensitiveHomePaths[1], other.home() + "/.ssh");
}

}  // namespace
}  // namespace sorvane
