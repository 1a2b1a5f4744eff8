#pragma once

#include <QObject>
#include <memory>

#include "state/ChangeSignal.h"
#include "state/FieldPublisher.h"
#include "system/AppleSignIn.h"
#include "viewmodel/account/AccountPresenter.h"

namespace sorvane {

// The account row of the sidebar and its sheet over the window's sign-in identity. Until the
// identity has been read from the keyring (off the main thread), both show it signed out; then
// they follow every change the identity publishes. Signing out removes the stored identity; the
// sheet stays open and both switch to the signed-out content at once.
//
// Publishes like every view model (viewmodel/ViewModel.h). Thread affinity: the main thread; the
// composition must outlive the view model.
class AccountViewModel final : public QObject {
    Q_OBJECT

public:
    enum class Field { row, sheet };

    // Asks for the stored identity, calling back once it is read (WindowServices::requestSignIn).
    using SignInRequest = std::function<void(std::function<void(AppleSignIn&)>)>;

    explicit AccountViewModel(const SignInRequest& requestSignIn, QObject* parent = nullptr);

    const AccountRowPresentation& row() const { return row_; }
    const AccountSheetPresentation& sheet() const { return sheet_; }

    // "Sign out" in the sheet.
    void signOut();

signals:
    void rowChanged();
    void sheetChanged();
    void changed();

private:
    void attach(AppleSignIn& signIn);
    void present();

    AppleSignIn* signIn_ = nullptr;
    std::unique_ptr<ChangeSignal> signInChanges_;
    FieldPublisher<AccountViewModel, Field, 2> publisher_{
        *this,
        {&AccountViewModel::rowChanged, &AccountViewModel::sheetChanged},
        &AccountViewModel::changed};
    AccountRowPresentation row_ = presentAccountRow({});
    AccountSheetPresentation sheet_ = presentAccountSheet({});
};

}  // namespace sorvane
