// lumora-bench-empty-window: the floor of the editor's start-up, an empty
// Qt Widgets main window. It ends as soon as its window is on the screen,
// as lumora-editor does with LUMORA_EDITOR_QUIT_WHEN_SHOWN=1.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(800, 600);
    window.show();
    QTimer shown;
    QObject::connect(&shown, &QTimer::timeout, &window, [&window] {
        if (window.windowHandle() != nullptr && window.windowHandle()->isExposed()) {
            window.repaint();
            std::_Exit(0);
        }
    });
    shown.start(1);
    return app.exec();
}
