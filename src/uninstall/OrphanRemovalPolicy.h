#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorvane {

// Decides whether a leftover file of an application that is no longer installed may be removed:
// only items strictly inside a few cache, log and state folders, never a credentials or shell
// configuration path of the home folder, never a path through a preferences, container, launch,
// keychain, mail or cloud folder, never a file named like a system component.
//
// Built for one home folder (the caller passes its context's). Immutable after construction; any
// thread may call it, also concurrently.
class OrphanRemovalPolicy {
public:
    explicit OrphanRemovalPolicy(std::string_view home);

    // Reads no file contents and needs no existence of the path. A path that is not absolute is
    // refused.
    bool isOrphanRemovalAllowed(std::string_view path) const;

    // The eight folders inside which removal may be allowed, in table order.
    const std::vector<std::string>& orphanRemovalRoots() const { return roots_; }
    // The sixteen path fragments that refuse a path wherever they occur, in table order.
    static const std::vector<std::string>& orphanRemovalForbiddenFragments();

private:
    std::string home_;
    std::vector<std::string> roots_;
    std::vector<std::string> lowerRoots_;
    std::vector<std::string> sensitivePaths_;
};

}  // namespace sorvane
