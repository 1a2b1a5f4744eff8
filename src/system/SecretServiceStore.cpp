#include "system/SecretServiceStore.h"

#include <libsecret/secret.h>

namespace sorvane {
namespace {

const SecretSchema* schema() {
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

}  // namespace

// Failures are silent by design: the error is never shown, only handed to the observer.
bool SecretServiceStore::succeeded(GError* error) const {
    if (!error) return true;
    if (onFailure_) onFailure_(error->message ? error->message : "");
    g_error_free(error);
    return false;
}

std::optional<std::string> SecretServiceStore::read(const std::string& service,
                                                    const std::string& account) {
    GError* error = nullptr;
    SecretValue* value = secret_password_lookup_binary_sync(
        schema(), nullptr, &error, "service", service.c_str(), "account", account.c_str(), nullptr);
    if (!succeeded(error) || !value) return std::nullopt;
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    std::optional<std::string> result;
    if (bytes) result.emplace(bytes, length);
    secret_value_unref(value);
    return result;
}

bool SecretServiceStore::write(const std::string& service, const std::string& account,
                               std::string_view value) {
    SecretValue* secret = secret_value_new(value.data(), static_cast<gssize>(value.size()),
                                           "application/octet-stream");
    const std::string label = "Velvoro " + account;
    GError* error = nullptr;
    // The Secret Service replaces an item with the same attributes in this one call.
    gboolean stored = secret_password_store_binary_sync(
        schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret, nullptr, &error, "service",
        service.c_str(), "account", account.c_str(), nullptr);
    secret_value_unref(secret);
    return succeeded(error) && stored;
}

bool SecretServiceStore::remove(const std::string& service, const std::string& account) {
    GError* error = nullptr;
    gboolean removed = secret_password_clear_sync(
        schema(), nullptr, &error, "service", service.c_str(), "account", account.c_str(), nullptr);
    return succeeded(error) && removed;
}

}  // namespace sorvane
