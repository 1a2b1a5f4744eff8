// The text floor of the window benchmark: the minimal window (minimal_window.cpp) with one line of
// text in each of the font sizes and weights that sorvane's main window shows in its first
// picture, and nothing else. Every Qt program that draws text pays what this adds to the bare
// window: fontconfig reads its configuration, the toolkit lists the installed fonts, and each
// size and weight gets a font of its own (matched by fontconfig, with its shaping tables and
// glyphs) before the first layout.

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Pixel size and weight of each font the main window's first picture asks for (its sidebar, its
// title bar and the dashboard), in the order it asks.
struct TextFont {
    int pixels;
    QFont::Weight weight;
};
constexpr TextFont kFirstPictureFonts[] = {
    {13, QFont::Normal},   {13, QFont::DemiBold}, {10, QFont::DemiBold}, {13, QFont::Medium},
    {12, QFont::DemiBold}, {10, QFont::Normal},   {12, QFont::Normal},   {15, QFont::DemiBold},
    {28, QFont::DemiBold}, {11, QFont::DemiBold}, {11, QFont::Normal},   {16, QFont::DemiBold},
    {14, QFont::DemiBold}, {11, QFont::Medium},   {25, QFont::DemiBold}, {14, QFont::Normal},
    {12, QFont::Medium},   {24, QFont::DemiBold}, {9, QFont::DemiBold},
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Text floor"));
    auto* layout = new QVBoxLayout(&window);
    for (const TextFont& text : kFirstPictureFonts) {
        auto* label = new QLabel(QStringLiteral("Smart Care 12.4 GB"));
        QFont font = QApplication::font();
        font.setPixelSize(text.pixels);
        font.setWeight(text.weight);
        label->setFont(font);
        layout->addWidget(label);
    }
    window.resize(1120, 740);
    window.show();
    return QApplication::exec();
}
