// Renders the design system's components into PNG files: every component in its named states
// (reduce motion on, so each shows its end state), light and dark, and the animated components
// as single frames at given clock times; then every screen page that an area registered
// (ScreenGallery.h) at both sizes of the detail column.
//
//   sorvane_gallery --out DIR [--at SECONDS] [--ratio R] [--scheme light|dark|both]
//                   [--only PREFIX[,PREFIX…]] [--language CODE] [--check-fit]
//
// Without --at it writes <page>-<scheme>.png for every page, <page>-<width>x<height>-<scheme>.png
// for every screen page, plus a few frames of the animated pages
// (<page>-<scheme>-at-<seconds>.png); with --at it writes only the frames at that time. With
// --only it renders only the pages whose name begins with one of the PREFIXes. With --language
// (a code of the Settings window's language choice: "fr", "ja", "ar", …) the pages speak that
// language, as the window does after a start in it. With --check-fit it also names on standard
// error what may show cut off (see warnOfClipping), for a look at those pictures first.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "GalleryPages.h"
#include "ScreenGallery.h"
#include "platform/Settings.h"
#include "platform/UserDefaults.h"
#include "state/AppLanguage.h"
#include "ui/design/AnimationClock.h"
#include "ui/design/ConfettiView.h"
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

// Warns of what a longer translation may show cut off: a label narrower than its one line of text
// (labels that elide themselves are named too), and a scrolled page wider than its place (its
// right part out of sight).
void warnOfClipping(const QWidget& page, const QString& file) {
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&page) || label->wordWrap() || label->text().isEmpty() ||
            label->textFormat() == Qt::RichText || label->pixmap().cacheKey() != 0)
            continue;
        if (const auto* text = qobject_cast<const ToneLabel*>(label);
            text && (text->maximumLines() || text->elideMode() != Qt::ElideNone))
            continue;
        const qreal needed = QFontMetricsF(label->font()).horizontalAdvance(label->text());
        if (needed > label->contentsRect().width() + 1)
            std::fprintf(stderr, "gallery: %s: label \"%s\" cut (%.0f of %d)\n", qPrintable(file),
                         qPrintable(label->text()), needed, label->contentsRect().width());
    }
    for (const QScrollArea* area : page.findChildren<QScrollArea*>()) {
        const QWidget* content = area->widget();
        if (!area->isVisibleTo(&page) || !content || !area->widgetResizable()) continue;
        if (content->minimumSizeHint().width() > area->viewport()->width())
            std::fprintf(stderr, "gallery: %s: page wider than its place (%d of %d)\n",
                         qPrintable(file), content->minimumSizeHint().width(),
                         area->viewport()->width());
    }
}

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

    if (options.checkFit) warnOfClipping(*widget, file);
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
                     "[--language CODE] [--check-fit]\n");
        return 2;
    }
    if (!QDir().mkpath(options->out)) {
        std::fprintf(stderr, "gallery: cannot create %s\n", qPrintable(options->out));
        return 1;
    }
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
    if (!options->language.isEmpty()) {
        sorvane::MemoryDefaults defaults;
        defaults.set(sorvane::settings::appLanguage.key,
                     sorvane::PlistValue(options->language.toStdString()));
        if (!sorvane::AppLanguage::fromRawValue(options->language.toStdString()) ||
            !sorvane::AppLanguage::applyAtStartup(app, defaults, {})) {
            std::fprintf(stderr, "gallery: no translation for %s\n", qPrintable(options->language));
            return 2;
        }
    }

    bool ok = true;
    for (ColorScheme scheme : options->schemes) {
        applyDesignTheme(app, scheme);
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
    return ok ? 0 : 1;
}
