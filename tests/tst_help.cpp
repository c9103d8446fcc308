#include "mainwindow.h"
#include "troubleshootingwindow.h"
#include "retrywindow.h"
#include "supportwindow.h"
#include "windowsfixture.h"

#include <QTest>

using namespace forms;
using runtime::ProgressBar;
using testing::Folder;

// The help windows: the troubleshooting window, the retry run and the support window.
class HelpTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;
    int programEnds = 0;

    Form1 &form1() { return windows->Form1.touch(); }
    void load(const Folder &folder)
    {
        (void)form1().Text1->setText(folder.text());
        form1().Command2->click();
    }
    // From the main window to the troubleshooting window to "Remove Other Files From Folder".
    void startRetryRun()
    {
        form1().Label4_Click();
        QVERIFY(windows->Form2->isVisible());
        QVERIFY(!form1().isVisible());
        windows->Form2->Command1->click();
        QVERIFY(!windows->Form2.loaded());
        QVERIFY(windows->Form3->isVisible());
    }
    void waitForTheEnd() { QTRY_VERIFY_WITH_TIMEOUT(!windows->Form3->Timer1->enabled(), 20000); }
    void expectAFreshMainWindow()
    {
        QVERIFY(windows->Form3.loaded());
        Form1 &f = form1();
        QVERIFY(f.isVisible());
        QCOMPARE(f.File1->path(), QByteArray("/"));
        QVERIFY(!f.File1->showHidden());
        QVERIFY(!f.Timer1->enabled());
        QCOMPARE(f.ProgressBar1->readProperty(ProgressBar::Value).value(), 0.0f);
        QCOMPARE(f.Text2->text(), QString());
    }

