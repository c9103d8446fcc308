#include "runtime/form.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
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
        if (window.frameGeometry() == window.geometry()) {
            QVERIFY(centred(window.geometry()));
            QSKIP("this window system tells no frame: the client area stays centred");
        }
        QTRY_VERIFY(centred(window.frameGeometry()));
    }

    // An X window manager that starts at the same moment as the program (a session's autostart)
    // takes over the requests to map windows and may never act on the one that came meanwhile. Here
    // a stand-in takes the requests over on a server of the test's own, keeps the window's request
    // and goes, as a manager that lost it would: the window asks again, and is on the screen.
    void aMapRequestLostByAStartingWindowManagerIsMadeAgain()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("needs Xvfb (Debian's xvfb)");
        if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqxcb.so")))
            QSKIP("needs Qt's X11 platform plugin (Debian's qt6-qpa-plugins)");
        int number = 140;
        while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) && number < 200)
            ++number;
        const QString display = QStringLiteral(":%1").arg(number);
        QProcess server;
        server.start(xvfb, {display, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        const auto stop = qScopeGuard([&] {
            server.kill();
            server.waitForFinished();
        });
        QVERIFY2(
            QTest::qWaitFor([&] { return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)); }, 10000),
            "Xvfb did not start");
        xcb_connection_t *manager = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (manager)
                    xcb_disconnect(manager);
                manager = xcb_connect(display.toLatin1().constData(), nullptr);
                return !xcb_connection_has_error(manager);
            },
            10000));
        const auto disconnect = qScopeGuard([&] { xcb_disconnect(std::exchange(manager, nullptr)); });
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(manager)).data->root;
        const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_generic_error_t *refused = xcb_request_check(
            manager, xcb_change_window_attributes_checked(manager, root, XCB_CW_EVENT_MASK, &redirect));
        const bool redirected = !refused;
        std::free(refused);
        QVERIFY2(redirected, "the stand-in could not take the requests over");

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(ShownWhileAManagerStarts)});
        bool requested = false;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         while (xcb_generic_event_t *event = xcb_poll_for_event(manager)) {
                             requested = requested || (event->response_type & 0x7f) == XCB_MAP_REQUEST;
                             std::free(event);
                         }
                         return requested;
                     },
                     10000),
                 "the window was never asked to be mapped");
        xcb_disconnect(std::exchange(manager, nullptr)); // the request kept, and the redirection gone
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.readAllStandardOutput(), QByteArray("on the screen\n"));
    }

    void windowShownAgainStaysWhereItWas()
    {
        runtime::Form &window = placed(runtime::Border::FixedSingle);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(centred(window.frameGeometry()));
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
