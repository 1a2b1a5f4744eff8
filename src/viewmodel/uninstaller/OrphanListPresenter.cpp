#include "viewmodel/uninstaller/OrphanListPresenter.h"

#include <QCoreApplication>
#include <QStringList>

#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

QString orphanText(const char* source) { return QCoreApplication::translate("OrphanList", source); }

// At most this many lines are listed.
constexpr size_t kListedFailures = 3;

}  // namespace

QString orphanedFilesTitle(size_t listed) {
    return fillText(orphanText("Orphaned Files (%lld)"), {QString::number(listed)});
}

QString selectAllTitle(bool allSelected) {
    return allSelected ? orphanText("Deselect All") : orphanText("Select All");
}

QString ignoreSelectedTitle(size_t selected) {
    return fillText(orphanText("Ignore Selected (%lld)"), {QString::number(selected)});
}

QString removeSelectedTitle(size_t selected) {
    return fillText(orphanText("Remove Selected (%lld)"), {QString::number(selected)});
}

QString removeItemsButton(size_t items) {
    return fillText(orphanText("Remove %lld items"), {QString::number(items)});
}

QString failureLine(const LeftoverRemovalFailure& failure) {
    QString line = displayText(failure.path);
    if (failure.blockedBySafetyPolicy) {
        line += QStringLiteral(" (") + orphanText("blocked by safety policy") + QLatin1Char(')');
    }
    return line;
}

QString failureSummary(const std::vector<QString>& lines) {
    QStringList shown;
    for (size_t i = 0; i < lines.size() && i < kListedFailures; ++i) shown << lines[i];
    QString list = shown.join(QLatin1Char('\n'));
    if (lines.size() > kListedFailures) list += QStringLiteral("\n\u2026");
    return fillText(orphanText("%lld item(s) failed to delete.\n\n%@"),
                    {QString::number(lines.size()), list});
}

}  // namespace sorvane
