#pragma once

#include <QDialog>

#include "viewmodel/account/AccountViewModel.h"

class QLabel;
class QPushButton;

namespace sorvane::ui {

class ToneLabel;

// The account sheet: "Account", the signed-in identity with "Sign out" (only while signed in),
// the error line when there is one, a divider and "Done", the default button (Return presses
// it); Escape closes it. Its width is fixed and its height follows what it shows: a long name is
// cut with "…", a long address wraps at its separators. It follows the view model at once, also
// while open.
//
// Object names: "account.sheet", ".name", ".email", ".error", ".signOut", ".done".
class AccountSheet final : public QDialog {
    Q_OBJECT

public:
    // The view model must outlive the sheet.
    explicit AccountSheet(AccountViewModel& viewModel, QWidget* parent = nullptr);

private:
    void showSheet();

    AccountViewModel& viewModel_;
    QWidget* identity_;
    ToneLabel* name_;
    ToneLabel* email_;
    ToneLabel* error_;
};

}  // namespace sorvane::ui
