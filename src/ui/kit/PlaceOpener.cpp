#include "ui/kit/PlaceOpener.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include "platform/SystemPlaces.h"

namespace sorvane::ui {
namespace {

constexpr std::string_view kSource = "open(_:)";

// The address of a place as the table names it: a file by its path, anything else as written.
std::string placeAddress(const QUrl& url) {
    if (url.isLocalFile()) return QFile::encodeName(url.toLocalFile()).toStdString();
    return url.toString().toStdString();
}

}  // namespace

bool PlaceOpener::startDetached(const std::vector<std::string>& command) {
    QStringList arguments;
    for (size_t i = 1; i < command.size(); ++i) {
        arguments << QFile::decodeName(QByteArray::fromStdString(command[i]));
    }
    QProcess process;
    process.setProgram(QFile::decodeName(QByteArray::fromStdString(command.front())));
    process.setArguments(arguments);
    // The application's own messages are not this program's.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

PlaceOpener::PlaceOpener(LogSink& log, DesktopSession session, Launcher launcher)
    : log_(log), session_(std::move(session)), launcher_(std::move(launcher)) {}

bool PlaceOpener::open(const QUrl& url) {
    const std::string address = placeAddress(url);
    const std::vector<PlaceCandidate>* candidates = placeCandidates(address);
    // Another pane or page of the other platform has no counterpart here at all.
    const bool otherPlatform = url.scheme() == QLatin1String("x-apple.systempreferences") ||
                               url.scheme() == QLatin1String("macappstore");
    if (!candidates && !otherPlatform) return false;
    const std::optional<std::vector<std::string>> command =
        candidates ? placeCommand(*candidates, DesktopApplications(session_)) : std::nullopt;
    if (!command) {
        log_.log("Nothing on this desktop opens " + address, LogLevel::info, kSource);
    } else if (!launcher_(*command)) {
        log_.log("Could not start " + command->front() + " to open " + address, LogLevel::warning,
                 kSource);
    }
    return true;
}

}  // namespace sorvane::ui
