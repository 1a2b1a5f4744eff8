// The real desktop services, with the desktop's URL handlers replaced by recorders.

#include "ui/kit/LiveDesktop.h"

#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <string_view>
#include <vector>

#include "support/CapturingLog.h"
#include "support/ManualScheduling.h"
#include "support/ScriptedProcessRunner.h"
#include "support/TempDir.h"
#include "ui/design/AlertDialog.h"
#include "ui/design/BorderedButton.h"
#include "ui/design/LineBreaks.h"
#include "ui/design/SymbolView.h"
#include "ui/design/ToneLabel.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

// Takes the addresses of a scheme in place of the desktop.
class UrlRecorder final : public QObject {
    Q_OBJECT

public:
    // Exercises the live desktop services against real Qt dialogs and the real file system.
    // PlaceOpener and LiveWorkspace send each URL either to QDesktopServices, whose handlers for
    // the given schemes UrlRecorder replaces for its lifetime, or to an installed program. The
    // entry lookup and launch are queued on a manual executor that the test runs. LiveFileIcons
    // picks an icon by item kind. LiveAlerts shows an AlertDialog without waiting and answers
    // through a callback with the index of the chosen button, and LiveFolderChooser shows a
    // QFileDialog and remembers where a folder was last chosen. Each dialog is found among the
    // visible top-level widgets and closed before the next opens, so each lookup finds the one
    // just opened.
    explicit UrlRecorder(std::initializer_list<const char*> schemes) : schemes_(schemes) {
        for (const char* scheme : schemes_) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    // Unsets every handler, so later tests no longer reach this recorder once it is gone.
    ~UrlRecorder() override {
        for (const char* scheme : schemes_) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }

    // Every URL handed to open, in the order received.
    std::vector<QUrl> opened;

public slots:
    // setUrlHandler names this slot as "open", so renaming it would stop the recording.
    void open(const QUrl& url) { opened.push_back(url); }

private:
    // Holds the pointers from the initializer list. Every shown caller passes string literals,
    // which last for the whole program.
    std::vector<const char*> schemes_;
};

// The top-level widget of type T that is shown, or null.
template <class T>
T* shownDialog() {
    // Returns the first visible match, so a dialog hidden in an earlier step is skipped.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<T*>(widget); dialog && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

using LiveDesktopTest = test::WidgetTest;

// A desktop with one settings page, a system monitor and a software centre installed, and a
// runner that records what it is asked to start (no application is started). The places' work
// waits in a manual executor until the test runs it.
class PlacesTest : public test::WidgetTest {
protected:
    // Fills a bin folder with three empty shell scripts. It also writes three desktop entries: a
    // camera panel shown only in GNOME, a system monitor, and a software centre whose Exec takes
    // %U.
    PlacesTest() {
        for (const char* program :
             {"gnome-control-center", "gnome-system-monitor", "gnome-software"}) {
            sorvane::test::writeExecutable(dir / ("bin/" + std::string(program)), "#!/bin/sh\n");
        }
        sorvane::test::writeFile(dir / "share/applications/gnome-camera-panel.desktop",
                                 "[Desktop Entry]\nType=Application\nName=Camera\n"
                                 "Exec=gnome-control-center camera\nOnlyShowIn=GNOME;\n");
        sorvane::test::writeFile(dir / "share/applications/gnome-system-monitor.desktop",
                                 "[Desktop Entry]\nType=Application\nName=System Monitor\n"
                                 "Exec=gnome-system-monitor\nCategories=GNOME;System;Monitor;\n");
        sorvane::test::writeFile(dir / "share/applications/org.gnome.Software.desktop",
                                 "[Desktop Entry]\nType=Application\nName=Software\n"
                                 "Exec=gnome-software %U\n");
    }
    // Points the session at the temporary share and bin folders only, with GNOME as its desktop.
    DesktopSession session() const { return {{dir / "share"}, {"GNOME"}, {dir / "bin"}}; }
    // The launches asked for, each as its command line, every one with its output sent away.
    std::vector<std::vector<std::string>> launched() const {
        std::vector<std::vector<std::string>> commands;
        for (const DetachedLaunch& launch : processes.detachedLaunches()) {
            // Every launch must discard its output and inherit the environment, and a failure
            // names the executable.
            EXPECT_TRUE(launch.discardOutput) << launch.executable;
            EXPECT_TRUE(launch.inheritEnvironment) << launch.executable;
            // The executable comes first, then its arguments, so whole command lines can be
            // compared.
            commands.push_back({launch.executable});
            commands.back().insert(commands.back().end(), launch.arguments.begin(),
                                   launch.arguments.end());
        }
        return commands;
    }

    sorvane::test::TempDir dir;
    sorvane::test::CapturingLog log;
    sorvane::test::ScriptedProcessRunner processes;
    sorvane::test::ManualExecutor work;
};

TEST_F(PlacesTest, TheOtherPlatformsPlacesOpenThisDesktopsEquivalentOrOnlyALogLine) {
    // https and file are recorded to see what is handed on to the desktop. The other two schemes
    // are recorded too, so handing them on would also show.
    UrlRecorder recorder({"https", "x-apple.systempreferences", "macappstore", "file"});
    for (const char* program : {"gnome-control-center", "gnome-system-monitor", "gnome-software"}) {
        // Marks each script as a program that starts. The next test marks none, and its launch
        // fails.
        processes.launchable(dir / ("bin/" + std::string(program)));
    }
    PlaceOpener places(log, processes, work, session());
    // An unconnected bus, so no file manager service is reached.
    LiveWorkspace workspace(places, posixFileSystem(), QDBusConnection(QStringLiteral("none")));
    workspace.openUrl(QUrl(QStringLiteral("https://example.com/")));
    // A settings URL with a camera query, a local path to a monitor application and a store update
    // page each need an installed GNOME program.
    workspace.openUrl(QUrl(
        QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Camera")));
    workspace.openUrl(
        QUrl::fromLocalFile(QStringLiteral("/System/Applications/Utilities/Activity Monitor.app")));
    workspace.openUrl(QUrl(QStringLiteral("macappstore://showUpdatesPage")));
    // The desktop's entries are read, and its applications started, off the calling thread.
    EXPECT_TRUE(launched().empty());
    // Three jobs were queued, one for each URL that needed an entry lookup. The https URL needed
    // none.
    EXPECT_EQ(work.runAll(), 3);
    EXPECT_TRUE(log.lines().empty());
    // Nothing installed serves these: a log line each, nothing shown, nothing handed on.
    workspace.openUrl(
        QUrl(QStringLiteral("x-apple.systempreferences:com.apple.TimeMachine-Settings.extension")));
    workspace.openUrl(QUrl(QStringLiteral("x-apple.systempreferences:com.apple.Unknown")));
    // Runs the two new jobs. Each finds no entry that serves its URL and logs.
    work.runAll();

    EXPECT_EQ(recorder.opened, std::vector<QUrl>{QUrl(QStringLiteral("https://example.com/"))});
    // The camera query becomes the panel's argument and the update page becomes --mode=updates.
    // The %U from the entry's Exec is not passed on.
    EXPECT_EQ(launched(), (std::vector<std::vector<std::string>>{
                              {dir / "bin/gnome-control-center", "camera"},
                              {dir / "bin/gnome-system-monitor"},
                              {dir / "bin/gnome-software", "--mode=updates"}}));
    // Only the two unserved URLs are logged, at info level, and no dialog is shown.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::info);
    EXPECT_EQ(log.lines()[0].message,
              "Nothing on this desktop opens "
              "x-apple.systempreferences:com.apple.TimeMachine-Settings.extension");
    EXPECT_EQ(shownDialog<QDialog>(), nullptr);
}

TEST_F(PlacesTest, AnApplicationThatDoesNotStartIsLogged) {
    PlaceOpener places(log, processes, work, session());
    // open() answers true before any work runs, although no program was marked launchable.
    EXPECT_TRUE(places.open(QUrl(
        QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Camera"))));
    work.runAll();
    // The launch is still tried once, and its failure is a warning that names the executable's
    // path.
    ASSERT_EQ(launched().size(), 1u);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::warning);
    EXPECT_NE(log.lines()[0].message.find(dir / "bin/gnome-control-center"), std::string::npos);
}

TEST_F(LiveDesktopTest, RevealingWithoutAFileManagerOpensTheParentFolder) {
    UrlRecorder recorder({"file"});
    sorvane::test::CapturingLog log;
    sorvane::test::TempDir dir;
    sorvane::test::writeFile(dir.path() + "/Big Folder/r\xe9sum\xe9.pdf", "x");
    // No bus at all: the folder of the item, whether or not it exists.
    sorvane::test::ScriptedProcessRunner processes;
    sorvane::test::ManualExecutor work;
    // An empty session knows no entries and no programs.
    PlaceOpener places(log, processes, work, DesktopSession{});
    LiveWorkspace workspace(places, posixFileSystem(), QDBusConnection(QStringLiteral("none")));
    workspace.revealInFileManager(dir.path() + "/Big Folder/r\xe9sum\xe9.pdf");
    workspace.revealInFileManager(dir.path() + "/Big Folder/gone.txt");
    // Built from the encoded string in StrictMode, so the space is held as %20, exactly as the
    // file URL carries it.
    const QUrl folder =
        QUrl::fromEncoded(("file://" + dir.path() + "/Big%20Folder").c_str(), QUrl::StrictMode);
    // Both reveals, of an existing file and of a missing one, hand the same parent folder to the
    // file handler.
    EXPECT_EQ(recorder.opened, (std::vector<QUrl>{folder, folder}));
}

// An item whose name is not text gets the icon of its kind, as any other item of that kind; none
// when its kind cannot be learnt.
TEST_F(LiveDesktopTest, AnItemWhoseNameIsNotTextHasTheIconOfItsKind) {
    sorvane::test::TempDir dir;
    const std::string bundle = dir.path() + "/Bad\xff\xfe_Bytes.app";
    const std::string file = dir.path() + "/Caf\xe9";
    sorvane::test::makeDirs(bundle);
    sorvane::test::makeDirs(dir.path() + "/Plain.app");
    sorvane::test::writeFile(file, "x");
    sorvane::test::writeFile(dir.path() + "/plain", "x");
    const std::string unreadable = dir.path() + "/Unreadable\xe9";
    sorvane::test::writeFile(unreadable, "x");
    // Wraps the file system so that the status call on one path fails with EACCES while other
    // calls pass through.
    FaultInjectingFileSystem files(posixFileSystem());
    files.fail(FaultInjectingFileSystem::Operation::status, unreadable, EACCES);
    LiveFileIcons icons(files);
    // Icons are compared as 32-pixel images, because QIcon values have no equality of their own.
    const auto image = [&](const std::string& path) {
        return icons.icon(path).pixmap(32).toImage();
    };
    // A bundle folder with escaped bytes in its name gets the same icon as a plainly named folder
    // ending in .app.
    EXPECT_FALSE(image(bundle).isNull());
    EXPECT_EQ(image(bundle), image(dir.path() + "/Plain.app"));
    EXPECT_FALSE(image(file).isNull());
    // A file with escaped bytes in its name matches a plain file's icon.
    EXPECT_EQ(image(file), image(dir.path() + "/plain"));
    // When the status call fails the kind is unknown, so the image is null.
    EXPECT_TRUE(image(unreadable).isNull());
}

// The alert's button with this title.
BorderedButton* alertButton(AlertDialog& alert, const QString& title) {
    // Matches by the visible text, so the first of two equal titles wins; returns null when none
    // matches.
    for (BorderedButton* button : alert.buttons()) {
        if (button->text() == title) return button;
    }
    return nullptr;
}

TEST_F(LiveDesktopTest, AlertsAnswerWithTheChosenButtonAndEscapeIsTheCancelButton) {
    LiveAlerts alerts;
    const AlertRequest request{
        QStringLiteral("Delete local snapshot?"),
        QStringLiteral("Sure?"),
        {{QStringLiteral("Cancel"), AlertButton::Role::cancel},
         {QStringLiteral("Delete Snapshot"), AlertButton::Role::destructive}}};
    std::vector<int> answers;
    // The callback receives the index of the chosen button in the request's list.
    alerts.open(request, [&](int index) { answers.push_back(index); });
    auto* alert = shownDialog<AlertDialog>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), QStringLiteral("Delete local snapshot?"));
    EXPECT_TRUE(answers.empty());  // open() does not wait
    // The removal reads as one: its label in the destructive colour, Cancel's not.
    BorderedButton* remove = alertButton(*alert, QStringLiteral("Delete Snapshot"));
    ASSERT_NE(remove, nullptr);
    EXPECT_TRUE(remove->isDestructive());
    EXPECT_FALSE(alertButton(*alert, QStringLiteral("Cancel"))->isDestructive());
    // Clicking Delete Snapshot, at index 1, answers 1.
    QTest::mouseClick(remove, Qt::LeftButton);
    QCoreApplication::processEvents();

    alerts.open(request, [&](int index) { answers.push_back(index); });
    alert = shownDialog<AlertDialog>();
    ASSERT_NE(alert, nullptr);
    // Escape answers with the cancel button's index, 0.
    QTest::keyClick(alert, Qt::Key_Escape);
    QCoreApplication::processEvents();
    // The click gives 1 and Escape gives 0, one answer per opening.
    EXPECT_EQ(answers, (std::vector<int>{1, 0}));
}

// The shown alert, active with its focus where the dialog put it, as a person meets it.
AlertDialog* activeAlert() {
    auto* box = shownDialog<AlertDialog>();
    if (!box) return nullptr;
    // Activation is asked for and then checked, since typed keys follow the focus of the active
    // window. Returns null when the dialog could not be made active.
    QApplication::setActiveWindow(box);
    return QApplication::activeWindow() == box ? box : nullptr;
}

// A key as a person types it: to the widget that has the focus.
void type(QDialog* box, Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    // Falls back to the dialog when no widget has focus, so the key still reaches it.
    QTest::keyClick(focus ? focus : box, key);
    QCoreApplication::processEvents();
}

TEST_F(LiveDesktopTest, ReturnNeverConfirmsADestructiveOrNormalAction) {
    LiveAlerts alerts;
    // The destructive action first, as the removals list it; an upgrade is a normal action.
    const std::vector<AlertRequest> requests{
        {QStringLiteral("Remove selected files?"),
         QString(),
         {{QStringLiteral("Permanently remove 3 items"), AlertButton::Role::destructive},
          {QStringLiteral("Cancel"), AlertButton::Role::cancel}}},
        {QStringLiteral("Upgrade selected apps?"),
         QString(),
         {{QStringLiteral("Cancel"), AlertButton::Role::cancel},
          {QStringLiteral("Upgrade 1 App"), AlertButton::Role::normal}}},
    };
    for (const AlertRequest& request : requests) {
        // cancel is 1 for the removal, where the destructive button comes first, and 0 for the
        // upgrade.
        const int cancel = request.buttons[0].role == AlertButton::Role::cancel ? 0 : 1;
        std::vector<int> answers;
        // Return, Enter and Escape each get a fresh alert, and all three must answer with cancel.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            alerts.open(request, [&](int index) { answers.push_back(index); });
            AlertDialog* box = activeAlert();
            ASSERT_NE(box, nullptr);
            auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
            ASSERT_NE(focused, nullptr) << request.title.toStdString();
            // Cancel starts with focus and is the default button, whichever position it holds.
            EXPECT_EQ(focused->text(), QStringLiteral("Cancel"));
            EXPECT_TRUE(focused->isDefault());
            type(box, key);
        }
        EXPECT_EQ(answers, std::vector<int>(3, cancel)) << request.title.toStdString();

        // Tab to the action, then Return or Space: that confirms.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            answers.clear();
            alerts.open(request, [&](int index) { answers.push_back(index); });
            AlertDialog* box = activeAlert();
            ASSERT_NE(box, nullptr);
            // One Tab moves focus from Cancel to the other button, in either order of the two.
            type(box, Qt::Key_Tab);
            auto* action = qobject_cast<QPushButton*>(QApplication::focusWidget());
            ASSERT_NE(action, nullptr);
            EXPECT_NE(action->text(), QStringLiteral("Cancel"));
            type(box, key);
            // 1 - cancel is the action's index: 0 for the removal and 1 for the upgrade.
            EXPECT_EQ(answers, std::vector<int>{1 - cancel}) << request.title.toStdString();
        }
    }
}

// The symbol an alert leads with: a notice where the only button acknowledges, whatever that
// button's role; a question where there is a choice; a caution sign before a removal.
TEST_F(LiveDesktopTest, AnAlertsSymbolSaysWhetherItInformsAsksOrWarns) {
    using Role = AlertButton::Role;
    const QString ok = QStringLiteral("OK");
    const QString cancel = QStringLiteral("Cancel");
    const struct {
        std::vector<AlertButton> buttons;
        std::string_view symbol;
    } cases[] = {
        {{{ok, Role::defaultAction}}, "exclamationmark.circle.fill"},
        {{{ok, Role::normal}}, "exclamationmark.circle.fill"},
        {{{ok, Role::cancel}}, "exclamationmark.circle.fill"},
        {{{cancel, Role::cancel}, {QStringLiteral("Upgrade 1 App"), Role::normal}},
         "questionmark.circle.fill"},
        {{{cancel, Role::cancel}, {QStringLiteral("Open Settings"), Role::defaultAction}},
         "questionmark.circle.fill"},
        {{{cancel, Role::cancel}, {QStringLiteral("Delete Snapshot"), Role::destructive}},
         "exclamationmark.triangle.fill"},
    };
    LiveAlerts alerts;
    // Every case uses the same title and message, so only the buttons decide the symbol.
    for (const auto& c : cases) {
        alerts.open({QStringLiteral("Moved to Trash"), QStringLiteral("2 files"), c.buttons},
                    [](int) {});
        auto* alert = shownDialog<AlertDialog>();
        ASSERT_NE(alert, nullptr);
        auto* symbol = alert->findChild<SymbolView*>();
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->symbol().name(), c.symbol) << c.buttons.back().title.toStdString();
        // Rejected before the next case, so shownDialog finds the new alert and not this one.
        alert->reject();
        QCoreApplication::processEvents();
    }

    // The outcome's one OK stays its default: it has the focus and Return answers with it.
    std::vector<int> answers;
    // A single defaultAction OK keeps focus and is the default, so Return answers 0.
    alerts.open({QStringLiteral("Moved to Trash"), QString(), {{ok, Role::defaultAction}}},
                [&](int index) { answers.push_back(index); });
    AlertDialog* box = activeAlert();
    ASSERT_NE(box, nullptr);
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(), ok);
    EXPECT_TRUE(focused->isDefault());
    type(box, Qt::Key_Return);
    EXPECT_EQ(answers, std::vector<int>{0});
}

