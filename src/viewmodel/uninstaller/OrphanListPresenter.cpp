#include "viewmodel/uninstaller/OrphanListPresenter.h"

#include <QCoreApplication>
#include <QStringList>

#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

// `count` chooses the plural form of a text that counts something.
QString orphanText(const char* source, int count = -1) {
    return QCoreApplication::translate("OrphanList", source, nullptr, count);
}

// At most this many lines are listed.
constexpr size_t kListedFailures = 3;

}  // namespace

QString orphanedFilesTitle(size_t listed) {
    return fillText(orphanText(QT_TRANSLATE_NOOP("OrphanList", "Orphaned Files (%lld)")),
                    {QString::number(listed)});
}

QString selectAllTitle(bool allSelected) {
    return allSelected ? orphanText(QT_TRANSLATE_NOOP("OrphanList", "Deselect All"))
                       : orphanText(QT_TRANSLATE_NOOP("OrphanList", "Select All"));
}

QString ignoreSelectedTitle(size_t selected) {
    return fillText(orphanText(QT_TRANSLATE_NOOP("OrphanList", "Ignore Selected (%lld)")),
                    {QString::number(selected)});
}

QString removeSelectedTitle(size_t selected) {
    return fillText(orphanText(QT_TRANSLATE_NOOP("OrphanList", "Remove Selected (%lld)")),
                    {QString::number(selected)});
}

QString removeItemsButton(size_t items) {
    return fillText(orphanText(QT_TRANSLATE_NOOP("OrphanList", "Remove %lld items")),
                    {QString::number(items)});
}

QString failureLine(const OrphanRemovalFailure& failure) {
    QString line = displayText(failure.path);
    if (failure.blockedBySafetyPolicy) {
        line += QStringLiteral(" (") +
                orphanText(QT_TRANSLATE_NOOP("OrphanList", "blocked by safety policy")) +
                QLatin1Char(')');
    }
    return line;
}

QString failureSummary(const std::vector<QString>& lines) {
    QStringList shown;
    for (size_t i = 0; i < lines.size() && i < kListedFailures; ++i) shown << lines[i];
    QString list = shown.join(QLatin1Char('\n'));
    if (lines.size() > kListedFailures) list += QStringLiteral("\n\u2026");
    return fillText(
        orphanText(QT_TRANSLATE_N_NOOP("OrphanList", "%lld item(s) failed to delete.\n\n%@"),
                   static_cast<int>(lines.size())),
        {QString::number(lines.size()), list});
}

}  // namespace sorvane
