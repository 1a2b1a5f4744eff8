/*
 * Keeps the account row and sheet in step with the window's sign-in identity. The constructor asks
 * for the identity. When the callback delivers it, attach stores it, subscribes to its change
 * signal and presents. Every later change presents again, rebuilding both fields from the
 * identity's current values.
 */
#include "viewmodel/account/AccountViewModel.h"

#include <QPointer>

namespace sorvane {

AccountViewModel::AccountViewModel(const SignInRequest& requestSignIn, QObject* parent)
    : QObject(parent) {
    // The callback may come later, once the keyring read ends, or inside this call when the
    // identity already exists. The QPointer turns a delivery after the view model is gone into a
    // no-op.
    requestSignIn([self = QPointer<AccountViewModel>(this)](AppleSignIn& signIn) {
        if (self) self->attach(signIn);
    });
}

void AccountViewModel::attach(AppleSignIn& signIn) {
    signIn_ = &signIn;
    signInChanges_ = std::make_unique<ChangeSignal>(signIn.changes());
    connect(signInChanges_.get(), &ChangeSignal::changed, this, &AccountViewModel::present);
    present();
}

void AccountViewModel::signOut() {
    // Before the identity arrives signIn_ is null, and "Sign out" does nothing.
    if (signIn_) signIn_->signOut();
}

void AccountViewModel::present() {
    // Reached only from attach or from the identity's change signal, so signIn_ is set here.
    const AccountIdentity identity{signIn_->userID(), signIn_->displayName(), signIn_->email(),
                                   signIn_->error()};
    FieldPublisher<AccountViewModel, Field, 2>::Batch batch(publisher_);
    publisher_.assign(row_, presentAccountRow(identity), Field::row);
    publisher_.assign(sheet_, presentAccountSheet(identity), Field::sheet);
}

}  // namespace sorvane
