// Renders the design system's components into PNG files: every component in its named states
// (reduce motion on, so each shows its end state), light and dark, and the animated components
// as single frames at given clock times; then every screen page that an area registered
// (ScreenGallery.h) at both sizes of the detail column.
//
//   sorvane_gallery --out DIR [--at SECONDS] [--ratio R] [--scheme light|dark|both]
//                   [--only PREFIX[,PREFIX…]] [--language CODE] [--font FAMILY] [--check-fit]
//
// Without --at it writes <page>-<scheme>.png for every page, <page>-<width>x<height>-<scheme>.png
// for every screen page, plus a few frames of the animated pages
// (<page>-<scheme>-at-<seconds>.png); with --at it writes only the frames at that time. With
// --only it renders only the pages whose name begins with one of the PREFIXes. With --language
// (a code of the Settings window's language choice: "fr", "ja", "ar", …) the pages speak that
// language, as the window does after a start in it; with --font, in another font family than the
// fixed one. With --check-fit it also names on standard error what may show cut off (see
// warnOfClipping), for a look at those pictures first, and fails when it named anything.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMutex>
#include <QPainter>
#include <QScrollArea>
#include <QSplitterHandle>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "GalleryPages.h"
#include "ScreenGallery.h"
#include "platform/Settings.h"
#include "platform/UserDefaults.h"
#include "state/AppLanguage.h"
#include "ui/design/AnimationClock.h"
#include "ui/design/ConfettiView.h"
#include "ui/design/OverflowFrame.h"
#include "ui/design/ReduceMotion.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/kit/DetailSizes.h"

namespace {

using namespace sorvane::ui;
using sorvane::ui::gallery::GalleryPage;
using sorvane::ui::gallery::GalleryScope;
using sorvane::ui::gallery::ScreenPage;
using sorvane::ui::gallery::ScreenPages;

struct Options {
    QString out;
    std::optional<double> at;
    qreal ratio = 2;
    std::vector<ColorScheme> schemes{ColorScheme::light, ColorScheme::dark};
    // Only the pages whose names begin with one of these (all when empty).
    QStringList only;
    // The language the pages speak; none: English.
    QString language;
    bool checkFit = false;
    // The font family the pages use (a fixed one by default, so that pictures do not depend on
    // the machine); a desktop's own, with its taller lines, shows where the layout leaves text
    // too little room.
    QString font = QStringLiteral("DejaVu Sans");

    bool wants(const QString& page) const {
        return only.isEmpty() ||
               std::any_of(only.begin(), only.end(),
                           [&page](const QString& prefix) { return page.startsWith(prefix); });
    }
};

// The frames rendered by default: a moment in each animation where it visibly moves.
double defaultFrameTime(const QString& page) {
    if (page == QLatin1String("empty-state")) return 0.12;
    if (page == QLatin1String("progress")) return 0.3;
    if (page == QLatin1String("confetti-burst")) return 0.35;
    return 0.7;
}

QString schemeName(ColorScheme scheme) {
    return scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
}

// Longer than any fade of the design system.
constexpr double kStillSettleSeconds = 1.0;

// Where a label draws its text at its current size: the lines it lays out, stacked from the top
// of its contents (a wrapping label) or centred as one line, each as wide as it is drawn.
QRectF textArea(const QLabel& label) {
    const QRect area = label.contentsRect();
    const QFontMetricsF metrics(label.font());
    QStringList lines{label.text()};
    if (const auto* text = qobject_cast<const ToneLabel*>(&label)) {
        lines = text->visibleLines(area.width());
    } else if (label.wordWrap()) {
        // The toolkit's own wrapping: its height says how many lines it needs.
        const int height = label.heightForWidth(label.width());
        return QRectF(area.left(), area.top(), area.width(),
                      height - (label.height() - area.height()));
    }
    qreal width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    width = std::min<qreal>(width, area.width());
    const qreal height = lines.size() * metrics.lineSpacing() - metrics.leading();
    const Qt::Alignment alignment =
        QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    qreal x = area.left();
    if (alignment & Qt::AlignHCenter)
        x += (area.width() - width) / 2;
    else if (alignment & Qt::AlignRight)
        x += area.width() - width;
    qreal y = area.top();
    if (!label.wordWrap() && (alignment & Qt::AlignVCenter))
        y += (area.height() - height) / 2;
    else if (!label.wordWrap() && (alignment & Qt::AlignBottom))
        y += area.height() - height;
    return QRectF(x, y, width, height);
}

// The part of `widget` that shows: its layout frame for a widget whose drawing reaches beyond it.
QRectF shownRect(const QWidget& widget) {
    if (const auto* frame = qobject_cast<const OverflowFrame*>(&widget))
        return QRectF(frame->layoutFrame()).translated(widget.pos());
    return QRectF(widget.geometry());
}

bool holds(const QLayout& layout, const QWidget& widget) {
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget() == &widget || (item->layout() && holds(*item->layout(), widget)))
            return true;
    }
    return false;
}

