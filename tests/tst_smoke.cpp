#include "process.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The real program started under a headless Wayland compositor and under a virtual X server: its
// main window is mapped, and the program is still running when it is ended.
//
// The program is started on an empty temporary folder, which it lists, or on one that is not there.
// Nothing here sends it any input: starting and ending it deletes nothing.
class SmokeTest : public QObject
{
    Q_OBJECT

    static constexpr int StartMs = 20000;

    // The program's own environment: only the window system to use, and a private runtime folder.
    static QProcessEnvironment programEnvironment(const QTemporaryDir &runtimeDir, const QString &platform)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert("XDG_RUNTIME_DIR", runtimeDir.path());
        environment.insert("QT_QPA_PLATFORM", platform);
        return environment;
    }

    static QString probe(const QString &tool, const QStringList &arguments, const QProcessEnvironment &environment)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(tool, arguments);
        if (!process.waitForFinished(10000))
            testing::endProcess(process);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Whether the tool ran to a clean exit: for a probe of a server, whether the server answered it.
    static bool answers(const QString &tool, const QStringList &arguments, const QProcessEnvironment &environment)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(tool, arguments);
        if (!process.waitForFinished(10000)) {
            testing::endProcess(process);
            return false;
        }
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    // A virtual X server of the test's own: its display, or none and why not. The server picks a
    // free display itself and writes its number once it takes connections. -noreset: without it
    // the server resets whenever its last client leaves (a probe, say), and a client connecting
    // during the reset is turned away.
    static QString startX(QProcess &server, QString &whyNot)
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        const QString xwininfo = QStandardPaths::findExecutable("xwininfo");
        if (xvfb.isEmpty() || xwininfo.isEmpty()) {
            whyNot = "Xvfb and xwininfo are not installed (scripts/setup installs them)";
            return {};
        }
        server.start(xvfb, {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
        if (!server.waitForStarted()) {
            whyNot = "Xvfb cannot start: " + server.errorString();
            return {};
        }
        QByteArray number;
        const bool started = QTest::qWaitFor(
            [&] {
                server.waitForReadyRead(100);
                number += server.readAllStandardOutput();
                return number.endsWith('\n') || server.state() != QProcess::Running;
            },
            StartMs);
        if (!started || !number.endsWith('\n')) {
            whyNot = "the virtual X server cannot start here: " + QString::fromLocal8Bit(server.readAllStandardError());
            return {};
        }
        return QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    }
    // The server answers a client before the program is started against it.
    static bool xAnswers(const QProcessEnvironment &environment)
    {
        const QString xwininfo = QStandardPaths::findExecutable("xwininfo");
        return QTest::qWaitFor([&] { return answers(xwininfo, {"-root"}, environment); }, StartMs);
    }

    static void speakGerman(QProcessEnvironment &environment)
    {
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        environment.insert("LANG", "de_DE.UTF-8");
    }

    // Started on an empty folder of its own, which the window lists in place of the root folder, or
    // on one that is not there, which the window reports.
    static void startProgram(QProcess &program, const QProcessEnvironment &environment, const QTemporaryDir &runtimeDir,
                             bool folderThere = true)
    {
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(runtimeDir.path());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString folder = runtimeDir.filePath("listed");
        QVERIFY(!folderThere || QDir().mkdir(folder));
        program.start(QStringLiteral(QUENDAL_PROGRAM), {folder});
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    }

    // Mapped, the program goes on running until it is ended.
    static void endProgram(QProcess &program)
    {
        QVERIFY2(!program.waitForFinished(1000), "the program ended by itself");
        testing::endProcess(program);
    }

private Q_SLOTS:
    void mainWindowMapsUnderWayland()
    {
        const QString weston = QStandardPaths::findExecutable("weston");
        const QString debug = QStandardPaths::findExecutable("weston-debug");
        if (weston.isEmpty() || debug.isEmpty())
            QSKIP("weston and weston-debug are not installed (scripts/setup installs them)");
        QTemporaryDir runtimeDir; // made 0700, as Wayland wants it
        QVERIFY(runtimeDir.isValid());
        const QString socket = QStringLiteral("quendal-smoke");
        const QString log = runtimeDir.filePath("weston.log");

        QProcess compositor;
        const testing::Ended compositorEnded(compositor);
        compositor.setProcessEnvironment(programEnvironment(runtimeDir, "wayland"));
        compositor.start(weston, {"--backend=headless-backend.so", "--socket=" + socket, "--no-config", "--idle-time=0",
                                  "--debug", "--log=" + log});
        if (!compositor.waitForStarted())
            QSKIP(qPrintable("weston cannot start: " + compositor.errorString()));
        const bool listening = QTest::qWaitFor(
            [&] { return QFile::exists(runtimeDir.filePath(socket)) || compositor.state() != QProcess::Running; },
            StartMs);
        if (!listening || !QFile::exists(runtimeDir.filePath(socket))) {
            QFile output(log);
            (void)output.open(QIODevice::ReadOnly);
            QSKIP(qPrintable("the headless Wayland compositor cannot start here: " +
                             QString::fromUtf8(output.readAll())));
        }

        QProcessEnvironment environment = programEnvironment(runtimeDir, "wayland");
        environment.insert("WAYLAND_DISPLAY", socket);
        QProcess program;
        const testing::Ended programEnded(program);
        startProgram(program, environment, runtimeDir);
        // The compositor's scene graph names each top-level surface with its title and application id.
        const QString mapped = QStringLiteral("top-level window 'Moravin - Quendal' of example.moravin.Quendal");
        QTRY_VERIFY_WITH_TIMEOUT(probe(debug, {"scene-graph"}, environment).contains(mapped), StartMs);
        endProgram(program);
    }

    // Under LANG=de_DE.UTF-8 the program speaks German from its start: a folder that is not there
    // is reported in a box whose title is the translation of "Error".
    void mainWindowMapsUnderX11_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<bool>("folderThere");
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << false << true << "Moravin - Quendal";
        QTest::newRow("German, a folder not there") << true << false << "Fehler";
    }

    void mainWindowMapsUnderX11()
    {
        QFETCH(bool, german);
        QFETCH(bool, folderThere);
        QFETCH(QString, window);
        QTemporaryDir runtimeDir;
        QVERIFY(runtimeDir.isValid());
        QProcessEnvironment environment = programEnvironment(runtimeDir, "xcb");
        QProcess server;
        const testing::Ended serverEnded(server);
        QString whyNot;
        const QString display = startX(server, whyNot);
        if (display.isEmpty())
            QSKIP(qPrintable(whyNot));
        environment.insert("DISPLAY", display);
        QVERIFY(xAnswers(environment));
        if (german)
            speakGerman(environment);
        QProcess program;
        const testing::Ended programEnded(program);
        startProgram(program, environment, runtimeDir, folderThere);
        QTRY_VERIFY_WITH_TIMEOUT(probe(QStandardPaths::findExecutable("xwininfo"), {"-name", window}, environment)
                                     .contains("Map State: IsViewable"),
                                 StartMs);
        endProgram(program);
    }

    // Under LANG=de_DE.UTF-8 the main window itself is German from its start, not only the windows
    // made after it: a screen reader reads its buttons in German over the accessibility bus.
    void mainWindowSpeaksTheUsersLanguageFromItsStart()
    {
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        const QString gdbus = QStandardPaths::findExecutable("gdbus");
        const QString python = QStringLiteral("/usr/bin/python3"); // Debian's, with its dbus module
        if (daemon.isEmpty() || gdbus.isEmpty() ||
            !answers(python, {"-c", "import dbus"}, QProcessEnvironment::systemEnvironment()))
            QSKIP("needs dbus-daemon, gdbus and python3-dbus (scripts/setup installs them)");
        QTemporaryDir runtimeDir;
        QVERIFY(runtimeDir.isValid());
        QProcessEnvironment environment = programEnvironment(runtimeDir, "xcb");
        QProcess server;
        const testing::Ended serverEnded(server);
        QString whyNot;
        const QString display = startX(server, whyNot);
        if (display.isEmpty())
            QSKIP(qPrintable(whyNot));
        environment.insert("DISPLAY", display);
        QVERIFY(xAnswers(environment));

        QProcess bus;
        const testing::Ended busEnded(bus);
        bus.setProcessEnvironment(environment);
        bus.start(daemon, {"--session", "--print-address", "--nofork"});
        QVERIFY2(bus.waitForStarted(), qPrintable(bus.errorString()));
        QByteArray address;
        QTRY_VERIFY_WITH_TIMEOUT((address += bus.readAllStandardOutput()).endsWith('\n'), StartMs);
        environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromUtf8(address.trimmed()));
        // The accessibility bus is up before the program starts, which then joins it at once.
        if (!answers(gdbus,
                     {"call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus", "--method",
                      "org.a11y.Bus.GetAddress"},
                     environment))
            QSKIP("the accessibility bus cannot start here (Debian's at-spi2-core)");
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        speakGerman(environment);

        QProcess program;
        const testing::Ended programEnded(program);
        startProgram(program, environment, runtimeDir);
        // What a screen reader finds once the main window is on the bus: its controls by name.
        QString read;
        QTRY_VERIFY2_WITH_TIMEOUT((read = probe(python, {QStringLiteral(ATSPI_CHECK), "--attach"}, environment))
                                      .contains("\"Moravin - Quendal\""),
                                  qPrintable(read), StartMs);
        QVERIFY2(read.contains("\"Ordner leeren\"") && read.contains("\"Ordner laden\""), qPrintable(read));
        endProgram(program);
    }
};

QTEST_GUILESS_MAIN(SmokeTest)
#include "tst_smoke.moc"
