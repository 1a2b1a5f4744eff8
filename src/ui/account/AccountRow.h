#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/account/AccountSheet.h"
#include "ui/kit/AccessibleControl.h"
#include "viewmodel/account/AccountViewModel.h"

namespace sorvane::ui {

// The account row of the sidebar's footer: the person symbol and the identity's two lines on a
// faint rounded panel. The whole row is one plain button; pressing it presents the account sheet
// over the window (one at a time). It reads as the button "Account" with its two lines as its
// description.
//
// Object names: "account.row", and for the sheet "account.sheet" (see AccountSheet).
class AccountRow final : public QWidget, public AccessibleControl {
    Q_OBJECT

public:
    // The view model must outlive the row.
    explicit AccountRow(AccountViewModel& viewModel, QWidget* parent = nullptr);

    // The open sheet, or null.
    AccountSheet* sheet() const { return sheet_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QString accessibleLabel() const override { return AccountTexts::account(); }
    void accessiblePress() override { presentSheet(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void presentSheet();
    void showRow();

    AccountViewModel& viewModel_;
    QPointer<AccountSheet> sheet_;
};

}  // namespace sorvane::ui
