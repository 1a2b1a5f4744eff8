#include "system/SecretServiceStore.h"

#include <gtest/gtest.h>
#include <libsecret/secret.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ProcessRunner.h"
#include "platform/ProgramFiles.h"
#include "support/HangLimit.h"
#include "support/ManualScheduling.h"
#include "support/ProcessEnvironment.h"
#include "support/ScriptedProcessRunner.h"
#include "support/TempDir.h"
#include "system/AppleSignIn.h"
#include "system/SecretStoreContract.h"

namespace sorvane {
namespace {

// These tests never touch the user's own keyring: each re-runs this test program as a child
// whose home, data, configuration and runtime folders are fresh temporary ones, on a private
// session bus (or on none). The child runs the checks; the parent reports its outcome.
constexpr const char* kChildVariable = "SORVANE_SECRET_SERVICE_CHILD";
constexpr int kSkipStatus = 77;

std::string childMode() {
    const char* mode = std::getenv(kChildVariable);
    return mode ? mode : "";
}

struct ChildRun {
    ProcessResult result;
    std::string output;
};

// Runs the current test again in a child with a private environment below `dir`. `command`
// comes before the test program; `extra` is added to the environment.
ChildRun runChild(const test::TempDir& dir, const std::string& mode,
                  std::vector<std::string> command,
                  std::vector<std::pair<std::string, std::string>> extra = {}) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string self(4096, '\0');
    ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size());
    self.resize(length > 0 ? static_cast<size_t>(length) : 0);

    for (const char* folder : {"home", "data", "config", "cache", "runtime"})
        test::makeDirs(dir / folder);
    ::chmod((dir / "runtime").c_str(), 0700);

    ProcessRequest request;
    request.executable = command.front();
    request.arguments.assign(command.begin() + 1, command.end());
    request.arguments.push_back(self);
    request.arguments.push_back(std::string("--gtest_filter=") + info->test_suite_name() + "." +
                                info->name());
    request.inheritEnvironment = false;
    request.environment = {
        {"PATH", "/usr/bin:/bin"},
        {"HOME", dir / "home"},
        {"XDG_DATA_HOME", dir / "data"},
        {"XDG_CONFIG_HOME", dir / "config"},
        {"XDG_CACHE_HOME", dir / "cache"},
        {"XDG_RUNTIME_DIR", dir / "runtime"},
        {kChildVariable, mode},
    };
    for (const char* passed : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(passed))
            request.environment.emplace_back(passed, value);
    for (auto& variable : extra) request.environment.push_back(std::move(variable));
    request.timeout = test::kHangLimit;
    request.pipeGraceAfterExit = std::chrono::seconds(2);

    PosixProcessRunner runner = test::realProcessRunner();
    ChildRun run{runner.run(request), {}};
    run.output = run.result.standardOutput + run.result.standardError;
    return run;
}

// How many items of (service, account) the Secret Service holds, whatever their schema.
int itemCount(const std::string& service, const std::string& account) {
    GHashTable* attributes = g_hash_table_new(g_str_hash, g_str_equal);
    g_hash_table_insert(attributes, const_cast<char*>("service"),
                        const_cast<char*>(service.c_str()));
    g_hash_table_insert(attributes, const_cast<char*>("account"),
                        const_cast<char*>(account.c_str()));
    GError* error = nullptr;
    GList* items = secret_service_search_sync(nullptr, nullptr, attributes, SECRET_SEARCH_ALL,
                                              nullptr, &error);
    g_hash_table_unref(attributes);
    if (error) {
        ADD_FAILURE() << error->message;
        g_error_free(error);
        return -1;
    }
    int count = static_cast<int>(g_list_length(items));
    g_list_free_full(items, g_object_unref);
    return count;
}