// A widget that lies over its siblings by design: one that lets the pointer through (confetti, a
// backdrop glow), a page's sheet, or one placed by hand rather than by its parent's layout (a
// popover, a floating bar).
bool isOverlay(const QWidget& widget) {
    const QLayout* layout = widget.parentWidget() ? widget.parentWidget()->layout() : nullptr;
    return widget.testAttribute(Qt::WA_TransparentForMouseEvents) ||
           widget.property(gallery::kOverlayProperty).toBool() ||
           // A splitter's handle is a hairline whose grip reaches over the panes beside it.
           qobject_cast<const QSplitterHandle*>(&widget) || (layout && !holds(*layout, widget));
}

QString describe(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

// The texts the design itself cuts where they do not fit: a path or a name on one line, an
// explanation of at most two lines. By the object name of the label or of the row that holds it;
// a "*" stands for any part of a name (a row's token). Any other label that cuts its text leaves
// out what its layout should have made room for. A translation on the list may be cut only where
// its English text is cut as well (cutOnlyInTranslation).
bool cutOnPurpose(const QLabel& label) {
    static const QStringList names = {
        QStringLiteral("dashboard.tool.*.detail"),
        QStringLiteral("dashboard.completion.error"),
        QStringLiteral("duplicates.subtitle"),
        QStringLiteral("duplicates.scanning.path"),
        QStringLiteral("explorer.location.path"),
        QStringLiteral("explorer.progress.item"),
        QStringLiteral("performance.startup.row.label"),
        QStringLiteral("performance.startup.row.program"),
        QStringLiteral("performance.startup.row.path"),
        QStringLiteral("performance.snapshot.row.identifier"),
        QStringLiteral("permission.sheet.blockedPaths.list"),
        QStringLiteral("photos.folder"),
        QStringLiteral("photos.progress.subtitle"),
        QStringLiteral("photos.tile.name"),
        QStringLiteral("settings.cleaning.excludedFolder"),
        QStringLiteral("settings.cleaning.exclusion"),
        QStringLiteral("updates.row.*.name"),
        QStringLiteral("updates.row.*.subtitle"),
        QStringLiteral("updates.row.*.version"),
    };
    const auto matches = [](const QString& name, const QString& kept) {
        const QStringList parts = kept.split(QLatin1Char('*'));
        return parts.size() == 1 ? name == kept
                                 : name.startsWith(parts.front()) && name.endsWith(parts.back()) &&
                                       name.size() > parts.front().size() + parts.back().size();
    };
    for (const QWidget* widget = &label; widget; widget = widget->parentWidget()) {
        const QString name = widget->objectName();
        if (!name.isEmpty() && std::any_of(names.begin(), names.end(), [&](const QString& kept) {
                return matches(name, kept);
            }))
            return true;
    }
    return false;
}

// Passes every look-up on to the program's own translations and remembers the English of each
// text it translated, so that the fit check can hold a translation to what the English text shows
// in the same place.
class SourceRecorder final : public QTranslator {
public:
    // `translations`: the installed ones, the one asked first first.
    explicit SourceRecorder(QList<QTranslator*> translations)
        : translations_(std::move(translations)) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        for (const QTranslator* translation : translations_) {
            QString text = translation->translate(context, sourceText, disambiguation, n);
            if (text.isNull()) continue;
            const QMutexLocker lock(&mutex_);
            sources_.insert(text, QString::fromUtf8(sourceText));
            return text;
        }
        return {};
    }
    bool isEmpty() const override { return false; }

    // The English that `text` translates; none for a text that is no translation (a name, a
    // path, a text built with values).
    std::optional<QString> sourceOf(const QString& text) const {
        const QMutexLocker lock(&mutex_);
        const auto found = sources_.constFind(text);
        if (found == sources_.constEnd() || *found == text) return std::nullopt;
        return *found;
    }

private:
    QList<QTranslator*> translations_;
    mutable QMutex mutex_;
    mutable QHash<QString, QString> sources_;
};

