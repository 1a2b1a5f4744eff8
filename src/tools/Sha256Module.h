#pragma once

#include <cstddef>

namespace sorvane {

// The OpenSSL part of the file hasher (digest/Sha256Module.cpp), built as a loadable module of
// this program's own: libcrypto is large, and every start of the window would otherwise load and
// relocate it although only the duplicate finder hashes files. The finder holds it
// (platform/ProgramModule.h), loaded when its first hasher is made. Both sides are built together;
// kVersion guards against a module of another build.
// Thread safety: a context is used by one thread at a time; the functions may be called from any.
struct Sha256Module {
    static constexpr int kVersion = 1;

    int version;
    // A new digest context; null when the library cannot make one.
    void* (*newContext)();
    void (*freeContext)(void* context);
    // Starts a new digest, adds bytes to it, and ends it with its 32 bytes in `digest`; each
    // returns false when the library fails.
    bool (*begin)(void* context);
    bool (*update)(void* context, const unsigned char* bytes, size_t length);
    bool (*finish)(void* context, unsigned char* digest);
};

inline constexpr const char* kSha256ModuleFile = "sorvane-sha256.so";
inline constexpr const char* kSha256ModuleEntry = "sorvane_sha256_module";

}  // namespace sorvane
