#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "platform/ByteCount.h"
#include "platform/Locale.h"
#include "platform/UserDefaults.h"
#include "state/AppLanguage.h"
#include "state/ThemeManager.h"
#include "ui/design/DesignStyle.h"
#include "ui/design/Palette.h"
#include "ui/design/Theme.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

// The window layer's part of an appearance: the design palettes, or the platform's own.
void applyMode(AppearanceMode mode) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    switch (mode) {
        case AppearanceMode::light:
            applyAppearance(*app, ColorScheme::light);
            break;
        case AppearanceMode::dark:
            applyAppearance(*app, ColorScheme::dark);
            break;
        case AppearanceMode::system:
            applyAppearance(*app, std::nullopt);
            break;
    }
}

class ThemeAndLanguageTest : public test::WidgetTest {
protected:
    void TearDown() override {
        applyAppearance(*qobject_cast<QApplication*>(QCoreApplication::instance()),
                        ColorScheme::light);
        // English: no translation of ours, byte counts and dates as before.
        MemoryDefaults english;
        english.set(settings::appLanguage.key, PlistValue("en"));
        AppLanguage::applyAtStartup(*QCoreApplication::instance(), english, {"en"});
        setFormattingLanguage("");
        setByteCountLanguage("");
        QLocale::setDefault(locale_);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        test::WidgetTest::TearDown();
    }
    static QColor window() { return QApplication::palette().color(QPalette::Window); }

    QLocale locale_;
};

TEST_F(ThemeAndLanguageTest, AppearanceModesApplyTheDesignPalettesOrThePlatformsOwn) {
    MemoryDefaults defaults;
    ThemeManager manager(defaults, applyMode);
    const QColor platform = window();
    EXPECT_TRUE(qobject_cast<DesignStyle*>(QApplication::style()));

    manager.choose(AppearanceMode::dark);
    EXPECT_LT(window().lightness(), 128);
    EXPECT_EQ(window(), designPalette(ColorScheme::dark).color(QPalette::Window));
    manager.choose(AppearanceMode::light);
    EXPECT_EQ(window(), designPalette(ColorScheme::light).color(QPalette::Window));
    manager.choose(AppearanceMode::system);
    EXPECT_EQ(window(), platform);
    // The desktop's palette, but the brand's accent.
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), Palette::accent());
    EXPECT_EQ(QApplication::palette().color(QPalette::Link), Palette::accent());

    // "sepia" is no mode: the window follows the platform, and the text stays stored.
    manager.choose(AppearanceMode::dark);
    defaults.set(settings::appearance.key, PlistValue("sepia"));
    ThemeManager restarted(defaults, applyMode);
    EXPECT_EQ(window(), platform);
    EXPECT_EQ(defaults.string(settings::appearance.key).value, "sepia");
}

TEST_F(ThemeAndLanguageTest, TheChosenLanguageSpeaksThroughOurTranslationsAndQtsOwn) {
    MemoryDefaults defaults;
    defaults.set(settings::appLanguage.key, PlistValue("fr"));
    ASSERT_TRUE(AppLanguage::applyAtStartup(*QCoreApplication::instance(), defaults, {"en"}));
    EXPECT_EQ(QCoreApplication::translate("Shell", "Leftovers"), QStringLiteral("Résidus"));
    // A category's name is one key wherever it is shown; it comes from code without Qt.
    EXPECT_EQ(QCoreApplication::translate("CleaningCategory", "Trash Bins"),
              QStringLiteral("Corbeilles"));
    // The stock buttons of Qt's dialogs.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    EXPECT_EQ(QString::fromStdString(formatByteCount(1'500'000)), QStringLiteral("1,5 Mo"));

    // Another language replaces the first; its plural forms follow its own rules.
    defaults.set(settings::appLanguage.key, PlistValue("pl"));
    ASSERT_TRUE(AppLanguage::applyAtStartup(*QCoreApplication::instance(), defaults, {"en"}));
    EXPECT_EQ(QCoreApplication::translate("Shell", "Leftovers"), QStringLiteral("Pozostałości"));
    const auto files = [](int n) {
        return QCoreApplication::translate("AppState", "%1 files", nullptr, n).arg(n);
    };
    EXPECT_EQ(files(3), QStringLiteral("3 pliki"));
    EXPECT_EQ(files(5), QStringLiteral("5 plików"));
    EXPECT_EQ(files(22), QStringLiteral("22 pliki"));

    // English has no translation of ours: the texts are the code's own again.
    defaults.set(settings::appLanguage.key, PlistValue("en"));
    EXPECT_FALSE(AppLanguage::applyAtStartup(*QCoreApplication::instance(), defaults, {"fr"}));
    EXPECT_EQ(QCoreApplication::translate("Shell", "Leftovers"), QStringLiteral("Leftovers"));
    EXPECT_EQ(QString::fromStdString(formatByteCount(1'500'000)), QStringLiteral("1.5 MB"));
}

TEST_F(ThemeAndLanguageTest, ArabicIsLaidOutRightToLeftFromTheStart) {
    MemoryDefaults defaults;
    defaults.set(settings::appLanguage.key, PlistValue("ar"));
    EXPECT_TRUE(AppLanguage::applyAtStartup(*QCoreApplication::instance(), defaults, {"en"}));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(QLocale().language(), QLocale::Arabic);

    defaults.set(settings::appLanguage.key, PlistValue("zh-Hant"));
    AppLanguage::applyAtStartup(*QCoreApplication::instance(), defaults, {"ar"});
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(QLocale().language(), QLocale::Chinese);
    EXPECT_EQ(QLocale().script(), QLocale::TraditionalHanScript);

    // The system's choice: its first language decides the direction, the locale stays the
    // desktop's.
    defaults.remove(settings::appLanguage.key);
    QLocale::setDefault(locale_);
    AppLanguage::applyAtStartup(*QCoreApplication::instance(), defaults, {"ar", "en"});
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(QLocale(), locale_);
}

}  // namespace
}  // namespace sorvane::ui
