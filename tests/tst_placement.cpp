#include "process.h"
#include "runtime/form.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include <xcb/xcb.h>

Q_DECLARE_METATYPE(runtime::Border)

namespace {

// The child that shows a window on an X server of the test's own.
constexpr char ShownWhileAManagerStarts[] = "--shown-while-a-manager-starts";

// A virtual X server of the test's own on a free display: its display, or none and why not.
QString startX(QProcess &server, QString &whyNot)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        whyNot = QStringLiteral("needs Xvfb (Debian's xvfb)");
        return {};
    }
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqxcb.so"))) {
        whyNot = QStringLiteral("needs Qt's X11 platform plugin (Debian's qt6-qpa-plugins)");
        return {};
    }
    // The server picks a free display itself, and says which once it takes connections: suites
    // run side by side cannot pick the same. -noreset: a server that resets when its last
    // client goes turns away a client connecting meanwhile.
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    (void)QTest::qWaitFor(
        [&] {
            server.waitForReadyRead(100);
            number += server.readAllStandardOutput();
            return number.endsWith('\n') || server.state() == QProcess::NotRunning;
        },
        10000);
    if (!number.endsWith('\n')) {
        whyNot = QStringLiteral("Xvfb cannot start here: ") + QString::fromLocal8Bit(server.readAllStandardError());
        return {};
    }
    return QLatin1Char(':') + QString::fromLatin1(number.trimmed());
}

// A connection to the server once it takes one; none where it takes none in time.
xcb_connection_t *connected(const QString &display)
{
    xcb_connection_t *connection = nullptr;
    const bool up = QTest::qWaitFor(
        [&] {
            if (connection)
                xcb_disconnect(connection);
            connection = xcb_connect(display.toLatin1().constData(), nullptr);
            return !xcb_connection_has_error(connection);
        },
        10000);
    if (!up)
        xcb_disconnect(std::exchange(connection, nullptr));
    return connection;
}

// A virtual X server of the test's own and a connection to it, both ended with the test.
struct OwnX
{
    QProcess server;
    QString whyNot; // where there is none
    QString display = startX(server, whyNot);
    xcb_connection_t *connection = display.isEmpty() ? nullptr : connected(display);

    OwnX() = default;
    OwnX(const OwnX &) = delete;
    OwnX &operator=(const OwnX &) = delete;
    ~OwnX()
    {
        letGo();
        testing::endProcess(server);
    }
    void letGo()
    {
        if (connection)
            xcb_disconnect(std::exchange(connection, nullptr));
    }
};

} // namespace

// Where a window opens: centred on the screen, by its client area until the window system tells
// its frame, by its frame after that; and where it reopens once shown.
class PlacementTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<runtime::Form> form;

    static QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // The gaps on either side differ by a pixel at most, where the sizes leave an odd remainder.
    static bool centred(const QRect &rect)
    {
        const QRect area = screenArea();
        // On an area 1920 wide that starts at 0, a window 6135 wide at x = -2107 has right() =
        // 4027. The gaps are then -2107 and 1919 - 4027 = -2108, so it counts as centred though it
        // overhangs both sides.
        const int left = rect.left() - area.left(), right = area.right() - rect.right();
        const int top = rect.top() - area.top(), bottom = area.bottom() - rect.bottom();
        return qAbs(left - right) <= 1 && qAbs(top - bottom) <= 1;
    }

    runtime::Form &placed(runtime::Border border)
    {
        static constexpr int Width = 6135, Height = 6015;
        form = std::make_unique<runtime::Form>(runtime::WindowLook{"Placed", Width, Height, border});
        form->placeAtStartPosition();
        return *form;
    }

    static QProcessEnvironment xEnvironment(const QString &display)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return environment;
    }

    // Where the windows on the screen of a server without a window manager stand.
    static QList<QPoint> shownWindows(xcb_connection_t *x)
    {
        QList<QPoint> shown;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr);
        if (!tree)
            return shown;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            xcb_get_window_attributes_reply_t *attributes =
                xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, children[i]), nullptr);
            xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(x, xcb_get_geometry(x, children[i]), nullptr);
            if (attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                shown.append(QPoint(geometry->x, geometry->y));
            std::free(attributes);
            std::free(geometry);
        }
        std::free(tree);
        return shown;
    }

    static void borders()
    {
        QTest::addColumn<runtime::Border>("border");
        QTest::newRow("fixed single") << runtime::Border::FixedSingle;
        QTest::newRow("fixed tool window") << runtime::Border::FixedToolWindow;
    }