TEST_F(LiveDesktopTest, AlertTextsAreShownAsPlainTextNeverAsMarkup) {
    LiveAlerts alerts;
    // The title and message carry tags and an entity that rich text would render differently.
    const QString title = QStringLiteral("Remove Tally <b>BOLDB?");
    const QString message =
        QStringLiteral("Fish &amp; Chips\n<img src=x.png> <a href=\"x\">link</a>");
    alerts.open({title, message, {{QStringLiteral("OK"), AlertButton::Role::cancel}}}, [](int) {});
    auto* alert = shownDialog<AlertDialog>();
    ASSERT_NE(alert, nullptr);
    // What a screen reader reads is what is drawn: the text, markup and line break included.
    for (const auto& [name, text] :
         {std::pair{"alert.title", title}, std::pair{"alert.message", message}}) {
        auto* label = alert->findChild<ToneLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        // PlainText means the tags and &amp; are drawn as written.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
        // The accessible name must equal the raw string.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), text);
    }
    // The title is the alert's name and is set in bold.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(alert)->role(), QAccessible::AlertMessage);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(alert)->text(QAccessible::Name), title);
    EXPECT_TRUE(alert->findChild<ToneLabel*>(QStringLiteral("alert.title"))->font().bold());
    alert->reject();
    QCoreApplication::processEvents();
}

