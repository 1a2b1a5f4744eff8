#include "ui/shell/WindowApplication.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "core/LiveSystem.h"
#include "platform/GtkSettingsFile.h"
#include "state/AppLanguage.h"
#include "state/QtTimerService.h"
#include "ui/kit/DesignAppearance.h"
#include "ui/kit/DesktopSettingsFollower.h"
#include "ui/kit/DesktopSettingsSources.h"
#include "ui/kit/LiveDesktop.h"
#include "ui/kit/TrayPresence.h"
#include "ui/kit/X11Selections.h"
#include "ui/shell/AppWindow.h"
#include "ui/shell/ApplicationDelegate.h"
#include "ui/shell/InstanceStart.h"
#include "ui/shell/PlatformTheme.h"
#include "ui/shell/SingleInstance.h"

namespace sorvane::ui {
namespace {

constexpr const char* kCommandLineHint = "the command-line mode needs none: run `sorvane help`";

[[noreturn]] void noDisplay(const std::string& why) {
    std::fprintf(stderr, "sorvane: cannot open the window: %s; %s\n", why.c_str(),
                 kCommandLineHint);
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt warns about the runtime folder ($XDG_RUNTIME_DIR) whenever it falls back from it or finds it
// unfit, which every one of its warnings that begins so is about. The program never uses Qt's
// runtime folder; it checks that folder itself and logs once what keeps it from its socket there,
// so Qt's lines would only say it again on the terminal.
bool isRuntimeFolderWarning(const QString& message) {
    return message.startsWith(QLatin1String("QStandardPaths: "));
}

// What handled Qt's messages before the window's own handlers (Qt's default one, unless the
// process installed another).
QtMessageHandler gPreviousMessages = nullptr;

void windowMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg && isRuntimeFolderWarning(message)) return;
    gPreviousMessages(type, context, message);
}

// While the application object connects to the display, the platform plugin's complaints are
// held back: its warning names the display it could not reach, and its fatal error (which would
// abort) becomes the one line above.
std::string gPlatformWarning;

void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool platform = context.category && std::string(context.category).rfind("qt.qpa", 0) == 0;
    if (type == QtFatalMsg) {
        noDisplay(gPlatformWarning.empty() ? "no platform plugin could be started"
                                           : gPlatformWarning);
    }
    if (platform) {
        if (gPlatformWarning.empty()) gPlatformWarning = message.toStdString();
        return;
    }
    if (isRuntimeFolderWarning(message)) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// With the desktop's own platform and no display named at all, fail before the toolkit tries.
void requireDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        noDisplay("no display is set (DISPLAY and WAYLAND_DISPLAY are empty)");
}

// Runs `then` once, in the turn after `window` first paints, so that it follows the first frame
// on the screen; at the latest after a second, for a window the desktop never asks to draw.
void afterFirstFrame(QWidget& window, std::function<void()> then) {
    class FirstFrame final : public QObject {
    public:
        FirstFrame(QWidget& window, std::function<void()> then)
            : QObject(&window), then_(std::move(then)) {
            window.installEventFilter(this);
            QTimer::singleShot(std::chrono::seconds(1), this, &FirstFrame::run);
        }

    protected:
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                QMetaObject::invokeMethod(this, &FirstFrame::run, Qt::QueuedConnection);
            return false;
        }

    private:
        void run() {
            if (!then_) return;
            std::exchange(then_, {})();
            deleteLater();
        }

        std::function<void()> then_;
    };
    new FirstFrame(window, std::move(then));
}

}  // namespace