private Q_SLOTS:
    void cleanup()
    {
        form.reset();
        runtime::setInstancePlace(0);
    }

    // Programs started together, one a folder, open their windows apart: each later one a step
    // further down and to the right, where the one before it has none.
    void laterInstancesOpenTheirWindowsApart()
    {
        const QPoint first = placed(runtime::Border::FixedSingle).pos();
        runtime::setInstancePlace(1);
        const QPoint second = placed(runtime::Border::FixedSingle).pos();
        runtime::setInstancePlace(2);
        const QPoint third = placed(runtime::Border::FixedSingle).pos();
        const QPoint step = second - first;
        QVERIFY2(step.x() >= 30 && step.y() >= 30, qPrintable(QStringLiteral("%1,%2").arg(step.x()).arg(step.y())));
        QCOMPARE(third - second, step);
    }

    void clientAreaIsCentredBeforeTheWindowIsShown_data() { borders(); }
    void clientAreaIsCentredBeforeTheWindowIsShown()
    {
        QFETCH(runtime::Border, border);
        const runtime::Form &window = placed(border);
        QVERIFY(!window.isVisible());
        QVERIFY2(centred(window.geometry()), qPrintable(QStringLiteral("%1,%2").arg(window.x()).arg(window.y())));
    }

    void frameIsCentredOnceTheWindowSystemTellsIt_data() { borders(); }
    void frameIsCentredOnceTheWindowSystemTellsIt()
    {
        QFETCH(runtime::Border, border);
        runtime::Form &window = placed(border);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Equal rectangles mean no frame margins are reported, so the client area is what must be
        // centred. The row then ends as skipped, since the frame check did not run.
        if (window.frameGeometry() == window.geometry()) {
            QVERIFY(centred(window.geometry()));
            QSKIP("this window system tells no frame: the client area stays centred");
        }
        QTRY_VERIFY(centred(window.frameGeometry()));
    }

    // An X window manager that starts at the same moment as the program (a session's autostart)
    // takes over the requests to map windows and may never act on those that came meanwhile. Here
    // a stand-in takes the requests over on a server of the test's own, keeps the window's first
    // requests and goes, as a manager that lost them would: the window asks again, and is on the
    // screen.
    void aMapRequestLostByAStartingWindowManagerIsMadeAgain_data()
    {
        QTest::addColumn<int>("lost");
        QTest::newRow("the first request") << 1;
        QTest::newRow("the first request and the first repeat") << 2;
    }

    void aMapRequestLostByAStartingWindowManagerIsMadeAgain()
    {
        QFETCH(int, lost);
        OwnX x;
        if (x.display.isEmpty())
            QSKIP(qPrintable(x.whyNot));
        QVERIFY2(x.connection, "no connection to the X server");
        xcb_connection_t *const manager = x.connection;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(manager)).data->root;
        const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_generic_error_t *refused = xcb_request_check(
            manager, xcb_change_window_attributes_checked(manager, root, XCB_CW_EVENT_MASK, &redirect));
        const bool redirected = !refused;
        std::free(refused);
        QVERIFY2(redirected, "the stand-in could not take the requests over");

        QProcess child;
        const testing::Ended childEnded(child);
        child.setProcessEnvironment(xEnvironment(x.display));
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(ShownWhileAManagerStarts)});
        int requests = 0;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         while (xcb_generic_event_t *event = xcb_poll_for_event(manager)) {
                             requests += (event->response_type & 0x7f) == XCB_MAP_REQUEST ? 1 : 0;
                             std::free(event);
                         }
                         return requests >= lost;
                     },
                     10000),
                 qPrintable(QStringLiteral("the window asked to be mapped %1 times").arg(requests)));
        x.letGo(); // the requests kept, and the redirection gone
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.readAllStandardOutput(), QByteArray("on the screen\n"));
    }

    // Two programs of one user's session, one a folder, started while the first still runs: the
    // second opens its window away from the first's, not over it.
    void aSecondProgramOpensItsWindowApartWhileTheFirstRuns()
    {
        OwnX x;
        if (x.display.isEmpty())
            QSKIP(qPrintable(x.whyNot));
        QVERIFY2(x.connection, "no connection to the X server");
        QTemporaryDir runtimeDir, listed;
        QVERIFY(runtimeDir.isValid() && listed.isValid());
        QProcessEnvironment environment = xEnvironment(x.display);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());

        QProcess first, second;
        const testing::Ended firstEnded(first), secondEnded(second);
        for (QProcess *program : {&first, &second}) {
            program->setProcessEnvironment(environment);
            program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        }
        first.start(QStringLiteral(QUENDAL_PROGRAM), {listed.path()});
        QTRY_COMPARE_WITH_TIMEOUT(shownWindows(x.connection).size(), 1, 20000);
        const QPoint firstAt = shownWindows(x.connection).front();
        second.start(QStringLiteral(QUENDAL_PROGRAM), {listed.path()});
        QTRY_COMPARE_WITH_TIMEOUT(shownWindows(x.connection).size(), 2, 20000);
        QCOMPARE(first.state(), QProcess::Running);
        const QList<QPoint> shown = shownWindows(x.connection);
        QVERIFY(shown.contains(firstAt));
        QVERIFY2(shown.front() != shown.back(),
                 qPrintable(QStringLiteral("both at %1,%2").arg(firstAt.x()).arg(firstAt.y())));
    }

    void windowShownAgainStaysWhereItWas()
    {
        runtime::Form &window = placed(runtime::Border::FixedSingle);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(centred(window.frameGeometry()));
        // Read only after the centring has settled, because a late move by the window system would
        // spoil this starting point.
        const QPoint moved = window.pos() + QPoint(40, 30);
        window.move(moved);
        QTRY_COMPARE(window.pos(), moved);
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.pos(), moved);
    }
};

namespace {

// The child of aMapRequestLostByAStartingWindowManagerIsMadeAgain: a window shown on the X
// server the parent names, which ends with 0 once the window is on the screen.
int shownWhileAManagerStarts(int argc, char **argv)
{
    QApplication application(argc, argv);
    runtime::Form window(runtime::WindowLook{"Shown", 6135, 6015, runtime::Border::FixedSingle});
    window.show();
    const bool shown =
        QTest::qWaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }, 8000);
    // Said, not only given as the status, which a leak check of the libraries below may change.
    std::printf("%s\n", shown ? "on the screen" : "off the screen");
    std::fflush(stdout);
    return shown ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && qstrcmp(argv[1], ShownWhileAManagerStarts) == 0)
        return shownWhileAManagerStarts(argc, argv);
    QApplication application(argc, argv);
    PlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
