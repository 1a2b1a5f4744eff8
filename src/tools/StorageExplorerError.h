#pragma once

#include <string>

namespace sorvane {

// Why the storage explorer could not scan the chosen folder. Every case carries the folder's
// standardized path; errorDescription() is the message a screen shows unchanged.
class StorageExplorerError {
public:
    enum class Kind { notDirectory, symbolicLink, package, cloudOnly, unavailable };

    StorageExplorerError(Kind kind, std::string path) : kind_(kind), path_(std::move(path)) {}

    Kind kind() const { return kind_; }
    const std::string& path() const { return path_; }
    // The case's fixed text followed directly by the path.
    std::string errorDescription() const;

    friend bool operator==(const StorageExplorerError&, const StorageExplorerError&) = default;

private:
    Kind kind_;
    std::string path_;
};

}  // namespace sorvane
