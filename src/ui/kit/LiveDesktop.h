#pragma once

#include <QDBusConnection>
#include <QFileIconProvider>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>

#include "platform/FileSystem.h"
#include "platform/LogSink.h"
#include "platform/ProcessRunner.h"
#include "state/ThreadPoolExecutor.h"
#include "ui/kit/PlaceOpener.h"
#include "viewmodel/DesktopServices.h"

namespace sorvane::ui {

// The file manager over the freedesktop.org file-manager interface on the session bus
// (org.freedesktop.FileManager1 ShowItems with the item's file URI); where no file manager
// answers there, or the item does not exist in `files`, its parent folder opens instead. The
// other platform's places open this desktop's equivalents (PlaceOpener); other addresses open
// through the desktop's handlers (QDesktopServices).
class LiveWorkspace final : public DesktopWorkspace {
public:
    // The places and the file system must outlive the workspace. Without a connection, the
    // session bus is connected at the first reveal, not at start.
    LiveWorkspace(PlaceOpener& places, const FileSystem& files,
                  std::optional<QDBusConnection> connection = std::nullopt);
    void revealInFileManager(const std::string& path) override;
    void openUrl(const QUrl& url) override;

private:
    PlaceOpener& places_;
    const FileSystem& files_;
    std::optional<QDBusConnection> connection_;
    // Parent of the calls still waiting for the file manager; they go with the workspace.
    QObject calls_;
};

// The toolkit's own folder dialog (the same on every desktop, so that several folders can be
// chosen), opened window-modally over the active window (the one a person asked from), else over
// the parent window. It opens where a folder was last chosen (that folder's parent, with the
// folder selected) and, until then or when that place is gone from `files`, in the home folder.
// It must outlive the dialogs it opens; the file system must outlive it.
class LiveFolderChooser final : public DesktopFolderChooser {
public:
    LiveFolderChooser(const FileSystem& files, std::string home)
        : files_(files), home_(std::move(home)) {}
    void choose(const FolderRequest& request, Done done) override;
    void setParentWindow(QWidget* window) { parent_ = window; }

private:
    const FileSystem& files_;
    QPointer<QWidget> parent_;
    std::string home_;
    std::string lastChosen_;
};

// Message boxes, window-modal over the parent window.
class LiveAlerts final : public DesktopAlerts {
public:
    void open(const AlertRequest& request, Answered answered) override;
    void setParentWindow(QWidget* window) { parent_ = window; }

private:
    QPointer<QWidget> parent_;
};

class LiveClipboard final : public DesktopClipboard {
public:
    void copyText(const QString& text) override;
};

// The icon theme's icons by file type. An item whose name is not text gets the icon of its kind,
// as `files` reports it; the file system must outlive the icons.
class LiveFileIcons final : public DesktopFileIcons {
public:
    explicit LiveFileIcons(const FileSystem& files) : files_(files) {}
    QIcon icon(const std::string& path) override;

private:
    const FileSystem& files_;
    QFileIconProvider provider_;
};

// The real desktop services, as the application hands them to its window composition.
// Thread affinity: the main thread; made once the application object exists.
class LiveDesktop {
public:
    // The log, the runner and the file system must outlive the desktop; `session` is where this
    // desktop keeps its applications. The folder chooser opens in `home` at first.
    LiveDesktop(LogSink& log, ProcessRunner& processes, const FileSystem& files,
                DesktopSession session, std::string home)
        : places_(log, processes, placesWork_, std::move(session)),
          workspace_(places_, files),
          folderChooser_(files, std::move(home)),
          fileIcons_(files) {}

    DesktopServices services() {
        return {workspace_, folderChooser_, alerts_, clipboard_, fileIcons_};
    }
    // The window that dialogs open over.
    void setParentWindow(QWidget* window) {
        folderChooser_.setParentWindow(window);
        alerts_.setParentWindow(window);
    }

private:
    // The places' work, one press after another; gone last, once what was asked is done.
    ThreadPoolExecutor placesWork_{1};
    PlaceOpener places_;
    LiveWorkspace workspace_;
    LiveFolderChooser folderChooser_;
    LiveAlerts alerts_;
    LiveClipboard clipboard_;
    LiveFileIcons fileIcons_;
};

}  // namespace sorvane::ui