// A name wider than the alert's usual column widens the dialog and stays whole on its line; one
// wider than the dialog may grow breaks only after its separators.
TEST_F(LiveDesktopTest, AnAlertKeepsANameWholeOnItsLine) {
    LiveAlerts alerts;
    // A long name with no spaces, and a path divided by slashes.
    const QString snapshot = QStringLiteral("com.apple.TimeMachine.2024-03-04-050607.local.");
    const QString path = QStringLiteral(
        "/Users/someone/Library/Application_Support/com.example.very-long-product-name/Caches/"
        "blob_store/2024-03-04/session-0001.db");
    for (const QString& name : {snapshot, path}) {
        const QString message = QStringLiteral("This permanently removes ") + name +
                                QStringLiteral(" Its size is unknown.");
        alerts.open({QStringLiteral("Delete local snapshot?"),
                     message,
                     {{QStringLiteral("Cancel"), AlertButton::Role::cancel}}},
                    [](int) {});
        auto* alert = shownDialog<AlertDialog>();
        ASSERT_NE(alert, nullptr);
        auto* label = alert->findChild<ToneLabel*>(QStringLiteral("alert.message"));
        ASSERT_NE(label, nullptr);
        // The lines as laid out at the label's content width.
        const QStringList lines = label->visibleLines(label->contentsRect().width());
        const QString shown = lines.join(QLatin1Char('|'));
        const QFontMetricsF metrics(label->font());
        for (const QString& line : lines) {
            // No line may draw wider than the label's contents.
            EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width())
                << line.toStdString();
        }
        if (name == snapshot) {
            // The snapshot name must appear whole on one line.
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
                return line.contains(name);
            })) << shown.toStdString();
        } else {
            // Each line that ends inside the path ends after one of its separators.
            for (const QString& line : lines) {
                const QString last = line.section(QLatin1Char(' '), -1);
                // last is the line's final space-separated word. A word not from the path, or the
                // path's own end, is skipped, so only lines that break inside the path are
                // checked.
                if (!path.contains(last) || path.endsWith(last)) continue;
                // The line must end on one of kNameSeparators, the characters after which a name
                // may break.
                EXPECT_TRUE(kNameSeparators.contains(line.back())) << shown.toStdString();
            }
        }
        alert->reject();
        QCoreApplication::processEvents();
    }
}

