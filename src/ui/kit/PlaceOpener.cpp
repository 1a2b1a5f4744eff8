/*
 * Opens a place named by a URL with a desktop application, without blocking the caller. open turns
 * the URL into an address, looks up that address's candidates and, if the place is known, posts
 * one background task. That task picks a command from the candidates, using the desktop
 * applications of the stored session, and starts it detached. A place that nothing serves, or a
 * command that fails to start, only produces a log line. open's result says only whether the place
 * was recognised, never whether it opened.
 */
#include "ui/kit/PlaceOpener.h"

#include <QFile>

#include "platform/SystemPlaces.h"

namespace sorvane::ui {
namespace {

constexpr std::string_view kSource = "open(_:)";

// The address of a place as the table names it: a file by its path, anything else as written.
std::string placeAddress(const QUrl& url) {
    // Local files are looked up by their path in the file system's own encoding, so the table
    // matches the bytes of the path on disk and not a URL with percent escapes.
    if (url.isLocalFile()) return QFile::encodeName(url.toLocalFile()).toStdString();
    return url.toString().toStdString();
}

}  // namespace

PlaceOpener::PlaceOpener(LogSink& log, ProcessRunner& processes, Executor& background,
                         DesktopSession session)
    : log_(log), processes_(processes), background_(background), session_(std::move(session)) {}

bool PlaceOpener::open(const QUrl& url) {
    const std::string address = placeAddress(url);
    const std::vector<PlaceCandidate>* candidates = placeCandidates(address);
    // Another pane or page of the other platform has no counterpart here at all.
    const bool otherPlatform = url.scheme() == QLatin1String("x-apple.systempreferences") ||
                               url.scheme() == QLatin1String("macappstore");
    // A place of the other platform with no candidates still returns true: the task then finds no
    // command and logs it, so the press is accounted for.
    if (!candidates && !otherPlatform) return false;
    background_.post(
        [&log = log_, &processes = processes_, session = session_, candidates, address] {
            // The desktop applications are built inside the task, so the entries are read anew at
            // each press and only on the background executor.
            const std::optional<std::vector<std::string>> command =
                candidates ? placeCommand(*candidates, DesktopApplications(session, log, kSource))
                           : std::nullopt;
            if (!command) {
                log.log("Nothing on this desktop opens " + address, LogLevel::info, kSource);
                return;
            }
            DetachedLaunch launch;
            launch.executable = command->front();
            // The first word of the command is the executable and the rest are its arguments, in
            // order.
            launch.arguments.assign(command->begin() + 1, command->end());
            launch.discardOutput = true;
            // Any nonzero result from the launch counts as a failure to start.
            if (processes.launchDetached(launch) != 0) {
                log.log("Could not start " + launch.executable + " to open " + address,
                        LogLevel::warning, kSource);
            }
        });
    return true;
}

}  // namespace sorvane::ui
