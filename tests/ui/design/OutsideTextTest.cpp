// Names from outside the program in the design system's pieces: shown as they are, never read as
// markup. Read back the way a screen reader reads them, which is also how they are drawn.

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

#include "ui/design/EmptyStateView.h"
#include "ui/design/PlainToolTip.h"
#include "ui/design/ToneLabel.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using test::WidgetTest;

QString outsideTextName(QWidget& widget) {
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
}

// The text of the tooltip the widget shows when the pointer rests on it.
QString shownOutsideToolTip(QWidget& widget) {
    QToolTip::hideText();
    const QPoint centre = widget.rect().center();
    QHelpEvent event(QEvent::ToolTip, centre, widget.mapToGlobal(centre));
    QCoreApplication::sendEvent(&widget, &event);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* tip = qobject_cast<QLabel*>(top);
        if (tip && tip->objectName() == QLatin1String("qtooltip_label") && tip->isVisible()) {
            return outsideTextName(*tip);
        }
    }
    return {};
}

TEST_F(WidgetTest, EmptyStatesAndToolTipsShowOutsideTextAsPlainText) {
    for (const QString& text :
         {QStringLiteral("Tally <b>BOLDB"), QStringLiteral("<img src=x.png> pic"),
          QStringLiteral("Fish &amp; Chips")}) {
        EmptyStateView empty(text, "magnifyingglass", text);
        const QList<QLabel*> labels = empty.findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 2);
        for (QLabel* label : labels) EXPECT_EQ(outsideTextName(*label), text);

        QLabel plain(QStringLiteral("x"));
        setPlainToolTip(plain, text);
        plain.show();
        EXPECT_EQ(shownOutsideToolTip(plain), text);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&plain)->text(QAccessible::Description),
                  text);

        // A label cut short offers its whole text as a tooltip, wherever the cut is.
        for (Qt::TextElideMode mode : {Qt::ElideRight, Qt::ElideMiddle, Qt::ElideLeft}) {
            ToneLabel cut(LabelTone::primary,
                          text + QStringLiteral(" and a long tail that is cut"));
            cut.setElideMode(mode);
            cut.resize(60, 20);
            cut.show();
            cut.grab();
            EXPECT_TRUE(cut.isCut()) << mode;
            EXPECT_EQ(shownOutsideToolTip(cut), cut.text()) << mode;
        }
    }
    QToolTip::hideText();
    EXPECT_EQ(plainToolTip(QString()), QString());
}

}  // namespace
}  // namespace sorvane::ui
