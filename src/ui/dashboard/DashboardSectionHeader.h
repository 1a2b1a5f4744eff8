#pragma once

#include <QWidget>

namespace sorvane::ui {

class ToneLabel;

// A section's header row on the dashboard: a heading on the leading side and a small note on the
// trailing side, on one baseline. The note is shown as given.
class DashboardSectionHeader final : public QWidget {
    Q_OBJECT

public:
    // `name` prefixes the object names of the title (name + ".title") and the note (".subtitle").
    DashboardSectionHeader(const QString& name, const QString& title, const QString& subtitle,
                           QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);

private:
    ToneLabel* title_;
    ToneLabel* subtitle_;
};

}  // namespace sorvane::ui