private Q_SLOTS:
    void init()
    {
        programEnds = 0;
        windows.start([this] { ++programEnds; });
        (void)windows->Form1.show();
    }
    void cleanup()
    {
        windows.finish();
        QCOMPARE(testing::visibleWindows(), 0);
    }

    void troubleshootingWindowGoesBackWithOk()
    {
        Folder folder;
        folder.files(2);
        load(folder);
        form1().Label4_Click();
        Form2 &f = windows->Form2.touch();
        QCOMPARE(f.focusWidget(), f.Command1);
        QCOMPARE(f.Command1->geometry(), QRect(8, 176, 345, 17));
        QCOMPARE(f.Command2->geometry(), QRect(8, 192, 345, 17)); // the two overlap
        for (const char *image : {"Image1", "Image2", "Image3"})
            QCOMPARE(f.findChild<QWidget *>(QLatin1String(image))->size(), QSize(8, 8));
        QCOMPARE(f.findChild<QWidget *>(QStringLiteral("Image1"))->pos(), QPoint(8, 58));
        f.Command2->setFocus();
        QTest::keyClick(f.Command2, Qt::Key_Return);
        QVERIFY(!windows->Form2.loaded());
        QVERIFY(form1().isVisible());
        QCOMPARE(form1().File1->path(), folder.path()); // as it stood
    }

    void retryRunPassesOverRefusedFilesAndRemovesTheOthers()
    {
        Folder folder;
        folder.file("a-read-only", 0444);
        folder.file(".hidden");
        folder.files(20);
        load(folder);
        form1().Command4->click(); // hidden files listed: the hidden one refuses too
        testing::MessageBoxes boxes;
        startRetryRun();
        waitForTheEnd();
        QTRY_COMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, QStringLiteral("All Removable Files Have Been Removed"));
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Success"));
        QCOMPARE(boxes.seen[0].icon, QMessageBox::Warning);
        QVERIFY(folder.exists("a-read-only"));
        QVERIFY(folder.exists(".hidden"));
        QVERIFY(!folder.exists("file00000"));
        QVERIFY(!folder.exists("file00019"));
        expectAFreshMainWindow();
    }

    void retryRunOnAnEmptyList()
    {
        Folder folder;
        load(folder);
        testing::MessageBoxes boxes;
        startRetryRun();
        waitForTheEnd();
        QTRY_COMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Success"));
        expectAFreshMainWindow();
    }

    void retryRunThatLosesItsFolderSaysSo()
    {
        Folder parent;
        parent.folder("inner");
        for (int i = 0; i < 1000; ++i)
            parent.file("inner/f" + QByteArray::number(i));
        (void)form1().Text1->setText(QString::fromLocal8Bit(parent.at("inner")));
        form1().Command2->click();
        testing::MessageBoxes boxes;
        startRetryRun();
        QTRY_VERIFY(form1().File1->count() < 1000);
        ::rename(parent.at("inner").constData(), parent.at("moved").constData());
        waitForTheEnd();
        QTRY_COMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Error"));
        QCOMPARE(boxes.seen[0].icon, QMessageBox::Information);
        expectAFreshMainWindow();
    }

    void closeDuringARetryRunStopsItSilently()
    {
        Folder folder;
        folder.files(1000);
        load(folder);
        testing::MessageBoxes boxes;
        startRetryRun();
        QTRY_VERIFY(form1().File1->count() < 1000);
        windows->Form3->Command1->click();
        QVERIFY(!windows->Form3.loaded());
        QVERIFY(form1().isVisible());
        const int left = form1().File1->count();
        QVERIFY(left > 0);
        QCOMPARE(form1().Text2->text(), QString::number(left + 1)); // the count before the last delete
        QTest::qWait(20);
        QCOMPARE(form1().File1->count(), left);
        QVERIFY(boxes.seen.isEmpty());
    }

    void anEndedRetryWindowIsOnlyBroughtToTheFront()
    {
        Folder folder;
        load(folder);
        testing::MessageBoxes boxes;
        startRetryRun();
        waitForTheEnd();
        QTRY_COMPARE(boxes.seen.size(), 1);
        Form3 *ended = &windows->Form3.touch();
        Folder again;
        again.files(3);
        load(again);
        form1().Label4_Click();
        windows->Form2->Command1->click();
        QCOMPARE(&windows->Form3.touch(), ended);
        QTest::qWait(20);
        QVERIFY(!ended->Timer1->enabled());
        QCOMPARE(form1().File1->count(), 3); // no new run
        QVERIFY(!form1().isVisible());
        ended->Command1->click();
        QVERIFY(form1().isVisible());
        QVERIFY(!windows->Form3.loaded());
    }

    void aClearingRunDoesNotSurviveTheEndOfARetryRun()
    {
        Folder folder;
        folder.file("a-read-only", 0444);
        folder.files(200);
        load(folder);
        testing::MessageBoxes boxes;
        // The read-only file stops a clearing run at its first tick; its timer is kept going by hand
        // so that both runs tick side by side.
        form1().Command1->click();
        QTRY_VERIFY(!form1().Timer1->enabled());
        (void)form1().Timer1->setEnabled(true);
        startRetryRun();
        waitForTheEnd();
        QTRY_COMPARE(boxes.seen.size(), 1);
        QVERIFY(!form1().Timer1->enabled());
        QCOMPARE(form1().File1->path(), QByteArray("/"));
    }

    void closingTheMainWindowDuringARetryRunEndsTheProgram()
    {
        Folder folder;
        folder.files(400);
        load(folder);
        startRetryRun();
        (void)windows->Form1.show();
        form1().close();
        QVERIFY(!windows->anyLoaded());
        QTRY_COMPARE(programEnds, 1);
    }

    void supportWindowShowsTheHostNameOverTheGap()
    {
        form1().Label5_Click();
        Form5 &f = windows->Form5.touch();
        QVERIFY(f.isVisible());
        QVERIFY(!form1().isVisible());
        QCOMPARE(f.focusWidget(), f.Command2);
        QCOMPARE(f.Label6->caption(), QString::fromLatin1(Form5::HostName));
        QVERIFY(f.Label2->caption().contains(QString::fromLatin1(Form5::SupportAddress)));
        QVERIFY(f.Label1->caption().contains(QStringLiteral("From") + QString(25, QLatin1Char(' ')) +
                                             QStringLiteral("And")));

        const QString text = f.Label1->caption();
        const int from = int(text.indexOf(QStringLiteral("From"))), gap = from + 4, andAt = gap + 25;
        const QRectF fromRect = f.Label1->rangeRect(from, 4), andRect = f.Label1->rangeRect(andAt, 3);
        QCOMPARE(fromRect.top(), andRect.top()); // "From" and "And" share the line
        const QRect host = f.Label6->geometry().translated(-f.Label1->pos());
        QVERIFY(host.left() >= fromRect.right());
        QVERIFY(host.right() <= andRect.left());
        QCOMPARE(host.top(), int(fromRect.top()));
        QVERIFY(fromRect.top() > 0); // on the second line
        QCOMPARE(f.Label6->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(f.Label6->font().underline());
        QCOMPARE(f.Label6->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(f.children().indexOf(f.Label6) > f.children().indexOf(f.Label1));

        QTest::mouseClick(f.Label6, Qt::LeftButton);
        QVERIFY(f.isVisible());
        QTest::keyClick(f.Command2, Qt::Key_Space);
        QVERIFY(!windows->Form5.loaded());
        QVERIFY(form1().isVisible());
    }
};

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
