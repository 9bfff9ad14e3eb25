// The yardsticks of the first-paint benchmark: a bare Qt Widgets window of the application's
// size, started as the application is; with LUMORA_BARE_TEXT, the same window showing one
// line of text (the first text a process draws loads the system's font configuration).
#include <QApplication>
#include <QWidget>
#ifdef LUMORA_BARE_TEXT
#include <QLabel>
#include <QVBoxLayout>
#endif

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("firstPaintBare"));
#ifdef LUMORA_BARE_TEXT
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Login belum tersedia...")));
#endif
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
