// Renders the design system's components into PNG files: every component in its named states
// (reduce motion on, so each shows its end state), light and dark, and the animated components
// as single frames at given clock times; then every screen page that an area registered
// (ScreenGallery.h) at both sizes of the detail column.
//
//   sorvane_gallery --out DIR [--at SECONDS] [--ratio R] [--scheme light|dark|both] [--only PREFIX]
//
// Without --at it writes <page>-<scheme>.png for every page, <page>-<width>x<height>-<scheme>.png
// for every screen page, plus a few frames of the animated pages
// (<page>-<scheme>-at-<seconds>.png); with --at it writes only the frames at that time. With
// --only it renders only the pages whose name begins with PREFIX.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "GalleryPages.h"
#include "ScreenGallery.h"
#include "ui/design/AnimationClock.h"
#include "ui/design/ConfettiView.h"
#include "ui/design/ReduceMotion.h"
#include "ui/design/Theme.h"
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
    // Only the pages whose names begin with this.
    QString only;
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

    QImage image(size * options.ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(options.ratio);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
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
            options.only = arguments[++i];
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
                     "[--scheme light|dark|both] [--only PREFIX]\n");
        return 2;
    }
    if (!QDir().mkpath(options->out)) {
        std::fprintf(stderr, "gallery: cannot create %s\n", qPrintable(options->out));
        return 1;
    }
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));

    bool ok = true;
    for (ColorScheme scheme : options->schemes) {
        applyDesignTheme(app, scheme);
        const QString suffix = schemeName(scheme);
        if (!options->at) {
            for (const GalleryPage& page : gallery::statePages()) {
                if (!page.name.startsWith(options->only)) continue;
                ok &= render(page.build, page.size, *options, std::nullopt,
                             page.name + '-' + suffix + ".png");
            }
            for (const ScreenPage& page : ScreenPages::all()) {
                if (!page.name.startsWith(options->only)) continue;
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
            if (!page.name.startsWith(options->only)) continue;
            const double at = options->at.value_or(defaultFrameTime(page.name));
            ok &= render(page.build, page.size, *options, at,
                         QStringLiteral("%1-%2-at-%3.png")
                             .arg(page.name, suffix, QString::number(at, 'f', 2)));
        }
    }
    return ok ? 0 : 1;
}
