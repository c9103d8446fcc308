#include "fixture.h"
#include "forms/browsewindow.h"
#include "forms/mainwindow.h"
#include "forms/retrywindow.h"
#include "forms/supportwindow.h"
#include "forms/troubleshootingwindow.h"

#include <QAccessible>
#include <QTest>

using namespace forms;
using testing::Folder;

namespace {

QStringList namesOf(QAccessibleInterface *list)
{
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i)
        names.append(list->child(i)->text(QAccessible::Name));
    return names;
}

// What the window's notification says, if it has said anything.
QString announced(QWidget *window)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
    QAccessibleInterface *last = iface->child(iface->childCount() - 1);
    return last && last->role() == QAccessible::Notification ? last->text(QAccessible::Name) : QString();
}

} // namespace

// What a screen reader reads of the windows, and the keys that make them usable without a mouse.
class AccessibilityTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;
    testing::MessageBoxes boxes; // none is expected: answered so that a failing test ends
    Folder empty;                // where the main window points before any window that could start a run loads

    MainWindow &mainWindow() { return windows->main.touch(); }
    void load(const Folder &folder)
    {
        (void)mainWindow().folderBox->setText(folder.text());
        mainWindow().loadButton->click();
    }
    runtime::Form &window(const QString &name)
    {
        if (name == QLatin1String("main"))
            return windows->main.touch();
        if (name == QLatin1String("troubleshooting"))
            return windows->troubleshooting.touch();
        if (name == QLatin1String("retry")) {
            RetryWindow &retry = windows->retry.touch();
            (void)retry.retryTimer->setEnabled(false);
            return retry;
        }
        if (name == QLatin1String("browse"))
            return windows->browse.touch();
        return windows->support.touch();
    }
    static QAccessibleInterface *of(QObject *object) { return QAccessible::queryAccessibleInterface(object); }
    void showActive(QWidget &window)
    {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

private Q_SLOTS:
    void init()
    {
        windows.start();
        load(empty);
    }
    void cleanup()
    {
        windows.finish();
        QCOMPARE(testing::visibleWindows(), 0);
    }

    void windowsAreWindowsWithTheirTitles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("title");
        QTest::newRow("main") << "main" << QAccessible::Window << "Moravin - Quendal";
        QTest::newRow("troubleshooting") << "troubleshooting" << QAccessible::Dialog << "My Files Aren't Being Deleted";
        QTest::newRow("retry") << "retry" << QAccessible::Dialog << "Working... Please Wait!";
        QTest::newRow("browse") << "browse" << QAccessible::Dialog << "Browse";
        QTest::newRow("support") << "support" << QAccessible::Dialog << "The Program Isn't Working Properly!";
    }

    void windowsAreWindowsWithTheirTitles()
    {
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, title);
        QAccessibleInterface *iface = of(&window(name));
        QCOMPARE(iface->role(), role);
        QCOMPARE(iface->text(QAccessible::Name), title);
    }

    void controlsHaveTheirRolesAndNames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        const auto row = [](const char *window, const char *control, QAccessible::Role role, const QString &name) {
            QTest::addRow("%s %s", window, control) << window << control << role << name;
        };
        row("main", "folderBox", QAccessible::EditableText, "Folder");
        row("main", "browseButton", QAccessible::PushButton, "Browse for a folder");
        row("main", "currentFileBox", QAccessible::EditableText, "Current file");
        row("main", "clearButton", QAccessible::PushButton, "Clear Folder");
        row("main", "countLine", QAccessible::StaticText, "0 Files Found Within The Folder");
        row("main", "fileList", QAccessible::List, "Files");
        row("main", "abortButton", QAccessible::PushButton, "Abort");
        row("main", "progressBar", QAccessible::ProgressBar, "Progress");
        row("main", "filesNotDeletedLink", QAccessible::Link, ">> My Files Aren't Being Deleted");
        row("main", "notWorkingLink", QAccessible::Link, ">> The Program Isn't Working Properly");
        row("main", "showHiddenButton", QAccessible::PushButton, "Show Hidden Files");
        row("troubleshooting", "inUseReason", QAccessible::StaticText, "Currently Being Used By Another Program");
        row("troubleshooting", "removeOtherFilesButton", QAccessible::PushButton, "Remove Other Files From Folder");
        row("retry", "closeButton", QAccessible::PushButton, "Close");
        row("browse", "banner", QAccessible::StaticText, "Moravin");
        row("browse", "driveList", QAccessible::ComboBox, "Drives");
        row("browse", "folderList", QAccessible::Tree, "Folders");
        row("support", "hostNameLabel", QAccessible::StaticText, SupportWindow::HostName);
        row("support", "okButton", QAccessible::PushButton, "OK");
    }

    void controlsHaveTheirRolesAndNames()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QAccessibleInterface *iface = of(this->window(window).findChild<QWidget *>(control));
        QCOMPARE(iface->role(), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QAccessibleInterface *parent = iface->parent();
        QCOMPARE(parent, of(&this->window(window)));
        QCOMPARE(parent->child(parent->indexOfChild(iface)), iface);
    }

    void everyControlIsNamedAndNoneOnlyDecorates_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : {"main", "troubleshooting", "retry", "browse", "support"})
            QTest::newRow(name) << name;
    }

    // The help box's lines and the bullet pictures are not in the tree; everything in it says
    // what it is. The main window's notification (it has announced the load) is the one child
    // that is no control.
    void everyControlIsNamedAndNoneOnlyDecorates()
    {
        QFETCH(QString, window);
        QAccessibleInterface *iface = of(&this->window(window));
        QVERIFY(iface->childCount() > 0);
        int notices = 0;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *control = iface->child(i);
            notices += control->role() == QAccessible::Notification ? 1 : 0;
            QVERIFY2(!control->text(QAccessible::Name).isEmpty(),
                     qPrintable(control->object() ? control->object()->objectName() : control->text(QAccessible::Name)));
            QVERIFY(control->role() != QAccessible::Client && control->role() != QAccessible::Graphic);
            QCOMPARE(iface->indexOfChild(control), i);
        }
        QCOMPARE(iface->childCount(), this->window(window).findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size() -
                                          this->window(window).findChildren<runtime::Line *>().size() -
                                          this->window(window).findChildren<runtime::Image *>().size() -
                                          1 + // the focus mark
                                          notices);
        QCOMPARE(notices, window == QLatin1String("main") ? 1 : 0);
    }

    void progressBarTellsItsValue()
    {
        Folder folder;
        folder.files(4);
        load(folder);
        mainWindow().onTimer();
        QAccessibleValueInterface *value = of(mainWindow().progressBar)->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 1);
        QCOMPARE(value->maximumValue().toInt(), 4);
    }

    // The list's items are its entries as shown, after a load, a tick and the hidden switch; an
    // item asked for keeps its entry as the rows above it go, and goes with its own entry.
    void fileListItemsAreItsEntries()
    {
        Folder folder;
        for (const char *name : {"b", "A", ".hidden", "c"})
            folder.file(name);
        load(folder);
        QAccessibleInterface *list = of(mainWindow().fileList);
        QVERIFY(list->tableInterface());
        QCOMPARE(list->childCount(), 3);
        QCOMPARE(namesOf(list), (QStringList{"A", "b", "c"}));
        QCOMPARE(list->child(0)->role(), QAccessible::ListItem);
        QCOMPARE(list->tableInterface()->cellAt(2, 0), list->child(2));

        QAccessibleInterface *last = list->child(2);
        const QAccessible::Id firstId = QAccessible::uniqueId(list->child(0)), lastId = QAccessible::uniqueId(last);
        mainWindow().onTimer();
        QVERIFY(!folder.exists("A"));
        QCOMPARE(namesOf(list), (QStringList{"b", "c"}));
        QCOMPARE(QAccessible::accessibleInterface(firstId), nullptr);
        QCOMPARE(last->text(QAccessible::Name), "c");
        QCOMPARE(list->indexOfChild(last), 1);

        mainWindow().showHiddenButton->click();
        QCOMPARE(namesOf(list), (QStringList{".hidden", "b", "c"}));
        QCOMPARE(last->text(QAccessible::Name), "c");
        QCOMPARE(list->indexOfChild(last), 2);
        mainWindow().hideHiddenButton->click();
        QCOMPARE(namesOf(list), (QStringList{"b", "c"}));

        load(empty);
        QCOMPARE(list->childCount(), 0);
        QCOMPARE(QAccessible::accessibleInterface(lastId), nullptr);
    }

    // The highlighted entry is the current item, followed as the focus; the entries scrolled out
    // of sight are off screen.
    void fileListTellsItsCurrentItemAndWhatIsInSight()
    {
        Folder folder;
        folder.files(40);
        load(folder);
        MainWindow &f = mainWindow();
        showActive(f);
        f.fileList->setFocus();
        QAccessibleInterface *list = of(f.fileList);
        QTRY_COMPARE(list->focusChild(), list->child(0));
        QVERIFY(list->child(0)->state().focused && list->child(0)->state().selected);
        QVERIFY(!list->child(0)->state().offscreen);
        QVERIFY(list->child(39)->state().offscreen);

        QTest::keyClick(f.fileList, Qt::Key_End);
        QCOMPARE(list->focusChild(), list->child(39));
        QCOMPARE(list->focusChild()->text(QAccessible::Name), "file00039");
        QCOMPARE(list->tableInterface()->selectedRows(), QList<int>{39});
        QVERIFY(!list->child(39)->state().offscreen);
        QVERIFY(list->child(0)->state().offscreen && !list->child(0)->state().selected);
        const QRect sight = list->child(39)->rect();
        QCOMPARE(list->childAt(sight.center().x(), sight.center().y()), list->child(39));
    }

    void enterInTheFolderBoxLoadsTheFolder()
    {
        Folder folder;
        folder.files(3);
        MainWindow &f = mainWindow();
        showActive(f);
        (void)f.folderBox->setText({});
        f.folderBox->setFocus();
        QTest::keyClicks(f.folderBox, folder.text());
        QTest::keyClick(f.folderBox, Qt::Key_Return);
        QCOMPARE(f.fileList->path(), folder.path());
        QCOMPARE(f.countLine->caption(), MainWindow::countText(3));
    }

    void escapeLeavesAHelpWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("troubleshooting") << "troubleshooting";
        QTest::newRow("retry") << "retry";
        QTest::newRow("support") << "support";
    }

    void escapeLeavesAHelpWindow()
    {
        QFETCH(QString, name);
        runtime::Form &help = window(name);
        showActive(help);
        QTest::keyClick(help.windowHandle(), Qt::Key_Escape);
        QVERIFY(!windows->troubleshooting.loaded() && !windows->retry.loaded() && !windows->support.loaded());
        QVERIFY(mainWindow().isVisible());
    }

    void escapeAbortsARunAndNothingElse_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("running");
        QTest::newRow("file list, running") << "fileList" << true;
        QTest::newRow("folder box, running") << "folderBox" << true;
        QTest::newRow("link, running") << "notWorkingLink" << true;
        QTest::newRow("file list, idle") << "fileList" << false;
    }

    void escapeAbortsARunAndNothingElse()
    {
        QFETCH(QString, focus);
        QFETCH(bool, running);
        Folder folder;
        folder.files(1000);
        load(folder);
        MainWindow &f = mainWindow();
        showActive(f);
        if (running) {
            f.clearButton->click();
            QTRY_VERIFY(f.fileList->count() < 1000);
        }
        QWidget *focused = f.findChild<QWidget *>(focus);
        focused->setFocus();
        const QString before = announced(&f);
        QTest::keyClick(focused, Qt::Key_Escape);
        QVERIFY(!f.clearingTimer->enabled());
        QVERIFY(f.isVisible());
        QCOMPARE(announced(&f), running ? QStringLiteral("Clearing aborted.") : before);
        const int left = f.fileList->count();
        QCOMPARE(left > 0 && left < 1000, running);
        QTest::qWait(20);
        QCOMPARE(f.fileList->count(), left);
    }

    void altAKeepsAbortingFromALink()
    {
        Folder folder;
        folder.files(1000);
        load(folder);
        MainWindow &f = mainWindow();
        showActive(f);
        f.clearButton->click();
        QTRY_VERIFY(f.fileList->count() < 1000);
        f.filesNotDeletedLink->setFocus();
        QTest::keyClick(f.windowHandle(), Qt::Key_A, Qt::AltModifier);
        QVERIFY(!f.clearingTimer->enabled());
        QVERIFY(f.isVisible());
    }

    void linksOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("opens");
        for (const char *how : {"Enter", "Space", "press action"}) {
            QTest::addRow("files not deleted, %s", how) << "filesNotDeletedLink" << how << "troubleshooting";
            QTest::addRow("not working, %s", how) << "notWorkingLink" << how << "support";
        }
    }

    void linksOpenTheirWindows()
    {
        QFETCH(QString, link);
        QFETCH(QString, how);
        QFETCH(QString, opens);
        MainWindow &f = mainWindow();
        showActive(f);
        auto *label = f.findChild<runtime::LinkLabel *>(link);
        QCOMPARE(label->focusPolicy(), Qt::StrongFocus);
        label->setFocus();
        if (how == QLatin1String("Enter")) {
            QTest::keyClick(label, Qt::Key_Return);
        } else if (how == QLatin1String("Space")) {
            QTest::keyClick(label, Qt::Key_Space);
        } else {
            QAccessibleActionInterface *actions = of(label)->actionInterface();
            QVERIFY(actions);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            actions->doAction(QAccessibleActionInterface::pressAction());
        }
        QVERIFY(!f.isVisible());
        QVERIFY(window(opens).isVisible());
    }

    void theEndOfARunIsAnnounced_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("text");
        QTest::newRow("every file deleted") << false << "Clearing finished: every listed file has been deleted.";
        QTest::newRow("stopped at a file") << true << "Clearing stopped at b. Not deleted: the file is read-only.";
    }

    void theEndOfARunIsAnnounced()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, text);
        Folder folder;
        folder.file("a");
        folder.file("b", readOnly ? 0444 : 0644);
        load(folder);
        MainWindow &f = mainWindow();
        f.clearButton->click();
        QTRY_VERIFY(!f.clearingTimer->enabled());
        QCOMPARE(announced(&f), text);
        QAccessibleInterface *main = of(&f);
        QAccessibleInterface *notice = main->child(main->childCount() - 1);
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(main->indexOfChild(notice), main->childCount() - 1);
        QCOMPARE(notice->parent(), main);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
