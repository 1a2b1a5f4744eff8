// The libsecret part of the Secret Service store, loaded on its first call (SecretServiceModule.h).

#include "system/SecretServiceModule.h"

#include <libsecret/secret.h>

namespace sorvane {
namespace {

const SecretSchema* schema() {
    // A function-local static, so the schema is built once and its address stays valid for every
    // later call; read, write and remove all match items on the same two string attributes, and
    // the entry with a null name ends the attribute list.
    static const SecretSchema kSchema = {"com.sorvane.app.Secret",
                                         SECRET_SCHEMA_NONE,
                                         {
                                             {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                             {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                             {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         },
                                         0,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr};
    return &kSchema;
}

// Frees the error, keeping its message; true when there was none.
bool succeeded(GError* error, std::string& message) {
    if (!error) return true;
    message = error->message ? error->message : "";
    g_error_free(error);
    return false;
}

bool read(const std::string& service, const std::string& account, std::optional<std::string>& value,
          std::string& message) {
    // Cleared first, so a failed lookup or a missing item never leaves an earlier value behind.
    value.reset();
    GError* error = nullptr;
    // The attributes are passed as name and value pairs, and the trailing nullptr ends them.
    SecretValue* secret = secret_password_lookup_binary_sync(
        schema(), nullptr, &error, "service", service.c_str(), "account", account.c_str(), nullptr);
    // On an error, the message is kept and any secret that was returned is released before failure
    // is reported.
    if (!succeeded(error, message)) {
        if (secret) secret_value_unref(secret);
        return false;
    }
    // No secret and no error means no item matched. That counts as success, with no value.
    if (!secret) return true;
    gsize length = 0;
    const gchar* bytes = secret_value_get(secret, &length);
    // Built from a pointer and a length, so the value may be empty or hold any binary bytes.
    if (bytes) value.emplace(bytes, length);
    secret_value_unref(secret);
    return true;
}

bool write(const std::string& service, const std::string& account, std::string_view value,
           bool& stored, std::string& message) {
    // Stored as opaque binary. It is released after the store call, whatever the outcome.
    SecretValue* secret = secret_value_new(value.data(), static_cast<gssize>(value.size()),
                                           "application/octet-stream");
    // The item's visible label is a fixed prefix followed by the account.
    const std::string label = "Velvoro " + account;
    GError* error = nullptr;
    // The Secret Service replaces an item with the same attributes in this one call.
    stored = secret_password_store_binary_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                               secret, nullptr, &error, "service", service.c_str(),
                                               "account", account.c_str(), nullptr);
    secret_value_unref(secret);
    return succeeded(error, message);
}

bool remove(const std::string& service, const std::string& account, bool& removed,
            std::string& message) {
    GError* error = nullptr;
    // `removed` tells whether libsecret cleared any item; the return value tells only whether an
    // error occurred.
    removed = secret_password_clear_sync(schema(), nullptr, &error, "service", service.c_str(),
                                         "account", account.c_str(), nullptr);
    return succeeded(error, message);
}

}  // namespace
}  // namespace sorvane

// The only symbol the module exports.
extern "C" __attribute__((visibility("default"))) const void* sorvane_keyring_module() {
    // Gives callers the module version and the three functions. It is static, so the returned
    // pointer stays valid while the library is loaded.
    static constexpr sorvane::SecretServiceModule module{
        sorvane::SecretServiceModule::kVersion, &sorvane::read, &sorvane::write, &sorvane::remove};
    return &module;
}