TEST_F(LiveDesktopTest, TheFolderChooserAnswersWithTheFolderOrNothing) {
    sorvane::test::TempDir dir;
    sorvane::test::makeDirs(dir.path() + "/Photos");
    // The second argument is the folder where the dialog first opens.
    LiveFolderChooser chooser(posixFileSystem(), dir.path());
    std::vector<std::vector<std::string>> answers;
    const FolderRequest request{QStringLiteral("Choose a folder to inspect"),
                                QStringLiteral("Velvoro measures allocated disk space."),
                                QStringLiteral("Inspect")};

    // The callback receives the chosen folders, or an empty list on cancel.
    chooser.choose(request, [&](std::vector<std::string> folders) { answers.push_back(folders); });
    QFileDialog* dialog = shownDialog<QFileDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->labelText(QFileDialog::Accept), QStringLiteral("Inspect"));
    dialog->setDirectory(QString::fromStdString(dir.path()));
    dialog->selectFile(QString::fromStdString(dir.path() + "/Photos"));
    // accept is invoked by name as a slot, so the dialog closes as if its accept button were
    // pressed.
    QMetaObject::invokeMethod(dialog, "accept");
    QCoreApplication::processEvents();

    chooser.choose(request, [&](std::vector<std::string> folders) { answers.push_back(folders); });
    dialog = shownDialog<QFileDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
    QCoreApplication::processEvents();
    // The accepted folder, then the empty answer from the cancel.
    EXPECT_EQ(answers, (std::vector<std::vector<std::string>>{{dir.path() + "/Photos"}, {}}));
}

