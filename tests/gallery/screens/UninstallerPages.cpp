// The uninstaller's pages: the application list with the related files of the chosen application,
// and the leftover files, each in the states a person meets.

#include <QBuffer>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>

#include "ScreenGallery.h"
#include "support/FakeFileSizes.h"
#include "support/WindowTestKit.h"
#include "ui/design/IconTile.h"
#include "ui/design/Palette.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"
#include "ui/kit/ScreenHost.h"
#include "ui/uninstaller/ActionListView.h"
#include "ui/uninstaller/AppListScreen.h"
#include "ui/uninstaller/OrphanListScreen.h"

namespace sorvane::ui::gallery {
namespace {

// The window around a screen, as far as the screen publishes it: its title and its toolbar above
// it. Steps given to afterShow() run once the frame is laid out and shown (a pointer over a row,
// an alert on top).
class HostFrame final : public QWidget, public ScreenHost {
public:
    // Lays out a title bar, with the title on the left, a stretch and the toolbar on the right,
    // then a one-pixel rule; setScreen later adds the screen below with stretch 1, so the screen
    // takes the rest of the height.
    HostFrame() {
        setAutoFillBackground(true);
        QPalette colors = palette();
        // The background takes the system window colour for the current palette and is painted
        // because auto-fill is on.
        colors.setColor(QPalette::Window, SystemColors::windowBackground(colors));
        setPalette(colors);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* bar = new QWidget;
        auto* barLayout = new QHBoxLayout(bar);
        // The margins are 16 on the left, 12 on the right and 8 above and below the title and
        // toolbar.
        barLayout->setContentsMargins(16, 8, 12, 8);
        title_ = new QLabel;
        title_->setFont(textStyleFont(TextStyle::headline));
        barLayout->addWidget(title_);
        barLayout->addStretch(1);
        toolbar_ = new QToolBar;
        toolbar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        barLayout->addWidget(toolbar_);
        layout->addWidget(bar);
        auto* rule = new QWidget;
        rule->setFixedHeight(1);
        rule->setAutoFillBackground(true);
        QPalette ruleColors = rule->palette();
        // The rule's colour follows the scheme derived from the frame's palette, so a light or a
        // dark palette each gets its own separator colour.
        ruleColors.setColor(QPalette::Window, schemeColors(colorScheme(colors)).separator);
        rule->setPalette(ruleColors);
        layout->addWidget(rule);
    }

    // The screen calls these to publish its title and toolbar actions.
    void setTitle(const QString& title) override { title_->setText(title); }
    void setToolbar(const QList<QAction*>& actions) override {
        // The toolbar is cleared first, so each call replaces the previous actions instead of
        // adding to them.
        toolbar_->clear();
        toolbar_->addActions(actions);
    }
    // Each call adds another widget below the rule, so it is meant to be called once for each
    // frame.
    void setScreen(QWidget* screen) { static_cast<QVBoxLayout*>(layout())->addWidget(screen, 1); }
    // Steps wait for the next show event and then run once, in the order they were given.
    void afterShow(std::function<void()> step) { steps_.push_back(std::move(step)); }

protected:
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        // Every layout is activated and every list view lays out its items before the steps run,
        // so the geometry a step reads, such as a row's rectangle or the frame's width, is already
        // final.
        layout()->activate();
        for (QWidget* child : findChildren<QWidget*>()) {
            if (child->layout()) child->layout()->activate();
        }
        for (auto* list : findChildren<QListView*>()) list->doItemsLayout();
        for (auto& step : steps_) step();
        // Clearing the steps after they run keeps a later show from repeating them.
        steps_.clear();
    }

private:
    QLabel* title_;
    QToolBar* toolbar_;
    std::vector<std::function<void()>> steps_;
};

// The pointer over the row of `list` that shows `text`.
void hoverRow(ActionListView* list, const QString& text) {
    // Searches column 0 for an exact match of the display text and sends one mouse move to the
    // centre of the first matching row; if no row matches, nothing is sent.
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        if (index.data(Qt::DisplayRole).toString() != text) continue;
        const QPointF at = list->visualRect(index).center();
        QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // The event goes to the viewport, which is where the view takes its mouse input.
        QCoreApplication::sendEvent(list->viewport(), &move);
        return;
    }
}

