#include "routing.h"

#include <QApplication>

// Start-up: the window set with no window loaded, the main window shown (its Load lists the start
// folder), then the event loop. No command line, environment or settings are read.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false); // the window set decides when the program ends
    forms::Windows windows(app::routing());
    (void)windows.main.show();
    return QApplication::exec();
}