TEST(SecretServiceStoreTest, KeepsItemsInAPrivateKeyring) {
    if (childMode() == "keyring") {
        std::vector<std::string> failures;
        PosixProcessRunner processes = test::realProcessRunner();
        SecretServiceStore store(processes,
                                 [&failures](std::string_view why) { failures.emplace_back(why); });
        test::expectSecretStoreContract(store, AppleSignIn::kService);
        // An item that is not there is no failure.
        EXPECT_EQ(store.read(AppleSignIn::kService, "never-stored"), std::nullopt);
        EXPECT_EQ(failures, std::vector<std::string>{});

        // The identity survives into a new instance, and a rewritten value is one item.
        test::ManualExecutor main;
        NoCredentialAuthority authority;
        {
            AppleSignIn signIn(store, authority, main);
            signIn.handleAuthorizationCredential({"001.a", "Ada", "Lovelace", "ada@example.com"});
            signIn.handleAuthorizationCredential(
                {"001.b", std::nullopt, std::nullopt, std::nullopt});
            main.runAll();
        }
        EXPECT_EQ(itemCount(AppleSignIn::kService, "userID"), 1);
        AppleSignIn again(store, authority, main);
        main.runAll();
        EXPECT_EQ(again.userID(), "001.b");
        EXPECT_EQ(again.displayName(), "Ada Lovelace");
        EXPECT_EQ(again.email(), "ada@example.com");
        // The reader process sees what this process stored.
        EXPECT_EQ(store.readItems(AppleSignIn::kService, {"userID", "name", "email", "none"}),
                  (SecretStore::Items{{"userID", "001.b"},
                                      {"name", "Ada Lovelace"},
                                      {"email", "ada@example.com"},
                                      {"none", std::nullopt}}));
        EXPECT_EQ(failures, std::vector<std::string>{});
        again.signOut();
        EXPECT_EQ(itemCount(AppleSignIn::kService, "userID"), 0);
        EXPECT_EQ(store.read(AppleSignIn::kService, "email"), std::nullopt);
        return;
    }
    test::TempDir dir;
    // A keyring daemon on the child's own bus, its login keyring created and unlocked with a
    // password on standard input; without one the test cannot run here.
    ChildRun run =
        runChild(dir, "keyring",
                 {"/usr/bin/dbus-run-session", "--", "/bin/sh", "-c",
                  "printf %s test-password | gnome-keyring-daemon --unlock --components=secrets "
                  ">/dev/null 2>&1 || exit 77; exec \"$@\"",
                  "sh"});
    if (run.result.outcome == ProcessResult::Outcome::failedToStart)
        GTEST_SKIP() << "dbus-run-session is not installed";
    if (run.result.exitedWith(kSkipStatus))
        GTEST_SKIP() << "gnome-keyring-daemon could not start a keyring on a private bus";
    EXPECT_TRUE(run.result.exitedWith(0)) << run.output;
    EXPECT_NE(run.output.find("[  PASSED  ] 1 test."), std::string::npos) << run.output;
}

TEST(SecretServiceStoreTest, FailsSilentlyWithoutASecretService) {
    if (childMode() == "none") {
        // The owner hears of each failure, to log it, also of those the reader process met.
        std::vector<std::string> failures;
        PosixProcessRunner processes = test::realProcessRunner();
        SecretServiceStore store(processes,
                                 [&failures](std::string_view why) { failures.emplace_back(why); });
        EXPECT_EQ(store.read(AppleSignIn::kService, "userID"), std::nullopt);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_FALSE(failures[0].empty());
        EXPECT_EQ(store.readItems(AppleSignIn::kService, {"userID", "name"}),
                  (SecretStore::Items{{"userID", std::nullopt}, {"name", std::nullopt}}));
        ASSERT_EQ(failures.size(), 3u);
        EXPECT_EQ(failures[1], failures[0]);
        EXPECT_FALSE(store.write(AppleSignIn::kService, "userID", "001.a"));
        EXPECT_FALSE(store.remove(AppleSignIn::kService, "userID"));
        test::ManualExecutor main;
        NoCredentialAuthority authority;
        AppleSignIn signIn(store, authority, main);
        signIn.handleAuthorizationCredential({"001.a", "Ada", std::nullopt, std::nullopt});
        main.runAll();
        EXPECT_EQ(signIn.userID(), "001.a");
        signIn.signOut();
        return;
    }
    test::TempDir dir;
    ChildRun run = runChild(dir, "none", {"/usr/bin/env"},
                            {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir / "no-bus"}});
    EXPECT_TRUE(run.result.exitedWith(0)) << run.output;
    EXPECT_NE(run.output.find("[  PASSED  ] 1 test."), std::string::npos) << run.output;
}

