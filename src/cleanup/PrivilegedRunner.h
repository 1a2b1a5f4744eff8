#pragma once

#include <string>

#include "platform/Subprocess.h"

namespace sorvane {

// How one run of the privileged removal helper ended.
struct PrivilegedRunResult {
    enum class Kind {
        completed,  // the helper ran and reported no failure
        cancelled,  // the user dismissed the authentication dialog
        failed,     // anything else; errorText says what
    };
    Kind kind = Kind::completed;
    std::string errorText;
};

// Runs the removal helper on a staging file with administrator rights, after asking the user.
// Thread safety: implementations may be called from any thread; a run blocks until it ends.
class PrivilegedRunner {
public:
    virtual ~PrivilegedRunner() = default;
    virtual PrivilegedRunResult run(const std::string& stagingFile) = 0;
};

// The helper executable: the installed one, or the one built beside this program when it runs
// from its build tree.
std::string privilegedHelperPath();

// Runs `pkexec <helper> <staging file>` as an argument list. pkexec's status 126 (authentication
// dismissed) is the user's cancel; without pkexec on the machine the run fails with a text that
// says administrator rights are not available.
class PkexecRunner final : public PrivilegedRunner {
public:
    explicit PkexecRunner(std::string pkexecPath = "/usr/bin/pkexec",
                          std::string helperPath = privilegedHelperPath());
    PrivilegedRunResult run(const std::string& stagingFile) override;

private:
    std::string pkexecPath_;
    std::string helperPath_;
};

// Reads the end of a run of the helper (started by `tool`, the helper itself or pkexec). Exit 0 is
// success; when `throughPkexec`, 126 is a cancel and 127 a refused authorization.
PrivilegedRunResult privilegedRunResult(const SubprocessResult& result, const std::string& tool,
                                        bool throughPkexec);

}  // namespace sorvane
