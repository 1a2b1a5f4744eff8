/*
 * Maps errno values to Status results and builds their messages. statusFromErrno turns an errno
 * into one of the StatusCode classes and a message that joins the operation, the path and the
 * platform's errno description. errnoDescription supplies that description.
 */
#include "platform/Status.h"

#include <cerrno>
#include <cstring>

namespace sorvane {

std::string errnoDescription(int err) {
    char buffer[256];
    // GNU strerror_r may return a static string instead of filling the buffer.
    const char* text = strerror_r(err, buffer, sizeof buffer);
    // A null result from strerror_r falls back to fixed text, so the caller always gets a string.
    return text ? std::string(text) : std::string("Unknown error");
}

Status statusFromErrno(int err, std::string_view what, std::string_view path) {
    StatusCode code;
    // errno 0 gives success with no message. Any errno not listed falls into io.
    switch (err) {
        case 0:
            return Status::success();
        case ENOENT:
        case ENOTDIR:
            code = StatusCode::notFound;
            break;
        case EACCES:
        case EPERM:
        case EROFS:
            code = StatusCode::permission;
            break;
        case EEXIST:
        case ENOTEMPTY:
            code = StatusCode::exists;
            break;
        case EINVAL:
        case ENAMETOOLONG:
        case ELOOP:
            code = StatusCode::invalid;
            break;
        case ECANCELED:
            code = StatusCode::cancelled;
            break;
        default:
            code = StatusCode::io;
            break;
    }
    // Each part is joined with ": " only when text already precedes it. For example, what "open",
    // path "/a" and ENOENT give "open: /a: No such file or directory". With both empty, only the
    // description remains.
    std::string message(what);
    if (!path.empty()) {
        message += message.empty() ? "" : ": ";
        message += path;
    }
    message += message.empty() ? "" : ": ";
    message += errnoDescription(err);
    return Status(code, std::move(message), err);
}

}  // namespace sorvane
