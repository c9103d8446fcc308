#include "fixture.h"
#include "forms/browsewindow.h"
#include "forms/mainwindow.h"
#include "forms/retrywindow.h"
#include "forms/supportwindow.h"
#include "forms/troubleshootingwindow.h"
#include "runtime/accessibility.h"
#include "runtime/focusmark.h"
#include "runtime/messagebox.h"
#include "stall.h"
#include "watchdog.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QImage>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <unistd.h>

#include <algorithm>
#include <memory>

using namespace forms;
using testing::Folder;

namespace {

// Lists the children in child order. For the file list these are the rows shown to a reader, which
// in a long folder are far fewer than the entries.
QStringList namesOf(QAccessibleInterface *list)
{
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i)
        names.append(list->child(i)->text(QAccessible::Name));
    return names;
}

// An event as a screen reader gets it: what the update handler behind the program's pacing was sent.
struct Heard
{
    QAccessible::Event type;
    // Guarded, because a window may be destroyed between the event and the check. The pointer then
    // turns null and matches no living control.
    QPointer<QObject> object;
    QAccessible::Role role;
    QString text; // the text inserted, what a notification says, or the name of what has the focus
    // Stays invalid for events other than ValueChanged.
    QVariant value;
};
// Global because Qt takes a plain function as update handler, which leaves no place to pass an
// object along.
QList<Heard> heard;

// Copies out what the tests compare, since the event itself lives no longer than the call: those
// that tick() and focusTold() send are locals on their stack. Which text is kept depends on the
// type: the inserted text of a text update, the accessible name for a notification or a focus
// change.
void hear(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    Heard h{event->type(), event->object(), iface ? iface->role() : QAccessible::NoRole, {}, {}};
    if (event->type() == QAccessible::TextUpdated)
        h.text = static_cast<QAccessibleTextUpdateEvent *>(event)->textInserted();
    else if (event->type() == QAccessible::ValueChanged)
        h.value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    else if (h.role == QAccessible::Notification || event->type() == QAccessible::Focus)
        h.text = iface->text(QAccessible::Name);
    heard.append(h);
}

// Opens "Show Details..." of the next message box as it is shown, and finds whether Tab reaches the
// details from its OK button.
class DetailsByTab : public QObject
{
public:
    DetailsByTab() { qApp->installEventFilter(this); }
    ~DetailsByTab() override { qApp->removeEventFilter(this); }
    bool reached = false, looked = false;
    QString name;         // the details' name, for a screen reader
    bool focused = false; // whether the details have the focus once shown

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (!box || event->type() != QEvent::Show || looked)
            return false;
        looked = true;
        for (QAbstractButton *button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::ActionRole)
                button->click();
        }
        for (QTextEdit *text : box->findChildren<QTextEdit *>()) {
            name = QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name);
            focused = box->focusWidget() == text;
        }
        QWidget *start = box->button(QMessageBox::Ok);
        for (QWidget *at = start->nextInFocusChain(); at != start; at = at->nextInFocusChain()) {
            if (qobject_cast<QTextEdit *>(at) && at->isVisibleTo(box) && at->isEnabled() &&
                (at->focusPolicy() & Qt::TabFocus))
                reached = true;
        }
        return false;
    }
};

// What the window's notification says, if it has said anything.
QString announced(QWidget *window)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
    // The notification is expected as the last child, after the controls;
    // theEndOfARunIsAnnounced() checks that place. Where the last child has another role, the
    // result is an empty string.
    QAccessibleInterface *last = iface->child(iface->childCount() - 1);
    return last && last->role() == QAccessible::Notification ? last->text(QAccessible::Name) : QString();
}

} // namespace

// What a screen reader reads of the windows, and the keys that make them usable without a mouse.
class AccessibilityTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;
    Folder empty; // where the main window points before any window that could start a run loads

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
        if (name == QLatin1String("browse")) {
            BrowseWindow &browse = windows->browse.touch();
            (void)browse.readLists(); // as "..." reads them
            return browse;
        }
        return windows->support.touch();
    }
    static QAccessibleInterface *of(QObject *object) { return QAccessible::queryAccessibleInterface(object); }
    void showActive(QWidget &window)
    {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCoreApplication::processEvents(); // what the activation itself tells
    }

    // The events of the controls that a run changes on every tick.
    QList<Heard> ofTheRunsControls(qsizetype from = 0)
    {
        MainWindow &f = mainWindow();
        const QList<QObject *> controls{f.currentFileBox, f.countLine, f.progressBar, f.fileList};
        QList<Heard> told;
        for (qsizetype i = from; i < heard.size(); ++i) {
            if (controls.contains(heard.at(i).object.data()))
                told.append(heard.at(i));
        }
        return told;
    }
    // In milliseconds, 3600000. No test lasts that long, so a period of this length does not run
    // out by itself, and what is held stays held until something sends it on purpose.
    static constexpr int AnHour = 60 * 60 * 1000;

    // Gives `control` the focus, with the event that Qt sends where a screen reader listens.
    static void focusTold(QWidget *control)
    {
        control->setFocus();
        // Qt has no getter for the update handler. Installing null returns the current one, and
        // the next line puts it back. Nothing may come between the two, since an event sent there
        // would miss both the pacing and hear().
        const QAccessible::UpdateHandler paced = QAccessible::installUpdateHandler(nullptr);
        QAccessible::installUpdateHandler(paced);
        QAccessibleEvent focus(control, QAccessible::Focus);
        paced(&focus);
    }

    // Tells a screen reader that `control` has the focus it took, as Qt does where one listens.
    static void focusToldAsIs(QWidget *control)
    {
        const QAccessible::UpdateHandler paced = QAccessible::installUpdateHandler(nullptr);
        QAccessible::installUpdateHandler(paced);
        QAccessibleEvent focus(control, QAccessible::Focus);
        paced(&focus);
    }

    // One clearing tick, with the events that Qt's own controls send for it where a screen reader
    // listens (the offscreen platform has none, so they are handed to the program's update handler
    // here); the file list and the notification send theirs themselves.
    void tick()
    {
        MainWindow &f = mainWindow();
        // Has to be read before onTimer(), which changes the box: the text event below carries the
        // old text as removed and the new one as inserted.
        const QString before = f.currentFileBox->text();
        // Called directly, so a test decides how many ticks there are and need not wait for the
        // timer.
        f.onTimer();
        const QAccessible::UpdateHandler paced = QAccessible::installUpdateHandler(nullptr);
        QAccessible::installUpdateHandler(paced);
        QAccessibleTextUpdateEvent text(f.currentFileBox, 0, before, f.currentFileBox->text());
        paced(&text);
        QAccessibleEvent name(f.countLine, QAccessible::NameChanged);
        paced(&name);
        QAccessibleValueChangeEvent value(f.progressBar, f.progressBar->value());
        paced(&value);
    }

    // A large folder, made once for the tests that need one.
    const Folder &large()
    {
        // Shared by several test functions, which must therefore only load, scroll and move in it.
        // A file deleted here would shift the row numbers that later tests expect.
        if (!m_large) {
            m_large = std::make_unique<Folder>();
            m_large->files(LargeFolder);
        }
        return *m_large;
    }
    // Rows run from 0 to 19999. The "19998" in the keys table is the row before the last and has
    // to change along with this number.
    static constexpr int LargeFolder = 20000;
    std::unique_ptr<Folder> m_large;

