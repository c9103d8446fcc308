/*
 * Drives a real main window through Qt Test and compares its layout, look, listings, error boxes
 * and drop handling with fixed expectations. Data and widget state come from temporary folders
 * filled by each test, and `windows` is started before a row and finished after it. To provoke
 * shortage of memory, the program replaces the global `new` and `delete`, and a scoped limit
 * shared through one atomic makes large allocations fail while it lives. The row about an
 * unreadable folder starts this same program again as another user when it finds itself running as
 * root, then judges that child by its exit code and output.
 */
#include "fixture.h"
#include "slow.h"

#include <QAccessible>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontInfo>
#include <QMimeData>
#include <QProcess>
#include <QTest>

#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>

#include <grp.h>
#include <unistd.h>

using namespace forms;
using runtime::ProgressBar;
using testing::click;
using testing::Folder;

namespace {

// The test's stand-in for memory that runs out: while a limit is set, every allocation by `new` of at
// least that many bytes fails, on any thread, as it does where the address space is limited.
std::atomic<std::size_t> failingAllocations{0};

// Throws for a request at or above the limit: with 1048576 set, 1048576 bytes fail and 1048575
// still go to malloc. Size 0 is asked for as one byte, because malloc(0) may return null while
// `new` must give a real pointer.
void *allocate(std::size_t size)
{
    // Read once, so both halves of the test below see one value even if another thread changes the
    // limit in between. Relaxed order is enough because no other data is handed over through it.
    const std::size_t limit = failingAllocations.load(std::memory_order_relaxed);
    if (limit != 0 && size >= limit)
        throw std::bad_alloc();
    if (void *memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

// The nothrow operators are noexcept, so an exception leaving them would end the program. The
// failure is turned into the null pointer their callers test for.
void *allocateOrNull(std::size_t size) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

} // namespace

// Replaces the operator for the whole program, library code that calls `new` included. Memory
// taken straight from malloc does not pass through here and so escapes the limit, as do the forms
// with std::align_val_t, which are not replaced.
void *operator new(std::size_t size)
{
    return allocate(size);
}
void *operator new[](std::size_t size)
{
    return allocate(size);
}
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    return allocateOrNull(size);
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    return allocateOrNull(size);
}
// The deletes must be replaced together with the news: memory here comes from malloc and has to go
// back through free. Null needs no test, since free ignores it.
void operator delete(void *memory) noexcept
{
    std::free(memory);
}
// Called by the language itself when a constructor throws after a nothrow `new` has got its
// memory.
void operator delete(void *memory, const std::nothrow_t &) noexcept
{
    std::free(memory);
}
void operator delete[](void *memory, const std::nothrow_t &) noexcept
{
    std::free(memory);
}
void operator delete[](void *memory) noexcept
{
    std::free(memory);
}
// Compilers may pick the sized forms for an ordinary delete expression. The size is not needed, as
// free knows its own blocks.
void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void *memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

// Sets the limit while it lives; 0 sets none.
class AllocationLimit
{
public:
    explicit AllocationLimit(std::size_t bytes) { failingAllocations = bytes; }
    // Goes back to 0, not to an earlier value, so limits do not nest: the end of an inner one
    // would lift the outer one too.
    ~AllocationLimit() { failingAllocations = 0; }
    // A copy would lift the limit when it dies, while the first object still seems to hold it.
    AllocationLimit(const AllocationLimit &) = delete;
    AllocationLimit &operator=(const AllocationLimit &) = delete;
};

// Runs the current row of this suite again in a child process of the user "nobody", for a rule
// that root, who reads every folder whatever its permissions, never meets.
struct AsNobody
{
    // Empty together with `unusable` means that the row passed. A caller looks at `unusable`
    // first, since a child that could not run has said nothing about the rule.
    QString failed;      // what the child said, where its row did not pass
    QByteArray unusable; // why there is no such child here
};

// Starts this program with the argument "function:tag", which Qt Test takes as a request for that
// one row. The child must not count as root there, or its row would start a child in turn.
AsNobody rowAsNobody()
{
    // Sets a child that could not change its user apart from one whose row failed: Qt Test exits
    // with the number of failures, and a single row stays far below 125.
    constexpr int CannotBecomeNobody = 125;
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QProcess child;
    // Runs in the child between fork and exec. The groups go first, because after setuid() the
    // process has lost the right to change them. _exit() leaves without running the exit handlers
    // and buffer flushes copied from the parent.
    child.setChildProcessModifier([] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(CannotBecomeNobody);
    });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR")); // root's own
    // Root's home is usually closed to other users, while the temporary folder is open to them.
    environment.insert(QStringLiteral("HOME"), QDir::tempPath());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {function + QLatin1Char(':') + tag});
    // Fails, for instance, where the program lies in a folder that nobody may not enter. That says
    // nothing about the tested rule, so it is reported as unusable and not as a failure.
    if (!child.waitForStarted())
        return {{}, "the user nobody cannot run this test program here: " + child.errorString().toLocal8Bit()};
    if (!child.waitForFinished(60000)) {
        child.kill();
        // Collects the killed child, so that its exit status below is that of a crash and the row
        // counts as failed, with whatever it had printed.
        child.waitForFinished();
    }
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == CannotBecomeNobody)
        return {{}, "cannot become the user nobody here"};
    const QString said = QString::fromLocal8Bit(child.readAll());
    // Exit code 0 alone proves too little, since a skipped row also gives it. The PASS line shows
    // that the wanted row ran, and the space before "0 failed" keeps "10 failed" from matching.
    const bool passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                        said.contains(QStringLiteral("PASS   : MainWindowTest::%1(%2)").arg(function, tag)) &&
                        said.contains(QStringLiteral(" 0 failed, 0 skipped"));
    // The output is filled in last, so a percent sign followed by a digit inside it is not taken
    // for a place to fill.
    return {passed ? QString() : QStringLiteral("as nobody, exit %1:\n%2").arg(child.exitCode()).arg(said), {}};
}

} // namespace

