#include "viewmodel/shell/UninstallHandOver.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>

namespace sorvane {

WindowStartRequest parseWindowStart(const std::vector<std::string>& arguments) {
    const auto flag = std::find(arguments.begin() + std::min<size_t>(1, arguments.size()),
                                arguments.end(), kUninstallAppFlag);
    if (flag == arguments.end()) return {};
    if (flag + 1 == arguments.end()) return {WindowStartRequest::Kind::refused, {}};
    std::optional<std::string> path = acceptedAppPath(*(flag + 1));
    if (!path) return {WindowStartRequest::Kind::refused, {}};
    return {WindowStartRequest::Kind::uninstall, std::move(*path)};
}

std::optional<std::string> acceptedAppPath(std::string_view candidate) {
    if (candidate.size() > kMaxHandOverPath || candidate.empty() || candidate.front() != '/')
        return std::nullopt;
    const bool control = std::any_of(candidate.begin(), candidate.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
    if (control) return std::nullopt;
    while (candidate.size() > 1 && candidate.back() == '/') candidate.remove_suffix(1);
    const std::string_view name = candidate.substr(candidate.rfind('/') + 1);
    const size_t dot = name.rfind('.');
    // ".app" alone is a hidden name without an extension.
    if (dot == std::string_view::npos || dot == 0 || name.substr(dot + 1) != "app")
        return std::nullopt;
    return std::string(candidate);
}

QString handOverRefusedText() {
    return QCoreApplication::translate("AppDelegate", "Select an application (.app) to uninstall.");
}

std::string encodeHandOver(std::string_view path) {
    const auto size = static_cast<uint32_t>(path.size());
    std::string frame{static_cast<char>(size >> 24), static_cast<char>(size >> 16),
                      static_cast<char>(size >> 8), static_cast<char>(size)};
    frame.append(path);
    return frame;
}

HandOverFrame decodeHandOver(std::string_view received) {
    if (received.size() < 4) return {};
    uint32_t size = 0;
    for (int i = 0; i < 4; ++i) size = (size << 8) | static_cast<unsigned char>(received[i]);
    if (size > kMaxHandOverPath) return {HandOverFrame::Status::invalid, {}};
    if (received.size() < 4 + size) return {};
    if (received.size() > 4 + size) return {HandOverFrame::Status::invalid, {}};
    return {HandOverFrame::Status::complete, std::string(received.substr(4))};
}

}  // namespace sorvane
