// Every text a translated window shows is translated. Each screen page of the gallery is built in
// English and then in Japanese and read through its accessibility tree, as a screen reader and
// the window tests read it: names, descriptions (tooltips) and values of every element shown. A
// text that the Japanese page shows exactly as the English page did, and that the program looked
// up (alone, or as the format it was filled from) without finding a Japanese text for it, is an
// untranslated key. Texts the screens show as they stand (names, paths and sizes from outside,
// filter values, chip labels, messages built at run time) are never looked up and so pass.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <map>

#include "ScreenGallery.h"
#include "platform/Settings.h"
#include "platform/UserDefaults.h"
#include "state/AppLanguage.h"
#include "ui/design/AnimationClock.h"
#include "ui/design/ReduceMotion.h"
#include "ui/design/Theme.h"
#include "ui/kit/DetailSizes.h"
#include "ui/shell/SidebarRow.h"

namespace {

using sorvane::ui::gallery::GalleryScope;
using sorvane::ui::gallery::ScreenPage;
using sorvane::ui::gallery::ScreenPages;

// The widget tests' environment, for this binary of the gallery's, which a build without the unit
// and widget tests (whose support library that environment is part of) still builds and runs.
class PagesEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "gallery-translation-tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
        sorvane::ui::installDesignSystem(*app_);
        sorvane::ui::applyAppearance(*app_, sorvane::ui::ColorScheme::light);
    }
    void TearDown() override { delete app_; }

private:
    QApplication* app_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const pagesEnvironment =
    ::testing::AddGlobalTestEnvironment(new PagesEnvironment);

// Asked after every installed translation has no text for a lookup (the newest translator is
// asked first, and this one is installed before the language's): records what was looked up and
// answers nothing, so the lookup falls back to the English text as it would without it.
class MissedLookups final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (source && *source && context && !QByteArray(context).startsWith('Q'))
            missed_.insert(QString::fromUtf8(source));
        return {};
    }
    bool isEmpty() const override { return false; }

    // Whether `shown` is a missed text, or was filled in from one ("%1", "%n", "%@", "%lld"
    // standing for anything).
    bool shows(const QString& shown) const {
        for (const QString& source : missed_) {
            if (source == shown) return true;
            static const QRegularExpression placeholder(QStringLiteral("%(?:L?\\d+|n|@|lld)"));
            if (!source.contains(placeholder)) continue;
            QString pattern;
            qsizetype at = 0;
            for (const QRegularExpressionMatch& m : placeholder.globalMatch(source)) {
                pattern += QRegularExpression::escape(source.mid(at, m.capturedStart() - at)) +
                           QStringLiteral(".*");
                at = m.capturedEnd();
            }
            pattern += QRegularExpression::escape(source.mid(at));
            if (QRegularExpression(QRegularExpression::anchoredPattern(pattern))
                    .match(shown)
                    .hasMatch())
                return true;
        }
        return false;
    }

private:
    mutable QSet<QString> missed_;
};

void collect(QAccessibleInterface* node, QSet<QString>& texts, int depth) {
    if (!node || !node->isValid() || depth > 60 || node->state().invisible) return;
    for (const QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
        const QString text = node->text(kind).trimmed();
        if (!text.isEmpty()) texts.insert(text);
    }
    // A long list shows its first rows; the rest repeat what they show.
    const int children = std::min(node->childCount(), 120);
    for (int i = 0; i < children; ++i) collect(node->child(i), texts, depth + 1);
}

// `page` built at `size` and settled as the gallery renders it.
QWidget* settledPage(const ScreenPage& page, GalleryScope& scope, QSize size) {
    sorvane::ui::AnimationClock::shared().setManual(true);
    sorvane::ui::ReduceMotion::setOverride(true);
    QWidget* widget = page.build(scope);
    widget->resize(size);
    widget->show();
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    sorvane::ui::AnimationClock::shared().advance(1.0);
    QCoreApplication::processEvents();
    return widget;
}

// The texts `page` shows, built and settled as the gallery renders it.
QSet<QString> shownTexts(const ScreenPage& page) {
    GalleryScope scope;
    QWidget* widget = settledPage(
        page, scope, page.sizes.empty() ? sorvane::ui::kDetailDefaultSize : page.sizes.front());
    QSet<QString> texts;
    collect(QAccessible::queryAccessibleInterface(widget), texts, 0);
    delete widget;
    return texts;
}

// Whether the program's translation of `language` was found (English has none).
bool speak(const char* language) {
    sorvane::MemoryDefaults defaults;
    defaults.set(sorvane::settings::appLanguage.key, sorvane::PlistValue(std::string(language)));
    return sorvane::AppLanguage::applyAtStartup(*qApp, defaults, {});
}

TEST(TranslatedPages, AJapaneseWindowShowsNoKeyInEnglish) {
    const std::vector<ScreenPage> pages = ScreenPages::all();
    ASSERT_FALSE(pages.empty());
    speak("en");
    std::map<QString, QSet<QString>> english;
    for (const ScreenPage& page : pages) english[page.name] = shownTexts(page);
    MissedLookups missed;
    QCoreApplication::installTranslator(&missed);
    ASSERT_TRUE(speak("ja"));
    QStringList untranslated;
    for (const ScreenPage& page : ScreenPages::all()) {
        for (const QString& text : shownTexts(page)) {
            if (english[page.name].contains(text) && missed.shows(text))
                untranslated << page.name + ": " + text;
        }
    }
    QCoreApplication::removeTranslator(&missed);
    speak("en");
    untranslated.removeDuplicates();
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(QLatin1Char('\n')).toStdString();
}

TEST(TranslatedPages, AtTheDefaultWindowSizeTheSidebarShowsEveryRowWholeInEveryLanguage) {
    const std::vector<ScreenPage> pages = ScreenPages::all();
    const auto shell = std::find_if(pages.begin(), pages.end(), [](const ScreenPage& page) {
        return page.name == QLatin1String("shell-banner-and-badges");
    });
    ASSERT_NE(shell, pages.end());
    QStringList cut;
    for (const char* language :
         {"en", "fr", "es", "ja", "ar", "pt-BR", "pl", "ru", "uk", "zh-Hans", "zh-Hant"}) {
        ASSERT_TRUE(speak(language) || QLatin1String(language) == QLatin1String("en")) << language;
        GalleryScope scope;
        QWidget* window = settledPage(*shell, scope, sorvane::ui::kWindowDefaultSize);
        const auto rows = window->findChildren<sorvane::ui::SidebarRow*>();
        EXPECT_FALSE(rows.isEmpty());
        for (const sorvane::ui::SidebarRow* row : rows) {
            // Selected, a row's label is drawn heavier, so wider.
            for (const bool selected : {false, true}) {
                if (row->shownLabel(selected) != row->look().label)
                    cut << QStringLiteral("%1: %2 (%3%4)")
                               .arg(QLatin1String(language), row->look().label,
                                    selected ? QStringLiteral("selected") : QStringLiteral("shown"),
                                    row->badge() ? QStringLiteral(", beside ") + *row->badge()
                                                 : QString());
            }
        }
        for (const auto* header : window->findChildren<sorvane::ui::SidebarGroupHeader*>()) {
            if (header->shownLabel() != header->accessibleLabel())
                cut << QStringLiteral("%1: %2").arg(QLatin1String(language),
                                                    header->accessibleLabel());
        }
        delete window;
    }
    speak("en");
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
