#include "filesystem.h"
#include "mainwindow.h"
#include "troubleshootingwindow.h"
#include "retrywindow.h"
#include "browsewindow.h"
#include "supportwindow.h"
#include "windowsfixture.h"

#include <QFontInfo>
#include <QTest>

using namespace forms;
using testing::Folder;

// The window set: loading on touch and show, discarding, the program's end, the close boxes and
// the icon rule.
class WindowsTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;
    int programEnds = 0;

private Q_SLOTS:
    void init()
    {
        programEnds = 0;
        windows.start([this] { ++programEnds; });
    }

    void cleanup()
    {
        windows.finish();
        QCOMPARE(testing::visibleWindows(), 0);
    }

    void startUpShowsTheMainWindowListingTheStartFolder()
    {
        QVERIFY(windows->Form1.show().ok());
        Form1 &form = windows->Form1.touch();
        QVERIFY(form.isVisible());
        QCOMPARE(form.File1->path(), QByteArray("/"));
        QCOMPARE(form.Label1->caption(), Form1::countLine(int(runtime::fs::listFiles("/", false).value().size())));
        QCOMPARE(form.Label2->caption(), QStringLiteral("/"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Moravin - Quendal"));
        QCOMPARE(form.size(), QSize(409, 401));
        QCOMPARE(form.focusWidget(), form.Text1);
        QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!windows->Form2.loaded() && !windows->Form3.loaded() && !windows->Form4.loaded() &&
                !windows->Form5.loaded());
    }

    void touchLoadsHiddenAndLoadRunsOncePerLoad()
    {
        Folder folder;
        Form1 &form = windows->Form1.touch();
        QVERIFY(windows->Form1.loaded());
        QVERIFY(!form.isVisible());
        QVERIFY(form.File1->setPath(folder.path()).ok());
        (void)windows->Form1.show();
        (void)windows->Form1.hide();
        (void)windows->Form1.show();
        QCOMPARE(windows->Form1->File1->path(), folder.path()); // no second Load
    }

    void discardResetsTheWindowToItsLayout()
    {
        Folder folder;
        Form1 *first = &windows->Form1.touch();
        (void)first->Text1->setText(folder.text());
        first->Command2_Click();
        first->Command4_Click();
        (void)first->ProgressBar1->writeProperty(runtime::ProgressBar::Value, 0.0f);
        (void)first->Timer1->setEnabled(true);
        QPointer<runtime::Timer> timer = first->Timer1;

        QVERIFY(windows->Form1.discard().ok());
        QVERIFY(!windows->Form1.loaded());
        QVERIFY(!timer->enabled()); // stopped at once, before the window is destroyed
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(timer.isNull());

        Form1 &again = windows->Form1.touch();
        QVERIFY(!again.isVisible());
        QCOMPARE(again.Text1->text(), QString());
        QCOMPARE(again.File1->path(), QByteArray("/"));
        QVERIFY(!again.File1->showHidden());
        QVERIFY(!again.Command4->isHidden());
        QVERIFY(again.Command5->isHidden());
        QVERIFY(!again.Timer1->enabled());
        QCOMPARE(again.ProgressBar1->readProperty(runtime::ProgressBar::Maximum).value(), 100.0f);
        QCOMPARE(programEnds, 0);

        // Discarding the last loaded window ends the program, once the handler has run.
        (void)windows->Form1.discard();
        QCOMPARE(programEnds, 0);
        QTRY_COMPARE(programEnds, 1);
    }

    void closingTheMainWindowEndsTheProgram()
    {
        (void)windows->Form1.show();
        windows->Form1->Command6_Click(); // the browse window, then back: it stays loaded, hidden
        windows->Form4->Form_CloseBox();
        QVERIFY(windows->Form4.loaded());
        QVERIFY(windows->Form1->isVisible());
        windows->Form1->close();
        QTRY_COMPARE(programEnds, 1);
        QVERIFY(!windows->anyLoaded());
    }

    void closeBoxesNeverLeaveNoWindowVisible_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("Form2") << 2;
        QTest::newRow("Form3") << 3;
        QTest::newRow("Form4") << 4;
        QTest::newRow("Form5") << 5;
    }

    void closeBoxesNeverLeaveNoWindowVisible()
    {
        QFETCH(int, window);
        Folder folder; // an empty folder: a retry run started here deletes nothing
        Form1 &form1 = windows->Form1.touch();
        QVERIFY(form1.File1->setPath(folder.path()).ok());
        runtime::WindowSlotBase *slots[] = {nullptr,         nullptr,         &windows->Form2,
                                            &windows->Form3, &windows->Form4, &windows->Form5};
        (void)slots[window]->show();
        (void)windows->Form1.hide();
        testing::MessageBoxes boxes;
        slots[window]->form()->close();
        QVERIFY(windows->Form1->isVisible());
        QCOMPARE(slots[window]->loaded(), window == 4); // the browse window keeps its folder
        QVERIFY(slots[window]->loaded() == false || !slots[window]->form()->isVisible());
        QTest::qWait(5);
        QCOMPARE(programEnds, 0);
    }

    void helpAndBrowseWindowsTakeTheMainWindowsIcon()
    {
        Folder folder;
        windows->Form1->File1->setPath(folder.path()).ok();
        const qint64 icon = windows->Form1->icon().cacheKey();
        QVERIFY(!windows->Form1->icon().isNull());
        QCOMPARE(windows->Form3->icon().cacheKey(), icon);
        QCOMPARE(windows->Form4->icon().cacheKey(), icon);
        QCOMPARE(windows->Form5->icon().cacheKey(), icon);
        QVERIFY(windows->Form2->icon().cacheKey() != icon);
        QVERIFY(windows->Form2->windowIcon().isNull());
    }

    void touchingAnotherWindowLoadsTheMainWindowHidden()
    {
        (void)windows->Form5.touch();
        QVERIFY(windows->Form1.loaded());
        QVERIFY(!windows->Form1->isVisible());
        QCOMPARE(windows->Form1->File1->path(), QByteArray("/"));
    }

    void windowsHaveTheirTitlesAndClientSizes_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tool");
        QTest::newRow("Form1") << 1 << "Moravin - Quendal" << QSize(409, 401) << false;
        QTest::newRow("Form2") << 2 << "My Files Aren't Being Deleted" << QSize(361, 217) << false;
        QTest::newRow("Form3") << 3 << "Working... Please Wait!" << QSize(209, 249) << true;
        QTest::newRow("Form4") << 4 << "Browse" << QSize(137, 193) << true;
        QTest::newRow("Form5") << 5 << "The Program Isn't Working Properly!" << QSize(361, 217) << false;
    }

    void windowsHaveTheirTitlesAndClientSizes()
    {
        QFETCH(int, window);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(bool, tool);
        Folder folder;
        windows->Form1->File1->setPath(folder.path()).ok();
        runtime::WindowSlotBase *slots[] = {nullptr,         &windows->Form1, &windows->Form2,
                                            &windows->Form3, &windows->Form4, &windows->Form5};
        (void)slots[window]->show();
        const runtime::Form *form = slots[window]->form();
        QCOMPARE(form->windowTitle(), title);
        QCOMPARE(form->size(), size);
        QCOMPARE(form->minimumSize(), size);
        QCOMPARE(form->maximumSize(), size);
        QCOMPARE(form->windowType() == Qt::Tool, tool);
    }

    void captionsFitTheirControls()
    {
        // Every caption of a fixed-size control fits it in the font in use.
        Folder folder;
        windows->Form1->File1->setPath(folder.path()).ok();
        QFontInfo font(runtime::defaultFont());
        QVERIFY2(font.family() == QStringLiteral("MS Sans Serif") || font.family() == QStringLiteral("Liberation Sans"),
                 qPrintable(font.family()));
        runtime::Form *forms[] = {&windows->Form1.touch(), &windows->Form2.touch(), &windows->Form3.touch(),
                                  &windows->Form4.touch(), &windows->Form5.touch()};
        int checked = 0;
        for (runtime::Form *form : forms) {
            for (auto *button : form->findChildren<QPushButton *>()) {
                const QString caption = QString(button->text()).remove(QLatin1Char('&'));
                const int needed = QFontMetrics(button->font()).horizontalAdvance(caption) + 4;
                QVERIFY2(needed <= button->width(), qPrintable(form->objectName() + caption));
                ++checked;
            }
            for (auto *label : form->findChildren<runtime::Label *>()) {
                if (label->autoSize() || label->wordWrap() || label->objectName() == QStringLiteral("Label2"))
                    continue;
                const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
                QVERIFY2(needed <= label->width(), qPrintable(label->text()));
                QVERIFY(QFontMetrics(label->font()).height() <= label->height());
            }
            for (auto *label : form->findChildren<runtime::Label *>()) {
                if (!label->wordWrap())
                    continue;
                QVERIFY2(label->wrappedHeight() <= label->height(), qPrintable(label->text()));
            }
        }
        QVERIFY(checked >= 12);
    }
};

QTEST_MAIN(WindowsTest)
#include "tst_windows.moc"
