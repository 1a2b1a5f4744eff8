#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorvane {

// The libsecret part of the Secret Service store (keyring/SecretServiceModule.cpp), built as a
// loadable module of this program's own: libsecret brings the GLib object system, GIO and a
// cryptography library, which every start of the window would otherwise load and relocate before
// its first frame although only the sign-in identity uses them. The store loads the module on its
// first call, found as every module of this program is (platform/ProgramFiles.h). Both sides are
// built together; kVersion guards against a module of another build.
//
// Each call is a synchronous D-Bus round trip, may be made from any thread, and returns false
// with the Secret Service's message in `error` when it reported an error (an item that is merely
// absent is none).
struct SecretServiceModule {
    static constexpr int kVersion = 1;

    int version;
    // The value of the item (service, account) of this application's schema, nullopt when absent.
    bool (*read)(const std::string& service, const std::string& account,
                 std::optional<std::string>& value, std::string& error);
    // Stores `value` as the item (service, account) in the default collection, replacing one
    // with the same attributes; `stored` tells whether the Secret Service kept it.
    bool (*write)(const std::string& service, const std::string& account, std::string_view value,
                  bool& stored, std::string& error);
    // Removes the item (service, account); `removed` tells whether there was one.
    bool (*remove)(const std::string& service, const std::string& account, bool& removed,
                   std::string& error);
};

inline constexpr const char* kSecretServiceModuleFile = "sorvane-keyring.so";
inline constexpr const char* kSecretServiceModuleEntry = "sorvane_keyring_module";

// The reader beside the module (keyring/ReadItems.cpp), an executable that reads items with the
// module in a process of its own: `sorvane-keyring-read SERVICE ACCOUNT...`. Its standard output
// holds one record per account, in the order asked: the item's value, "+LENGTH\n" and its bytes;
// an absent item, "-\n"; an error the Secret Service reported, "!LENGTH\n" and its message.
// It exits with 0 once it has written them all.
inline constexpr const char* kSecretReaderFile = "sorvane-keyring-read";
inline constexpr char kSecretReaderValue = '+';
inline constexpr char kSecretReaderAbsent = '-';
inline constexpr char kSecretReaderError = '!';

}  // namespace sorvane