TEST_F(LiveDesktopTest, TheFolderChooserOpensInTheHomeFolderThenWhereAFolderWasLastChosen) {
    sorvane::test::TempDir dir;
    const std::string home = dir.path() + "/home";
    sorvane::test::makeDirs(home + "/Music");
    sorvane::test::makeDirs(dir.path() + "/Projects/App");
    // home is given explicitly, so the first opening does not depend on the working folder.
    LiveFolderChooser chooser(posixFileSystem(), home);
    const auto shownFolder = [](QFileDialog* dialog) {
        return QFile::encodeName(dialog->directory().absolutePath()).toStdString();
    };
    // Answers are ignored here: only where the dialog opens matters.
    const auto answer = [](std::vector<std::string>) {};

    // Never the working folder: the home folder at first.
    chooser.choose({}, answer);
    QFileDialog* dialog = shownDialog<QFileDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(shownFolder(dialog), home);
    dialog->setDirectory(QString::fromStdString(dir.path() + "/Projects"));
    dialog->selectFile(QString::fromStdString(dir.path() + "/Projects/App"));
    QMetaObject::invokeMethod(dialog, "accept");
    QCoreApplication::processEvents();

    // Then where the last folder was chosen, with that folder selected; a cancel keeps it.
    for (int open = 0; open < 2; ++open) {
        chooser.choose({}, answer);
        dialog = shownDialog<QFileDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(shownFolder(dialog), dir.path() + "/Projects");
        EXPECT_EQ(dialog->selectedFiles(),
                  QStringList{QString::fromStdString(dir.path() + "/Projects/App")});
        dialog->reject();
        QCoreApplication::processEvents();
    }

    // A place that is gone: the home folder again.
    ASSERT_EQ(::rmdir((dir.path() + "/Projects/App").c_str()), 0);
    chooser.choose({}, answer);
    dialog = shownDialog<QFileDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(shownFolder(dialog), home);
    dialog->reject();
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace sorvane::ui

#include "LiveDesktopTest.moc"
