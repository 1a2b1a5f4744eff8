/*
 * Turns the program's arguments into a window start request. parseWindowStart finds the uninstall
 * flag and hands the argument after it to acceptedAppPath, whose answer decides between an
 * uninstall hand-over and a refusal; handOverRefusedText is the refusal's message.
 */
#include "viewmodel/shell/UninstallHandOver.h"

#include <algorithm>

#include "viewmodel/UserText.h"

namespace sorvane {

WindowStartRequest parseWindowStart(const std::vector<std::string>& arguments) {
    // The search starts after the executable's path, so that path is never taken as the flag; the
    // min keeps begin()+1 inside an empty vector.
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
    // rfind finds at least the leading '/'. For example, "/Applications/Foo.app/" trims to
    // "/Applications/Foo.app" with the name "Foo.app". A bare "/" leaves an empty name, finds no
    // dot, and is refused.
    const std::string_view name = candidate.substr(candidate.rfind('/') + 1);
    const size_t dot = name.rfind('.');
    // ".app" alone is a hidden name without an extension.
    if (dot == std::string_view::npos || dot == 0 || name.substr(dot + 1) != "app")
        return std::nullopt;
    return std::string(candidate);
}

QString handOverRefusedText() {
    return areaText("Shell", "Select an application (.app) to uninstall.");
}

}  // namespace sorvane
