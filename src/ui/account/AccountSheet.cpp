/*
 * Builds the account dialog once in the constructor and then keeps it in step with the view model.
 * showSheet fills the identity lines and the error line from the sheet presentation and works out
 * the height again; it runs once at construction and again on every sheetChanged. "Sign out" calls
 * the view model's signOut directly, while "Done" accepts the dialog. Widgets made here without a
 * parent are adopted when they are added to the layouts installed on the dialog.
 */
#include "ui/account/AccountSheet.h"
#include "ui/design/BorderedButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/account/AccountStyle.h"
#include "ui/design/Divider.h"
#include "ui/design/LineBreaks.h"
#include "ui/design/Palette.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {

// identity_ groups the symbol, the two lines and "Sign out", so one setVisible call in showSheet
// shows or hides them together.
AccountSheet::AccountSheet(AccountViewModel& viewModel, QWidget* parent)
    : QDialog(parent),
      viewModel_(viewModel),
      identity_(new QWidget),
      name_(new ToneLabel(LabelTone::primary)),
      email_(new ToneLabel(QString(), textStyleFont(TextStyle::body), LabelTone::secondary)),
      error_(new ToneLabel(QString(), textStyleFont(TextStyle::caption))) {
    setObjectName(QStringLiteral("account.sheet"));
    setWindowTitle(AccountTexts::account());
    // Window-modal: it blocks input only to the parent window, which the row passes as its own
    // top-level window.
    setWindowModality(Qt::WindowModal);
    // The width is fixed here, and showSheet works out the height for exactly this width.
    setFixedWidth(kAccount.sheetWidth);

    auto* heading = new QLabel(AccountTexts::account());
    QFont headingFont = textStyleFont(TextStyle::title2);
    headingFont.setBold(true);
    heading->setFont(headingFont);

    auto* symbol = new QLabel;
    // Drawn once, here, in the palette's highlight colour and at the device pixel ratio the sheet
    // has at this moment.
    symbol->setPixmap(symbolPixmap(Symbol("person.crop.circle.fill"), kAccount.sheetSymbolSize,
                                   palette().color(QPalette::Highlight), devicePixelRatioF()));
    // The name comes from outside: never read as markup.
    name_->setTextFormat(Qt::PlainText);
    name_->setObjectName(QStringLiteral("account.sheet.name"));
    name_->setFont(textStyleFont(TextStyle::headline));
    // A long name and the address show whole, wrapped (a part without spaces after its
    // separators).
    name_->setWrapping(true);
    name_->setBreaksAfter(kNameSeparators.toString());
    email_->setObjectName(QStringLiteral("account.sheet.email"));
    email_->setMaximumLines(kAccount.sheetEmailMaximumLines);
    // The address may break only after "@" and ".", so it wraps between its own parts instead of
    // in the middle of one.
    email_->setBreaksAfter(QStringLiteral("@."));
    // Each read in its own direction, every line of it: a wrapped address keeps its dots and
    // dashes where they belong in a right-to-left window.
    name_->setTextOrder(TextOrder::firstStrong);
    email_->setTextOrder(TextOrder::firstStrong);
    auto* signOut = new BorderedButton(AccountTexts::signOut());
    signOut->setObjectName(QStringLiteral("account.sheet.signOut"));
    // Without this, "Sign out" would become the default button while it has focus and take Return
    // away from "Done".
    signOut->setAutoDefault(false);
    // The dialog stays open after signing out; what it shows changes only through sheetChanged.
    connect(signOut, &QPushButton::clicked, &viewModel_, &AccountViewModel::signOut);

    auto* lines = new QVBoxLayout;
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    lines->addWidget(name_);
    lines->addWidget(email_);
    auto* identityLayout = new QHBoxLayout(identity_);
    identityLayout->setContentsMargins(0, 0, 0, 0);
    identityLayout->setSpacing(kAccount.sheetIdentitySpacing);
    identityLayout->addWidget(symbol, 0, Qt::AlignVCenter);
    identityLayout->addLayout(lines, 1);
    identityLayout->addWidget(signOut, 0, Qt::AlignVCenter);

    error_->setObjectName(QStringLiteral("account.sheet.error"));
    error_->setWrapping(true);
    error_->setColor(Palette::red());
    // The keyring's own words, in its own direction.
    error_->setTextOrder(TextOrder::firstStrong);

    auto* divider = new Divider;

    auto* done = new BorderedButton(AccountTexts::done());
    done->setObjectName(QStringLiteral("account.sheet.done"));
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    // The stretch pushes "Done" to the trailing edge.
    bottom->addStretch(1);
    bottom->addWidget(done);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kAccount.sheetMargin, kAccount.sheetMargin, kAccount.sheetMargin,
                               kAccount.sheetMargin);
    layout->setSpacing(kAccount.sheetSpacing);
    layout->addWidget(heading);
    layout->addWidget(identity_);
    layout->addWidget(error_);
    layout->addWidget(divider);
    layout->addLayout(bottom);

    showSheet();
    connect(&viewModel_, &AccountViewModel::sheetChanged, this, &AccountSheet::showSheet);
}

void AccountSheet::showSheet() {
    const AccountSheetPresentation& sheet = viewModel_.sheet();
    // Everything about the identity is hidden while not signed in.
    identity_->setVisible(sheet.signedIn);
    name_->setText(sheet.name);
    email_->setText(sheet.email);
    error_->setVisible(sheet.error.has_value());
    // With no error, the label is emptied as well as hidden.
    error_->setText(sheet.error.value_or(QString()));
    // A fixed width; the height follows what is shown.
    layout()->activate();
    // Wrapping labels give the layout a height-for-width, so a longer address that wraps onto more
    // lines makes the sheet taller at the same width.
    setFixedHeight(layout()->hasHeightForWidth()
                       ? layout()->totalHeightForWidth(kAccount.sheetWidth)
                       : layout()->totalSizeHint().height());
}

}  // namespace sorvane::ui
