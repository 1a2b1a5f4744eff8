/*
 * Builds a dashboard section's header row, a heading and a tertiary note pushed apart by a
 * stretch, both bottom-aligned, with the note lifted so the two texts share a baseline; the
 * setters only replace the label texts.
 */
#include "ui/dashboard/DashboardSectionHeader.h"

#include <QHBoxLayout>
#include <algorithm>

#include "ui/dashboard/DashboardStyle.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {

DashboardSectionHeader::DashboardSectionHeader(const QString& name, const QString& title,
                                               const QString& subtitle, QWidget* parent)
    : QWidget(parent),
      title_(new ToneLabel(
          title, systemFont(kDashboardPage.sectionTitleSize, kDashboardPage.sectionTitleWeight))),
      subtitle_(new ToneLabel(subtitle, systemFont(kDashboardPage.sectionSubtitleSize),
                              LabelTone::tertiary)) {
    // Child names derive from `name`, so "dashboard.tools" gives "dashboard.tools.title" and
    // "dashboard.tools.subtitle".
    setObjectName(name);
    title_->setObjectName(name + QStringLiteral(".title"));
    title_->setHeading(true);
    subtitle_->setObjectName(name + QStringLiteral(".subtitle"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // On one baseline: the note sits as far above the bottom as the heading's letters descend
    // further than its own.
    const int descent = title_->fontMetrics().descent() - subtitle_->fontMetrics().descent();
    // If the heading descends 5 and the note 3, the note gets a bottom margin of 2; a note
    // descending further gets none.
    subtitle_->setContentsMargins(0, 0, 0, std::max(descent, 0));
    layout->addWidget(title_, 0, Qt::AlignBottom);
    layout->addStretch(1);
    layout->addWidget(subtitle_, 0, Qt::AlignBottom);
}

void DashboardSectionHeader::setTitle(const QString& title) { title_->setText(title); }

void DashboardSectionHeader::setSubtitle(const QString& subtitle) { subtitle_->setText(subtitle); }

}  // namespace sorvane::ui
