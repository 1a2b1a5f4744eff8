#pragma once

#include <gtest/gtest.h>

#include <QIcon>
#include <QString>
#include <QUrl>
#include <string>
#include <vector>

#include "viewmodel/DesktopServices.h"

namespace sorvane::test {

// Desktop services that record every call and answer only when the test says so.

class RecordingWorkspace final : public DesktopWorkspace {
public:
    void revealInFileManager(const std::string& path) override { revealed.push_back(path); }
    void openUrl(const QUrl& url) override { opened.push_back(url); }
    std::vector<std::string> revealed;
    std::vector<QUrl> opened;
};

class ScriptedFolderChooser final : public DesktopFolderChooser {
public:
    struct Request {
        FolderRequest request;
        Done done;
    };
    void choose(const FolderRequest& request, Done done) override {
        requests.push_back({request, std::move(done)});
    }
    // Answers the oldest open request (an empty list is a cancel).
    void answer(std::vector<std::string> folders) {
        if (requests.empty()) {
            ADD_FAILURE() << "no folder chooser is open";
            return;
        }
        Request open = std::move(requests.front());
        requests.erase(requests.begin());
        open.done(std::move(folders));
    }
    std::vector<Request> requests;
};

class RecordingAlerts final : public DesktopAlerts {
public:
    struct Shown {
        AlertRequest request;
        Answered answered;
        bool isOpen = true;
    };
    void open(const AlertRequest& request, Answered answered) override {
        shown.push_back({request, std::move(answered)});
    }
    // The latest alert not answered yet; null when none is open.
    Shown* latestOpen() {
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            if (it->isOpen) return &*it;
        }
        return nullptr;
    }
    // Answers the latest open alert with the button at `index` (-1: dismissed without one).
    void answer(int index) {
        Shown* open = latestOpen();
        if (!open) {
            ADD_FAILURE() << "no alert is open";
            return;
        }
        open->isOpen = false;
        Answered answered = std::move(open->answered);
        answered(index);
    }
    // Answers the latest open alert with its button titled `title`.
    void press(const QString& title) {
        Shown* open = latestOpen();
        const std::vector<AlertButton> buttons =
            open ? open->request.buttons : std::vector<AlertButton>{};
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i].title == title) return answer(static_cast<int>(i));
        }
        ADD_FAILURE() << "no open alert has a button " << title.toStdString();
    }
    std::vector<Shown> shown;
};

class RecordingClipboard final : public DesktopClipboard {
public:
    void copyText(const QString& text) override { copied.push_back(text); }
    std::vector<QString> copied;
};

class RecordingFileIcons final : public DesktopFileIcons {
public:
    QIcon icon(const std::string& path) override {
        requested.push_back(path);
        return answer;
    }
    std::vector<std::string> requested;
    // What every call answers; none by default.
    QIcon answer;
};

// All five, as the window composition takes them.
struct FakeDesktop {
    DesktopServices services() { return {workspace, folderChooser, alerts, clipboard, fileIcons}; }

    RecordingWorkspace workspace;
    ScriptedFolderChooser folderChooser;
    RecordingAlerts alerts;
    RecordingClipboard clipboard;
    RecordingFileIcons fileIcons;
};

}  // namespace sorvane::test