// An application icon: a vivid tile in the application's colour, as a file the icon loader reads.
std::string iconFile(test::WindowTestKit& kit, const std::string& name, Symbol symbol,
                     const QColor& tint) {
    // A transparent 128-pixel square with a 120-pixel tile inset by 4 pixels on each side.
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintIconTile(painter, QRectF(4, 4, 120, 120), {symbol, tint, 120, 28, false, true});
    }
    // Written by the path's bytes: a name need not be text.
    const std::string path = kit.state.system.root() + "/" + name + ".png";
    // The image is encoded to PNG in memory, and those bytes are written to the path under the
    // kit's root.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    test::writeFile(path, png.toStdString());
    return path;
}

// A window kit with installed applications (with icons), file icons for the lists and sizes the
// page hands out.
struct Scene {
    Scene() {
        // Every file icon request gets the same 16-pixel blue document symbol.
        kit.desktop.fileIcons.answer = QIcon(symbolPixmap("doc.fill", 16, Palette::blue(), 2));
        // Seventeen applications with assorted sizes, symbols and tints, one of them with a
        // lowercase name; Editor must stay first because editor() returns installed.front().
        const struct {
            const char* name;
            const char* identifier;
            int64_t size;
            Symbol symbol;
            QColor tint;
        } apps[] = {
            {"Editor", "com.example.editor", 412'300'000, "doc.text.fill", Palette::blue()},
            {"Atlas Maps", "com.atlas.maps", 88'100'000, "globe", Palette::green()},
            {"Backup Pro", "io.backup.pro", 156'000'000, "clock.arrow.circlepath",
             Palette::purple()},
            {"Chirp", "com.chirp.mac", 61'200'000, "bolt.fill", Palette::cyan()},
            {"Darkroom", "com.darkroom.photo", 1'204'000'000, "photo", Palette::orange()},
            {"Inkwell", "org.inkwell.notes", 24'700'000, "doc.fill", Palette::yellow()},
            {"Mailbird", "com.mailbird.app", 203'000'000, "envelope.fill", Palette::blue()},
            {"Metronome", "com.tempo.metronome", 9'800'000, "clock", Palette::pink()},
            {"Pixel Forge", "com.pixelforge.studio", 2'870'000'000, "square.grid.2x2.fill",
             Palette::red()},
            {"Quill", "net.quill.writer", 45'000'000, "doc.text.fill", Palette::green()},
            {"Soundwave", "fm.soundwave.player", 131'000'000, "mic", Palette::purple()},
            {"Terminal Plus", "com.termplus.app", 18'400'000, "terminal", Palette::cyan()},
            {"Vector Studio", "com.vectorstudio.app", 734'000'000, "gearshape.fill",
             Palette::orange()},
            {"Weatherly", "com.weatherly.mac", 32'100'000, "sun.max.fill", Palette::yellow()},
            {"Zoom Meetings", "us.zoom.xos", 298'000'000, "video", Palette::blue()},
            {"archive tool", "org.archive.tool", 3'100'000, "shippingbox.fill", Palette::pink()},
            // A bundle name that is not text: shown escaped, with its icon.
            {"Caf\xe9 Latin", "com.cafe.latin", 7'400'000, "globe", Palette::orange()},
        };
        // Each app gets a fresh id, a bundle directory created under the kit's root and an icon
        // file from iconFile; nothing reaches the state until install() runs.
        for (const auto& a : apps) {
            InstalledApp app;
            app.id = Uuid::generate();
            app.appName = a.name;
            app.bundleIdentifier = a.identifier;
            // Real bundles: a removal prunes the applications whose bundle is gone.
            app.path = kit.state.system.root() + "/Applications/" + app.appName + ".app";
            test::makeDirs(app.path);
            app.size = a.size;
            app.icon = iconFile(kit, a.name, a.symbol, a.tint);
            installed.push_back(app);
        }
    }

    AppState& state() { return kit.services().appState(); }
    // Hands the prepared apps to the fake installed-app source, has the state load them and
    // settles so the list fills.
    void install() {
        kit.state.installedApps.setApps(installed);
        state().loadInstalledApps();
        kit.settle();
    }
    // Valid only because the constructor always fills installed; it returns Editor.
    const InstalledApp& editor() const { return installed.front(); }
    // The editor chosen and its search ended with `found`, each measured as given.
    void chooseEditor(const std::vector<std::pair<std::string, int64_t>>& found) {
        // Selects the editor and starts its related-file search, which is finished below with the
        // given paths.
        state().setSelectedApp(editor());
        state().scanAppFiles(editor());
        std::set<std::string> paths;
        FileSizes measured;
        // A path listed twice is kept once, with the size of its last occurrence.
        for (const auto& [path, size] : found) {
            paths.insert(path);
            measured[path] = size;
        }
        kit.state.relatedFiles.searches.finish(kit.state.relatedFiles.searches.last(), paths);
        kit.settle();
        // Sizes are answered only when a measurement request exists and its job is still running;
        // otherwise this step is skipped.
        if (!sizes->requests.empty() && !sizes->requests.back().job->isFinished()) {
            sizes->finish(sizes->last(), measured);
        }
    }

    test::WindowTestKit kit;
    // Shared with the view models, which ask it for sizes; the page answers those requests itself.
    std::shared_ptr<test::FakeFileSizes> sizes = std::make_shared<test::FakeFileSizes>();
    std::vector<InstalledApp> installed;
};

// A fixed home prefix for the editor's found paths; findOrphans uses the kit's own home instead.
const std::string kHome = "/Users/jane";

// Twelve entries: the bundle and eleven paths under the library, with sizes from 4,096 bytes up to
// 412,300,000.
std::vector<std::pair<std::string, int64_t>> editorFiles() {
    return {
        {"/Applications/Editor.app", 412'300'000},
        {kHome + "/Library/Caches/com.example.editor", 86'400'000},
        {kHome + "/Library/Caches/com.example.editor.ShipIt", 12'800'000},
        {kHome + "/Library/Application Support/Editor", 143'000'000},
        {kHome + "/Library/Application Support/CrashReporter/Editor_8A1F.plist", 4'096},
        {kHome + "/Library/Preferences/com.example.editor.plist", 12'288},
        {kHome + "/Library/Preferences/ByHost/com.example.editor.5C2E.plist", 4'096},
        {kHome + "/Library/Logs/Editor/editor.log", 2'400'000},
        {kHome + "/Library/Containers/com.example.editor.helper", 18'700'000},
        {kHome + "/Library/LaunchAgents/com.example.editor.updater.plist", 4'096},
        {kHome + "/Library/Saved Application State/com.example.editor.savedState", 204'800},
        {kHome + "/Library/HTTPStorages/com.example.editor", 81'920},
    };
}

// The editor chosen among the installed applications, its files found and measured.
void chooseEditorWithItsFiles(Scene& scene) {
    scene.install();
    scene.chooseEditor(editorFiles());
}

// The alert the scene's desktop has open, over the page near its top as the program shows it,
// once the page is laid out.
void showOpenAlert(Scene& scene, HostFrame& frame) {
    // The request is copied now, while the alert is open. The sheet is built only once the frame
    // is shown, centred across the width and 70 pixels from the top; a frame 900 wide with a sheet
    // 400 wide puts the sheet at x 250.
    const AlertRequest request = scene.kit.desktop.alerts.latestOpen()->request;
    // The frame is captured by reference, which holds because the step runs during the frame's own
    // show event.
    frame.afterShow([&frame, request] {
        QWidget* sheet = alertSheet(request, &frame);
        sheet->adjustSize();
        sheet->move((frame.width() - sheet->width()) / 2, 70);
        sheet->show();
        sheet->raise();
    });
}

// The application list, built over the scene, after `prepare` has set the state.
QWidget* appList(GalleryScope& scope, const std::function<void(Scene&)>& prepare,
                 const std::function<void(Scene&, HostFrame&, AppListScreen&)>& after = {}) {
    // The scene is kept in the scope, while the frame and screen go back to the caller.
    Scene& scene = scope.keep(std::make_unique<Scene>());
    auto* frame = new HostFrame;
    auto* screen =
        new AppListScreen(*frame, std::make_unique<AppListViewModel>(
                                      scene.kit.services().appState(), scene.kit.desktop.services(),
                                      scene.kit.state.system.home(), scene.sizes));
    // The screen is in place before prepare runs, so it follows every state change that prepare
    // makes.
    frame->setScreen(screen);
    prepare(scene);
    // after gets the built frame and screen, which lets a page queue steps for the show event or
    // work the view model directly.
    if (after) after(scene, *frame, *screen);
    return frame;
}

QWidget* orphanList(GalleryScope& scope, const std::function<void(Scene&)>& prepare,
                    const std::function<void(Scene&, HostFrame&, OrphanListScreen&)>& after = {}) {
    Scene& scene = scope.keep(std::make_unique<Scene>());
    // Nothing may be moved and the administrator's password is not given: every entry stays.
    auto removal = std::make_shared<OrphanRemoval>(
        scene.kit.state.system.context(),
        [](const std::vector<std::string>&) { return std::set<std::string>{}; },
        [](const std::string& path) {
            return statusFromErrno(EACCES, "Cannot move to the Trash", path);
        });
    auto* frame = new HostFrame;
    // The remover is built with the services' pool and main queue, over the removal defined above.
    auto* screen = new OrphanListScreen(
        *frame, std::make_unique<OrphanListViewModel>(
                    scene.kit.services().appState(), scene.kit.services().context().files(),
                    scene.kit.desktop.services(), scene.kit.services().outlivingWork(), scene.sizes,
                    std::make_shared<EngineOrphanRemover>(removal, scene.kit.services().pool(),
                                                          scene.kit.services().mainQueue())));
    frame->setScreen(screen);
    prepare(scene);
    if (after) after(scene, *frame, *screen);
    return frame;
}

// Leftovers in the scene's own home, found by the state container's search, with sizes.
void findOrphans(Scene& scene) {
    // The leftovers sit under the kit's own home, not under kHome.
    const std::string caches = scene.kit.state.system.home() + "/Library/Caches";
    const std::string logs = scene.kit.state.system.home() + "/Library/Logs";
    FileSizes measured;
    const struct {
        std::string path;
        int64_t size;
    } orphans[] = {
        {caches + "/com.oldgame.Launcher", 734'000'000},
        {caches + "/com.retired.Mailer", 48'300'000},
        {caches + "/net.formerly.Sync", 2'100'000},
        {caches + "/org.sketchpad.app", 156'700'000},
        {logs + "/Sketchpad", 880'000},
        {logs + "/TrialVPN", 12'400},
        {caches + "/io.trialvpn.client", 9'600'000},
    };
    // Each leftover is created as a directory on disk, and its size is recorded for the
    // measurement answer.
    for (const auto& orphan : orphans) {
        test::makeDirs(orphan.path);
        measured[orphan.path] = orphan.size;
    }
    // Replaces the kit's locations factory so the reverse search covers only the caches and logs
    // folders; the kit is captured by reference and the folder strings by value.
    scene.kit.state.locations = [&kit = scene.kit, caches, logs] {
        Locations locations(kit.state.system.context());
        locations.reverseSearch.paths = {caches, logs};
        return locations;
    };
    // Starts the state's search and settles so it runs; the latest size request is then answered
    // with the recorded sizes.
    scene.state().findOrphans();
    scene.kit.settle();
    // The settled search must have made a size request, since last() is read here without a check.
    scene.sizes->finish(scene.sizes->last(), measured);
}

const ScreenPages uninstallerPages([] {
    return std::vector<ScreenPage>{
        {QStringLiteral("uninstaller-apps-loading"),
         [](GalleryScope& scope) {
             // Loads without install(): nothing is settled, so the load stays pending.
             return appList(scope, [](Scene& scene) { scene.state().loadInstalledApps(); });
         }},
        {QStringLiteral("uninstaller-apps-none"),
         [](GalleryScope& scope) {
             return appList(scope, [](Scene& scene) {
                 // Settled with no apps handed to the fake source, so the list ends empty.
                 scene.state().loadInstalledApps();
                 scene.kit.settle();
             });
         }},
        {QStringLiteral("uninstaller-apps-list"),
         [](GalleryScope& scope) { return appList(scope, [](Scene& scene) { scene.install(); }); }},
        // A query in the search field, with its clear button.
        {QStringLiteral("uninstaller-apps-search"),
         [](GalleryScope& scope) {
             return appList(
                 scope, [](Scene& scene) { scene.install(); },
                 [](Scene&, HostFrame&, AppListScreen& screen) {
                     // The field is found by its object name and given a query, which brings up
                     // its clear button.
                     screen.findChild<QLineEdit*>(QStringLiteral("uninstaller.apps.search"))
                         ->setText(QStringLiteral("edit"));
                 });
         }},
        {QStringLiteral("uninstaller-apps-files-searching"),
         [](GalleryScope& scope) {
             return appList(scope, [](Scene& scene) {
                 scene.install();
                 // The file search is started but never finished, so the files stay in their
                 // searching state.
                 scene.state().setSelectedApp(scene.editor());
                 scene.state().scanAppFiles(scene.editor());
             });
         }},
        {QStringLiteral("uninstaller-apps-files-found"),
         [](GalleryScope& scope) {
             return appList(
                 scope,
                 [](Scene& scene) {
                     chooseEditorWithItsFiles(scene);
                     // The editor's log is removed from whatever is selected once the search ends.
                     std::set<std::string> chosen = scene.state().selectedFiles();
                     chosen.erase(kHome + "/Library/Logs/Editor/editor.log");
                     scene.state().setSelectedFiles(chosen);
                 },
                 [](Scene&, HostFrame& frame, AppListScreen& screen) {
                     // The hover waits for the show, when the list's row rectangles exist.
                     frame.afterShow([&screen] {
                         hoverRow(screen.findChild<ActionListView*>(
                                      QStringLiteral("uninstaller.files.list")),
                                  QStringLiteral("com.example.editor.ShipIt"));
                     });
                 });
         }},
        {QStringLiteral("uninstaller-apps-files-collapsed"),
         [](GalleryScope& scope) {
             return appList(scope, chooseEditorWithItsFiles,
                            [](Scene&, HostFrame&, AppListScreen& screen) {
                                // Two groups are collapsed and every file is deselected after the
                                // files are found.
                                AppFilesViewModel& files = screen.viewModel().files();
                                files.setGroupCollapsed(LeftoverGroup::caches, true);
                                files.setGroupCollapsed(LeftoverGroup::appSupport, true);
                                files.deselectAll();
                            });
         }},
        {QStringLiteral("uninstaller-apps-files-none"),
         [](GalleryScope& scope) {
             return appList(scope, [](Scene& scene) {
                 scene.install();
                 // An empty search result, with no paths and no sizes to measure.
                 scene.chooseEditor({});
             });
         }},
        {QStringLiteral("uninstaller-apps-files-confirm"),
         [](GalleryScope& scope) {
             return appList(scope, chooseEditorWithItsFiles,
                            [](Scene& scene, HostFrame& frame, AppListScreen& screen) {
                                // Requesting bulk removal opens a confirmation alert, which is
                                // drawn over the page once it is shown.
                                screen.viewModel().files().requestBulkRemoval();
                                showOpenAlert(scene, frame);
                            });
         }},
        {QStringLiteral("uninstaller-apps-files-failed"),
         [](GalleryScope& scope) {
             return appList(scope, chooseEditorWithItsFiles,
                            [](Scene& scene, HostFrame& frame, AppListScreen& screen) {
                                // Starts trashing the selected files; the fake trasher's latest
                                // request holds the paths that were sent.
                                screen.viewModel().uninstallSelectedFiles();
                                // Two files stay where they are; the rest go.
                                const auto& trash = scene.kit.state.trasher.requests;
                                // The first two paths are reported as failed and the rest as
                                // removed, so a request of n paths leaves n − 2 removed; the
                                // request needs at least two paths.
                                std::vector<std::string> removed = trash[trash.last()];
                                const std::vector<std::string> failed(removed.begin(),
                                                                      removed.begin() + 2);
                                removed.erase(removed.begin(), removed.begin() + 2);
                                scene.kit.state.trasher.requests.finish(
                                    trash.last(), AppFileTrashResult{removed, false, {}, failed});
                                scene.kit.settle();
                                // The alert left open after the settle is drawn over the page.
                                showOpenAlert(scene, frame);
                            });
         }},
        {QStringLiteral("uninstaller-orphans-empty"),
         [](GalleryScope& scope) { return orphanList(scope, [](Scene&) {}); }},
        {QStringLiteral("uninstaller-orphans-searching"),
         [](GalleryScope& scope) {
             // The search starts but nothing is settled, so the list shows its searching state.
             return orphanList(scope, [](Scene& scene) { scene.state().findOrphans(); });
         }},
        {QStringLiteral("uninstaller-orphans-listed"),
         [](GalleryScope& scope) {
             return orphanList(
                 scope, findOrphans, [](Scene& scene, HostFrame& frame, OrphanListScreen& screen) {
                     const std::string caches = scene.kit.state.system.home() + "/Library/Caches";
                     // Two rows are selected and a third is hovered once the frame is shown.
                     screen.viewModel().setSelected(caches + "/com.oldgame.Launcher", true);
                     screen.viewModel().setSelected(caches + "/com.retired.Mailer", true);
                     frame.afterShow([&screen] {
                         hoverRow(screen.list(), QStringLiteral("net.formerly.Sync"));
                     });
                 });
         }},
        // A row's menu, its "Move to Trash" drawn as a destructive action.
        {QStringLiteral("uninstaller-orphans-menu"),
         [](GalleryScope& scope) {
             return orphanList(
                 scope, findOrphans, [](Scene&, HostFrame& frame, OrphanListScreen& screen) {
                     showPopup(&frame, [&screen]() -> QWidget* {
                         ActionListView* list = screen.list();
                         // Opens the context menu at the centre of the second row, index 1, which
                         // exists because findOrphans lists seven leftovers; the popup shown is
                         // the screen's first QMenu child.
                         const QPoint at = list->visualRect(list->model()->index(1, 0)).center();
                         QContextMenuEvent event(QContextMenuEvent::Mouse, at,
                                                 list->viewport()->mapToGlobal(at));
                         QCoreApplication::sendEvent(list->viewport(), &event);
                         return screen.findChild<QMenu*>();
                     });
                 });
         }},
        {QStringLiteral("uninstaller-orphans-failed"),
         [](GalleryScope& scope) {
             return orphanList(scope, findOrphans,
                               [](Scene& scene, HostFrame& frame, OrphanListScreen& screen) {
                                   // Selects all, asks for removal and answers the confirmation
                                   // with button 0; the removal built in orphanList fails on every
                                   // path, and the alert open after the settle is drawn over the
                                   // page.
                                   screen.viewModel().toggleSelectAllOrphans();
                                   screen.viewModel().requestOrphanRemoval();
                                   scene.kit.desktop.alerts.answer(0);
                                   scene.kit.settle();
                                   showOpenAlert(scene, frame);
                               });
         }},
    };
});

}  // namespace
}  // namespace sorvane::ui::gallery
