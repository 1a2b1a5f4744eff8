#pragma once

#include <QString>

class QWidget;

namespace sorvane::ui {

// Tooltips that show text from outside the program (a path, a name) exactly as it is. The toolkit
// reads a tooltip that looks like markup ("Tally <b>BOLDB") as markup, so such text goes in
// escaped; an empty text stays empty (no tooltip). A long text is shown as lines about fifty
// letters wide, broken at spaces and after the separators of names (a path breaks after a "/").
QString plainToolTip(const QString& text);

// Sets the widget's tooltip to the text, shown as plain text, and its accessible description to
// the text itself (a screen reader would otherwise read the escaped form).
void setPlainToolTip(QWidget& widget, const QString& text);

}  // namespace sorvane::ui
