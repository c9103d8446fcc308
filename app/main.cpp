#include "app/routing.h"

#include <QApplication>

// Start-up: the window set with no window loaded, the main window shown (its Load lists the start
// folder), then the event loop. No command line, environment or settings are read.
int main(int, char **)
{
    // Qt is handed the program's name alone: given the real arguments it would take options such
    // as -reverse or -style from them.
    char name[] = "quendal";
    char *arguments[] = {name, nullptr};
    int count = 1;
    // Lets a Wayland compositor match the windows to the desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.moravin.Quendal"));
    QApplication application(count, arguments);
    application.setQuitOnLastWindowClosed(false); // the window set decides when the program ends
    forms::Windows windows(app::routing());
    (void)windows.main.show();
    return QApplication::exec();
}
