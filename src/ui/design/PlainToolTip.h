#pragma once

#include <QString>

class QScreen;
class QWidget;

namespace sorvane::ui {

// Tooltips that show text from outside the program (a path, a name) exactly as it is. The toolkit
// reads a tooltip that looks like markup ("Tally <b>BOLDB") as markup, so such text goes in
// escaped; an empty text stays empty (no tooltip). The lines are decided here and the toolkit
// never wraps them again: a path (a text that begins with "/" or "~/") stays on one line while it
// fits `screen` (none: the primary screen) and breaks only after its slashes where it does not;
// any other long text is shown as lines about fifty letters wide, broken at spaces and after the
// separators of names.
QString plainToolTip(const QString& text, const QScreen* screen = nullptr);

// Sets the widget's tooltip to the text, shown as plain text on the widget's screen, and its
// accessible description to the text itself (a screen reader would otherwise read the escaped
// form).
void setPlainToolTip(QWidget& widget, const QString& text);

}  // namespace sorvane::ui
