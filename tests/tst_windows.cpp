/*
 * Tests the set of program windows with Qt Test, each test function and data row on a freshly
 * started set. The tests reach a window through its slot (touch, show, hide, discard), act on the
 * form's own controls and read the result back from the form or the slot. The end of the program
 * is only a callback here, which adds to programEnds, and it comes through the event loop, so the
 * tests wait for it. In the data-driven tests a window is a number that indexes a local array of
 * slots, so rows and arrays must keep the same order.
 */
#include "captions.h"
#include "fixture.h"
#include "forms/browsewindow.h"
#include "forms/retrywindow.h"
#include "forms/supportwindow.h"
#include "forms/troubleshootingwindow.h"
#include "fs/filesystem.h"
#include "reading.h"

#include <QDir>
#include <QFontInfo>
#include <QTest>

using namespace forms;
using testing::click;
using testing::Folder;

// The window set: loading on touch and show, discarding, the program's end, the close boxes and
// the icon rule.
class WindowsTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;
    // Raised by the callback set in init; 0 shows that the program goes on, 1 that it has ended.
    int programEnds = 0;

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so no count carries over
    // from one row to the next.
    void init()
    {
        programEnds = 0;
        windows.start([this] { ++programEnds; });
    }

    void cleanup()
    {
        windows.finish();
        // Counted after finish(), so a window that outlives its set fails the test that left it.
        QCOMPARE(testing::visibleWindows(), 0);
    }

    void startUpShowsTheMainWindowListingTheStartFolder()
    {
        QVERIFY(windows->main.show().ok());
        MainWindow &form = windows->main.touch();
        QVERIFY(form.isVisible());
        QCOMPARE(form.fileList->path(), QByteArray("/"));
        // The number of files in the root differs between machines, so the expected caption is
        // built from a listing made here.
        QCOMPARE(form.countLine->caption(), MainWindow::countText(int(testing::listFiles("/", false).value().size())));
        QCOMPARE(form.pathLine->caption(), QStringLiteral("/"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Moravin - Quendal"));
        QCOMPARE(form.size(), QSize(409, 401));
        // focusWidget() gives the child that holds the focus within this window, even if the
        // window is not the active one.
        QCOMPARE(form.focusWidget(), form.folderBox);
        QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!windows->troubleshooting.loaded() && !windows->retry.loaded() && !windows->browse.loaded() &&
                !windows->support.loaded());
    }

    void touchLoadsHiddenAndLoadRunsOncePerLoad()
    {
        Folder folder;
        MainWindow &form = windows->main.touch();
        QVERIFY(windows->main.loaded());
        QVERIFY(!form.isVisible());
        // The path serves as a mark: loading sets it to "/", so a second load during the calls
        // below would wipe it.
        QVERIFY(form.fileList->setPath(folder.path()).ok());
        (void)windows->main.show();
        (void)windows->main.hide();
        (void)windows->main.show();
        QCOMPARE(windows->main->fileList->path(), folder.path()); // no second Load
    }

    void discardResetsTheWindowToItsLayout()
    {
        Folder folder;
        MainWindow *first = &windows->main.touch();
        windows.load(folder);
        click(first->showHiddenButton);
        (void)first->progressBar->writeProperty(runtime::ProgressBar::Value, 0.0f);
        (void)first->clearingTimer->setEnabled(true);
        // A QPointer turns null when its object is destroyed, so the timer can still be asked
        // about after the discard.
        QPointer<runtime::Timer> timer = first->clearingTimer;

        QVERIFY(windows->main.discard().ok());
        QVERIFY(!windows->main.loaded());
        QVERIFY(!timer->enabled()); // stopped at once, before the window is destroyed
        // Deferred deletes otherwise wait for the event loop. Sent here, they destroy the old form
        // now, and `first` must not be used from this line on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(timer.isNull());

        MainWindow &again = windows->main.touch();
        QVERIFY(!again.isVisible());
        QCOMPARE(again.folderBox->text(), QString());
        QCOMPARE(again.fileList->path(), QByteArray("/"));
        QVERIFY(!again.fileList->showHidden());
        QVERIFY(!again.showHiddenButton->isHidden());
        QVERIFY(again.hideHiddenButton->isHidden());
        QVERIFY(!again.clearingTimer->enabled());
        QCOMPARE(again.progressBar->readProperty(runtime::ProgressBar::Maximum).value(), 100.0f);
        // The main window was unloaded for a moment between the discard and the new touch; that
        // alone does not end the program.
        QCOMPARE(programEnds, 0);

        // Discarding the last loaded window ends the program, once the handler has run.
        (void)windows->main.discard();
        QCOMPARE(programEnds, 0);
        QTRY_COMPARE(programEnds, 1);
    }

    void closingTheMainWindowEndsTheProgram()
    {
        (void)windows->main.show();
        click(windows->main->browseButton); // the browse window, then back: it stays loaded, hidden
        windows->browse->close();
        QVERIFY(windows->browse.loaded());
        QVERIFY(windows->main->isVisible());
        // The browse window is still loaded but hidden here. It must not keep the program running,
        // and it is unloaded along with the main window.
        windows->main->close();
        QTRY_COMPARE(programEnds, 1);
        QVERIFY(!windows->anyLoaded());
    }

    // After a long use (a load, the hidden switch, a whole run, a stopped run, the retry run, the
    // browse window and "Delete Folder" on a subfolder), whatever is loaded but hidden, closing
    // the last window shown ends the program.
    void closingTheLastShownWindowAfterALongUseEndsTheProgram()
    {
        Folder folder;
        folder.folder("whole");
        folder.folder("stopped");
        folder.folder("sub");
        for (int i = 0; i < 20; ++i)
            folder.file("whole/f" + QByteArray::number(i));
        folder.file("stopped/a", 0444);
        for (int i = 0; i < 5; ++i)
            folder.file("stopped/f" + QByteArray::number(i));
        folder.file(".hidden");
        // The current directory belongs to the whole process, so it is kept here and put back
        // before the test ends.
        const QString startedIn = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.text()));
        (void)windows->main.show();
        windows.load(folder);
        click(windows->main->showHiddenButton);
        windows.load(folder.at("whole"));
        windows.runToItsEnd();
        windows.load(folder.at("stopped"));
        windows.runToItsEnd();
        {
            testing::MessageBoxes boxes;
            // The link leads to the troubleshooting window, whose button starts the retry run; the
            // single box marks the end of that run. Each block has its own MessageBoxes, so a
            // count of 1 covers this step alone.
            click(windows->main->filesNotDeletedLink);
            click(windows->troubleshooting->removeOtherFilesButton);
            QTRY_COMPARE(boxes.seen.size(), 1);
            QTRY_VERIFY(windows->main->isVisible());
            click(windows->retry->closeButton);
        }
        click(windows->main->browseButton);
        QTRY_VERIFY(windows->browse->isVisible());
        QVERIFY(windows->browse->folderList->open(folder.at("sub")).ok());
        click(windows->browse->okButton);
        QCOMPARE(windows->main->fileList->path(), folder.at("sub"));
        {
            testing::MessageBoxes boxes;
            // "sub" was created empty and is now the folder shown, so it can be removed itself.
            click(windows->main->deleteFolderButton);
            QTRY_COMPARE(boxes.seen.size(), 1);
            QCOMPARE(boxes.seen[0].text, QStringLiteral("This Folder Has Been Removed"));
        }
        QVERIFY(QDir::setCurrent(startedIn));
        QVERIFY(windows->browse.loaded());
        QCOMPARE(testing::visibleWindows(), 1);
        windows->main->close();
        QTRY_COMPARE(programEnds, 1);
        QVERIFY(!windows->anyLoaded());
    }

    void closeBoxesNeverLeaveNoWindowVisible_data()
    {
        // An index into the slots array of the test: 3, for instance, picks &windows->retry.
        QTest::addColumn<int>("window");
        QTest::newRow("troubleshooting") << 2;
        QTest::newRow("retry") << 3;
        QTest::newRow("browse") << 4;
        QTest::newRow("support") << 5;
    }

    void closeBoxesNeverLeaveNoWindowVisible()
    {
        QFETCH(int, window);
        Folder folder; // an empty folder: a retry run started here deletes nothing
        MainWindow &main = windows->main.touch();
        QVERIFY(main.fileList->setPath(folder.path()).ok());
        // Entries 0 and 1 stay null, as no row uses them: the main window is the one that has to
        // come back.
        runtime::WindowSlotBase *slots[] = {nullptr,         nullptr,          &windows->troubleshooting,
                                            &windows->retry, &windows->browse, &windows->support};
        (void)slots[window]->show();
        (void)windows->main.hide();
        testing::MessageBoxes boxes;
        slots[window]->form()->close();
        QVERIFY(windows->main->isVisible());
        // True for row 4 only; rows 2, 3 and 5 must be unloaded by their close box.
        QCOMPARE(slots[window]->loaded(), window == 4); // the browse window keeps its folder
        // form() is asked only while the slot is loaded; the || skips it otherwise.
        QVERIFY(slots[window]->loaded() == false || !slots[window]->form()->isVisible());
        // An end would arrive through the event loop, so events must run before the count of 0
        // means anything.
        QTest::qWait(5);
        QCOMPARE(programEnds, 0);
    }

    void helpAndBrowseWindowsTakeTheMainWindowsIcon()
    {
        Folder folder;
        windows->main->fileList->setPath(folder.path()).ok();
        // Copies of a QIcon share their cache key, while one built separately has another, so
        // equal keys show that it is the same icon and not a lookalike.
        const qint64 icon = windows->main->icon().cacheKey();
        QVERIFY(!windows->main->icon().isNull());
        QCOMPARE(windows->retry->icon().cacheKey(), icon);
        QCOMPARE(windows->browse->icon().cacheKey(), icon);
        QCOMPARE(windows->support->icon().cacheKey(), icon);
        QVERIFY(windows->troubleshooting->icon().cacheKey() != icon);
        QVERIFY(windows->troubleshooting->windowIcon().isNull());
    }

    void touchingAnotherWindowLoadsTheMainWindowHidden()
    {
        (void)windows->support.touch();
        // Asked before windows->main-> is used, which could load the window by itself and hide a
        // failure.
        QVERIFY(windows->main.loaded());
        QVERIFY(!windows->main->isVisible());
        QCOMPARE(windows->main->fileList->path(), QByteArray("/"));
    }

    void windowsHaveTheirTitlesAndClientSizes_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tool");
        QTest::newRow("main") << 1 << "Moravin - Quendal" << QSize(409, 401) << false;
        QTest::newRow("troubleshooting") << 2 << "My Files Aren't Being Deleted" << QSize(361, 217) << false;
        QTest::newRow("retry") << 3 << "Working... Please Wait!" << QSize(209, 249) << true;
        QTest::newRow("browse") << 4 << "Browse" << QSize(137, 193) << true;
        QTest::newRow("support") << 5 << "The Program Isn't Working Properly!" << QSize(361, 217) << false;
    }

    void windowsHaveTheirTitlesAndClientSizes()
    {
        QFETCH(int, window);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(bool, tool);
        Folder folder;
        windows->main->fileList->setPath(folder.path()).ok();
        runtime::WindowSlotBase *slots[] = {nullptr,         &windows->main,   &windows->troubleshooting,
                                            &windows->retry, &windows->browse, &windows->support};
        (void)slots[window]->show();
        const runtime::Form *form = slots[window]->form();
        QCOMPARE(form->windowTitle(), title);
        QCOMPARE(form->size(), size);
        // Minimum and maximum both equal the size, so the user cannot resize the window.
        QCOMPARE(form->minimumSize(), size);
        QCOMPARE(form->maximumSize(), size);
        // windowType() leaves out the hint flags. Comparing two bools also fails a row with false
        // whose window is a tool window.
        QCOMPARE(form->windowType() == Qt::Tool, tool);
    }

    void captionsFitTheirControls_data() { testing::addLanguageRows(); }

    void captionsFitTheirControls()
    {
        QFETCH(QString, language);
        Folder folder;
        // QFontInfo tells the font really in use after matching, not the one asked for. Text
        // widths depend on it, so another substitute fails here under its own name instead of as a
        // caption that does not fit.
        QFontInfo font(runtime::defaultFont());
        QVERIFY2(font.family() == QStringLiteral("MS Sans Serif") || font.family() == QStringLiteral("Liberation Sans"),
                 qPrintable(font.family()));
        testing::checkEveryCaptionFitsIn(language, windows, folder);
    }
};

// Supplies main(), which creates the application and runs the test slots. The moc include has to
// follow the class, because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(WindowsTest)
#include "tst_windows.moc"
