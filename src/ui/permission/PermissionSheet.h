#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "viewmodel/permission/PermissionSheetViewModel.h"

class QLabel;
class QLayout;
class QVBoxLayout;

namespace sorvane::ui {

class DisclosureButton;
class LinkButton;
class ProminentButton;
class StateBadge;

// The permission sheet's content, 540 wide: a header with the state badge, the headline and a
// line under it; then either the guide (the drag tile, "Open Settings & reveal Velvoro", three
// numbered steps, the watching line with the help link, the advanced help when open, the blocked
// items when there are any) or, once access is there, the medal with "Access granted"; then the
// footer with "Skip for now" and, while access is missing, "I granted it — retry". It shows the
// view model and forwards every press to it.
//
// Object names: "permission.sheet", and its parts ".headline", ".subtitle", ".badge", ".guide",
// ".openSettings", ".steps", ".helpToggle", ".advanced", ".revealApp", ".resetApp",
// ".blockedPaths" (the group's label), ".blockedPaths.list", ".granted", ".skip", ".retry".
class PermissionSheet : public QWidget {
    Q_OBJECT

public:
    // The view model must outlive the sheet; `applicationPath` is what the drag tile carries.
    PermissionSheet(PermissionSheetViewModel& viewModel, std::string applicationPath,
                    QWidget* parent = nullptr);

    // The button that Return presses in the guide.
    ProminentButton* defaultButton() const { return openSettings_; }

    // Its width is fixed, so its height is known: the size hint is the whole answer.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override { return false; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One builder per part of the sheet, top to bottom; each sets the members it makes.
    QWidget* buildHeader();
    QWidget* buildGuide(std::string applicationPath);
    QLayout* buildActionRow(std::string applicationPath);
    QLayout* buildWatchingLine();
    void buildAdvancedHelp();
    void buildBlockedItems();
    QWidget* buildGranted();
    QWidget* buildFooter();
    void showSheet();
    void showBlockedPaths(const std::optional<BlockedPathsPresentation>& blocked);

    PermissionSheetViewModel& viewModel_;
    QWidget* header_;
    StateBadge* badge_;
    QLabel* headline_;
    QLabel* subtitle_;
    QWidget* guide_;
    QWidget* granted_;
    ProminentButton* openSettings_;
    LinkButton* helpToggle_;
    QWidget* advanced_;
    QWidget* blocked_;
    DisclosureButton* blockedLabel_;
    QWidget* blockedList_ = nullptr;
    ProminentButton* retry_;
    std::optional<PermissionSheetPresentation> shown_;
    bool entered_ = false;
};

}  // namespace sorvane::ui
