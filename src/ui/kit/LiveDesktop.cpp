#include "ui/kit/LiveDesktop.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTreeView>

#include "ui/design/AlertDialog.h"
#include "ui/design/Palette.h"

namespace sorvane::ui {
namespace {

// A file URL made from a path's bytes as they are (a name need not be valid text).
QUrl fileUrl(const std::string& path) {
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"),
                             QUrl::StrictMode);
}

std::string parentFolder(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The status of the entry at `path`, a final link followed; none where it cannot be read.
std::optional<FileStatus> followedStatus(const FileSystem& files, const std::string& path) {
    FileStatus status;
    if (path.empty() || files.status(AT_FDCWD, path.c_str(), Follow::yes, status) != 0)
        return std::nullopt;
    return status;
}

bool isFolder(const FileSystem& files, const std::string& path) {
    const std::optional<FileStatus> status = followedStatus(files, path);
    return status && status->isDirectory();
}

}  // namespace

LiveWorkspace::LiveWorkspace(PlaceOpener& places, const FileSystem& files,
                             std::optional<QDBusConnection> connection)
    : places_(places), files_(files), connection_(std::move(connection)) {}

void LiveWorkspace::revealInFileManager(const std::string& path) {
    const QUrl parent = fileUrl(parentFolder(path));
    if (!connection_) connection_ = QDBusConnection::sessionBus();
    if (!followedStatus(files_, path) || !connection_->isConnected()) {
        QDesktopServices::openUrl(parent);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QString::fromLatin1(fileUrl(path).toEncoded())} << QString();
    auto* watcher = new QDBusPendingCallWatcher(connection_->asyncCall(call), &calls_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [parent](QDBusPendingCallWatcher* finished) {
                         // No file manager on the bus: the folder at least.
                         if (finished->isError()) QDesktopServices::openUrl(parent);
                         finished->deleteLater();
                     });
}

void LiveWorkspace::openUrl(const QUrl& url) {
    if (!places_.open(url)) QDesktopServices::openUrl(url);
}

void LiveFolderChooser::choose(const FolderRequest& request, Done done) {
    QWidget* over = QApplication::activeWindow() ? QApplication::activeWindow() : parent_.data();
    auto* dialog = new QFileDialog(over, request.title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(over ? Qt::WindowModal : Qt::ApplicationModal);
    // The toolkit's dialog on every desktop: the only one that lets several folders be chosen.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setFileMode(QFileDialog::Directory);
    // Never the working folder, which means nothing to a person who started the window.
    if (const std::string last = parentFolder(lastChosen_);
        isFolder(files_, lastChosen_) && isFolder(files_, last)) {
        dialog->setDirectory(QFile::decodeName(QByteArray::fromStdString(last)));
        dialog->selectFile(QFile::decodeName(QByteArray::fromStdString(lastChosen_)));
    } else {
        dialog->setDirectory(
            QFile::decodeName(QByteArray::fromStdString(isFolder(files_, home_) ? home_ : "/")));
    }
    if (!request.prompt.isEmpty()) dialog->setLabelText(QFileDialog::Accept, request.prompt);
    if (!request.message.isEmpty()) {
        if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout())) {
            auto* message = new QLabel(request.message, dialog);
            message->setWordWrap(true);
            grid->addWidget(message, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    if (request.multiple) {
        for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>()) {
            if (qobject_cast<QListView*>(view) || qobject_cast<QTreeView*>(view)) {
                view->setSelectionMode(QAbstractItemView::ExtendedSelection);
            }
        }
    }
    QObject::connect(
        dialog, &QFileDialog::finished, dialog,
        [this, dialog, multiple = request.multiple, done = std::move(done)](int result) {
            std::vector<std::string> folders;
            if (result == QDialog::Accepted) {
                for (const QString& file : dialog->selectedFiles()) {
                    folders.push_back(QFile::encodeName(file).toStdString());
                    if (!multiple) break;
                }
            }
            if (!folders.empty()) lastChosen_ = folders.front();
            done(std::move(folders));
        });
    dialog->open();
}

namespace {

// The symbol an alert leads with, by what its buttons offer: a caution sign before a removal, a
// question where there is a choice, and a notice where the only button acknowledges, whatever its
// role (an outcome's "OK" is its default button, and still asks nothing).
AlertDialog::Role alertRole(const AlertRequest& request) {
    bool action = false;
    for (const AlertButton& button : request.buttons) {
        if (button.role == AlertButton::Role::destructive) {
            return {Symbol("exclamationmark.triangle.fill"), Palette::orange()};
        }
        if (button.role != AlertButton::Role::cancel) action = true;
    }
    if (action && request.buttons.size() > 1)
        return {Symbol("questionmark.circle.fill"), Palette::accent()};
    return {Symbol("exclamationmark.circle.fill"), Palette::orange()};
}

}  // namespace

void LiveAlerts::open(const AlertRequest& request, Answered answered) {
    std::vector<AlertDialog::Button> buttons;
    int cancelIndex = -1;
    int defaultIndex = -1;
    for (const AlertButton& spec : request.buttons) {
        const int index = static_cast<int>(buttons.size());
        if (spec.role == AlertButton::Role::defaultAction) defaultIndex = index;
        if (spec.role == AlertButton::Role::cancel) cancelIndex = index;
        buttons.push_back({spec.title, spec.role == AlertButton::Role::destructive
                                           ? AlertDialog::ButtonKind::destructive
                                           : AlertDialog::ButtonKind::normal});
    }
    // Without a named default, Cancel takes Return and the focus: an action that removes or
    // changes something is confirmed only by pressing it.
    if (defaultIndex < 0) defaultIndex = cancelIndex;
    // Titles and messages carry names from outside (files, applications, tool output): the
    // dialog shows them as plain text, so the name shown is the name acted on.
    auto* alert =
        new AlertDialog(alertRole(request), {request.title, request.titleValues},
                        {request.message, request.messageValues}, buttons, defaultIndex, parent_);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(parent_ ? Qt::WindowModal : Qt::ApplicationModal);
    QObject::connect(alert, &QDialog::finished, alert,
                     [alert, cancelIndex, answered = std::move(answered)](int) {
                         answered(alert->chosen() < 0 ? cancelIndex : alert->chosen());
                     });
    alert->open();
}

void LiveClipboard::copyText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

QIcon LiveFileIcons::icon(const std::string& path) {
    const QByteArray bytes = QByteArray::fromStdString(path);
    const QString name = QFile::decodeName(bytes);
    if (QFile::encodeName(name) == bytes) return provider_.icon(QFileInfo(name));
    // The provider finds an item by a name of text, which this one has not: it gets the icon of
    // its kind, as every other item of that kind without an icon of its own.
    const std::optional<FileStatus> status = followedStatus(files_, path);
    if (!status) return {};
    return provider_.icon(status->isDirectory() ? QAbstractFileIconProvider::Folder
                                                : QAbstractFileIconProvider::File);
}

}  // namespace sorvane::ui
