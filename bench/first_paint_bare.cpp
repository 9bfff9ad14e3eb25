// The yardstick of the first-paint benchmark: a bare Qt Widgets window of the application's
// size, started as the application is.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("firstPaintBare"));
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