// Set while the pages speak another language than English.
const SourceRecorder* sources = nullptr;

// Whether `label`, a label that cuts its text on purpose, cuts a translation where the English
// text, drawn the same way at the same width, shows whole: our translations must fit where the
// design's own texts do.
bool cutOnlyInTranslation(const ToneLabel& label) {
    const std::optional<QString> english = sources ? sources->sourceOf(label.text()) : std::nullopt;
    if (!english) return false;
    ToneLabel probe(*english, label.font());
    if (label.elideMode() != Qt::ElideNone) {
        probe.setElideMode(label.elideMode());
    } else {
        probe.setMaximumLines(label.maximumLines());
    }
    probe.resize(label.contentsRect().size());
    return !probe.isCut();
}

// Names on standard error what may show cut off: a label narrower than its one line of text, a
// label that cuts its own text where the design does not (cutOnPurpose) or cuts a translation
// whose English text it would show whole (cutOnlyInTranslation), the laid-out lines of
// a label cut by its own height, by a parent or by a sibling drawn over them, a toolbar that hides
// actions for want of room, and a scrolled page wider than its place (its right part out of
// sight). Returns how many it named.
int warnOfClipping(const QWidget& page, const QString& file) {
    int found = 0;
    auto report = [&](const QLabel& label, const QString& what) {
        std::fprintf(stderr, "gallery: %s: label \"%s\" %s\n", qPrintable(file),
                     qPrintable(label.text().left(60)), qPrintable(what));
        ++found;
    };
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&page) || label->text().isEmpty() ||
            label->textFormat() == Qt::RichText || label->pixmap().cacheKey() != 0)
            continue;
        const auto* text = qobject_cast<const ToneLabel*>(label);
        const bool cutsItself =
            label->wordWrap() ||
            (text && (text->maximumLines() || text->elideMode() != Qt::ElideNone));
        if (!cutsItself) {
            const qreal needed = QFontMetricsF(label->font()).horizontalAdvance(label->text());
            if (needed > label->contentsRect().width() + 1)
                report(*label, QStringLiteral("cut (%1 of %2)")
                                   .arg(qRound(needed))
                                   .arg(label->contentsRect().width()));
        } else if (text && text->isCut()) {
            const QString shown = text->shownText().replace(QLatin1Char('\n'), QLatin1Char(' '));
            if (!cutOnPurpose(*label)) {
                report(*label, QStringLiteral("elided (\"%1\" at %2)")
                                   .arg(shown)
                                   .arg(label->contentsRect().width()));
            } else if (cutOnlyInTranslation(*text)) {
                report(*label, QStringLiteral("elided (\"%1\" at %2) where the English text "
                                              "shows whole")
                                   .arg(shown)
                                   .arg(label->contentsRect().width()));
            }
        }
        // Half a pixel of slack: line spacing is fractional, layouts round.
        const QRectF lines = textArea(*label).adjusted(0.5, 0.5, -0.5, -0.5);
        if (lines.height() > label->contentsRect().height() + 1) {
            report(*label, QStringLiteral("lines cut by its own height (%1 of %2)")
                               .arg(qRound(lines.height()))
                               .arg(label->contentsRect().height()));
            continue;
        }
        // Up the parents: each one clips its children to its own rectangle, and a sibling laid
        // above draws over it. A scrolled area hides what lies outside its view by design.
        QRectF area = lines;
        bool covered = false;
        const QWidget* child = label;
        for (const QWidget* parent = label->parentWidget(); child != &page && parent;
             child = parent, parent = parent->parentWidget()) {
            area.translate(child->pos());
            if (qobject_cast<const QAbstractScrollArea*>(parent->parentWidget())) break;
            const QObjectList& siblings = parent->children();
            for (qsizetype i = siblings.indexOf(child) + 1; i < siblings.size(); ++i) {
                const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
                if (!sibling || !sibling->isVisibleTo(&page) || sibling->isWindow() ||
                    isOverlay(*sibling))
                    continue;
                if (shownRect(*sibling).intersects(area)) {
                    report(*label, QStringLiteral("lines covered by %1").arg(describe(*sibling)));
                    covered = true;
                    break;
                }
            }
            if (covered) break;
            const QRectF inside = area.intersected(QRectF(parent->rect()));
            if (inside.height() + 1 < area.height() || inside.width() + 1 < area.width()) {
                report(*label, QStringLiteral("lines cut by %1 (%2 of %3 high)")
                                   .arg(describe(*parent))
                                   .arg(qRound(inside.height()))
                                   .arg(qRound(area.height())));
                break;
            }
        }
    }
    // A button draws its title inside itself: one narrower than it asks for cuts its title (one
    // that lays out labels of its own, such as a card, is checked through them).
    for (const QAbstractButton* button : page.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&page) || button->text().isEmpty() || button->layout()) continue;
        if (button->sizeHint().width() > button->width() + 1) {
            std::fprintf(stderr, "gallery: %s: button \"%s\" cut (%d of %d)\n", qPrintable(file),
                         qPrintable(button->text().left(60)), button->sizeHint().width(),
                         button->width());
            ++found;
        }
    }
    // A toolbar too narrow for its actions hides the last ones behind its extension button
    // ("»"), out of a person's sight.
    for (const QToolBar* toolbar : page.findChildren<QToolBar*>()) {
        if (!toolbar->isVisibleTo(&page)) continue;
        for (const QToolButton* extension : toolbar->findChildren<QToolButton*>()) {
            if (qstrcmp(extension->metaObject()->className(), "QToolBarExtension") != 0 ||
                !extension->isVisibleTo(&page))
                continue;
            std::fprintf(stderr, "gallery: %s: toolbar \"%s\" hides actions behind its extension\n",
                         qPrintable(file), qPrintable(toolbar->objectName()));
            ++found;
        }
    }
    for (const QScrollArea* area : page.findChildren<QScrollArea*>()) {
        const QWidget* content = area->widget();
        if (!area->isVisibleTo(&page) || !content || !area->widgetResizable()) continue;
        if (content->minimumSizeHint().width() > area->viewport()->width()) {
            std::fprintf(stderr, "gallery: %s: page wider than its place (%d of %d)\n",
                         qPrintable(file), content->minimumSizeHint().width(),
                         area->viewport()->width());
            ++found;
        }
    }
    return found;
}

