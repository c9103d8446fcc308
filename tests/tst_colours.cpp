#include "fixture.h"
#include "forms/browsewindow.h"
#include "forms/supportwindow.h"
#include "runtime/colours.h"

#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <cmath>

using namespace forms;
using runtime::contrastRatio;

// The described colours under a light and a dark palette (Fusion): every one reads against the
// background it is actually drawn on, and the light palette keeps them exactly.
class ColoursTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;
    testing::Folder empty; // where the main window points before any other window loads

    // Fusion's own dark palette, as a desktop's dark theme sets it.
    static QPalette darkPalette()
    {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::ButtonText, Qt::white);
        dark.setColor(QPalette::BrightText, Qt::red);
        dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        dark.setColor(QPalette::HighlightedText, Qt::white);
        dark.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::ToolTipText, Qt::white);
        return dark;
    }

    QWidget *control(const QString &window, const QString &name)
    {
        windows.load(empty);
        runtime::Form *form = &windows.mainWindow();
        if (window == QLatin1String("browse"))
            form = &windows->browse.touch();
        else if (window == QLatin1String("support"))
            form = &windows->support.touch();
        return form->findChild<QWidget *>(name);
    }

    // What the control is drawn on: its own background where it fills one, else its window's.
    static QColor drawnOnOf(const QWidget *control)
    {
        return control->autoFillBackground() ? control->palette().color(control->backgroundRole())
                                             : control->window()->palette().color(QPalette::Window);
    }

private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    void cleanupTestCase() { QApplication::setPalette(QApplication::style()->standardPalette()); }
    void cleanup() { windows.finish(); }

    void describedColoursRead_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("text");       // as described: on the light palette exactly
        QTest::addColumn<QColor>("background"); // as described, or invalid for the desktop's own
        const struct
        {
            const char *window, *name;
            QColor text, background;
        } rows[] = {
            {"main", "abortHint", QColor(0xff, 0, 0), {}},      {"main", "filesNotDeletedLink", QColor(0, 0, 0xff), {}},
            {"main", "notWorkingLink", QColor(0, 0, 0xff), {}}, {"support", "hostNameLabel", QColor(0, 0, 0xff), {}},
            {"browse", "banner", {}, QColor(0xff, 0xff, 0xff)}, // the default text colour on white
        };
        for (const auto &row : rows) {
            for (const bool dark : {false, true})
                QTest::addRow("%s, %s", row.name, dark ? "dark" : "light")
                    << row.window << row.name << dark << row.text << row.background;
        }
    }

    void describedColoursRead()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(bool, dark);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        const QPalette palette = dark ? darkPalette() : QApplication::style()->standardPalette();
        QApplication::setPalette(palette);
        windows.start();
        const QWidget *shown = control(window, name);
        QVERIFY(shown);
        const QColor drawnText = shown->palette().color(QPalette::WindowText);
        const QColor drawnOn = drawnOnOf(shown);
        if (background.isValid())
            QCOMPARE(drawnOn, background); // kept, with text that reads on it
        else
            QCOMPARE(drawnOn, palette.color(QPalette::Window));
        const QColor described = text.isValid() ? text : palette.color(QPalette::WindowText);
        if (!dark)
            QCOMPARE(drawnText, described);
        else if (text.isValid())
            QCOMPARE(drawnText.hslHue(), described.hslHue()); // a shade of the same hue
        const double contrast = contrastRatio(drawnText, drawnOn);
        if (!dark && name == QLatin1String("abortHint"))
            QEXPECT_FAIL("", "the described pure red on the light button face reads at 3.5:1", Continue);
        const QString drawn =
            QStringLiteral("%1 on %2: %3:1").arg(drawnText.name(), drawnOn.name()).arg(contrast, 0, 'f', 2);
        QVERIFY2(contrast >= 4.5, qPrintable(drawn)); // WCAG's level AA for text of normal size
        // Taken only as far as it has to be: the nearest shade that reads is just past 4.5:1.
        if (dark && drawnText != described)
            QVERIFY2(contrast < 4.5 * 1.1, qPrintable(drawn));
    }

    // The ratio as WCAG defines it, by the relative luminance of sRGB colours.
    void contrastIsWcagsRatio_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the same") << QColor(0x35, 0x35, 0x35) << QColor(0x35, 0x35, 0x35) << 1.0;
        QTest::newRow("#767676 on white, just readable") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("#777777 on white, not quite") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.00;
        QTest::newRow("pure blue on black") << QColor(Qt::blue) << QColor(Qt::black) << 2.44;
    }

    void contrastIsWcagsRatio()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(contrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(a, b))));
    }
};

QTEST_MAIN(ColoursTest)
#include "tst_colours.moc"