private Q_SLOTS:
    void initTestCase()
    {
        // Before the first window, so that the pacing sends on to it.
        QAccessible::installUpdateHandler(hear);
    }
    void init()
    {
        // The load that follows is announced like any other, so a test starts with a notification
        // already in the main window's tree. everyControlIsNamedAndNoneOnlyDecorates() counts on
        // it.
        windows.start();
        load(empty);
    }
    void cleanup()
    {
        // Qt Test calls cleanup() after a failed test function too, so an hour-long period or
        // events still held cannot leak into the next one. The held events go out first, and the
        // record is emptied after them.
        runtime::sendHeldChanges();
        runtime::setPacePeriod(runtime::PacePeriodMs);
        heard.clear();
        windows.finish();
        QCOMPARE(testing::visibleWindows(), 0);
    }

    void windowsAreWindowsWithTheirTitles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("title");
        // To a reader the main window is a plain window and the other four are dialogs. Each is
        // named by its title.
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
        row("main", "fileList", QAccessible::Table, "Files");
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
        // This local hides the member function window(), which is why the calls below are written
        // with this->.
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QAccessibleInterface *iface = of(this->window(window).findChild<QWidget *>(control));
        QCOMPARE(iface->role(), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        // A reader moves both up and down the tree, so the two directions must agree: the
        // control's parent is the window, and the window's child at the control's index is the
        // same interface.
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
            QVERIFY2(
                !control->text(QAccessible::Name).isEmpty(),
                qPrintable(control->object() ? control->object()->objectName() : control->text(QAccessible::Name)));
            // Client is the role Qt gives a plain widget that nobody has described, and Graphic is
            // a picture. Neither tells the user anything.
            QVERIFY(control->role() != QAccessible::Client && control->role() != QAccessible::Graphic);
            QCOMPARE(iface->indexOfChild(control), i);
        }
        // Counts what should be left in the tree. A window with 12 direct child widgets, among
        // them 2 lines, 1 picture and the focus mark, and with no notification must show 12 - 2 -
        // 1 - 1 + 0 = 8 children. Lines and pictures are searched at all depths but widgets at the
        // first only, so the sum holds while lines and pictures are direct children of the window.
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
        // One tick by hand, without starting the run, handles one of the four files: value 1 of 4.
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
        showActive(mainWindow());
        load(folder);
        QAccessibleInterface *list = of(mainWindow().fileList);
        QVERIFY(list->tableInterface());
        QCOMPARE(list->childCount(), 3);
        QCOMPARE(namesOf(list), (QStringList{"A", "b", "c"}));
        QCOMPARE(list->child(0)->role(), QAccessible::Cell);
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

    // What a reader is shown of the list is the rows in sight and the highlighted row, whatever the
    // folder's size; the keys move the highlight through every entry, and each entry it comes to
    // is the focus, named, at its true row, among the items shown.
    void fileListShowsTheRowsInSightAndTheFocusedOne_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("row"); // "last", "sight" (one page down), or a number
        QTest::newRow("entering") << QList<int>{} << "0";
        QTest::newRow("Down") << QList<int>{Qt::Key_Down, Qt::Key_Down} << "2";
        QTest::newRow("End") << QList<int>{Qt::Key_End} << "last";
        QTest::newRow("End, Home") << QList<int>{Qt::Key_End, Qt::Key_Home} << "0";
        // The page depends on the window's height, so its row is worked out in the test instead of
        // being written here.
        QTest::newRow("PageDown") << QList<int>{Qt::Key_PageDown} << "sight";
        QTest::newRow("End, Up") << QList<int>{Qt::Key_End, Qt::Key_Up} << "19998";
    }

    void fileListShowsTheRowsInSightAndTheFocusedOne()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, row);
        MainWindow &f = mainWindow();
        showActive(f);
        load(large());
        f.fileList->setFocus();
        QAccessibleInterface *list = of(f.fileList);
        // The focus may take a turn of the event loop to arrive. Keys sent before the list has a
        // focused item would make the result depend on timing.
        QTRY_VERIFY(list->focusChild());
        for (const int key : keys)
            QTest::keyClick(f.fileList, Qt::Key(key));
        const int rows = f.fileList->rowsInSight();
        // A page down from row 0 moves the highlight by as many rows as are in sight: with 20 in
        // sight it lands on row 20.
        const int expected = row == QLatin1String("last")    ? LargeFolder - 1
                             : row == QLatin1String("sight") ? rows
                                                             : row.toInt();
        QCOMPARE(f.fileList->currentRow(), expected);

        // Bounds the view first. If it could hold thousands of rows, the next check would not show
        // that the children are limited to what is in sight.
        QVERIFY(rows > 1 && rows < 100);
        QVERIFY2(list->childCount() <= rows, qPrintable(QString::number(list->childCount())));
        // The table still reports the folder's true size, so a reader can say "row 3 of 20000"
        // though it is given few children.
        QCOMPARE(list->tableInterface()->rowCount(), LargeFolder);
        QAccessibleInterface *focused = list->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->text(QAccessible::Name), f.fileList->entryText(expected));
        QCOMPARE(focused->tableCellInterface()->rowIndex(), expected);
        QCOMPARE(list->tableInterface()->selectedRows(), QList<int>{expected});
        QVERIFY(focused->state().focused && focused->state().selected && !focused->state().offscreen);
        QCOMPARE(list->child(list->indexOfChild(focused)), focused);
        // Child numbers count from the top row in sight: with row 40 at the top, child 3 is row
        // 43.
        for (int i = 0; i < list->childCount(); ++i)
            QCOMPARE(list->child(i)->text(QAccessible::Name), f.fileList->entryText(f.fileList->topRow() + i));
        const QRect sight = focused->rect();
        // An accessible rectangle is in screen coordinates, and so is the point childAt() takes.
        // The middle of the focused row must lead back to that row.
        QCOMPARE(list->childAt(sight.center().x(), sight.center().y()), focused);
    }

    // Scrolled away from the highlight (by the scroll bar, or as a run removes the rows above),
    // the list still shows the highlighted row: first when it is above the rows in sight, last when
    // below, off screen.
    void theHighlightedRowIsShownOutOfSight_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("top");
        // The highlight on row 5 lies above a view that starts at row 1000. In the next row of the
        // table it is on 19999, below a view that starts at 0.
        QTest::newRow("above") << 5 << 1000;
        QTest::newRow("below") << LargeFolder - 1 << 0;
    }

    void theHighlightedRowIsShownOutOfSight()
    {
        QFETCH(int, current);
        QFETCH(int, top);
        MainWindow &f = mainWindow();
        showActive(f);
        load(large());
        f.fileList->setFocus();
        QTest::keyClick(f.fileList, Qt::Key_Home);
        // Gets to the wanted row by keys: small numbers by pressing Down that many times, a number
        // over 100 by a single End. Above 100 the table can therefore use the last row and no
        // other.
        for (int i = 0; i < current; ++i) {
            if (current > 100) {
                QTest::keyClick(f.fileList, Qt::Key_End);
                break;
            }
            QTest::keyClick(f.fileList, Qt::Key_Down);
        }
        QCOMPARE(f.fileList->currentRow(), current);
        // The scroll bar moves the view but leaves the highlight where it was, which is the state
        // under test.
        f.fileList->verticalScrollBar()->setValue(top);
        QAccessibleInterface *list = of(f.fileList);
        const int rows = f.fileList->rowsInSight();
        // All rows in sight plus the highlighted one, which is not among them.
        QCOMPARE(list->childCount(), rows + 1);
        QAccessibleInterface *focused = list->focusChild();
        QVERIFY(focused && focused->state().offscreen);
        // Children stay in row order. Row 5 comes before row 1000 and so gets index 0, while row
        // 19999 follows the rows in sight, numbered 0 to rows - 1, and gets index `rows`.
        QCOMPARE(list->indexOfChild(focused), current < top ? 0 : rows);
        // With the highlight first, the view's top row has moved on to child 1.
        QCOMPARE(list->child(current < top ? 1 : 0)->text(QAccessible::Name), f.fileList->entryText(top));
    }

    // Told as a one-column table: its row count is the list's count, and each cell, shown or asked
    // for by its row anywhere in the list, knows its row, idle, during a run and after an abort.
    void fileListIsATableOfItsTrueRows_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("idle") << "idle";
        QTest::newRow("during a run") << "run";
        QTest::newRow("after an abort") << "abort";
    }

    void fileListIsATableOfItsTrueRows()
    {
        QFETCH(QString, when);
        Folder folder;
        folder.files(LargeFolder);
        MainWindow &f = mainWindow();
        showActive(f);
        load(folder);
        if (when != QLatin1String("idle")) {
            (void)f.clearingTimer->setEnabled(true);
            for (int i = 0; i < 25; ++i)
                tick();
        }
        if (when == QLatin1String("abort"))
            f.abortButton->click();
        QCOMPARE(f.clearingTimer->enabled(), when == QLatin1String("run"));
        const int count = f.fileList->count();
        QCOMPARE(count, LargeFolder - (when == QLatin1String("idle") ? 0 : 25));
        QAccessibleInterface *list = of(f.fileList);
        QCOMPARE(list->role(), QAccessible::Table);
        QAccessibleTableInterface *table = list->tableInterface();
        QCOMPARE(table->rowCount(), count);
        QCOMPARE(table->columnCount(), 1);
        QVERIFY(list->childCount() < 100);
        for (int i = 0; i < list->childCount(); ++i) {
            QCOMPARE(list->child(i)->role(), QAccessible::Cell);
            QCOMPARE(list->child(i)->tableCellInterface()->rowIndex(), f.fileList->topRow() + i);
        }
        for (const int row : {0, 1, count / 2, count - 2, count - 1}) {
            QAccessibleInterface *cell = table->cellAt(row, 0);
            QVERIFY2(cell, qPrintable(QString::number(row)));
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
            QCOMPARE(cell->tableCellInterface()->table(), list);
            QCOMPARE(cell->text(QAccessible::Name), f.fileList->entryText(row));
        }
        QCOMPARE(table->cellAt(count, 0), nullptr);
        QCOMPARE(table->cellAt(0, 1), nullptr);
        f.fileList->setFocus();
        QTest::keyClick(f.fileList, Qt::Key_End);
        QCOMPARE(list->focusChild()->tableCellInterface()->rowIndex(), count - 1);
        QCOMPARE(table->selectedRows(), QList<int>{count - 1});
    }

    // Every row's cell is given, whatever the order a client asks in and however far from the rows
    // in sight, and stays what it is while the others are asked for.
    void everyCellIsGivenInAnyOrder_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("top down") << "down";
        QTest::newRow("bottom up") << "up";
        QTest::newRow("every 41st, round and round") << "41";
        QTest::newRow("far, then in sight") << "far";
    }

    void everyCellIsGivenInAnyOrder()
    {
        QFETCH(QString, order);
        constexpr int files = 200;
        Folder folder;
        folder.files(files);
        MainWindow &f = mainWindow();
        showActive(f);
        load(folder);
        QList<int> rows;
        if (order == QLatin1String("41")) {
            for (int i = 0, row = 0; i < files; ++i, row = (row + 41) % files)
                rows.append(row);
        } else if (order == QLatin1String("far")) {
            for (int row = files - 1; row >= files / 2; --row)
                rows.append(row);
            for (int row = 0; row < files / 2; ++row)
                rows.append(row);
        } else {
            for (int row = 0; row < files; ++row)
                rows.append(order == QLatin1String("down") ? row : files - 1 - row);
        }
        QAccessibleTableInterface *table = of(f.fileList)->tableInterface();
        for (const int row : rows) {
            QAccessibleInterface *cell = table->cellAt(row, 0);
            QVERIFY2(cell, qPrintable(QString::number(row)));
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
            QCOMPARE(cell->text(QAccessible::Name), f.fileList->entryText(row));
            QVERIFY(cell->isValid());
        }
        QAccessibleInterface *list = of(f.fileList);
        for (int i = 0; i < list->childCount(); ++i)
            QCOMPARE(list->child(i), table->cellAt(f.fileList->topRow() + i, 0));
    }

    // Any piece of either text box's text, at any offset, the end and beyond included, is answered
    // at once, and truly.
    void textBoxesAnswerEveryQuestion_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
        const std::pair<const char *, QAccessible::TextBoundaryType> boundaries[] = {
            {"character", QAccessible::CharBoundary},    {"word", QAccessible::WordBoundary},
            {"sentence", QAccessible::SentenceBoundary}, {"paragraph", QAccessible::ParagraphBoundary},
            {"line", QAccessible::LineBoundary},         {"none", QAccessible::NoBoundary},
        };
        for (const auto &[name, boundary] : boundaries) {
            QTest::addRow("folder box, %s", name) << "folderBox"
                                                  << "/tmp/a b.c/small" << boundary;
            QTest::addRow("current file, %s", name) << "currentFileBox"
                                                    << "f30" << boundary;
        }
        QTest::newRow("empty folder box, word") << "folderBox"
                                                << "" << QAccessible::WordBoundary;
    }

    void textBoxesAnswerEveryQuestion()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QAccessible::TextBoundaryType, boundary);
        MainWindow &f = mainWindow();
        auto *control = f.findChild<runtime::TextBox *>(box);
        QVERIFY(control->setText(text).ok());
        control->setCursorPosition(int(text.size()));
        QAccessibleTextInterface *iface = of(control)->textInterface();
        QVERIFY(iface);
        const int length = int(text.size());
        QCOMPARE(iface->characterCount(), length);
        const testing::Watchdog watchdog(QByteArray("a text question, ") + QTest::currentDataTag());
        for (const int offset : {-2, -1, 0, 1, length / 2, length - 1, length, length + 1, length + 100}) {
            for (const char *which : {"at", "before", "after"}) {
                int start = -5, end = -5;
                const QString piece = which[0] == 'a' && which[1] == 't'
                                          ? iface->textAtOffset(offset, boundary, &start, &end)
                                      : which[0] == 'b' ? iface->textBeforeOffset(offset, boundary, &start, &end)
                                                        : iface->textAfterOffset(offset, boundary, &start, &end);
                const QString where = QStringLiteral("%1 %2").arg(QLatin1String(which)).arg(offset);
                if (start == -1) { // nothing there
                    QVERIFY2(end == -1 && piece.isEmpty(), qPrintable(where));
                    continue;
                }
                QVERIFY2(0 <= start && start <= end && end <= length, qPrintable(where));
                QCOMPARE(piece, text.mid(start, end - start));
                const int at = offset == -2 || offset == -1 ? length : offset;
                if (qstrcmp(which, "at") == 0 && at < length)
                    QVERIFY2(start <= at && at < end, qPrintable(where));
                if (qstrcmp(which, "before") == 0)
                    QVERIFY2(end <= std::max(at, 0) && !piece.isEmpty(), qPrintable(where));
                if (qstrcmp(which, "after") == 0)
                    QVERIFY2(start >= std::min(at, length) && !piece.isEmpty(), qPrintable(where));
            }
        }
        int start = 0, end = 0;
        if (boundary == QAccessible::WordBoundary && length > 0) // the word before the caret at the end
            QCOMPARE(iface->textBeforeOffset(length, boundary, &start, &end), text.section(u'/', -1));
        if (boundary == QAccessible::LineBoundary)
            QCOMPARE(iface->textAtOffset(length, boundary, &start, &end), text);
    }

    // The text has no attributes, and says so in runs that cover every character, the last too.
    void theLastCharacterIsInAnAttributeRun_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("folder box") << "folderBox"
                                    << "/tmp/small";
        QTest::newRow("current file") << "currentFileBox"
                                      << "f30";
    }

    void theLastCharacterIsInAnAttributeRun()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        auto *control = mainWindow().findChild<runtime::TextBox *>(box);
        QVERIFY(control->setText(text).ok());
        QAccessibleTextInterface *iface = of(control)->textInterface();
        const int length = int(text.size());
        int start = -1, end = -1;
        QCOMPARE(iface->attributes(length - 1, &start, &end), QString());
        QVERIFY2(start <= length - 1 && end == length, qPrintable(QStringLiteral("%1..%2").arg(start).arg(end)));
        int covered = 0;
        for (int runs = 0; covered < length && runs <= length; ++runs) {
            (void)iface->attributes(covered, &start, &end);
            QVERIFY(start <= covered && end > covered);
            covered = end;
        }
        QCOMPARE(covered, length);
    }

    void enterInTheFolderBoxLoadsTheFolder()
    {
        Folder folder;
        folder.files(3);
        MainWindow &f = mainWindow();
        showActive(f);
        (void)f.folderBox->setText({});
        f.folderBox->setFocus();
        // Typed key by key into the emptied box, so the load rests on the keyboard alone. The
        // list's path and the count line together show that it took place.
        QTest::keyClicks(f.folderBox, folder.text());
        QTest::keyClick(f.folderBox, Qt::Key_Return);
        QCOMPARE(f.fileList->path(), folder.path());
        QCOMPARE(f.countLine->caption(), MainWindow::countText(3));
    }

    void theHiddenFileSwitchKeepsTheFocusInItsPlace_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Space") << "Space";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("click") << "click";
        QTest::newRow("press action, focus in the folder box") << "press action";
    }

    // The switch's button that was pressed goes: the one that takes its place takes the focus too,
    // not the next control in the tab order, so that a keyboard user can switch back at once and a
    // reader says the switch's new state. Pressed without the focus, the switch leaves it alone.
    void theHiddenFileSwitchKeepsTheFocusInItsPlace()
    {
        QFETCH(QString, how);
        MainWindow &f = mainWindow();
        showActive(f);
        f.folderBox->setFocus();
        const auto press = [&](QPushButton *button) {
            if (how == QLatin1String("click")) {
                testing::click(button);
            } else if (how == QLatin1String("press action")) {
                // Qt's press action clicks after a short animation.
                of(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                (void)QTest::qWaitFor([&] { return button->isHidden(); }, 1000);
            } else {
                // The keys are meant for a button that has the focus. Pressing hides that button,
                // and where the focus goes then is what the test asks.
                button->setFocus();
                QTest::keyClick(button, how == QLatin1String("Space") ? Qt::Key_Space : Qt::Key_Return);
            }
        };
        // The press action works without giving the button the focus, so in that row the focus
        // must stay in the folder box through both switches.
        const bool moves = how != QLatin1String("press action");
        press(f.showHiddenButton);
        QVERIFY(f.fileList->showHidden());
        // The cast gives both arms of the conditional the type QWidget *, since the button and the
        // folder box have no common pointer type by themselves.
        QCOMPARE(f.focusWidget(), moves ? static_cast<QWidget *>(f.hideHiddenButton) : f.folderBox);
        press(f.hideHiddenButton);
        QVERIFY(!f.fileList->showHidden());
        QCOMPARE(f.focusWidget(), moves ? static_cast<QWidget *>(f.showHiddenButton) : f.folderBox);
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
        // Sent to the window and not to a chosen widget, so Qt finds the receiver as it does for a
        // real key.
        QTest::keyClick(help.windowHandle(), Qt::Key_Escape);
        // Asked of the window set and not of `help`: leaving unloads the window, so the reference
        // should not be used after the key.
        QVERIFY(!windows->troubleshooting.loaded() && !windows->retry.loaded() && !windows->support.loaded());
        QVERIFY(mainWindow().isVisible());
    }

    // The window's first control with a mark of its own is marked from the moment the window
    // opens, before any Tab.
    void focusMarkShowsWhenAWindowOpens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("browse") << "browse";
        QTest::newRow("troubleshooting") << "troubleshooting";
        QTest::newRow("support") << "support";
    }

    void focusMarkShowsWhenAWindowOpens()
    {
        QFETCH(QString, name);
        load(empty);
        runtime::Form &opened = window(name);
        showActive(opened);
        auto *mark = opened.findChild<runtime::FocusMark *>();
        QVERIFY(mark && opened.focusWidget());
        QTRY_VERIFY(mark->isVisible());
        // Both rectangles are relative to their parents, so they can be compared because mark and
        // control are both direct children of the window.
        QCOMPARE(mark->geometry(), opened.focusWidget()->geometry());
        // A mark can be visible and in place yet paint nothing. It is drawn onto a transparent
        // image, with flags that leave out the window background, so that a pixel with any opacity
        // comes from the mark itself.
        QImage drawn(mark->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        mark->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
        int marked = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                marked += qAlpha(drawn.pixel(x, y)) > 0 ? 1 : 0;
        QVERIFY2(marked > 0, "the mark draws nothing");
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
        // Enough files that the run is still under way when Escape arrives.
        folder.files(1000);
        load(folder);
        MainWindow &f = mainWindow();
        showActive(f);
        if (running) {
            f.clearButton->click();
            // Waits for a first deletion, so that Escape meets a run that has really begun.
            QTRY_VERIFY(f.fileList->count() < 1000);
        }
        QWidget *focused = f.findChild<QWidget *>(focus);
        focused->setFocus();
        // In the idle row Escape must say nothing, so the notice of the load has to be there
        // unchanged afterwards.
        const QString before = announced(&f);
        QTest::keyClick(focused, Qt::Key_Escape);
        QVERIFY(!f.clearingTimer->enabled());
        QVERIFY(f.isVisible());
        QCOMPARE(announced(&f), running ? QStringLiteral("Clearing aborted.") : before);
        const int left = f.fileList->count();
        // An aborted run leaves some files but not all. Idle, all 1000 remain, the left side is
        // false and equals `running`.
        QCOMPARE(left > 0 && left < 1000, running);
        // Gives a tick that might still be pending time to run. The count must not fall any
        // further.
        QTest::qWait(20);
        QCOMPARE(f.fileList->count(), left);
    }

    // Alt+A presses "Abort" wherever the focus is, a link's included, and leaves the focus where
    // it was: on the link, or on the file list where a tick put it back.
    void altAAbortsWhereverTheFocusIs()
    {
        Folder folder;
        folder.files(1000);
        load(folder);
        MainWindow &f = mainWindow();
        showActive(f);
        f.clearButton->click();
        QTRY_VERIFY(f.fileList->count() < 1000);
        // The focus is moved while the run goes on, and a tick may take it back to the file list
        // before or after the key. That is why two places are accepted at the end.
        f.filesNotDeletedLink->setFocus();
        QTest::keyClick(f.windowHandle(), Qt::Key_A, Qt::AltModifier);
        QVERIFY(!f.clearingTimer->enabled());
        QVERIFY(f.isVisible());
        QVERIFY(f.focusWidget() == f.filesNotDeletedLink || f.focusWidget() == f.fileList);
    }

    // A click on "Abort" whose press and release a tick comes between: the tick gives the file list
    // the focus, and the button that the pointer holds down still takes the click.
    void aClickOnAbortOutlastsATicksFocus()
    {
        Folder folder;
        folder.files(50);
        load(folder);
        MainWindow &f = mainWindow();
        showActive(f);
        (void)f.clearingTimer->setEnabled(true);
        tick();
        QTest::mousePress(f.abortButton, Qt::LeftButton);
        QVERIFY(f.abortButton->isDown());
        tick(); // its last step gives the file list the focus
        QCOMPARE(f.focusWidget(), f.fileList);
        QTest::mouseRelease(f.abortButton, Qt::LeftButton);
        QVERIFY(!f.clearingTimer->enabled());
        QVERIFY(!f.abortButton->isDown());
    }

    void linksOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("opens");
        // Two links by three ways of pressing make six rows.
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
        QTRY_VERIFY(!f.isVisible()); // a press action acts once the client has its answer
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
        // "a" sorts before "b" and is deleted first, so the read-only row stops in the middle of a
        // run and the notice has to name the second file.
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

    void aRunIsToldAFewTimesAndItsEndAfterIt_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("notice");
        QTest::newRow("every file deleted") << "finished"
                                            << "Clearing finished: every listed file has been deleted.";
        QTest::newRow("stopped at a file") << "stopped"
                                           << "Clearing stopped at zz-last. Not deleted: the file is read-only.";
        // Four ways to abort, with one and the same notice expected of them.
        for (const char *how : {"Abort pressed", "Alt+A", "Escape", "Abort clicked"})
            QTest::newRow(how) << how << "Clearing aborted.";
    }

    // With a period longer than the run, the run's first changes go at once and the rest wait for
    // its end, whatever the number of files; the end is said after the last of them, which tell the
    // controls' last state.
    void aRunIsToldAFewTimesAndItsEndAfterIt()
    {
        QFETCH(QString, end);
        QFETCH(QString, notice);
        constexpr int files = 300;
        Folder folder;
        folder.files(files - 1);
        // The name sorts after those that files() makes, so a run that stops here has first dealt
        // with the other 299.
        folder.file("zz-last", end == QLatin1String("stopped") ? 0444 : 0644);
        load(folder);
        MainWindow &f = mainWindow();
        showActive(f);
        // Set after the load, and the record is emptied next, so that what is counted below comes
        // from the run alone.
        runtime::setPacePeriod(AnHour);
        heard.clear();
        // The abort rows switch the timer on themselves so that there is a run to abort, and make
        // 150 of the 300 ticks by hand before ending it in the row's way.
        if (end.startsWith(QLatin1String("Abort")) || end == QLatin1String("Alt+A") || end == QLatin1String("Escape")) {
            (void)f.clearingTimer->setEnabled(true);
            for (int i = 0; i < files / 2; ++i)
                tick();
            if (end == QLatin1String("Abort pressed"))
                f.abortButton->click();
            else if (end == QLatin1String("Alt+A"))
                QTest::keyClick(f.windowHandle(), Qt::Key_A, Qt::AltModifier);
            else if (end == QLatin1String("Escape"))
                QTest::keyClick(f.fileList, Qt::Key_Escape);
            else
                testing::click(f.abortButton);
        } else {
            // Stops with the read-only file still listed in the "stopped" row, and with an empty
            // list in the "finished" one.
            while (f.fileList->count() > (end == QLatin1String("stopped") ? 1 : 0))
                tick();
            tick(); // the tick that finds the list empty, or the file it may not delete
        }
        QVERIFY(!f.clearingTimer->enabled());

        const QList<Heard> told = ofTheRunsControls();
        // tick() hands over three events a time, which makes 450 for an aborted run and 900 or
        // more for a full one. No more than 12 may come through.
        QVERIFY2(told.size() <= 12, qPrintable(QString::number(told.size())));
        // `said` ends as the index of the last notification shown, `lastControl` as that of the
        // last event of the run's controls. The latter is the one index from which a single such
        // event is left, with none after it: for events at 0, 3 and 7 that is 7.
        qsizetype said = -1, lastControl = -1;
        for (qsizetype i = 0; i < heard.size(); ++i) {
            if (heard.at(i).role == QAccessible::Notification && heard.at(i).type == QAccessible::ObjectShow)
                said = i;
            else if (ofTheRunsControls(i).size() == 1 && ofTheRunsControls(i + 1).isEmpty())
                lastControl = i;
        }
        QVERIFY(said >= 0);
        QCOMPARE(heard.at(said).text, notice);
        QVERIFY(lastControl >= 0);
        // A reader drops what it is saying when something newer arrives, so a control's change
        // told after the end would cut the end short.
        QVERIFY(lastControl < said);
        // Finds the latest event of one kind for one control. If there is none, it returns a
        // record of type InvalidEvent, without text or value, instead of reading past the list.
        const auto last = [&](QObject *control, QAccessible::Event type) {
            for (qsizetype i = told.size() - 1; i >= 0; --i) {
                if (told.at(i).object == control && told.at(i).type == type)
                    return told.at(i);
            }
            return Heard{QAccessible::InvalidEvent, nullptr, QAccessible::NoRole, {}, {}};
        };
        // Holding events back may drop states in between but not the last one: what was told last
        // has to match what the controls show now.
        QCOMPARE(last(f.currentFileBox, QAccessible::TextUpdated).text, f.currentFileBox->text());
        QCOMPARE(last(f.progressBar, QAccessible::ValueChanged).value.toInt(), f.progressBar->value());
        QCOMPARE(last(f.countLine, QAccessible::NameChanged).type, QAccessible::NameChanged);
        QCOMPARE(last(f.fileList, QAccessible::TableModelChanged).type, QAccessible::TableModelChanged);
    }

    // The period's end, driven here by hand: each sends every control's state once, as it is then.
    void eachPeriodSendsTheLastStateOnce()
    {
        Folder folder;
        folder.files(50);
        load(folder);
        MainWindow &f = mainWindow();
        showActive(f);
        runtime::setPacePeriod(AnHour);
        tick(); // the period has begun, if the load had not begun it
        // Empties what the load and the first tick left waiting, so that the ten ticks of the next
        // round start with nothing held.
        runtime::sendHeldChanges();
        for (int period = 1; period <= 4; ++period) {
            const qsizetype from = heard.size();
            for (int i = 0; i < 10; ++i)
                tick();
            // Within the period nothing is sent, however many ticks there are.
            QCOMPARE(ofTheRunsControls(from).size(), 0);
            runtime::sendHeldChanges();
            const QList<Heard> told = ofTheRunsControls(from);
            QList<Heard> texts, values, names;
            for (const Heard &h : told) {
                if (h.object == f.currentFileBox && h.type == QAccessible::TextUpdated)
                    texts.append(h);
                if (h.object == f.progressBar && h.type == QAccessible::ValueChanged)
                    values.append(h);
                if (h.object == f.countLine && h.type == QAccessible::NameChanged)
                    names.append(h);
            }
            QCOMPARE(texts.size(), 1);
            // The first tick, before the loop, handled file00000. After period 1 there have been
            // 11 ticks, so the text is file00010 and the progress is 11; after period 4 there have
            // been 41, with file00040. The folder needs more files than that, and has 50.
            QCOMPARE(texts.first().text, QString::asprintf("file%05d", period * 10));
            QCOMPARE(values.size(), 1);
            QCOMPARE(values.first().value.toInt(), 1 + period * 10);
            QCOMPARE(names.size(), 1);
            // One event each for the three controls counted above, which leaves room for at most
            // three more.
            QVERIFY(told.size() <= 6);
        }
    }

    // Each load is told, the same folder again or another one, with the same text or not.
    void everyLoadIsTold()
    {
        Folder first, second;
        first.files(3);
        second.files(LargeFolder / 10);
        showActive(mainWindow());
        heard.clear();
        // Covers the same folder twice running, a change to another folder and a return to an
        // earlier one.
        const QList<const Folder *> loads{&first, &first, &second, &second, &first};
        for (const Folder *folder : loads)
            load(*folder);
        QStringList told;
        // The const view keeps the range-for from detaching, and so copying, the shared list.
        for (const Heard &h : std::as_const(heard)) {
            if (h.role == QAccessible::Notification && h.type == QAccessible::ObjectShow)
                told.append(h.text);
        }
        QStringList expected;
        // The 2000 is LargeFolder / 10 from above, and the two must change together.
        for (const Folder *folder : loads)
            expected.append(QStringLiteral("Loaded %1: %2 files").arg(folder->text()).arg(folder == &first ? 3 : 2000));
        // Compares order as well as number: five loads give five notices, and two equal ones in a
        // row are not merged.
        QCOMPARE(told, expected);
    }

    void theEndIsToldAgainAfterTheFocusMoves_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Abort clicked") << "click";
        QTest::newRow("Alt+A on a link") << "Alt+A";
    }

    // An abort taken while a tick waits for the file system lets the tick end, and the tick gives
    // the file list the focus after the abort was told: the reader, which stops saying the end to
    // say the focus, is told the end once more after it. Only once, and only for a focus change
    // that follows soon.
    void theEndIsToldAgainAfterTheFocusMoves()
    {
        QFETCH(QString, how);
        Folder folder;
        folder.files(50);
        load(folder);
        MainWindow &f = mainWindow();
        showActive(f);
        (void)f.clearingTimer->setEnabled(true);
        tick();
        f.filesNotDeletedLink->setFocus();
        heard.clear();
        // The abort is taken while a tick waits for the file system; the tick then ends, and its
        // last step gives the file list the focus.
        testing::Stall stall([&] {
            if (how == QLatin1String("click"))
                testing::click(f.abortButton);
            else
                QTest::keyClick(f.windowHandle(), Qt::Key_A, Qt::AltModifier);
            QVERIFY(!f.clearingTimer->enabled());
        });
        f.onTimer();
        QVERIFY(stall.happened());
        QCOMPARE(f.focusWidget(), f.fileList);
        focusToldAsIs(f.fileList); // as Qt tells it where a reader listens
        QTRY_VERIFY(!heard.isEmpty() && heard.last().role == QAccessible::Notification);
        const auto noticesAfterFocus = [&] {
            qsizetype focus = -1;
            QStringList told;
            for (qsizetype i = 0; i < heard.size(); ++i) {
                if (heard.at(i).type == QAccessible::Focus)
                    focus = i, told.clear();
                else if (heard.at(i).role == QAccessible::Notification && heard.at(i).type == QAccessible::ObjectShow)
                    told.append(heard.at(i).text);
            }
            return focus >= 0 ? told : QStringList{"no focus change"};
        };
        QCOMPARE(noticesAfterFocus(), QStringList{"Clearing aborted."});

        focusTold(f.folderBox);
        QTest::qWait(10);
        QCOMPARE(noticesAfterFocus(), QStringList{});
    }

    void aLoadIsAnnouncedWithItsCount_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<QString>("count");
        QTest::newRow("none") << 0 << "0 files";
        QTest::newRow("one") << 1 << "1 file";
        QTest::newRow("twelve") << 12 << "12 files";
    }

    void aLoadIsAnnouncedWithItsCount()
    {
        QFETCH(int, files);
        QFETCH(QString, count);
        Folder folder;
        folder.files(files);
        load(folder);
        QCOMPARE(announced(&mainWindow()), QStringLiteral("Loaded %1: %2").arg(folder.text(), count));

        // A folder that cannot be loaded is said by its message box; the last load's notice stays.
        testing::MessageBoxes boxes;
        // `boxes` has to exist by now: the error box is modal, and it is the poll in there that
        // presses OK and lets the program go on.
        windows.tryLoad(folder.text() + QStringLiteral("/not-there"));
        QTRY_COMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.last().title, "Error");
        QCOMPARE(announced(&mainWindow()), QStringLiteral("Loaded %1: %2").arg(folder.text(), count));
    }

    void supportTextIsReadWithTheHostNameInItsPlace()
    {
        SupportWindow &support = windows->support.touch();
        const QString text = of(support.newCopyText)->text(QAccessible::Name);
        // The host name is a label of its own on the window, yet a reader must get it inside the
        // sentence, at the place where it is seen.
        QVERIFY2(text.contains(QStringLiteral("From www.moravin.example And In")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("  ")));
        QCOMPARE(support.newCopyText->caption(), SupportWindow::newCopyCaption()); // as drawn
    }

    void driveListIsReadWithItsValue()
    {
        mainWindow().browseButton->click(); // the lists are read as the window opens
        BrowseWindow &browse = windows->browse.touch();
        QAccessibleInterface *drives = of(browse.driveList);
        QCOMPARE(drives->text(QAccessible::Name), "Drives");
        // Without this check, two empty strings would satisfy the comparisons that follow.
        QVERIFY(!browse.driveList->currentText().isEmpty());
        QCOMPARE(drives->text(QAccessible::Value), browse.driveList->currentText());
        QCOMPARE(drives->text(QAccessible::Description), browse.driveList->currentText());
        QCOMPARE(drives->childCount(), 1);
        // The one child is the view with the list's entries, and its index leads back to it.
        QCOMPARE(drives->child(0)->object(), browse.driveList->view());
        QCOMPARE(drives->indexOfChild(drives->child(0)), 0);
    }

    void folderListSaysTheOpenFolderAndEachLevel()
    {
        Folder folder;
        folder.folder("inner");
        folder.folder("other");
        BrowseWindow &browse = windows->browse.touch();
        QVERIFY(browse.folderList->open(folder.path(), "/").ok());
        // Builds the expected names from the path, the root being level 1. For /tmp/x they are "/,
        // level 1", "tmp, level 2" and "x, open folder, level 3", then "inner" and "other" at
        // level 4, which is links.size() + 2.
        QStringList expected{QStringLiteral("/, level 1")};
        const QStringList links = folder.text().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < links.size(); ++i)
            expected.append(QStringLiteral("%1, %2level %3")
                                .arg(links.at(i), i == links.size() - 1 ? QStringLiteral("open folder, ") : QString())
                                .arg(i + 2));
        expected << QStringLiteral("inner, level %1").arg(links.size() + 2)
                 << QStringLiteral("other, level %1").arg(links.size() + 2);
        // After the cell of the hidden header, which Qt's tree keeps as its first child.
        QCOMPARE(namesOf(of(browse.folderList)).mid(1), expected);
    }

    void aRunShowsTheRowsInSight_data()
    {
        QTest::addColumn<int>("top");
        QTest::newRow("from the top") << 0;
        QTest::newRow("scrolled down") << 100;
    }

    // During a run a reader is shown the rows in sight, and they follow the view as the run
    // deletes. Each change of the rows shown is told.
    void aRunShowsTheRowsInSight()
    {
        QFETCH(int, top);
        constexpr int files = 300;
        Folder folder;
        folder.files(files);
        load(folder);
        MainWindow &f = mainWindow();
        showActive(f);
        f.fileList->verticalScrollBar()->setValue(top);
        QAccessibleInterface *list = of(f.fileList);
        const int rows = f.fileList->rowsInSight();
        // With fewer than half the files in sight there are rows enough below to fill the view as
        // the run deletes from the top.
        QVERIFY(rows > 1 && rows < files / 2);
        QCOMPARE(list->childCount(), rows);
        // Lets out the held events, reports whether a change of the list's rows was among them,
        // and empties the record. An answer thus covers the time since the call before, and the
        // first call just discards what the load caused.
        const auto rowsTold = [&] {
            runtime::sendHeldChanges();
            const bool told = std::any_of(heard.begin(), heard.end(), [&](const Heard &h) {
                return h.object == f.fileList && h.type == QAccessible::TableModelChanged;
            });
            heard.clear();
            return told;
        };
        (void)rowsTold();

        (void)f.clearingTimer->setEnabled(true);
        // Looks at the rows before any tick, after 1 and after 11 in all, since the counts add up.
        for (int ticks : {0, 1, 10}) {
            for (int i = 0; i < ticks; ++i)
                tick();
            QCOMPARE(list->childCount(), rows);
            QCOMPARE(list->tableInterface()->rowCount(), f.fileList->count());
            // No child beyond the rows in sight, which also means that the highlight is not added
            // as an extra one here.
            QCOMPARE(list->child(rows), nullptr);
            for (int i = 0; i < rows; ++i) {
                QAccessibleInterface *item = list->child(i);
                QCOMPARE(item->text(QAccessible::Name), f.fileList->entryText(f.fileList->topRow() + i));
                QCOMPARE(list->indexOfChild(item), i);
                QCOMPARE(item->tableCellInterface()->rowIndex(), f.fileList->topRow() + i);
            }
            if (ticks > 0) { // a tick gives the list the focus
                QVERIFY(list->focusChild());
                QCOMPARE(list->focusChild(), list->child(f.fileList->currentRow() - f.fileList->topRow()));
            }
        }
        // Eleven entries above the view are gone and the view stays with its entries: top row 100
        // becomes 89, while a view already at the top stays at 0.
        QCOMPARE(f.fileList->topRow(), std::max(0, top - 11));
        QVERIFY(rowsTold());

        f.abortButton->click();
        QCOMPARE(list->childCount(), rows);
        QCOMPARE(namesOf(list).first(), f.fileList->entryText(f.fileList->topRow()));
    }

    void fileListItemsFollowTheirRows_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<bool>("showHidden");
        QTest::addColumn<QStringList>("after");
        // The names go in steps of ten, from f000 to f190, which leaves gaps for names to be added
        // in between.
        const QStringList twenty = [] {
            QStringList names;
            for (int i = 0; i < 20; ++i)
                names.append(QString::asprintf("f%03d", i * 10));
            return names;
        }();
        QTest::newRow("removed in the middle") << QStringList{"a", "b", "c", "d", "e"} << QStringList{"c"}
                                               << QStringList{} << false << QStringList{"a", "b", "d", "e"};
        // "-" sorts before ".", so the hidden entry comes in at row 1, between rows already there,
        // and not at the top.
        QTest::newRow("inserted by the hidden switch") << QStringList{"-a", ".b", "c", "d"} << QStringList{}
                                                       << QStringList{} << true << QStringList{"-a", ".b", "c", "d"};
        QStringList many = twenty;
        // Takes out the first, the last, two neighbours and two single entries, and the names
        // added next fall into some of the same gaps. 20 - 6 + 5 leaves 19 rows.
        for (const char *gone : {"f000", "f030", "f040", "f100", "f170", "f190"})
            many.removeOne(QLatin1String(gone));
        many << "f035"
             << "f045"
             << "f101"
             << "f102"
             << "f195";
        many.sort();
        QTest::newRow("a reading that changes many rows")
            << twenty << QStringList{"f000", "f030", "f040", "f100", "f170", "f190"}
            << QStringList{"f035", "f045", "f101", "f102", "f195"} << false << many;
    }

    // Every item asked for before a reading keeps its own entry after it, at that entry's row,
    // wherever rows went or came; the items of the entries gone go with them.
    void fileListItemsFollowTheirRows()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, removed);
        QFETCH(QStringList, added);
        QFETCH(bool, showHidden);
        QFETCH(QStringList, after);
        Folder folder;
        for (const QString &name : before)
            folder.file(name.toUtf8());
        MainWindow &f = mainWindow();
        showActive(f);
        load(folder);
        QAccessibleInterface *list = of(f.fileList);
        // Every row's item, those out of sight too, asked for by its row in the table.
        QHash<QString, QAccessible::Id> items;
        // Children cover the rows in sight only, so the items are asked for through the table,
        // which reaches all the rows. The ids are kept by name to find the same items again after
        // the reading.
        for (int row = 0; row < list->tableInterface()->rowCount(); ++row) {
            QAccessibleInterface *cell = list->tableInterface()->cellAt(row, 0);
            items.insert(cell->text(QAccessible::Name), QAccessible::uniqueId(cell));
        }
        QCOMPARE(items.size(), qsizetype(f.fileList->count()));

        // Changed on the disk without telling the list, which learns of it at the next reading.
        for (const QString &name : removed)
            QCOMPARE(::unlink(folder.at(name.toUtf8()).constData()), 0);
        for (const QString &name : added)
            folder.file(name.toUtf8());
        if (showHidden)
            f.showHiddenButton->click();
        else
            QVERIFY(f.fileList->refresh().ok());

        // The children are the part of the expected entries that begins at the top row.
        QCOMPARE(namesOf(list), after.mid(f.fileList->topRow(), list->childCount()));
        for (auto item = items.begin(); item != items.end(); ++item) {
            QAccessibleInterface *iface = QAccessible::accessibleInterface(item.value());
            if (removed.contains(item.key())) {
                QCOMPARE(iface, nullptr);
                continue;
            }
            QVERIFY2(iface, qPrintable(item.key()));
            QCOMPARE(iface->text(QAccessible::Name), item.key());
            // With "c" removed from a, b, c, d, e, the item for "d" must report row 2 where it had
            // row 3.
            QCOMPARE(iface->tableCellInterface()->rowIndex(), after.indexOf(item.key()));
            // An item out of sight has no place among the children and gives a negative index. Its
            // name and row have been checked all the same.
            if (const int index = list->indexOfChild(iface); index >= 0)
                QCOMPARE(list->child(index), iface);
        }
    }

    // "Show Details..." shows the details, named, and hands them the focus, so that a reader says
    // them at once.
    void theEndBoxDetailsAreNamedAndSaidWhenShown()
    {
        testing::MessageBoxes boxes;
        DetailsByTab details;
        (void)runtime::messageBox(QStringLiteral("All Removable Files Have Been Removed"), QStringLiteral("Success"),
                                  runtime::MessageIcon::Exclamation, QStringLiteral("14 files removed."));
        QVERIFY(details.looked);
        QCOMPARE(details.name, QStringLiteral("Details"));
        QVERIFY(details.focused);
    }

    // A folder is said to be expanded only where its subfolders are listed under it: the chain down
    // to the open folder, and the open folder where it has subfolders; not a subfolder, nor an open
    // folder that has none.
    void folderListSaysExpandedOnlyOfFoldersThatAre_data()
    {
        QTest::addColumn<bool>("intoEmpty");
        QTest::newRow("a folder with subfolders") << false;
        QTest::newRow("a folder without") << true;
    }

    void folderListSaysExpandedOnlyOfFoldersThatAre()
    {
        QFETCH(bool, intoEmpty);
        Folder folder;
        folder.folder("inner");
        folder.folder("other");
        BrowseWindow &browse = windows->browse.touch();
        const QByteArray opened = intoEmpty ? folder.at("other") : folder.path();
        QVERIFY(browse.folderList->open(opened, "/").ok());
        QAccessibleInterface *tree = of(browse.folderList);
        int seen = 0;
        for (int i = 0; i < tree->childCount(); ++i) {
            QAccessibleInterface *item = tree->child(i);
            const QString name = item->text(QAccessible::Name);
            if (item->role() != QAccessible::TreeItem)
                continue;
            ++seen;
            const bool open = name.contains(QStringLiteral("open folder"));
            const bool expanded =
                !name.startsWith(QStringLiteral("inner,")) && !name.startsWith(QStringLiteral("other,"))
                    ? !(open && intoEmpty)
                    : false;
            QVERIFY2(item->state().expanded == expanded, qPrintable(name));
        }
        QVERIFY(seen > 2);
    }

    // Alt+Down drops the drive list down, and a reader is told the drive chosen in it: Qt's list
    // tells a reader of its item when its current item changes while it has the focus, and the
    // drive is made the current item again once the list has it.
    void driveListDropsDownWithItsDrive()
    {
        mainWindow().browseButton->click();
        BrowseWindow &browse = windows->browse.touch();
        showActive(browse);
        browse.driveList->setFocus();
        QAbstractItemView *view = browse.driveList->view();
        QStringList madeCurrent; // the items made current while the list had the focus
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view, [&](const QModelIndex &now) {
            if (now.isValid() && view->hasFocus())
                madeCurrent.append(now.data().toString());
        });
        QTest::keyClick(browse.driveList, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(view->isVisible() && view->hasFocus());
        QTRY_COMPARE(madeCurrent, QStringList{browse.driveList->currentText()});
        browse.driveList->hidePopup();
    }

    // A load's notice is said once: it is told again only after a focus change that the step which
    // told it makes, not after the user's own Tab, nor as the first tick of a run takes the focus.
    void aLoadsNoticeIsToldOnce_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("the user's Tab") << "Tab";
        QTest::newRow("a run's first tick") << "tick";
    }

    void aLoadsNoticeIsToldOnce()
    {
        QFETCH(QString, then);
        Folder folder;
        folder.files(300); // a run that outlasts the wait below, whose end would be a notice of its own
        MainWindow &f = mainWindow();
        showActive(f);
        f.folderBox->setFocus();
        load(folder);
        const auto notices = [&] {
            return std::count_if(heard.begin(), heard.end(), [](const Heard &h) {
                return h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification;
            });
        };
        const qsizetype told = notices();
        QVERIFY(told >= 1);
        QCoreApplication::processEvents(); // the load's handler has returned
        if (then == QLatin1String("Tab")) {
            QTest::keyClick(f.folderBox, Qt::Key_Tab);
        } else {
            f.clearButton->click();
            f.onTimer();
            QCOMPARE(f.focusWidget(), f.fileList);
        }
        focusToldAsIs(f.focusWidget());
        QTest::qWait(20);
        QCOMPARE(notices(), told);
    }

    // A main window made afresh, as after a retry run, says what it lists ("/", with its count)
    // once it is active: after the focus that its activation gives, which a reader says with its
    // title.
    void aFreshMainWindowIsToldOnceActive()
    {
        QVERIFY(windows->main.discard().ok());
        heard.clear();
        QVERIFY(windows->main.show().ok());
        MainWindow &f = mainWindow();
        QCOMPARE(f.fileList->path(), QByteArray("/"));
        QCOMPARE(announced(&f),
                 QStringLiteral("Loaded /: %1")
                     .arg(f.fileList->count() == 1 ? QStringLiteral("1 file")
                                                   : QStringLiteral("%1 files").arg(f.fileList->count())));
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCoreApplication::processEvents();
        focusToldAsIs(f.focusWidget());
        const auto shown = [] {
            return std::count_if(heard.begin(), heard.end(), [](const Heard &h) {
                return h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification;
            });
        };
        QTRY_COMPARE(shown(), 2); // as it was told, and after the activation's focus
    }

    void theEndBoxDetailsAreReachedWithTab()
    {
        // Both helpers must be in place before the call below, which does not return until the box
        // is closed: `details` examines the box as it is shown, and `boxes` presses OK afterwards.
        testing::MessageBoxes boxes;
        DetailsByTab details;
        (void)runtime::messageBox(QStringLiteral("All Removable Files Have Been Removed"), QStringLiteral("Success"),
                                  runtime::MessageIcon::Exclamation, QStringLiteral("3 files removed."));
        // Comes first, so that a box never seen is not reported as details out of Tab's reach.
        QVERIFY(details.looked);
        QVERIFY(details.reached);
    }

    // A reader asks for the list's items again whenever it hears that they changed (the rows reset,
    // an item gone), as Orca does: the items it made go as their files go, and still it hears a
    // run a few times, never once a file.
    void aReaderThatAsksForTheItemsHearsARunAFewTimes()
    {
        constexpr int files = 300;
        Folder folder;
        folder.files(files);
        load(folder);
        MainWindow &f = mainWindow();
        showActive(f);
        QAccessibleInterface *list = of(f.fileList);
        runtime::setPacePeriod(AnHour);
        (void)namesOf(list);
        heard.clear();
        (void)f.clearingTimer->setEnabled(true);
        qsizetype looked = 0;
        for (int i = 0; i < files / 2; ++i) {
            tick();
            for (; looked < heard.size(); ++looked) {
                const Heard &h = heard.at(looked);
                if ((h.object == f.fileList && h.type == QAccessible::TableModelChanged) ||
                    h.role == QAccessible::ListItem)
                    (void)namesOf(list);
            }
        }
        f.abortButton->click();
        QVERIFY2(heard.size() <= 16,
                 qPrintable(QStringLiteral("%1 events for %2 files gone").arg(heard.size()).arg(files / 2)));
    }
};

// Supplies main() with a QApplication, which widgets need. The class with Q_OBJECT is defined in a
// source file and not in a header, so its meta-object code has to be included below it.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
