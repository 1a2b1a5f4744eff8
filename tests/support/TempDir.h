#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sorvane::test {

// A fresh folder under $TMPDIR (or /tmp), removed with everything in it when the object dies.
// Tests create every fixture inside one of these.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // path() + "/" + relative
    std::string operator/(std::string_view relative) const;

private:
    std::string path_;
};

// Writes a file (creating parent folders); aborts the test on failure.
void writeFile(const std::string& path, std::string_view contents);
// Creates a file of `size` bytes of zeros (not sparse).
void writeFileOfSize(const std::string& path, size_t size);
void makeDirs(const std::string& path);
// Writes an executable script (a fake tool).
void writeExecutable(const std::string& path, std::string_view script);
std::string readFile(const std::string& path);
bool exists(const std::string& path);  // lstat succeeds
// The entry's allocated bytes (blocks * 512, a final link not followed); fails the test when it
// cannot be read.
int64_t allocatedBytesOf(const std::string& path);

}  // namespace sorvane::test