// The main window's layout, its Load, "Load Folder" and the hidden-file switch.
class MainWindowTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;

    MainWindow &mainWindow() { return windows.mainWindow(); }
    // The list, the count line, the path line and the progress bar describe `folder`.
    void expectListed(const Folder &folder, int count, float progressValue)
    {
        // A failing QCOMPARE returns from this helper alone. The row is marked as failed, but the
        // calling test goes on with its next line.
        QCOMPARE(mainWindow().fileList->path(), folder.path());
        QCOMPARE(mainWindow().countLine->caption(), MainWindow::countText(count));
        QCOMPARE(mainWindow().pathLine->caption(), folder.text());
        QCOMPARE(windows.progress(ProgressBar::Maximum), float(count));
        QCOMPARE(windows.progress(ProgressBar::Value), progressValue);
    }

    // Drags a text/uri-list over the window's file list and drops it there, as a file manager
    // does; says whether the window took it.
    static bool drop(QWidget &window, const QByteArray &uris)
    {
        QMimeData data;
        data.setData(QStringLiteral("text/uri-list"), uris);
        // geometry() is in the parent's coordinates, which fit the window here because the list is
        // its direct child.
        const QPoint over = window.findChild<QWidget *>(QStringLiteral("fileList"))->geometry().center();
        QDragEnterEvent enter(over, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        // A drag that is refused on entering gets no drop, so the second event is sent to a window
        // that took the first.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(over), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &dropped);
        // A QDropEvent starts out as ignored, so true here means that the window's handler
        // accepted it.
        return dropped.isAccepted();
    }

private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after each data row, not once per function, so
    // rows do not build on one another's window.
    void init()
    {
        testing::passOverIfSlow();
        windows.start();
    }
    void cleanup() { windows.finish(); }

    void controlsStandWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("folderBox") << "folderBox" << QRect(8, 8, 377, 19);
        QTest::newRow("browseButton") << "browseButton" << QRect(384, 8, 17, 17);
        QTest::newRow("currentFileBox") << "currentFileBox" << QRect(8, 32, 393, 19);
        QTest::newRow("clearButton") << "clearButton" << QRect(8, 56, 393, 17);
        QTest::newRow("loadButton") << "loadButton" << QRect(8, 72, 393, 17);
        QTest::newRow("fileList") << "fileList" << QRect(8, 112, 393, 110);
        QTest::newRow("pathLine") << "pathLine" << QRect(8, 232, 393, 17);
        // Lies on the right end of `pathLine`: both end at x = 400 and start at y = 232. The
        // drawing order test below makes sure that the button is on top.
        QTest::newRow("abortButton") << "abortButton" << QRect(336, 232, 65, 17);
        QTest::newRow("progressBar") << "progressBar" << QRect(8, 250, 393, 17);
        QTest::newRow("abortHint") << "abortHint" << QRect(8, 272, 393, 17);
        QTest::newRow("hiddenFilesNote") << "hiddenFilesNote" << QRect(8, 360, 393, 17);
        QTest::newRow("showHiddenButton") << "showHiddenButton" << QRect(8, 376, 105, 17);
        // Has the same place as `showHiddenButton`, as the two take turns: one is hidden while the
        // other shows.
        QTest::newRow("hideHiddenButton") << "hideHiddenButton" << QRect(8, 376, 105, 17);
        QTest::newRow("deleteFolderButton") << "deleteFolderButton" << QRect(296, 376, 105, 17);
        QTest::newRow("helpBoxTop") << "helpBoxTop" << QRect(8, 296, 393, 1);
        QTest::newRow("helpBoxBottom") << "helpBoxBottom" << QRect(8, 352, 393, 1);
        QTest::newRow("helpBoxLeft") << "helpBoxLeft" << QRect(8, 296, 1, 57);
        // The four lines close without a gap: the top one covers x from 8 to 8 + 393 - 1 = 400,
        // where this one stands, and this one covers y from 296 to 296 + 57 - 1 = 352, the row of
        // the bottom line.
        QTest::newRow("helpBoxRight") << "helpBoxRight" << QRect(400, 296, 1, 57);
    }

    void controlsStandWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        // A name in the table must be the object name of a widget in the window, because
        // findChild() gives null for an unknown one.
        QCOMPARE(mainWindow().findChild<QWidget *>(name)->geometry(), pixels);
    }

    void autoSizedLabelsFitTheirCaptions()
    {
        MainWindow &f = mainWindow();
        // The casts give the braced list one element type, without which the loop would not
        // compile.
        for (runtime::Label *label : {f.countLine, f.helpTitle, static_cast<runtime::Label *>(f.filesNotDeletedLink),
                                      static_cast<runtime::Label *>(f.notWorkingLink)}) {
            QVERIFY(label->autoSize());
            QCOMPARE(label->size(), label->sizeHint());
        }
        // Only positions are fixed numbers here. The sizes follow the font and are compared with
        // the size hint above.
        QCOMPARE(f.countLine->pos(), QPoint(8, 96));
        QCOMPARE(f.helpTitle->pos(), QPoint(24, 289));
        QCOMPARE(f.filesNotDeletedLink->pos(), QPoint(16, 312));
        QCOMPARE(f.notWorkingLink->pos(), QPoint(16, 328));
        // " Help " straddles the top line of the box.
        QVERIFY(f.helpTitle->geometry().top() < 296 && f.helpTitle->geometry().bottom() > 296);
    }

    void textsHaveTheirLook()
    {
        MainWindow &f = mainWindow();
        QCOMPARE(f.abortButton->text(), QStringLiteral("&Abort"));
        QCOMPARE(f.abortHint->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        for (runtime::LinkLabel *link : {f.filesNotDeletedLink, f.notWorkingLink}) {
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QVERIFY(link->font().underline());
            QCOMPARE(link->cursor().hotSpot(), QPoint(12, 1));
            QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
        }
        QVERIFY(!f.hiddenFilesNote->font().underline());
        QCOMPARE(f.font().pointSizeF(), 8.25);
        QCOMPARE(f.helpTitle->frameShape(), QFrame::Box);
        QVERIFY(f.helpTitle->autoFillBackground());
        QVERIFY(f.currentFileBox->isReadOnly());
        QVERIFY(!f.folderBox->isReadOnly());
        // isHidden() asks for the widget's own state, whereas isVisible() would also depend on its
        // ancestors being shown.
        QVERIFY(!f.showHiddenButton->isHidden());
        QVERIFY(f.hideHiddenButton->isHidden());
        // This timer drives the clearing run, so it must rest until the clear button is clicked.
        QVERIFY(!f.clearingTimer->enabled());
        QCOMPARE(f.clearingTimer->interval(), 1);
    }

    void drawingOrderPutsControlsOverLabelsAndLabelsOverLines()
    {
        MainWindow &f = mainWindow();
        // Qt paints siblings in the order of this list, so a higher index lies on top. It matters
        // where controls overlap, such as the title that interrupts the box's top line with its
        // filled background.
        const QObjectList order = f.children(); // bottom first
        const auto at = [&](const char *name) { return order.indexOf(f.findChild<QObject *>(QLatin1String(name))); };
        for (const char *line : {"helpBoxLeft", "helpBoxRight", "helpBoxTop", "helpBoxBottom"})
            QVERIFY(at(line) < at("helpTitle"));
        QVERIFY(at("pathLine") < at("abortButton"));
        QVERIFY(at("countLine") < at("fileList"));
    }

    void tabOrderFollowsTheTabIndexes()
    {
        MainWindow &f = mainWindow();
        // The first control stands at the end again, so the walk also proves that the order closes
        // into a ring.
        const QList<QWidget *> expected = {
            f.folderBox,   f.clearButton, f.loadButton,       f.currentFileBox, f.filesNotDeletedLink, f.notWorkingLink,
            f.abortButton, f.fileList,    f.showHiddenButton, f.browseButton,   f.deleteFolderButton,  f.folderBox};
        QWidget *at = f.folderBox;
        for (QWidget *next : expected.mid(1)) {
            // The focus chain also holds widgets that Tab passes over: those without focus, the
            // hidden switch button and the inner parts of compound controls, whose parent is not
            // the window. The chain is circular, so the walk comes round again.
            do
                at = at->nextInFocusChain();
            while (at->focusPolicy() == Qt::NoFocus || at->isHidden() || at->parentWidget() != &f);
            QCOMPARE(at, next);
        }
    }

    void loadFolderListsATypedFolder_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("as it is") << "";
        QTest::newRow("trailing separator") << "/";
        QTest::newRow("two trailing separators") << "//";
    }

    void loadFolderListsATypedFolder()
    {
        QFETCH(QString, suffix);
        Folder folder;
        folder.files(3);
        folder.file(".hidden");
        folder.folder("sub");
        mainWindow().currentFileBox->setText(QStringLiteral("untouched")).ok();
        windows.tryLoad(folder.text() + suffix);
        // Three, because the hidden file and the subfolder are not counted. The listed path has no
        // trailing separator even when the typed one has.
        expectListed(folder, 3, 0.0f);
        QCOMPARE(mainWindow().folderBox->text(), folder.text() + suffix); // kept as typed
        QCOMPARE(mainWindow().currentFileBox->text(), QStringLiteral("untouched"));
    }

    void loadFolderTakesARelativePathFromTheCurrentFolder()
    {
        Folder folder;
        folder.folder("inner");
        folder.file("inner/one");
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder.text());
        windows.tryLoad(QStringLiteral("inner"));
        // The current folder belongs to the whole process. It is put back before the comparisons,
        // because a failing one returns at once.
        QDir::setCurrent(before);
        QCOMPARE(mainWindow().fileList->path(), folder.at("inner"));
        QCOMPARE(mainWindow().countLine->caption(), QStringLiteral("1 Files Found Within The Folder"));
    }

    void loadFolderReportsAFolderItCannotLoad_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("text");
        const QString notFound = QStringLiteral("This Folder Cannot Be Found, Make Sure The Path Is Correct!\n\n");
        const QString notOpened = QStringLiteral("This Folder Cannot Be Opened!\n\n");
        QTest::newRow("missing") << "missing" << notFound + "The program could not read folder: it does not exist";
        QTest::newRow("a file") << "plain" << notFound + "The program could not read folder: it is not a folder";
        // 5000 characters exceed the 4096 bytes that Linux allows for a path.
        QTest::newRow("very long") << QString(5000, QLatin1Char('x'))
                                   << notOpened + "The program could not read folder: the path is too long";
        // A marker, not a path: an empty name joined to the test's folder would name that folder,
        // which does exist.
        QTest::newRow("empty") << "<empty>" << notFound + "The program could not find folder: no folder is named";
        QTest::newRow("unreadable") << "locked" << notOpened + "The program could not read folder: permission denied";
        QTest::newRow("too large for the memory left")
            << "large" << notOpened + "The program could not read folder: not enough memory to list this folder";
    }

    void loadFolderReportsAFolderItCannotLoad()
    {
        QFETCH(QString, relative);
        QFETCH(QString, text);
        // Permission bits do not stop root from reading, so mode 0 would give no error in this
        // process.
        if (relative == QStringLiteral("locked") && testing::runningAsRoot()) {
            const AsNobody child = rowAsNobody();
            if (!child.unusable.isEmpty())
                QSKIP(child.unusable.constData());
            QVERIFY2(child.failed.isEmpty(), qPrintable(child.failed));
            return;
        }
        Folder before, other;
        before.files(2);
        other.file("plain");
        other.folder("locked");
        ::chmod(other.at("locked").constData(), 0);
        // A good load and a progress value of 1 come first, so that the end of the test can show
        // that a failed load changes none of it.
        windows.load(before);
        (void)mainWindow().progressBar->writeProperty(ProgressBar::Value, 1.0f);

        // Names long enough that their listing needs allocations of more than a megabyte.
        const bool large = relative == QStringLiteral("large");
        if (large) {
            other.folder("large");
            // Each name has 80 bytes, so the names alone come to 640000 bytes, below the limit of
            // 1048576. What the listing holds beside them has to make up the rest.
            other.files(8000, "large/a-name-long-enough-to-fill-the-listing-quickly-%05d-with-its-sort-key-beside-it");
        }

        testing::MessageBoxes boxes;
        {
            // The limit covers just the load: the files already exist, and the inner block lifts
            // it before the test itself goes on.
            const AllocationLimit limit(large ? 1 << 20 : 0);
            windows.tryLoad(relative == QStringLiteral("<empty>") ? QString()
                                                                  : other.text() + QLatin1Char('/') + relative);
        }
        ::chmod(other.at("locked").constData(), 0755);

        // Comparisons start once the locked folder has its permissions back, since a failing one
        // would return and leave it closed.
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.front().title, QStringLiteral("Error"));
        QCOMPARE(boxes.seen.front().icon, QMessageBox::Information);
        QCOMPARE(boxes.seen.front().text, text);
        expectListed(before, 2, 1.0f); // as before
        if (large) {                   // and the program goes on
            windows.load(other.at("large"));
            QCOMPARE(mainWindow().fileList->count(), 8000);
        }
    }

    // A tick whose look at the folder runs out of memory ends the run in the "Error" box, with the
    // reason beside the file, and the program goes on.
    void aRunThatRunsOutOfMemoryEndsInTheErrorBox()
    {
        Folder folder;
        folder.files(3);
        windows.load(folder);
        // Optional, because the limit has to begin inside the timer's slot and end further down in
        // the test.
        std::optional<AllocationLimit> limit;
        bool once = false;
        connect(mainWindow().clearingTimer, &runtime::Timer::timer, this, [&] {
            // Lets the slot act on the first tick alone. A second pass would add the files again
            // and renew the limit.
            if (std::exchange(once, true))
                return;
            folder.files(8000, "a-name-long-enough-to-fill-a-look-at-the-folder-quickly-%05d");
            // 256 << 10 is 262144 bytes, while 8000 names of 61 bytes take 488000. The limit
            // starts after the files are made, so it meets the window's next look at the folder.
            limit.emplace(256 << 10);
        });
        testing::MessageBoxes boxes;
        click(mainWindow().clearButton);
        QTRY_VERIFY_WITH_TIMEOUT(!mainWindow().clearingTimer->enabled(), 20000);
        QTRY_COMPARE(boxes.seen.size(), 1);
        // Must come before the reload below, which would otherwise run out of memory as well.
        limit.reset();
        QCOMPARE(boxes.seen.front().title, QStringLiteral("Error"));
        QCOMPARE(boxes.seen.front().text,
                 QStringLiteral("The program could not read folder.\n\nnot enough memory to list this folder"));
        QCOMPARE(mainWindow().currentFileBox->toolTip(),
                 QStringLiteral("Stopped: not enough memory to list this folder"));
        windows.load(folder);
        // 3 files and the 8000 added make 8003, less 2 deleted gives 8001.
        QCOMPARE(mainWindow().fileList->count(), 8001); // one file went with each of the two ticks
    }

    void hiddenFilesComeAndGoWithTheSwitch()
    {
        Folder folder;
        folder.file(".one");
        folder.file(".two");
        folder.fifo(".system"); // hidden and system: never listed
        windows.load(folder);
        MainWindow &f = mainWindow();
        QCOMPARE(f.countLine->caption(), QStringLiteral("0 Files Found Within The Folder"));
        click(f.showHiddenButton);
        QCOMPARE(f.countLine->caption(), QStringLiteral("2 Files Found Within The Folder"));
        QVERIFY(f.showHiddenButton->isHidden());
        QVERIFY(!f.hideHiddenButton->isHidden());
        // The load found 0 visible files and set the maximum to that, and it stays there although
        // 2 are now listed.
        QCOMPARE(windows.progress(ProgressBar::Maximum), 0.0f); // the switch leaves the maximum alone
        click(f.hideHiddenButton);
        QCOMPARE(f.countLine->caption(), QStringLiteral("0 Files Found Within The Folder"));
        QVERIFY(!f.showHiddenButton->isHidden());
        QVERIFY(f.hideHiddenButton->isHidden());

        // The setting stays as last switched when another folder is loaded.
        click(f.showHiddenButton);
        Folder second;
        second.file(".x");
        windows.load(second);
        // The folder holds nothing but a hidden file, so a count of 1 proves that the switch is
        // still on; otherwise it would be 0.
        QCOMPARE(f.countLine->caption(), QStringLiteral("1 Files Found Within The Folder"));
    }

    void countsAreTrueCountsBeyond32767()
    {
        Folder folder;
        // Just past the largest signed 16-bit number, where a count kept in 16 bits would turn
        // into -32766. A float still holds 32770 exactly.
        folder.files(32770);
        windows.load(folder);
        QCOMPARE(mainWindow().countLine->caption(), QStringLiteral("32770 Files Found Within The Folder"));
        QCOMPARE(windows.progress(ProgressBar::Maximum), 32770.0f);
    }

    void countLineHasNoSingularAndNoGrouping_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("line");
        QTest::newRow("0") << 0 << "0 Files Found Within The Folder";
        QTest::newRow("1") << 1 << "1 Files Found Within The Folder";
        QTest::newRow("12") << 12 << "12 Files Found Within The Folder";
        QTest::newRow("40000") << 40000 << "40000 Files Found Within The Folder";
    }

    void countLineHasNoSingularAndNoGrouping()
    {
        QFETCH(int, count);
        QFETCH(QString, line);
        QCOMPARE(MainWindow::countText(count), line);
    }

    void clearFolderSaysTheFilesGoForGood()
    {
        const QString said = QStringLiteral(
            "Deletes the listed files permanently: they are not moved to a trash and cannot be restored.");
        QCOMPARE(mainWindow().clearButton->toolTip(), said);
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(mainWindow().clearButton);
        // Qt offers the tooltip as the accessible description where no other is set, so screen
        // readers get the same warning. Qt owns the interface, and the test must not delete it.
        QCOMPARE(button->text(QAccessible::Description), said);
    }

    // A folder dropped from a file manager: its path goes into the folder box by the exact bytes
    // of its URL, and nothing is listed until "Load Folder".
    void droppedFolderFillsTheFolderBoxAndIsNotLoaded_data()
    {
        QTest::addColumn<QByteArray>("prefix"); // before the path in the URL
        QTest::newRow("file:///") << QByteArray("file://");
        QTest::newRow("file://localhost/") << QByteArray("file://localhost");
    }

    void droppedFolderFillsTheFolderBoxAndIsNotLoaded()
    {
        QFETCH(QByteArray, prefix);
        Folder listed, dropped;
        // The byte E9 with nothing after it is not valid UTF-8, so this name cannot survive a trip
        // through QString.
        dropped.folder(QByteArray("caf\xe9", 4));
        windows.load(listed);
        MainWindow &f = mainWindow();
        const QByteArray path = dropped.at(QByteArray("caf\xe9", 4));
        // Slashes are left as they are and E9 becomes %E9, so the URL ends in "/caf%E9" and the
        // line in CR LF, as text/uri-list asks.
        QVERIFY(drop(f, prefix + path.toPercentEncoding("/") + "\r\n"));
        QCOMPARE(f.folderBox->pathBytes(), path);
        QCOMPARE(f.folderBox->text(), dropped.text() + QStringLiteral("/caf\uFFFD"));
        QCOMPARE(f.fileList->path(), listed.path());
        // The load has to use the kept bytes: the text shown in the box, with its replacement
        // character, names a folder that does not exist.
        click(f.loadButton);
        QCOMPARE(f.fileList->path(), path);
    }

    void dropsOfAnythingElseAreRefused_data()
    {
        QTest::addColumn<QByteArray>("uris");
        QTest::newRow("two folders") << QByteArray("file:///tmp\r\nfile:///var\r\n");
        QTest::newRow("a web page") << QByteArray("https://www.moravin.example/\r\n");
        QTest::newRow("another host") << QByteArray("file://elsewhere/tmp\r\n");
        // %00 decodes to a null byte, which would end a path early in system calls.
        QTest::newRow("a null byte") << QByteArray("file:///tmp/a%00b\r\n");
        // Lines starting with "#" are comments in text/uri-list, so this list holds no URL.
        QTest::newRow("nothing") << QByteArray("# a comment only\r\n");
    }

    void dropsOfAnythingElseAreRefused()
    {
        QFETCH(QByteArray, uris);
        Folder listed;
        windows.load(listed);
        MainWindow &f = mainWindow();
        QVERIFY(!drop(f, uris));
        // The box still names the folder loaded before, so a refused drop leaves neither the box
        // nor the list changed.
        QCOMPARE(f.folderBox->pathBytes(), listed.text().toUtf8());
        QCOMPARE(f.fileList->path(), listed.path());
    }

    void namesThatAreNotUtf8AreShownWithAReplacement()
    {
        Folder folder;
        folder.file(QByteArray("caf\xe9", 4));
        windows.load(folder);
        // The entry keeps the exact bytes, by which the file can be found again, while the text is
        // for display.
        QCOMPARE(mainWindow().fileList->entry(0), QByteArray("caf\xe9", 4));
        QCOMPARE(mainWindow().fileList->entryText(0), QStringLiteral("caf\uFFFD"));
    }
};

// Makes the application object and reads the command line, which is how the "function:tag" of a
// child process selects its row. The moc output is included after it because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
