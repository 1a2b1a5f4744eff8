/*
 * Gives each test a private folder that its destructor deletes, plus file helpers that report
 * failures through gtest. The constructor makes the folder with mkdtemp, then resolves links so
 * that stored paths match the real ones. Helpers that create entries create missing parent folders
 * first and fail the test when a step fails. readFile turns an unreadable file into an empty
 * string, and exists uses lstat, so a link whose target is gone still counts as existing.
 */
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "platform/FileIO.h"
#include "platform/Paths.h"

namespace sorvane::test {

TempDir::TempDir() {
    // A relative or empty TMPDIR is ignored and /tmp is used, so the pattern is always absolute.
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base && base[0] == '/' ? base : "/tmp") + "/sorvane-test-XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, so it needs a writable buffer ending in a null byte.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    // Resolve so tests compare against the real path even when TMPDIR is reached via a link.
    path_ = resolveSymlinks(buffer.data(), "/");
}

TempDir::~TempDir() {
    // Only our own folder: remove_all does not follow links inside it. Immutable entries made by a
    // test are that test's to clear.
    std::error_code ec;
    // Adding owner rights to the top folder lets remove_all open and empty it even after a test
    // made it read-only; errors go to ec, so the destructor never throws.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::operator/(std::string_view relative) const {
    return appendingPathComponent(path_, relative);
}

void makeDirs(const std::string& path) {
    Status s = makeDirectories(path, 0755);
    ASSERT_TRUE(s.ok()) << s.message();
}

void writeFile(const std::string& path, std::string_view contents) {
    makeDirs(deletingLastPathComponent(path));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    ASSERT_TRUE(out.good()) << "cannot write " << path;
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

void writeFileOfSize(const std::string& path, size_t size) {
    writeFile(path, std::string(size, '\0'));
}

void writeExecutable(const std::string& path, std::string_view script) {
    writeFile(path, script);
    ASSERT_EQ(::chmod(path.c_str(), 0755), 0) << path;
}

std::string readFile(const std::string& path) {
    // The read is capped at 1u << 30 bytes; when readWholeFile gives no value the result is "",
    // the same as an empty file.
    auto bytes = readWholeFile(path, 1u << 30);
    return bytes ? *bytes : std::string();
}

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace sorvane::test
