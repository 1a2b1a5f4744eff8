/*
 * A plain-text label in the section-title font, with every margin zeroed so the title sits flush
 * in its layout.
 */
#include "ui/design/SectionHeader.h"

#include "ui/design/Metrics.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {

SectionHeader::SectionHeader(const QString& title, QWidget* parent) : QLabel(title, parent) {
    setFont(systemFont(kSectionHeader.size, kSectionHeader.weight));
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setTextFormat(Qt::PlainText);
}

}  // namespace sorvane::ui
