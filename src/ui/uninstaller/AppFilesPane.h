#pragma once

#include <QWidget>

#include "viewmodel/uninstaller/AppFilesViewModel.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace sorvane::ui {

class ActionListView;
class ActivityIndicator;
class ApplicationIcon;
class CountUpBytes;
class EmptyStateView;
class GlowProminentButton;
class SearchPulse;

// The related-files pane of the uninstaller's screen: a header card with the application's icon,
// name, identifier and, while files are listed, the chosen bytes and the number of files; below
// it the search's progress, the files by group with a bottom bar to choose all, none and remove
// the chosen, or "No Related Files". The whole pane takes no input while a removal runs. It shows
// its view model and forwards input.
//
// Object names, for tests: "uninstaller.files" and its parts ".name", ".bundle", ".bytes",
// ".count", ".scanning", ".scanningText", ".list", ".reveal", ".removeFile", ".selectAll",
// ".deselectAll", ".remove", ".empty".
class AppFilesPane final : public QWidget {
    Q_OBJECT

public:
    // The view model must outlive the pane.
    explicit AppFilesPane(AppFilesViewModel& viewModel, QWidget* parent = nullptr);

    ActionListView* list() const { return list_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeScanning();
    QWidget* makeFiles();
    void showHeader();
    void showContent();
    void showBottomBar();
    std::string actionPath() const;

    AppFilesViewModel& viewModel_;
    ApplicationIcon* icon_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* bundle_ = nullptr;
    QWidget* totals_ = nullptr;
    CountUpBytes* bytes_ = nullptr;
    QLabel* count_ = nullptr;
    QStackedWidget* content_ = nullptr;
    QWidget* scanning_ = nullptr;
    SearchPulse* pulse_ = nullptr;
    ActivityIndicator* spinner_ = nullptr;
    QLabel* scanningText_ = nullptr;
    QWidget* files_ = nullptr;
    ActionListView* list_ = nullptr;
    GlowProminentButton* remove_ = nullptr;
    QWidget* bar_ = nullptr;
    EmptyStateView* empty_ = nullptr;
};

}  // namespace sorvane::ui
