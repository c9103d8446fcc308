#include "app/commandline.h"
#include "app/instanceplace.h"
#include "app/routing.h"
#include "app/translations.h"
#include "forms/mainwindow.h"

#include <QApplication>
#include <QList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

void write(std::FILE *stream, const QByteArray &text)
{
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stream);
    std::fflush(stream);
}

// While Qt opens the window system it warns and then ends the program with a fatal message (and
// an abort) where none can be opened, and the libraries below it (Wayland's, say) write to
// standard error on their own. Both are held back meanwhile: at a fatal message, or where the
// window system opened without a single screen (linuxfb without a framebuffer), the program says
// in one line that it has no display and ends with status 1; once a window can be shown they are
// passed on.
struct HeldMessage
{
    QtMsgType type;
    QString text;
    bool fromWindowSystem;
};
QList<HeldMessage> heldMessages;
int realStandardError = STDERR_FILENO; // where standard error went before it was held
int heldStandardError = -1;            // what the libraries wrote meanwhile

QString noDisplayReason()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return app::Translations::commandLineText(
            QT_TRANSLATE_NOOP("app::CommandLine", "neither DISPLAY nor WAYLAND_DISPLAY is set"));
    for (const HeldMessage &message : std::as_const(heldMessages)) {
        if (message.fromWindowSystem)
            return message.text;
    }
    return app::Translations::commandLineText(
        QT_TRANSLATE_NOOP("app::CommandLine", "the window system cannot be opened"));
}

[[noreturn]] void endWithoutDisplay(const QString &reason)
{
    const QByteArray line =
        app::Translations::commandLineText(
            QT_TRANSLATE_NOOP("app::CommandLine", "quendal: no display to show the window on (%1)\n"))
            .arg(reason)
            .toLocal8Bit();
    (void)!::write(realStandardError, line.constData(), std::size_t(line.size()));
    std::_Exit(1);
}

void holdWhileOpening(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        const QByteArray category(context.category ? context.category : "");
        heldMessages.append({type, message, category.startsWith("qt.qpa.") && category != "qt.qpa.plugin"});
        return;
    }
    endWithoutDisplay(noDisplayReason());
}

void holdStandardError()
{
    std::fflush(stderr);
    heldStandardError = ::memfd_create("quendal-held-errors", MFD_CLOEXEC);
    const int real = heldStandardError >= 0 ? ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3) : -1;
    if (real < 0 || ::dup2(heldStandardError, STDERR_FILENO) < 0) {
        if (real >= 0)
            ::close(real);
        if (heldStandardError >= 0)
            ::close(heldStandardError);
        heldStandardError = -1;
        return;
    }
    realStandardError = real;
}

void passOnHeldMessages()
{
    qInstallMessageHandler(nullptr);
    if (heldStandardError >= 0) {
        std::fflush(stderr);
        (void)::dup2(realStandardError, STDERR_FILENO);
        ::close(realStandardError);
        realStandardError = STDERR_FILENO;
        char buffer[4096];
        for (off_t at = 0;;) {
            const ssize_t got = ::pread(heldStandardError, buffer, sizeof buffer, at);
            if (got <= 0)
                break;
            (void)!::write(STDERR_FILENO, buffer, std::size_t(got));
            at += got;
        }
        ::close(heldStandardError);
        heldStandardError = -1;
    }
    for (const HeldMessage &message : std::as_const(heldMessages))
        qt_message_output(message.type, QMessageLogContext(), message.text);
    heldMessages.clear();
}

} // namespace

// Start-up: the command line read before any window system is reached, the window set with no
// window loaded, the main window shown (its Load lists the start folder, or puts the folder given
// into the folder box, which "Load Folder" then lists), then the event loop.
int main(int argc, char **argv)
{
    const app::CommandLine line = app::readCommandLine(argc, argv);
    switch (line.action) {
    case app::CommandLine::Action::Help:
        write(stdout, app::helpText());
        return 0;
    case app::CommandLine::Action::Version:
        write(stdout, app::versionText());
        return 0;
    case app::CommandLine::Action::Refuse:
        write(stderr, "quendal: " + line.refusal + '\n' + app::usageLine());
        return 2;
    case app::CommandLine::Action::Start:
        break;
    }

    // Qt is handed the program's name alone: given the real arguments it would take options such
    // as -reverse or -style from them.
    char name[] = "quendal";
    char *arguments[] = {name, nullptr};
    int count = 1;
    // Lets a Wayland compositor match the windows to the desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.moravin.Quendal"));
    qInstallMessageHandler(holdWhileOpening);
    holdStandardError();
    QApplication application(count, arguments);
    if (QGuiApplication::screens().isEmpty())
        endWithoutDisplay(app::Translations::commandLineText(
            QT_TRANSLATE_NOOP("app::CommandLine", "the window system has no screen")));
    passOnHeldMessages();
    application.setQuitOnLastWindowClosed(false); // the window set decides when the program ends
    const app::Translations translations;         // in the user's language, before any window is made

    const app::InstancePlace place;
    runtime::setInstancePlace(place.place());
    forms::Windows windows(app::routing());
    windows.setStartFolder(line.folder);
    (void)windows.main.show();
    if (!line.folder.isEmpty()) {
        // Once the window is up, so that a folder that cannot be listed is reported over it.
        forms::MainWindow &main = windows.main.touch();
        QTimer::singleShot(0, main.loadButton, &QAbstractButton::click);
    }
    return QApplication::exec();
}
