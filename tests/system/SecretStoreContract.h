#pragma once

#include <gtest/gtest.h>

#include <string>

#include "system/SecretStore.h"

namespace sorvane::test {

// What every secret store must do, checked the same way on the in-memory store and on the
// Secret Service, so the two cannot drift apart. Uses the accounts "contract-a" and "contract-b"
// of `service`, which must hold no items yet.
inline void expectSecretStoreContract(SecretStore& store, const std::string& service) {
    EXPECT_EQ(store.read(service, "contract-a"), std::nullopt);
    EXPECT_FALSE(store.remove(service, "contract-a"));

    EXPECT_TRUE(store.write(service, "contract-a", "first"));
    EXPECT_TRUE(store.write(service, "contract-b", "other"));
    EXPECT_TRUE(store.write(service, "contract-a", "second"));
    EXPECT_EQ(store.read(service, "contract-a"), "second");
    EXPECT_EQ(store.read(service + ".elsewhere", "contract-a"), std::nullopt);

    // Kept as bytes, decoded by the caller; with line ends, which frame nothing.
    const char raw[] = "\xFF\x00 not\n-\n text";
    const std::string bytes(raw, sizeof raw - 1);
    EXPECT_TRUE(store.write(service, "contract-a", bytes));
    EXPECT_EQ(store.read(service, "contract-a"), bytes);
    EXPECT_EQ(store.readItems(service, {"contract-a", "contract-b", "contract-c"}),
              (SecretStore::Items{
                  {"contract-a", bytes}, {"contract-b", "other"}, {"contract-c", std::nullopt}}));

    EXPECT_TRUE(store.remove(service, "contract-a"));
    EXPECT_EQ(store.read(service, "contract-a"), std::nullopt);
    EXPECT_EQ(store.read(service, "contract-b"), "other");
    EXPECT_TRUE(store.remove(service, "contract-b"));
}

}  // namespace sorvane::test
