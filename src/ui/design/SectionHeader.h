#pragma once

#include <QLabel>

namespace sorvane::ui {

// A section title: the (already translated) text in the section-title font, in the foreground
// colour the surroundings give; no padding, no divider.
class SectionHeader : public QLabel {
    Q_OBJECT

public:
    explicit SectionHeader(const QString& title, QWidget* parent = nullptr);
};

}  // namespace sorvane::ui
