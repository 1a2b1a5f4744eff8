/*
 * Tests AppleSignIn against an in-memory secret store, a credential-state provider that holds its
 * completions, and a manual executor that stands in for the main thread. The fixture builds the
 * sign-in lazily and records every Field it publishes, so a test can fill the store first and then
 * check both the stored items and the change order. The cases check several rules: the
 * credential-state question is asked in a later main turn, answers from other threads take effect
 * only when main runs, an authorization writes only what it carries, a cancellation leaves no
 * error, and answers that arrive after destruction are dropped.
 */
#include "system/AppleSignIn.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/ManualScheduling.h"
#include "support/MemorySecretStore.h"
#include "system/SecretStoreContract.h"

namespace sorvane {
namespace {

using Field = AppleSignIn::Field;

// Keeps each request's completion until the test answers it.
class HeldCredentialStates final : public CredentialStateProvider {
public:
    // Records which user was asked and keeps the completion, so the test decides when, and on
    // which thread, it is answered.
    void requestCredentialState(const std::string& userID, Completion completion) override {
        asked.push_back(userID);
        pending.push_back(std::move(completion));
    }
    std::vector<std::string> asked;
    std::vector<Completion> pending;
};

class AppleSignInTest : public ::testing::Test {
protected:
    void storeIdentity() {
        store.items[{AppleSignIn::kService, "userID"}] = "001234.abcd";
        store.items[{AppleSignIn::kService, "name"}] = "Ada Lovelace";
        store.items[{AppleSignIn::kService, "email"}] = "ada@example.com";
    }
    // Subscribing right after construction records every change published after creation; a test
    // that fills the store must do so before the first call.
    AppleSignIn& signIn() {
        if (!signIn_) {
            signIn_ = std::make_unique<AppleSignIn>(store, provider, main);
            subscription_ =
                signIn_->changes().subscribe([this](Field field) { changes.push_back(field); });
        }
        return *signIn_;
    }

    test::MemorySecretStore store;
    HeldCredentialStates provider;
    test::ManualExecutor main;
    std::vector<Field> changes;
    // Members are destroyed in reverse order, so subscription_ goes before the sign-in it watches.
    std::unique_ptr<AppleSignIn> signIn_;
    ChangeSubscription subscription_;
};

// Checks the fake against the shared store contract, so the tests below rest on behaviour the real
// store also keeps.
TEST(MemorySecretStoreTest, KeepsTheStoreContract) {
    test::MemorySecretStore store;
    test::expectSecretStoreContract(store, AppleSignIn::kService);
}

TEST_F(AppleSignInTest, WithoutAStoredIdentityNothingIsAsked) {
    signIn();
    EXPECT_EQ(signIn().userID(), std::nullopt);
    EXPECT_EQ(signIn().displayName(), std::nullopt);
    EXPECT_EQ(signIn().email(), std::nullopt);
    EXPECT_EQ(signIn().error(), std::nullopt);
    main.runAll();
    // With no stored userID, no credential-state request is made, even after a main turn.
    EXPECT_TRUE(provider.asked.empty());
}

TEST_F(AppleSignInTest, TheCredentialStateDecidesWhetherTheIdentityStays) {
    const struct {
        std::optional<CredentialState> state;
        bool signedOut;
    } cases[] = {
        {CredentialState::revoked, true},
        {CredentialState::notFound, true},
        {CredentialState::authorized, false},
        {CredentialState::transferred, false},
        {std::nullopt, false},  // the authority cannot tell
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state ? static_cast<int>(*c.state) : -1);
        // Each case rebuilds the object and refills the store, because the signed-out cases empty
        // it; asked is not cleared, so back() names this case's request.
        signIn_.reset();
        provider.pending.clear();
        storeIdentity();
        EXPECT_EQ(signIn().userID(), "001234.abcd");
        EXPECT_EQ(signIn().displayName(), "Ada Lovelace");
        EXPECT_EQ(signIn().email(), "ada@example.com");
        EXPECT_TRUE(provider.pending.empty());  // asked in a later turn, not during creation

        main.runAll();
        ASSERT_EQ(provider.pending.size(), 1u);
        EXPECT_EQ(provider.asked.back(), "001234.abcd");
        // The authority answers on a thread of its own; the answer is handled on main.
        std::thread([&] { provider.pending[0](c.state); }).join();
        EXPECT_EQ(signIn().userID(), "001234.abcd");
        main.runAll();

        EXPECT_EQ(signIn().userID().has_value(), !c.signedOut);
        EXPECT_EQ(signIn().displayName().has_value(), !c.signedOut);
        EXPECT_EQ(signIn().email().has_value(), !c.signedOut);
        EXPECT_EQ(store.items.empty(), c.signedOut);
    }
}

// With an authority that never answers, the identity and all three items survive a main turn.
TEST_F(AppleSignInTest, NoCredentialAuthorityKeepsTheIdentity) {
    storeIdentity();
    NoCredentialAuthority none;
    AppleSignIn signIn(store, none, main);
    main.runAll();
    EXPECT_EQ(signIn.userID(), "001234.abcd");
    EXPECT_EQ(store.items.size(), 3u);
}

TEST_F(AppleSignInTest, AnAuthorizationStoresWhatItCarries) {
    const struct {
        const char* name;
        AppleIDCredential credential;
        std::optional<std::string> displayName;
        std::optional<std::string> email;
        std::vector<std::string> writes;
    } cases[] = {
        {"identifier only: stored name and address stay",
         {"999.new", std::nullopt, std::nullopt, std::nullopt},
         "Ada Lovelace",
         "ada@example.com",
         {"write userID"}},
        {"full name and address",
         {"999.new", "Grace", "Hopper", "grace@example.com"},
         "Grace Hopper",
         "grace@example.com",
         {"write userID", "write name", "write email"}},
        {"given name only, no trailing space",
         {"999.new", "Grace", std::nullopt, std::nullopt},
         "Grace",
         "ada@example.com",
         {"write userID", "write name"}},
        {"family name only",
         {"999.new", std::nullopt, "Hopper", std::nullopt},
         "Hopper",
         "ada@example.com",
         {"write userID", "write name"}},
    };
    // Every case starts from a stored identity plus a shown error, so the check proves the error
    // clears and omitted fields keep their stored values.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        signIn_.reset();
        storeIdentity();
        signIn();
        main.runAll();
        signIn().handleAuthorizationError({"SomeDomain", 7, "It failed."});
        main.runAll();
        ASSERT_EQ(signIn().error(), "It failed.");
        // Clearing journal and changes after setup keeps only the authorization's own writes and
        // changes.
        store.journal.clear();
        changes.clear();

        std::thread([&] { signIn().handleAuthorizationCredential(c.credential); }).join();
        EXPECT_TRUE(store.journal.empty());  // handed to main, not done on the caller's thread
        main.runAll();

        // Each value replaces its item in one call: nothing is deleted first.
        EXPECT_EQ(store.journal, c.writes);
        EXPECT_EQ(signIn().userID(), "999.new");
        EXPECT_EQ(signIn().displayName(), c.displayName);
        EXPECT_EQ(signIn().email(), c.email);
        EXPECT_EQ(signIn().error(), std::nullopt);
        EXPECT_EQ(changes.front(), Field::userID);
        EXPECT_EQ(changes.back(), Field::error);
        EXPECT_EQ(store.items.at({AppleSignIn::kService, "userID"}), "999.new");
        EXPECT_EQ(store.items.at({AppleSignIn::kService, "name"}), *c.displayName);
        // Three items means the authorization neither removed nor added an entry.
        EXPECT_EQ(store.items.size(), 3u);
    }
}

