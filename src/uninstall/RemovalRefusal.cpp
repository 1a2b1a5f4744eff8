/*
 * Splits a set of candidate paths into refused and allowed lists by testing where each path really
 * leads against every sensitive home path, taken both as written and with its own links resolved.
 */
#include "uninstall/RemovalRefusal.h"

#include "platform/Paths.h"
#include "uninstall/UninstallRules.h"

namespace sorvane {
namespace {

std::vector<std::string> sensitivePathForms(std::string_view home) {
    std::vector<std::string> forms;
    for (const std::string& path : makeSensitiveHomePaths(home)) {
        forms.push_back(path);
        std::string resolved = resolveSymlinks(path, home);
        // The resolved form is added only when it differs, which avoids a duplicate entry; both
        // forms are needed when home itself sits behind a link.
        if (resolved != path) forms.push_back(std::move(resolved));
    }
    return forms;
}

}  // namespace

RemovalChoice refuseSensitiveHomePaths(const std::set<std::string>& paths, std::string_view home) {
    const std::vector<std::string> sensitive = sensitivePathForms(home);
    RemovalChoice choice;
    for (const std::string& path : paths) {
        // Judged by where the path really leads: a link to a credential file is that file.
        if (isPathEqualOrBelowAny(resolveSymlinks(path, home), sensitive)) {
            choice.refused.push_back(path);
        } else {
            choice.allowed.push_back(path);
        }
    }
    return choice;
}

}  // namespace sorvane
