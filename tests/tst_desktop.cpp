/*
 * Runs the program's windows against a private session bus and checks what the desktop hears of a
 * run: progress for a task bar entry, and a notice at its end. The bus must be up and its address
 * in the environment before the program first asks for the session bus. A separate connection
 * named "listener" then takes the notification service's name and subscribes to the task bar
 * signal, and both kinds of message land in the lists of one listener object, emptied before each
 * row. A test clicks a run into motion, waits for its end, makes a round trip over the bus, and
 * reads the lists after that.
 */
#include "app/translations.h"
#include "fixture.h"
#include "forms/retrywindow.h"
#include "forms/troubleshootingwindow.h"
#include "slow.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QVariantMap>

using namespace forms;
using testing::Folder;

// What a task bar and a notification server on the session bus hear of a run. The bus is a private
// one, started here; this suite's own connection to it stands in for both listeners.
class DesktopListener : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // One task bar signal, cut down to what the tests compare. A property missing from the
    // signal's map reads as 0.0 or false, so shown is false both when the program says so and when
    // it says nothing.
    struct Update
    {
        QString application;
        double progress;
        bool shown;
    };
    QList<Update> updates;
    // Tests index into this order: notices[0][3] is the body, the text that says how the run
    // ended.
    QList<QStringList> notices; // application name, icon, summary, body, desktop entry

public Q_SLOTS:
    // The parameter types and their order give the D-Bus signature susssasa{sv}i. A call is
    // matched to this slot by it, so the unused parameters have to stay.
    uint Notify(const QString &application, uint, const QString &icon, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &hints, int)
    {
        notices.append({application, icon, summary, body, hints.value("desktop-entry").toString()});
        // The count after the append serves as the notice's id: the first notice of a test gets 1,
        // and 0 is not given out.
        return uint(notices.size());
    }
    // Leaves both lists alone, which lets reachedTheListener use it as its round trip.
    QStringList GetCapabilities() { return {"body"}; }
    // Connected by a SLOT string in initTestCase: a changed name or parameter list still compiles
    // and fails there, when the suite starts.
    void updated(const QString &application, const QVariantMap &properties)
    {
        updates.append(
            {application, properties.value("progress").toDouble(), properties.value("progress-visible").toBool()});
    }
};

class DesktopTest : public QObject
{
    Q_OBJECT

    QProcess bus;
    QString address;
    DesktopListener listener;
    testing::FreshWindows windows;
    testing::MessageBoxes boxes;

    MainWindow &mainWindow() { return windows.mainWindow(); }