// How many places --check-fit named.
int fitFindings = 0;

bool render(const std::function<QWidget*()>& build, QSize size, const Options& options,
            std::optional<double> at, const QString& file) {
    AnimationClock::shared().setManual(true);
    ReduceMotion::setOverride(!at.has_value());
    QWidget* widget = build();
    widget->resize(size);
    widget->show();
    // Layouts settle over a few turns: a page's scroll bar shows only after the content's height
    // is known.
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    if (auto* confetti = widget->findChild<ConfettiView*>()) {
        confetti->setGeometry(widget->rect());
        confetti->raise();
        confetti->setTrigger(!confetti->trigger());
    }
    // A still shows the settled page: the fades that reduce motion keeps (a screen's entrance)
    // run to their end first.
    AnimationClock::shared().advance(at.value_or(kStillSettleSeconds));
    // A frame of an animation is no layout to check: its texts change size from frame to frame.
    if (options.checkFit && !at) fitFindings += warnOfClipping(*widget, file);
    QImage image(size * options.ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(options.ratio);
    image.fill(Qt::transparent);
    {
        // The widgets paint through this painter; without its direction their own painters
        // would lay text out by its first letter, where the window lays it out in the
        // widget's direction.
        QPainter painter(&image);
        painter.setLayoutDirection(widget->layoutDirection());
        widget->render(&painter, QPoint(), QRegion(),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    delete widget;
    const QString path = QDir(options.out).filePath(file);
    if (!image.save(path)) {
        std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

std::optional<Options> parse(const QStringList& arguments) {
    Options options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--out") && hasValue) {
            options.out = arguments[++i];
        } else if (argument == QLatin1String("--at") && hasValue) {
            bool ok = false;
            options.at = arguments[++i].toDouble(&ok);
            if (!ok || *options.at < 0) return std::nullopt;
        } else if (argument == QLatin1String("--ratio") && hasValue) {
            bool ok = false;
            options.ratio = arguments[++i].toDouble(&ok);
            if (!ok || options.ratio < 1 || options.ratio > 4) return std::nullopt;
        } else if (argument == QLatin1String("--only") && hasValue) {
            options.only = arguments[++i].split(QLatin1Char(','), Qt::SkipEmptyParts);
        } else if (argument == QLatin1String("--check-fit")) {
            options.checkFit = true;
        } else if (argument == QLatin1String("--font") && hasValue) {
            options.font = arguments[++i];
        } else if (argument == QLatin1String("--language") && hasValue) {
            options.language = arguments[++i];
        } else if (argument == QLatin1String("--scheme") && hasValue) {
            const QString scheme = arguments[++i];
            if (scheme == QLatin1String("light")) {
                options.schemes = {ColorScheme::light};
            } else if (scheme == QLatin1String("dark")) {
                options.schemes = {ColorScheme::dark};
            } else if (scheme != QLatin1String("both")) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    if (options.out.isEmpty()) return std::nullopt;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    // The gallery draws off screen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::optional<Options> options = parse(QApplication::arguments());
    if (!options) {
        std::fprintf(stderr,
                     "usage: sorvane_gallery --out DIR [--at SECONDS] [--ratio R] "
                     "[--scheme light|dark|both] [--only PREFIX[,PREFIX...]] "
                     "[--language CODE] [--font FAMILY] [--check-fit]\n");
        return 2;
    }
    if (!QDir().mkpath(options->out)) {
        std::fprintf(stderr, "gallery: cannot create %s\n", qPrintable(options->out));
        return 1;
    }
    QApplication::setFont(QFont(options->font));
    // A fit check in a family the machine lacks would check the fallback's lines instead.
    if (const QString family = QFontInfo(QApplication::font()).family(); family != options->font) {
        std::fprintf(stderr, "gallery: no font %s (drawn in %s)\n", qPrintable(options->font),
                     qPrintable(family));
        return 2;
    }
    std::unique_ptr<SourceRecorder> recorder;
    if (!options->language.isEmpty()) {
        sorvane::MemoryDefaults defaults;
        defaults.set(sorvane::settings::appLanguage.key,
                     sorvane::PlistValue(options->language.toStdString()));
        if (!sorvane::AppLanguage::fromRawValue(options->language.toStdString()) ||
            !sorvane::AppLanguage::applyAtStartup(app, defaults, {})) {
            std::fprintf(stderr, "gallery: no translation for %s\n", qPrintable(options->language));
            return 2;
        }
        // Asked before the translations it passes the look-ups on to, which the application
        // asks last installed first.
        QList<QTranslator*> installed = app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
        std::reverse(installed.begin(), installed.end());
        recorder = std::make_unique<SourceRecorder>(std::move(installed));
        QCoreApplication::installTranslator(recorder.get());
        sources = recorder.get();
    }

    installDesignSystem(app);
    bool ok = true;
    for (ColorScheme scheme : options->schemes) {
        applyAppearance(app, scheme);
        const QString suffix = schemeName(scheme);
        if (!options->at) {
            for (const GalleryPage& page : gallery::statePages()) {
                if (!options->wants(page.name)) continue;
                ok &= render(page.build, page.size, *options, std::nullopt,
                             page.name + '-' + suffix + ".png");
            }
            for (const ScreenPage& page : ScreenPages::all()) {
                if (!options->wants(page.name)) continue;
                const std::vector<QSize> sizes =
                    page.sizes.empty() ? std::vector<QSize>{kDetailDefaultSize, kDetailMinimumSize}
                                       : page.sizes;
                for (QSize size : sizes) {
                    GalleryScope scope;
                    ok &= render([&] { return page.build(scope); }, size, *options, std::nullopt,
                                 QStringLiteral("%1-%2x%3-%4.png")
                                     .arg(page.name)
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(suffix));
                }
            }
        }
        for (const GalleryPage& page : gallery::motionPages()) {
            if (!options->wants(page.name)) continue;
            const double at = options->at.value_or(defaultFrameTime(page.name));
            ok &= render(page.build, page.size, *options, at,
                         QStringLiteral("%1-%2-at-%3.png")
                             .arg(page.name, suffix, QString::number(at, 'f', 2)));
        }
    }
    if (fitFindings > 0) {
        std::fprintf(stderr, "gallery: %d places may show cut off\n", fitFindings);
        return 1;
    }
    return ok ? 0 : 1;
}
