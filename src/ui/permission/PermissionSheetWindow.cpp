/*
 * Builds the permission sheet dialog. makePermissionSheet() gathers the coordinator, workspace,
 * timers, pool, main queue and outliving work from WindowServices into the view model's Services.
 * It adds an EngineFullDiskAccess and hands the new view model to a SheetDialog, which owns it.
 * The dialog shows a PermissionSheet over that view model and keeps its title on the sheet's
 * headline, leaving modality, showing and closing to the caller.
 */
#include "ui/permission/PermissionSheetWindow.h"

#include <QVBoxLayout>
#include <memory>

#include "ui/permission/PermissionSheet.h"
#include "viewmodel/WindowServices.h"
#include "viewmodel/permission/EngineFullDiskAccess.h"

namespace sorvane::ui {
namespace {

// The sheet's window; it owns the view model, which outlives the content it shows.
class SheetDialog final : public QDialog {
public:
    SheetDialog(std::unique_ptr<PermissionSheetViewModel> viewModel,
                const std::string& executablePath, QWidget* parent)
        : QDialog(parent), viewModel_(std::move(viewModel)) {
        setObjectName(QStringLiteral("permission.sheetWindow"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        // Made without a parent; addWidget reparents it to the dialog, so the destructor's sweep
        // of direct children deletes it.
        layout->addWidget(new PermissionSheet(*viewModel_, executablePath));
        showHeadline();
        connect(viewModel_.get(), &PermissionSheetViewModel::sheetChanged, this,
                &SheetDialog::showHeadline);
    }
    ~SheetDialog() override {
        // The content reads the view model: it goes first.
        delete layout();
        // Deleting the sheet here matters because QWidget's own destructor would delete children
        // only after viewModel_ is already gone.
        qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    }

private:
    void showHeadline() { setWindowTitle(viewModel_->sheet().headline); }

    std::unique_ptr<PermissionSheetViewModel> viewModel_;
};

}  // namespace

QDialog* makePermissionSheet(WindowServices& services, QWidget* parent) {
    auto access = std::make_shared<EngineFullDiskAccess>(services.makeFullDiskAccessManager(),
                                                         services.desktop().workspace);
    // Asking for the coordinator makes the state container when it does not exist yet.
    const PermissionSheetViewModel::Services sheetServices{
        .coordinator = services.appState().permissionCoordinator(),
        .workspace = services.desktop().workspace,
        .timers = services.timers(),
        .pool = services.pool(),
        .mainQueue = services.mainQueue(),
        .outliving = services.outlivingWork(),
    };
    // The caller owns the returned dialog through parent, or outright when parent is null.
    return new SheetDialog(
        std::make_unique<PermissionSheetViewModel>(sheetServices, std::move(access)),
        services.context().program().executablePath, parent);
}

}  // namespace sorvane::ui
