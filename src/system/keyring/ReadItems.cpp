// sorvane-keyring-read SERVICE ACCOUNT...: reads the items ACCOUNT... of SERVICE from the Secret
// Service and writes them to standard output (a pipe of the window process) in the format of
// SecretServiceModule.h, then exits. The window reads the stored sign-in identity through this
// short-lived process, so that the keyring client's libraries are never mapped into the window
// for a read. Nothing is logged and no value goes anywhere but to standard output.

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include "system/SecretServiceModule.h"

extern "C" const void* sorvane_keyring_module();

namespace {

bool writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const auto* secrets =
        static_cast<const sorvane::SecretServiceModule*>(sorvane_keyring_module());
    const std::string service = argv[1];
    std::string answer;
    for (int i = 2; i < argc; ++i) {
        std::optional<std::string> value;
        std::string error;
        if (!secrets->read(service, argv[i], value, error)) {
            answer += sorvane::kSecretReaderError + std::to_string(error.size()) + '\n' + error;
        } else if (value) {
            answer += sorvane::kSecretReaderValue + std::to_string(value->size()) + '\n' + *value;
        } else {
            answer += sorvane::kSecretReaderAbsent;
            answer += '\n';
        }
    }
    return writeAll(answer) ? 0 : 1;
}
