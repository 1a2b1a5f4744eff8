#pragma once

#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "viewmodel/updates/UpdatesViewModel.h"

class QLabel;
class QVBoxLayout;

namespace sorvane::ui {

class AnimatedCheckbox;
class IconTile;
class StatusChip;
class ToneLabel;

// One outdated cask: its check box, icon, name with a "Pinned" chip, installed versions, a
// missing-bundle mark, and the version Homebrew offers. A click anywhere on the row flips the
// check box when it is enabled.
//
// Object names: "updates.row.<token>" with ".check", ".name", ".subtitle", ".missing",
// ".version" and ".pinned".
class UpdateRow : public QWidget {
    Q_OBJECT

public:
    UpdateRow(UpdatesViewModel& viewModel, const UpdateRowPresentation& row,
              QWidget* parent = nullptr);
    // Shows the row anew (same token).
    void setRow(const UpdateRowPresentation& row);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showIcon();

    UpdatesViewModel& viewModel_;
    UpdateRowPresentation row_;
    AnimatedCheckbox* check_;
    QLabel* image_;
    IconTile* tile_;
    ToneLabel* name_;
    StatusChip* pinned_;
    ToneLabel* subtitle_;
    ToneLabel* missing_;
    ToneLabel* version_;
};

// The list card's content: a header with the number of updates, then one row per update,
// separated by inset rules. Rows are kept by token and shown anew in place when the list keeps
// its tokens.
class UpdateList : public QWidget {
    Q_OBJECT

public:
    explicit UpdateList(UpdatesViewModel& viewModel, QWidget* parent = nullptr);

private:
    void showRows();

    UpdatesViewModel& viewModel_;
    ToneLabel* title_;
    QWidget* rowsBox_;
    QVBoxLayout* rowsLayout_;
    std::vector<std::string> tokens_;
    std::vector<UpdateRow*> rows_;
};

}  // namespace sorvane::ui
