#include "process.h"
#include "slow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The real program's command line: what it prints, how it ends, and which folder it lists when it
// starts. A started program is given a temporary folder (or one that is not there); nothing here
// sends it any input, so nothing is deleted.
class CommandLineTest : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

    static QProcessEnvironment environment(bool display)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        if (display)
            environment.insert("QT_QPA_PLATFORM", "offscreen"); // a window system that needs no display
        return environment;
    }

    // The folders the running program holds open, by their bytes.
    static QList<QByteArray> openFolders(qint64 pid)
    {
        QList<QByteArray> folders;
        const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
        for (const QString &fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            char target[4096];
            const QByteArray link = QFile::encodeName(fds + QLatin1Char('/') + fd);
            const ssize_t size = ::readlink(link.constData(), target, sizeof target);
            struct stat status;
            if (size > 0 && ::stat(link.constData(), &status) == 0 && S_ISDIR(status.st_mode))
                folders.append(QByteArray(target, size));
        }
        return folders;
    }

    // Started on a folder of any bytes, given as a path from `workingFolder` where there is one:
    // QProcess takes its arguments as text, so the bytes pass through the shell's printf.
    static void startOn(QProcess &program, const QByteArray &folder, const QString &workingFolder = {})
    {
        QString escaped;
        for (const char byte : folder)
            escaped += QStringLiteral("\\%1").arg(uint(uchar(byte)), 3, 8, QLatin1Char('0'));
        program.setProcessEnvironment(environment(true));
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (!workingFolder.isEmpty())
            program.setWorkingDirectory(workingFolder);
        // Past "--", a name that begins with "-" is a folder.
        program.start("/bin/sh",
                      {"-c", R"sh(exec "$0" -- "$(printf %b "$1")")sh", QStringLiteral(QUENDAL_PROGRAM), escaped});
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(scratch.isValid()); }
    void init() { testing::passOverIfSlow(); }

    void endsAtOnce_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");
        const QString usage = QStringLiteral("Usage: quendal [--help] [--version] [FOLDER]\n");
        QTest::newRow("help") << QStringList{"--help"} << false << 0 << usage << QString();
        QTest::newRow("help before a folder") << QStringList{"--help", "/nowhere"} << false << 0 << usage << QString();
        QTest::newRow("version") << QStringList{"--version"} << false << 0 << QStringLiteral("quendal 1.0\n")
                                 << QString();
        QTest::newRow("wrong option") << QStringList{"--frobnicate"} << true << 2 << QString()
                                      << "quendal: unknown option --frobnicate\n" + usage;
        QTest::newRow("Qt's own option") << QStringList{"-platform", "offscreen"} << true << 2 << QString()
                                         << "quendal: unknown option -platform\n" + usage;
        QTest::newRow("two folders") << QStringList{"/tmp", "/var"} << true << 2 << QString()
                                     << "quendal: only one folder can be given\n" + usage;
        QTest::newRow("empty folder name")
            << QStringList{""} << true << 2 << QString() << "quendal: an empty folder name\n" + usage;
        QTest::newRow("no display") << QStringList{scratch.path()} << false << 1 << QString()
                                    << QStringLiteral("quendal: no display to show the window on (neither DISPLAY nor "
                                                      "WAYLAND_DISPLAY is set)\n");
    }

    void endsAtOnce()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        QProcess program;
        program.setProcessEnvironment(environment(display));
        program.start(QStringLiteral(QUENDAL_PROGRAM), arguments);
        if (!program.waitForFinished(20000))
            testing::endProcess(program);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        const QString said = QString::fromLocal8Bit(program.readAllStandardOutput());
        QCOMPARE(said.left(output.size()), output); // the help goes on after its usage line
        QCOMPARE(said.isEmpty(), output.isEmpty());
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), errors);
    }

    // What the program prints before any window exists is in the user's language too.
    void speaksTheUsersLanguageBeforeAnyWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");
        const QString germanUsage = QStringLiteral("Aufruf: quendal [--help] [--version] [ORDNER]\n");
        QTest::newRow("German help") << "de_DE.UTF-8" << QStringList{"--help"} << false
                                     << germanUsage + "Leert einen Ordner, eine Datei nach der anderen." << QString();
        QTest::newRow("German, a wrong option") << "de_DE.UTF-8" << QStringList{"--frobnicate"} << true << QString()
                                                << "quendal: unbekannte Option --frobnicate\n" + germanUsage;
        QTest::newRow("Brazilian, two folders")
            << "pt_BR.UTF-8" << QStringList{"/tmp", "/var"} << true << QString()
            << QStringLiteral("quendal: só é possível indicar uma pasta\nUso: quendal [--help] [--version] [PASTA]\n");
        QTest::newRow("French, no display")
            << "fr_FR.UTF-8" << QStringList{scratch.path()} << false << QString()
            << QStringLiteral("quendal\u00a0: aucun écran où afficher la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n'est "
                              "défini)\n");
    }

    void speaksTheUsersLanguageBeforeAnyWindow()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        QProcessEnvironment environment = this->environment(display);
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        environment.insert("LANG", language);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUENDAL_PROGRAM), arguments);
        if (!program.waitForFinished(20000))
            testing::endProcess(program);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        const QString said = QString::fromUtf8(program.readAllStandardOutput());
        QCOMPARE(said.left(output.size()), output);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()), errors);
    }

    // No window system of any kind: the program says so in one line of its own, whatever Qt and
    // the libraries below it would have said, and ends with status 1, never with an abort.
    void noDisplayEndsInOneLine_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("device"); // a device that would give the window system a screen
        // A Wayland socket that nothing listens on: connecting to it is refused.
        const QString refusing = scratch.filePath("refusing-wayland");
        if (!QFile::exists(refusing)) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray path = QFile::encodeName(refusing);
            std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
            QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
            ::close(fd);
        }
        int display = 200;
        while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)))
            ++display;
        const QString refusingX = QStringLiteral("DISPLAY=:%1").arg(display);
        QTest::newRow("linuxfb without a framebuffer") << QStringList{"QT_QPA_PLATFORM=linuxfb"} << "/dev/fb0";
        QTest::newRow("linuxfb on a device that is none")
            << QStringList{"QT_QPA_PLATFORM=linuxfb:fb=/dev/null"} << QString();
        QTest::newRow("eglfs without a GPU") << QStringList{"QT_QPA_PLATFORM=eglfs"} << "/dev/dri/card0";
        QTest::newRow("a Wayland socket that refuses")
            << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + refusing, "XDG_RUNTIME_DIR=/tmp"}
            << QString();
        QTest::newRow("Wayland without a runtime folder") << QStringList{"QT_QPA_PLATFORM=wayland"} << QString();
        QTest::newRow("a Wayland socket given, no platform named")
            << QStringList{"WAYLAND_DISPLAY=" + refusing} << QString();
        QTest::newRow("an X display that refuses") << QStringList{refusingX} << QString();
        QTest::newRow("an X display that refuses, xcb named")
            << QStringList{"QT_QPA_PLATFORM=xcb", refusingX} << QString();
    }

    void noDisplayEndsInOneLine()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, device);
        if (!device.isEmpty() && QFile::exists(device))
            QSKIP("this machine has a device that gives the window system a screen");
        QProcessEnvironment given = environment(false);
        given.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        for (const QString &setting : settings)
            given.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        QProcess program;
        program.setProcessEnvironment(given);
        program.start(QStringLiteral(QUENDAL_PROGRAM), {scratch.path()});
        if (!program.waitForFinished(20000))
            testing::endProcess(program);
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(errors.startsWith(QStringLiteral("quendal: no display to show the window on (")), qPrintable(errors));
        QVERIFY2(errors.count(QLatin1Char('\n')) == 1 && errors.endsWith(QLatin1Char('\n')), qPrintable(errors));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }

    // The folder given, by its exact bytes, is the one listed; "/" is listed only without one. Past
    // "--" even a name that the program would take as its own option is a folder.
    void startsOnTheFolderGiven_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("relative"); // given as the bare name, from the folder that holds it
        QTest::newRow("plain") << QByteArray("plain") << false;
        QTest::newRow("not UTF-8") << QByteArray("caf\xe9") << false;
        QTest::newRow("looks like an option") << QByteArray("-reverse") << true;
        QTest::newRow("named --help") << QByteArray("--help") << true;
        QTest::newRow("named --version") << QByteArray("--version") << true;
        QTest::newRow("named --") << QByteArray("--") << true;
    }

    void startsOnTheFolderGiven()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, relative);
        const QByteArray folder = QFile::encodeName(scratch.path()) + '/' + name;
        const QByteArray kept = folder + "/kept";
        QVERIFY(::mkdir(folder.constData(), 0700) == 0);
        const int made = ::open(kept.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(made >= 0);
        ::close(made);

        // The program lists the folder by opening it, and then, idle, holds no folder open.
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0 && ::inotify_add_watch(watch, folder.constData(), IN_OPEN) >= 0);
        bool seen = false;
        const auto opened = [watch, &seen] {
            alignas(inotify_event) char events[4096];
            seen = seen || ::read(watch, events, sizeof events) > 0;
            return seen;
        };
        QProcess program;
        const testing::Ended ended(program);
        startOn(program, relative ? name : folder, relative ? scratch.path() : QString());
        QTRY_VERIFY_WITH_TIMEOUT(opened() || program.state() == QProcess::NotRunning, 20000);
        QVERIFY2(opened(), "the program ended without listing the folder");
        ::close(watch);
        QTRY_VERIFY(!openFolders(program.processId()).contains(folder));
        QVERIFY(!openFolders(program.processId()).contains("/"));
        QVERIFY2(!program.waitForFinished(500), "the program ended by itself");
        testing::endProcess(program);
        QVERIFY(::access(kept.constData(), F_OK) == 0);
        // By their bytes: the temporary folder's own clean-up goes by text and misses a name that is
        // not UTF-8.
        QVERIFY(::unlink(kept.constData()) == 0 && ::rmdir(folder.constData()) == 0);
    }

    // A folder that is not there is reported in the window; the program goes on, listing nothing.
    void startsOnAMissingFolder()
    {
        QProcess program;
        const testing::Ended ended(program);
        startOn(program, QFile::encodeName(scratch.filePath("missing")));
        QVERIFY2(!program.waitForFinished(2000), "the program ended by itself");
        QVERIFY(openFolders(program.processId()).isEmpty());
        testing::endProcess(program);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