    // Everything the program sent before this has reached the listener: the bus delivers one
    // connection's messages in order.
    void reachedTheListener()
    {
        // Sent on the program's own connection, so it queues behind the program's earlier
        // messages. BlockWithGui keeps the event loop turning during the wait: the listener lives
        // in this same thread and could not answer a call that blocked it.
        const QDBusMessage asked = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                           "org.freedesktop.Notifications", "GetCapabilities"),
            QDBus::BlockWithGui);
        // On a mismatch this returns from the helper only; the test is marked as failed, but its
        // caller runs on.
        QCOMPARE(asked.type(), QDBusMessage::ReplyMessage);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // An empty result means the program is not on the PATH. A skip here, in initTestCase,
        // passes over the whole suite.
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed (scripts/setup installs it)");
        // With --nofork the daemon stays the direct child of this QProcess, so that terminate() in
        // cleanupTestCase reaches it.
        bus.start(daemon, {"--session", "--print-address", "--nofork"});
        QVERIFY2(bus.waitForStarted(), qPrintable(bus.errorString()));
        QByteArray said;
        // The address may come in pieces. The expression is evaluated anew at each try and appends
        // what has arrived, until the line is complete; a try with nothing new appends nothing.
        QTRY_VERIFY_WITH_TIMEOUT((said += bus.readAllStandardOutput()).endsWith('\n'), 10000);
        address = QString::fromUtf8(said.trimmed());
        // Before the program's first use of the session bus, which then connects here.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());

        // A connection of its own, apart from sessionBus(), so the program's messages travel
        // through the daemon as they would to another process.
        QDBusConnection connection = QDBusConnection::connectToBus(address, "listener");
        QVERIFY2(connection.isConnected(), qPrintable(connection.lastError().message()));
        QVERIFY(
            connection.registerObject("/org/freedesktop/Notifications", &listener, QDBusConnection::ExportAllSlots));
        // The object is registered first, so whoever finds the name on the bus also finds
        // something answering behind it.
        QVERIFY(connection.registerService("org.freedesktop.Notifications"));
        // A D-Bus signal is connected to by its name.
        QVERIFY(connection.connect(QString(), QString(), "com.canonical.Unity.LauncherEntry", "Update", &listener,
                                   SLOT(updated(QString, QVariantMap))));
    }

    void cleanupTestCase()
    {
        // The connection closes while the daemon still runs, and the daemon is waited for because
        // a QProcess destroyed with a running child kills it and warns.
        QDBusConnection::disconnectFromBus("listener");
        bus.terminate();
        bus.waitForFinished(10000);
    }

    void init()
    {
        testing::passOverIfSlow();
        windows.start();
        // The listener lives as long as the suite; without this, one row's messages would count in
        // the next, and checks such as "exactly one notice" would fail.
        listener.updates.clear();
        listener.notices.clear();
    }
    void cleanup() { windows.finish(); }

    void runShowsOnTheDesktop_data()
    {
        QTest::addColumn<bool>("elsewhere");  // another program's window is active during the run
        QTest::addColumn<int>("noticeAfter"); // ms; -1 leaves the program's own delay
        QTest::addColumn<bool>("noticed");
        QTest::newRow("long, in the background") << true << 0 << true;
        QTest::newRow("long, window active") << false << 0 << false;
        // Holds as long as 100 files are cleared in under five seconds.
        QTest::newRow("short, in the background") << true << 5000 << false;
        QTest::newRow("short, in the background, the program's own delay") << true << -1 << false;
    }

    void runShowsOnTheDesktop()
    {
        QFETCH(bool, elsewhere);
        QFETCH(int, noticeAfter);
        QFETCH(bool, noticed);
        Folder folder;
        folder.files(100);
        windows.load(folder);
        if (noticeAfter >= 0)
            windows->desktopRun.setNoticeAfter(std::chrono::milliseconds(noticeAfter));
        MainWindow &f = mainWindow();
        f.show();
        f.activateWindow();
        // Both kinds of row need the window active first: one keeps it so, the other takes that
        // state away.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        testing::click(f.clearButton);
        QVERIFY(f.clearingTimer->enabled());
        if (elsewhere)
            QApplication::setActiveWindow(nullptr); // as when the user turns to another program
        QTRY_VERIFY_WITH_TIMEOUT(!f.clearingTimer->enabled(), 20000);
        QCOMPARE(f.fileList->count(), 0);
        reachedTheListener();

        const QString application = "application://example.moravin.Quendal.desktop";
        QVERIFY(listener.updates.size() >= 2);
        // With 100 files the limit is 50 updates; one for each deleted file would come to about
        // 100.
        QVERIFY2(listener.updates.size() < 100 / 2, "the progress is sent at every tick");
        QCOMPARE(listener.updates.first().application, application);
        QVERIFY(listener.updates.first().shown);
        QVERIFY(!listener.updates.last().shown);
        for (const DesktopListener::Update &update : std::as_const(listener.updates))
            QVERIFY(update.progress >= 0.0 && update.progress <= 1.0);
        if (!noticed) {
            // An empty list means something here because the round trip above has already brought
            // in a notice sent before it.
            QVERIFY(listener.notices.isEmpty());
            return;
        }
        QCOMPARE(listener.notices.size(), 1);
        QCOMPARE(listener.notices[0],
                 (QStringList{"Moravin Quendal", "example.moravin.Quendal", "Moravin Quendal",
                              "Clearing finished: every listed file has been deleted.", "example.moravin.Quendal"}));
    }

    // The notice says how the run ended in the user's language, as the windows do.
    void noticeSpeaksTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("ended");
        QTest::newRow("German") << "de"
                                << "Leeren beendet: Alle aufgeführten Dateien wurden gelöscht.";
        QTest::newRow("French") << "fr"
                                << "Vidage terminé\u00a0: tous les fichiers listés ont été supprimés.";
    }

    void noticeSpeaksTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, ended);
        // Declared first and so destroyed last: it outlives the run whose notice is compared
        // below.
        const app::Translations translations{QLocale(language)};
        Folder folder;
        folder.files(3);
        windows.load(folder);
        windows->desktopRun.setNoticeAfter(std::chrono::milliseconds(0));
        testing::click(mainWindow().clearButton);
        QApplication::setActiveWindow(nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!mainWindow().clearingTimer->enabled(), 20000);
        reachedTheListener();
        QCOMPARE(listener.notices.size(), 1);
        QCOMPARE(listener.notices[0][3], ended);
    }

    // The second run, from the troubleshooting window, shows on the desktop as the first does.
    void retryRunShowsOnTheDesktop()
    {
        Folder folder;
        folder.files(100);
        windows.load(folder);
        windows->desktopRun.setNoticeAfter(std::chrono::milliseconds(0));
        testing::click(mainWindow().filesNotDeletedLink);
        testing::click(windows->troubleshooting->removeOtherFilesButton);
        QVERIFY(windows->retry->retryTimer->enabled());
        // The retry window has to be active before the next line can take the activation from it.
        QVERIFY(QTest::qWaitForWindowActive(&windows->retry.touch()));
        QApplication::setActiveWindow(nullptr);
        // The run's end is recognised by its message box rather than by the timer.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.seen.size(), 1, 60000);
        reachedTheListener();
        QVERIFY(listener.updates.size() >= 2);
        QVERIFY(listener.updates.first().shown && !listener.updates.last().shown);
        QCOMPARE(listener.notices.size(), 1);
        QCOMPARE(listener.notices[0][3], "All Removable Files Have Been Removed");
    }

    // Over a run long enough for several updates, the task bar's progress only rises: from 0 at
    // the start, through the share deleted, to the end.
    void progressRisesOverARun_data()
    {
        QTest::addColumn<bool>("retry"); // the troubleshooting window's run, not Clear Folder's
        QTest::newRow("Clear Folder") << false;
        QTest::newRow("Remove Other Files From Folder") << true;
    }

    void progressRisesOverARun()
    {
        QFETCH(bool, retry);
        Folder folder;
        folder.files(300);
        windows.load(folder);
        MainWindow &f = mainWindow();
        // The recorder is shared by the suite's tests, and a box left from an earlier one would
        // end the wait for the first box at once.
        boxes.seen.clear();
        (void)windows->main.show();
        if (retry) {
            testing::click(f.filesNotDeletedLink);
            testing::click(windows->troubleshooting->removeOtherFilesButton);
            QTRY_COMPARE_WITH_TIMEOUT(boxes.seen.size(), 1, 60000);
        } else {
            testing::click(f.clearButton);
            QTRY_VERIFY_WITH_TIMEOUT(!f.clearingTimer->enabled(), 60000);
        }
        QVERIFY(QDir(folder.text()).isEmpty());
        reachedTheListener();
        const QList<DesktopListener::Update> &updates = listener.updates;
        QVERIFY2(updates.size() >= 4, "the run sends its progress a few times");
        QCOMPARE(updates.first().progress, 0.0);
        QVERIFY(updates.first().shown && !updates.last().shown);
        // The closing update is compared too: after 0, 0.3 and 0.7 it may bring 0.7 or 1, but a
        // fall back to 0 fails.
        for (qsizetype i = 1; i < updates.size(); ++i) {
            QVERIFY2(updates[i].progress >= updates[i - 1].progress,
                     qPrintable(QStringLiteral("%1 after %2").arg(updates[i].progress).arg(updates[i - 1].progress)));
        }
        // The updates in the run's middle stand between its ends.
        QVERIFY(updates[1].progress < 0.5);
        // Strictly greater, where the loop allows equal values. This needs the four updates asked
        // for above: with three, updates[1] would be compared with itself.
        QVERIFY(updates[updates.size() - 2].progress > updates[1].progress);
    }

    // An abort is the user's own doing: the task bar entry clears, and no notice follows.
    void abortClearsTheTaskBarWithoutANotice()
    {
        Folder folder;
        // Enough files that the run is still under way when the abort comes.
        folder.files(2000);
        windows.load(folder);
        windows->desktopRun.setNoticeAfter(std::chrono::milliseconds(0));
        MainWindow &f = mainWindow();
        testing::click(f.clearButton);
        // Waits until something has been deleted, so the abort meets a run in progress.
        QTRY_VERIFY(f.fileList->count() < 2000);
        testing::click(f.abortButton);
        QVERIFY(!f.clearingTimer->enabled());
        reachedTheListener();
        QVERIFY(!listener.updates.isEmpty() && !listener.updates.last().shown);
        QVERIFY(listener.notices.isEmpty());
    }
};

// The windows need the QApplication this main creates. The moc file is included below because the
// Q_OBJECT classes are defined in this source file.
QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
