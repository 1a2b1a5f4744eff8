/*
 * Keeps a window-modal permission dialog over the window exactly while the coordinator reports a
 * request. follow() runs on each isRequestingChanged and once at construction, opening or closing
 * the dialog to match. Each SheetDialog owns a fresh view model and the PermissionSheet that reads
 * it, and deletes itself when done. A user close arrives as rejected and ends the request through
 * skip(). A close caused by the request ending disconnects first and finishes as Accepted, so it
 * never calls skip().
 */
#include "ui/permission/PermissionSheetHost.h"

#include <QDialog>
#include <QVBoxLayout>

#include "ui/permission/PermissionSheet.h"
#include "viewmodel/permission/EngineFullDiskAccess.h"

namespace sorvane::ui {
namespace {

// The sheet's window; it owns the view model, which outlives the content it shows.
class SheetDialog final : public QDialog {
public:
    SheetDialog(QWidget* window, WindowServices& services)
        : QDialog(window),
          viewModel_(std::make_unique<PermissionSheetViewModel>(
              services, std::make_shared<EngineFullDiskAccess>(services.makeFullDiskAccessManager(),
                                                               services.desktop().workspace))) {
        setObjectName(QStringLiteral("permission.sheetWindow"));
        setWindowModality(Qt::WindowModal);
        // With this attribute, done() also deletes the dialog, and the host's QPointer then reads
        // null.
        setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // The dialog takes the sheet's size hint as its fixed size.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(
            new PermissionSheet(*viewModel_, services.context().program().executablePath, this));
        setWindowTitle(viewModel_->sheet().headline);
        connect(viewModel_.get(), &PermissionSheetViewModel::sheetChanged, this,
                [this] { setWindowTitle(viewModel_->sheet().headline); });
    }
    // Without this, viewModel_ would be destroyed before QWidget's destructor deleted the
    // children, so the sheet's last reads would hit a dead view model.
    ~SheetDialog() override {
        // The content reads the view model: it goes first.
        delete layout();
        qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    }

    PermissionSheetViewModel& viewModel() { return *viewModel_; }

private:
    std::unique_ptr<PermissionSheetViewModel> viewModel_;
};

}  // namespace

PermissionSheetHost::PermissionSheetHost(QWidget* window, WindowServices& services)
    : QObject(window), window_(window), services_(services) {
    PermissionCoordinator& coordinator = services_.appState().permissionCoordinator();
    connect(&coordinator, &PermissionCoordinator::isRequestingChanged, this,
            &PermissionSheetHost::follow);
    // Runs once now so that a request already open when the host is made gets its sheet.
    follow();
}

PermissionSheetHost::~PermissionSheetHost() { close(); }

void PermissionSheetHost::follow() {
    if (services_.appState().permissionCoordinator().isRequesting()) {
        open();
    } else {
        close();
    }
}

void PermissionSheetHost::open() {
    // Guards against stacking a second sheet if open() runs while one is showing.
    if (dialog_) return;
    auto* dialog = new SheetDialog(window_, services_);
    dialog_ = dialog;
    connect(dialog, &QDialog::rejected, this, [dialog] {
        // Closed by hand while the request is still open: it ends, its operation never runs.
        if (dialog->viewModel().coordinator().isRequesting()) dialog->viewModel().skip();
    });
    dialog->open();
}

void PermissionSheetHost::close() {
    if (!dialog_) return;
    // dialog_ is cleared before done(), so the host already counts as closed while the dialog
    // finishes and deletes itself.
    QDialog* dialog = dialog_;
    dialog_ = nullptr;
    // Closed because the request ended: nothing more to tell the coordinator.
    dialog->disconnect(this);
    dialog->done(QDialog::Accepted);
}

PermissionSheetHost* presentPermissionSheetWhileRequesting(QWidget* window,
                                                           WindowServices& services) {
    return new PermissionSheetHost(window, services);
}

}  // namespace sorvane::ui
