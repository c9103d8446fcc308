#include "runtime/form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(runtime::Border)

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

QTEST_MAIN(PlacementTest)
#include "tst_placement.moc"
