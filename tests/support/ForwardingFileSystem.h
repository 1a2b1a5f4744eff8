/*
 * Passes each FileSystem call unchanged to a wrapped instance, with its return code and output
 * parameters, so a test double can change one call while the rest act like the wrapped file
 * system. A derived class reaches that instance through inner() to add to its answer or to fall
 * back on it.
 */
#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace sorvane::test {

// A file system that answers every call with `inner`'s answer: a test's file system derives from
// it and overrides only the calls it changes. `inner` must outlive it.
class ForwardingFileSystem : public FileSystem {
public:
    // Only a reference is kept, so passing a temporary here leaves it dangling.
    explicit ForwardingFileSystem(const FileSystem& inner) : inner_(inner) {}

    int status(int at, const char* name, Follow follow, FileStatus& out) const override {
        // Whatever `inner` returns and writes into `out` reaches the caller as is; nothing is
        // checked here.
        return inner_.status(at, name, follow, out);
    }
    int statusOf(int fd, FileStatus& out) const override { return inner_.statusOf(fd, out); }
    int openDirectory(int at, const char* name, Follow follow, UniqueFd& out) const override {
        return inner_.openDirectory(at, name, follow, out);
    }
    int openForReading(int at, const char* name, UniqueFd& out) const override {
        return inner_.openForReading(at, name, out);
    }
    int readDirectory(int fd, void* buffer, size_t size, size_t& bytesRead) const override {
        return inner_.readDirectory(fd, buffer, size, bytesRead);
    }
    int read(int fd, void* buffer, size_t size, size_t& bytesRead) const override {
        return inner_.read(fd, buffer, size, bytesRead);
    }
    int readLink(int at, const char* name, std::string& out) const override {
        return inner_.readLink(at, name, out);
    }
    int extendedAttribute(const char* path, const char* attribute,
                          std::string& out) const override {
        return inner_.extendedAttribute(path, attribute, out);
    }
    int volumeStatus(const char* path, VolumeStatus& out) const override {
        return inner_.volumeStatus(path, out);
    }
    int fileSystemType(int fd, uint64_t& magic) const override {
        return inner_.fileSystemType(fd, magic);
    }

protected:
    // An override can call this for the cases it does not change, such as failing one name and
    // forwarding every other.
    const FileSystem& inner() const { return inner_; }

private:
    // A reference member makes the class non-assignable.
    const FileSystem& inner_;
};

}  // namespace sorvane::test
