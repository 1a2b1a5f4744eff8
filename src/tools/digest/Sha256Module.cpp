// The OpenSSL part of the file hasher, loaded when the first hasher is made (Sha256Module.h).
// OpenSSL's SHA-256 uses the processor's SHA instructions.

#include "tools/Sha256Module.h"

#include <openssl/evp.h>

namespace sorvane {
namespace {

struct Context {
    EVP_MD* fetched = nullptr;  // fetched once: an implicit fetch on every file costs time
    const EVP_MD* md = nullptr;
    EVP_MD_CTX* digest = nullptr;
};

void freeContext(void* opaque) {
    auto* context = static_cast<Context*>(opaque);
    if (!context) return;
    EVP_MD_CTX_free(context->digest);
    EVP_MD_free(context->fetched);
    delete context;
}

void* newContext() {
    auto* context = new Context;
    context->fetched = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    context->md = context->fetched ? context->fetched : EVP_sha256();
    context->digest = EVP_MD_CTX_new();
    if (!context->md || !context->digest) {
        freeContext(context);
        return nullptr;
    }
    return context;
}

bool begin(void* opaque) {
    auto* context = static_cast<Context*>(opaque);
    return EVP_DigestInit_ex(context->digest, context->md, nullptr) == 1;
}

bool update(void* opaque, const unsigned char* bytes, size_t length) {
    return EVP_DigestUpdate(static_cast<Context*>(opaque)->digest, bytes, length) == 1;
}

bool finish(void* opaque, unsigned char* digest) {
    unsigned int length = 0;
    return EVP_DigestFinal_ex(static_cast<Context*>(opaque)->digest, digest, &length) == 1 &&
           length == 32;
}

}  // namespace
}  // namespace sorvane

// The only symbol the module exports.
extern "C" __attribute__((visibility("default"))) const void* sorvane_sha256_module() {
    static constexpr sorvane::Sha256Module module{sorvane::Sha256Module::kVersion,
                                                  &sorvane::newContext,
                                                  &sorvane::freeContext,
                                                  &sorvane::begin,
                                                  &sorvane::update,
                                                  &sorvane::finish};
    return &module;
}
