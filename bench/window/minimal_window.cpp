// The floor of the window benchmark: the smallest Qt Widgets program that shows a window of the
// main window's default size, built with the same compiler, flags and toolkit as sorvane.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(1120, 740);
    window.show();
    return QApplication::exec();
}