int runWindowApplication(int argc, char** argv) {
    const WindowStartRequest start = parseWindowStart({argv, argv + argc});
    if (std::optional<int> status = handOverToRunningInstance(start)) return *status;
    requireDisplay();
    const EnvironmentLookup environment = [](const char* name) { return std::getenv(name); };
    const std::optional<std::string> theme = windowPlatformTheme(environment);
    // The toolkit looks for a loadable theme under every name of its list before it makes one of
    // its built-in ones, and a GTK-based desktop's list starts with GTK's: with a theme chosen,
    // the list holds only that one (and the toolkit's last resort).
    if (theme) QGuiApplication::setDesktopSettingsAware(false);
    ToolkitArguments arguments(argc, argv, theme);
    gPreviousMessages = qInstallMessageHandler(startupMessages);
    QApplication app(arguments.argc(), arguments.argv());
    qInstallMessageHandler(windowMessages);
    QApplication::setApplicationName(QStringLiteral("Velvoro"));
    QApplication::setApplicationVersion(QStringLiteral(SORVANE_VERSION));
    QApplication::setOrganizationDomain(QStringLiteral("sorvane.com"));
    QApplication::setDesktopFileName(QStringLiteral("com.sorvane.app"));

    LiveSystem system;
    const SystemContext& context = system.context();
    AppLanguage::applyAtStartup(app, context.defaults(), context.preferredLanguages());

    LiveDesktop desktop(context.log(), context.processes(), context.files(),
                        context.program().desktop, context.home());
    installDesignSystem(app);
    // The desktop's settings, before anything is drawn, and followed from then on: the light or
    // dark preference, the animation switch, and what the GTK theme would have read for a
    // GTK-based desktop.
    const DesktopKind kind = desktopKind(environment);
    const std::unique_ptr<X11Selections> x11 = X11Selections::ofApplication();
    QtTimerService desktopTimers;
    DesktopSettingsFollower desktopSettings(kind, theme && readsGnomeSettings(*theme),
                                            desktopTimers, context.log(),
                                            desktopInterfaceApplier());
    const DesktopSettingsSources desktopSources(desktopSettings, kind,
                                                QDBusConnection::sessionBus(), x11.get(),
                                                gtkSettingsFiles(environment, context.home()));
    // Makes the appearance manager, which puts the stored appearance into force.
    std::unique_ptr<WindowServices> services = makeLiveWindowServices(
        context, desktop.services(),
        designAppearance(app, [&desktopSettings] { return desktopSettings.colorScheme(); }));
    desktopSettings.follow(services->theme());
    const TrayPresence tray(QDBusConnection::sessionBus(), x11.get());
    std::optional<int> ended;
    std::unique_ptr<SingleInstance> single =
        listenAsSingleInstance(start, services->timers(), context.log(), ended);
    if (ended) return *ended;
    int status = 0;
    services->holdSignInRead();
    {
        AppWindow window(*services);
        // The icon compiled in: looking it up in the icon theme would search its folders at
        // start. The introduction draws it in its first picture (when it paints); the main
        // window's first picture has none, and drawing it for the desktop (at four sizes, from
        // its drawing) then follows that frame.
        const auto setIcon = [] {
            QApplication::setWindowIcon(
                QIcon(QStringLiteral(":/sorvane/shell/com.sorvane.app.svg")));
        };
        const bool iconInFirstPicture = window.mainWindow() == nullptr;
        if (iconInFirstPicture) setIcon();
        desktop.setParentWindow(&window);
        ApplicationDelegate delegate(
            *services, single.get(),
            {.openMainWindow = [&window] { bringWindowForward(window); },
             .quit =
                 [] { QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection); },
             .trayAvailable = [&tray] { return tray.available(); }});
        QObject::connect(&tray, &TrayPresence::appeared, &delegate,
                         &ApplicationDelegate::trayAppeared);
        delegate.applicationDidFinishLaunching();
        afterFirstFrame(window, [&delegate, &services, iconInFirstPicture, setIcon] {
            if (!iconInFirstPicture) setIcon();
            services->releaseSignInRead();
            delegate.applicationDidShowFirstFrame();
        });
        window.show();
        // The hand-over this start was asked for, after the launch steps.
        if (start.kind == WindowStartRequest::Kind::uninstall)
            QMetaObject::invokeMethod(
                &delegate, [&delegate, path = start.path] { delegate.uninstallApp(path); },
                Qt::QueuedConnection);
        status = QApplication::exec();
        // Gone before the window: it may show the window again.
        single.reset();
    }
    return status;
}

}  // namespace sorvane::ui