TEST_F(AppleSignInTest, OnlyACancelledSignInLeavesNoTrace) {
    const struct {
        AuthorizationFailure failure;
        std::optional<std::string> error;
    } cases[] = {
        {{AppleSignIn::kAuthorizationErrorDomain, 1001, "Cancelled."}, std::nullopt},
        {{"SomeOtherDomain", 1001, "Other domain."}, "Other domain."},
        {{AppleSignIn::kAuthorizationErrorDomain, 1000, "Unknown."}, "Unknown."},
    };
    // Only code 1001 in kAuthorizationErrorDomain is treated as a cancellation; the same code in
    // another domain, or another code in that domain, shows its description.
    for (const auto& c : cases) {
        signIn_.reset();
        signIn();
        signIn().handleAuthorizationError(c.failure);
        main.runAll();
        EXPECT_EQ(signIn().error(), c.error) << c.failure.localizedDescription;
    }
}

TEST_F(AppleSignInTest, SignOutDeletesTheItemsAndKeepsTheError) {
    storeIdentity();
    signIn().handleAuthorizationError({"SomeDomain", 7, "It failed."});
    main.runAll();
    store.journal.clear();
    changes.clear();
    // signOut works without a main turn: it removes userID, name and email in that order,
    // publishes one change for each, and leaves the error as it was.
    signIn().signOut();
    EXPECT_EQ(store.journal,
              (std::vector<std::string>{"remove userID", "remove name", "remove email"}));
    EXPECT_EQ(changes, (std::vector<Field>{Field::userID, Field::displayName, Field::email}));
    EXPECT_TRUE(store.items.empty());
    EXPECT_EQ(signIn().userID(), std::nullopt);
    EXPECT_EQ(signIn().error(), "It failed.");
}

TEST_F(AppleSignInTest, AnItemThatIsNotTextReadsAsNone) {
    storeIdentity();
    // A lone lead byte is not valid UTF-8, so only that item reads as none.
    store.items[{AppleSignIn::kService, "name"}] = "Ada \xC3";
    EXPECT_EQ(signIn().displayName(), std::nullopt);
    EXPECT_EQ(signIn().userID(), "001234.abcd");
}

TEST_F(AppleSignInTest, WithoutASecretServiceEveryStoreCallFailsSilently) {
    storeIdentity();
    // With the store unavailable, reads give none although the items exist, while published values
    // still follow authorization and sign-out.
    store.available = false;
    EXPECT_EQ(signIn().userID(), std::nullopt);
    signIn().handleAuthorizationCredential({"999.new", "Grace", "Hopper", "grace@example.com"});
    main.runAll();
    // The published identity is set; the store is unchanged.
    EXPECT_EQ(signIn().userID(), "999.new");
    EXPECT_EQ(signIn().displayName(), "Grace Hopper");
    EXPECT_EQ(store.items.at({AppleSignIn::kService, "userID"}), "001234.abcd");
    signIn().signOut();
    EXPECT_EQ(signIn().userID(), std::nullopt);
    EXPECT_EQ(store.items.size(), 3u);
}

TEST_F(AppleSignInTest, AnswersArrivingAfterItIsGoneAreDropped) {
    storeIdentity();
    signIn();
    main.runAll();
    signIn().handleAuthorizationCredential({"999.new", std::nullopt, std::nullopt, std::nullopt});
    signIn_.reset();
    // The held credential-state answer and the credential handed to main both come after
    // destruction; the stored userID shows that neither one wrote anything.
    provider.pending[0](CredentialState::revoked);
    main.runAll();
    EXPECT_EQ(store.items.at({AppleSignIn::kService, "userID"}), "001234.abcd");
}

}  // namespace
}  // namespace sorvane