// Without its module (a broken install) the store fails as it does without a Secret Service: no
// crash, nothing stored, and the owner hears which module is missing.
TEST(SecretServiceStoreTest, WithoutItsModuleEveryCallFailsAndSaysWhy) {
    std::vector<std::string> failures;
    PosixProcessRunner processes = test::realProcessRunner();
    SecretServiceStore store(
        processes, [&failures](std::string_view why) { failures.emplace_back(why); },
        "sorvane-no-such-module.so", "sorvane-no-such-reader");
    EXPECT_EQ(store.read(AppleSignIn::kService, "userID"), std::nullopt);
    EXPECT_FALSE(store.write(AppleSignIn::kService, "userID", "001.a"));
    EXPECT_FALSE(store.remove(AppleSignIn::kService, "userID"));
    ASSERT_EQ(failures.size(), 3u);
    for (const std::string& failure : failures)
        EXPECT_NE(failure.find("sorvane-no-such-module.so"), std::string::npos) << failure;
    EXPECT_EQ(store.readItems(AppleSignIn::kService, {"userID"}),
              (SecretStore::Items{{"userID", std::nullopt}}));
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_NE(failures[3].find("sorvane-no-such-reader"), std::string::npos) << failures[3];
}

// The reader's answer is believed only whole: a reader that dies, fails or writes anything but
// one well-formed record per item gives no item at all, and the owner hears why.
TEST(SecretServiceStoreTest, AReaderThatFailsOrAnswersGarbageGivesNoItems) {
    using Outcome = ProcessResult::Outcome;
    const ProcessResult crashed = [] {
        ProcessResult result = test::ScriptedProcessRunner::withOutcome(Outcome::signaled);
        result.signal = SIGSEGV;
        result.standardOutput = "+5\n001.a-\n-\n";  // all it wrote before it died
        return result;
    }();
    const struct {
        const char* what;
        ProcessResult result;
    } cases[] = {
        {"crashed", crashed},
        {"failed", test::ScriptedProcessRunner::exited(1, "+5\n001.a-\n-\n")},
        {"missing", test::ScriptedProcessRunner::withOutcome(Outcome::failedToStart)},
        {"flooded", test::ScriptedProcessRunner::withOutcome(Outcome::outputLimitExceeded)},
        {"silent", test::ScriptedProcessRunner::exited(0)},
        {"too few", test::ScriptedProcessRunner::exited(0, "+5\n001.a-\n")},
        {"too many", test::ScriptedProcessRunner::exited(0, "+5\n001.a-\n-\n-\n")},
        {"trailing", test::ScriptedProcessRunner::exited(0, "+5\n001.a-\n-\nx")},
        {"overrun", test::ScriptedProcessRunner::exited(0, "+50\n001.a-\n-\n")},
        {"no length", test::ScriptedProcessRunner::exited(0, "+\n-\n-\n-\n")},
        {"bad length", test::ScriptedProcessRunner::exited(0, "+-5\n001.a-\n-\n")},
        {"unknown kind", test::ScriptedProcessRunner::exited(0, "?5\n001.a-\n-\n")},
        {"text", test::ScriptedProcessRunner::exited(0, "Segmentation fault\n")},
    };
    const std::string reader = programModulePath(kSecretReaderFile);
    for (const auto& [what, result] : cases) {
        SCOPED_TRACE(what);
        test::ScriptedProcessRunner processes;
        processes.answer(reader, result);
        std::vector<std::string> failures;
        SecretServiceStore store(processes,
                                 [&failures](std::string_view why) { failures.emplace_back(why); });
        EXPECT_EQ(store.readItems(AppleSignIn::kService, {"userID", "name", "email"}),
                  (SecretStore::Items{
                      {"userID", std::nullopt}, {"name", std::nullopt}, {"email", std::nullopt}}));
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find(reader), std::string::npos) << failures[0];
    }

    // A whole answer: the values, absent items and the Secret Service's own errors, each
    // reported; the names asked for go on the command line, no value does.
    test::ScriptedProcessRunner processes;
    processes.answer(reader, test::ScriptedProcessRunner::exited(0, "+5\n001.a-\n!6\nlocked"),
                     test::ScriptedProcessRunner::argumentsAre(
                         {AppleSignIn::kService, "userID", "name", "email"}));
    std::vector<std::string> failures;
    SecretServiceStore store(processes,
                             [&failures](std::string_view why) { failures.emplace_back(why); });
    EXPECT_EQ(
        store.readItems(AppleSignIn::kService, {"userID", "name", "email"}),
        (SecretStore::Items{{"userID", "001.a"}, {"name", std::nullopt}, {"email", std::nullopt}}));
    EXPECT_EQ(failures, std::vector<std::string>{"locked"});
}

}  // namespace
}  // namespace sorvane
