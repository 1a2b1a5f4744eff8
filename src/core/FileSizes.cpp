#include "core/FileSizes.h"

namespace sorvane {

// --- Not built yet: placeholders. ---
bool isSystemProtectedPath(const std::string&) { return false; }
std::optional<int64_t> allocatedSizeOfFile(const std::string&) { return std::nullopt; }
int64_t allocatedSizeOfDirectory(const std::string&, std::stop_token) { return 0; }
std::optional<int64_t> allocatedSize(const std::string&, std::stop_token) { return std::nullopt; }
std::vector<std::string> cloudProviderStateRoots(std::string_view) { return {}; }
std::vector<std::string> cloudProviderStateRoots() { return {}; }
bool isCloudProviderStatePath(const std::string&, std::string_view) { return false; }
bool isCloudProviderStatePath(const std::string&) { return false; }

}  // namespace sorvane
