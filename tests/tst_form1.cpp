/*
 * Drives the main window as a user would and compares what its controls then show. Most loading
 * tests build a temporary folder, put its path into Text1 and click Command2 through load(), then
 * read the list, the labels and the progress bar. The remaining tests check the state the form
 * starts in: geometry, look, stacking and tab order. Windows are started before each test and
 * finished after it, so no test builds on what another one loaded.
 */
#include "form1.h"
#include "windowsfixture.h"

#include <QDir>
#include <QFontInfo>
#include <QTest>

using namespace forms;
using runtime::ProgressBar;
using testing::Folder;

// The main window's layout, its Load, "Load Folder" and the hidden-file switch.
class Form1Test : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;

    Form1 &form() { return windows->Form1.touch(); }
    float progress(int id) { return form().ProgressBar1->readProperty(id).value(); }
    void load(const QString &text)
    {
        (void)form().Text1->setText(text);
        // The click runs the form's own handler, so a load here takes the same path as one made by
        // hand.
        form().Command2->click();
    }

private Q_SLOTS:
    void init() { windows.start(); }
    void cleanup() { windows.finish(); }

    void controlsStandWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        // Rows name a control by its object name and give its rectangle in pixels relative to its
        // parent.
        QTest::newRow("Text1") << "Text1" << QRect(8, 8, 377, 19);
        QTest::newRow("Command6") << "Command6" << QRect(384, 8, 17, 17);
        QTest::newRow("Text2") << "Text2" << QRect(8, 32, 393, 19);
        QTest::newRow("Command1") << "Command1" << QRect(8, 56, 393, 17);
        QTest::newRow("Command2") << "Command2" << QRect(8, 72, 393, 17);
        QTest::newRow("File1") << "File1" << QRect(8, 112, 393, 110);
        QTest::newRow("Label2") << "Label2" << QRect(8, 232, 393, 17);
        // Ends at the same right edge as Label2 (336 + 65 = 8 + 393 = 401) and lies over it, which
        // is why the drawing order of the two is tested below.
        QTest::newRow("Command3") << "Command3" << QRect(336, 232, 65, 17);
        QTest::newRow("ProgressBar1") << "ProgressBar1" << QRect(8, 250, 393, 17);
        QTest::newRow("Label6") << "Label6" << QRect(8, 272, 393, 17);
        QTest::newRow("Label7") << "Label7" << QRect(8, 360, 393, 17);
        QTest::newRow("Command4") << "Command4" << QRect(8, 376, 105, 17);
        // Same rectangle as Command4: the two take each other's place, with one of them hidden at
        // a time.
        QTest::newRow("Command5") << "Command5" << QRect(8, 376, 105, 17);
        QTest::newRow("Command7") << "Command7" << QRect(296, 376, 105, 17);
        // The four lines are one pixel thick and meet at the corners of a box: x runs from 8 to 8
        // + 393 - 1 = 400, y from 296 to 296 + 57 - 1 = 352.
        QTest::newRow("Line3 top") << "Line3" << QRect(8, 296, 393, 1);
        QTest::newRow("Line4 bottom") << "Line4" << QRect(8, 352, 393, 1);
        QTest::newRow("Line1 left") << "Line1" << QRect(8, 296, 1, 57);
        QTest::newRow("Line2 right") << "Line2" << QRect(400, 296, 1, 57);
    }

    void controlsStandWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        QCOMPARE(form().findChild<QWidget *>(name)->geometry(), pixels);
    }

    void autoSizedLabelsFitTheirCaptions()
    {
        Form1 &f = form();
        for (runtime::Label *label :
             {f.Label1, f.Label3, static_cast<runtime::Label *>(f.Label4), static_cast<runtime::Label *>(f.Label5)}) {
            QVERIFY(label->autoSize());
            // The size depends on the font in use, so it is compared with the label's own hint;
            // only the positions below are fixed numbers.
            QCOMPARE(label->size(), label->sizeHint());
        }
        QCOMPARE(f.Label1->pos(), QPoint(8, 96));
        QCOMPARE(f.Label3->pos(), QPoint(24, 289));
        QCOMPARE(f.Label4->pos(), QPoint(16, 312));
        QCOMPARE(f.Label5->pos(), QPoint(16, 328));
        // " Help " straddles the top line of the box.
        QVERIFY(f.Label3->geometry().top() < 296 && f.Label3->geometry().bottom() > 296);
    }

    void textsHaveTheirLook()
    {
        Form1 &f = form();
        QCOMPARE(f.Command3->text(), QStringLiteral("&Abort"));
        QCOMPARE(f.Label6->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        for (runtime::LinkLabel *link : {f.Label4, f.Label5}) {
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QVERIFY(link->font().underline());
            QCOMPARE(link->cursor().hotSpot(), QPoint(12, 1));
            // BitmapCursor is the shape Qt reports for a cursor made from a picture, so the hot
            // spot above belongs to a custom image and not to a stock hand.
            QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
        }
        QVERIFY(!f.Label7->font().underline());
        QCOMPARE(f.font().pointSizeF(), 8.25);
        QCOMPARE(f.Label3->frameShape(), QFrame::Box);
        QVERIFY(f.Label3->autoFillBackground());
        QVERIFY(f.Text2->isReadOnly());
        QVERIFY(!f.Text1->isReadOnly());
        // isHidden() tells whether the control itself was hidden, whatever the state of its
        // window; isVisible() would also be false for a control in a window not yet shown.
        QVERIFY(!f.Command4->isHidden());
        QVERIFY(f.Command5->isHidden());
        QVERIFY(!f.Timer1->enabled());
        QCOMPARE(f.Timer1->interval(), 1);
    }

    void drawingOrderPutsControlsOverLabelsAndLabelsOverLines()
    {
        Form1 &f = form();
        // Qt paints sibling widgets in the order of the children list, so a higher index means
        // nearer the top.
        const QObjectList order = f.children(); // bottom first
        const auto at = [&](const char *name) { return order.indexOf(f.findChild<QObject *>(QLatin1String(name))); };
        for (const char *line : {"Line1", "Line2", "Line3", "Line4"})
            QVERIFY(at(line) < at("Label3"));
        QVERIFY(at("Label2") < at("Command3"));
        QVERIFY(at("Label1") < at("File1"));
    }

    void tabOrderFollowsTheTabIndexes()
    {
        Form1 &f = form();
        // Starts and ends with Text1, so the walk must close the circle. Command5 is left out
        // because it starts hidden.
        const QList<QWidget *> expected = {f.Text1, f.Command1, f.Command2, f.Text2,    f.Command3,
                                           f.File1, f.Command4, f.Command6, f.Command7, f.Text1};
        QWidget *at = f.Text1;
        for (QWidget *next : expected.mid(1)) {
            // The focus chain also holds the form, labels, hidden controls and inner widgets of
            // other controls. These are stepped over until a direct child of the form that can
            // take the focus is reached.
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
        // Of these entries only the three plain files count: the hidden file and the subfolder
        // must not raise the number above 3.
        folder.files(3);
        folder.file(".hidden");
        folder.folder("sub");
        // A marker text, to show further down that loading a folder leaves Text2 alone.
        form().Text2->setText(QStringLiteral("untouched")).ok();
        load(folder.text() + suffix);
        // The list holds the path without the typed separators, while Text1 keeps them.
        QCOMPARE(form().File1->path(), folder.path());
        QCOMPARE(form().Label1->caption(), QStringLiteral("3 Files Found Within The Folder"));
        QCOMPARE(form().Label2->caption(), folder.text());
        QCOMPARE(form().Text1->text(), folder.text() + suffix); // kept as typed
        QCOMPARE(form().Text2->text(), QStringLiteral("untouched"));
        QCOMPARE(progress(ProgressBar::Maximum), 3.0f);
        QCOMPARE(progress(ProgressBar::Value), 0.0f);
    }

    void loadFolderTakesARelativePathFromTheCurrentFolder()
    {
        Folder folder;
        folder.folder("inner");
        folder.file("inner/one");
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder.text());
        load(QStringLiteral("inner"));
        // Put back before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the later tests in this folder.
        QDir::setCurrent(before);
        QCOMPARE(form().File1->path(), folder.at("inner"));
        QCOMPARE(form().Label1->caption(), QStringLiteral("1 Files Found Within The Folder"));
    }

    void loadFolderReportsAFolderItCannotLoad_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("missing") << "missing";
        QTest::newRow("a file") << "plain";
        QTest::newRow("very long") << QString(5000, QLatin1Char('x'));
        // A marker for an empty Text1. An empty string here would be joined to the folder's path
        // below and give "folder/", which loads like the trailing separator row above.
        QTest::newRow("empty") << "<empty>";
        QTest::newRow("unreadable") << "locked";
    }

    void loadFolderReportsAFolderItCannotLoad()
    {
        QFETCH(QString, relative);
        // Only this row depends on permissions; the others run as root too.
        if (relative == QStringLiteral("locked") && testing::runningAsRoot())
            QSKIP("root reads every folder whatever its permissions");
        Folder before, other;
        before.files(2);
        other.file("plain");
        other.folder("locked");
        ::chmod(other.at("locked").constData(), 0);
        // A good folder is loaded first and the bar moved to 1, so that the checks at the end can
        // tell an untouched state from a reset one: a load that succeeds sets the value to 0.
        load(before.text());
        (void)form().ProgressBar1->writeProperty(ProgressBar::Value, 1.0f);

        // Set up after the good load and before the failing one, whose single box it has to
        // record.
        testing::MessageBoxes boxes;
        load(relative == QStringLiteral("<empty>") ? QString() : other.text() + QLatin1Char('/') + relative);
        ::chmod(other.at("locked").constData(), 0755);

        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.front().title, QStringLiteral("Error"));
        QCOMPARE(boxes.seen.front().icon, QMessageBox::Information);
        QCOMPARE(boxes.seen.front().text,
                 QStringLiteral("This Folder Cannot Be Found, Make Sure The Path Is Correct!"));
        // From here on everything must still describe the first folder: its path, its 2 files and
        // the bar at 1 of 2.
        QCOMPARE(form().File1->path(), before.path());
        QCOMPARE(form().Label1->caption(), QStringLiteral("2 Files Found Within The Folder"));
        QCOMPARE(form().Label2->caption(), before.text());
        QCOMPARE(progress(ProgressBar::Maximum), 2.0f);
        QCOMPARE(progress(ProgressBar::Value), 1.0f);
    }

    void hiddenFilesComeAndGoWithTheSwitch()
    {
        Folder folder;
        folder.file(".one");
        folder.file(".two");
        folder.fifo(".system"); // hidden and system: never listed
        load(folder.text());
        Form1 &f = form();
        // Hidden files are left out until the switch is used, so all three entries are missing
        // from the count.
        QCOMPARE(f.Label1->caption(), QStringLiteral("0 Files Found Within The Folder"));
        // Command4 lists the hidden files and gives way to Command5, which undoes it. The count
        // becomes 2 and not 3, since the fifo stays out either way.
        f.Command4->click();
        QCOMPARE(f.Label1->caption(), QStringLiteral("2 Files Found Within The Folder"));
        QVERIFY(f.Command4->isHidden());
        QVERIFY(!f.Command5->isHidden());
        // The maximum was set to 0 by the load, when no file was listed, and does not follow the
        // new count of 2.
        QCOMPARE(progress(ProgressBar::Maximum), 0.0f); // the switch leaves the maximum alone
        f.Command5->click();
        QCOMPARE(f.Label1->caption(), QStringLiteral("0 Files Found Within The Folder"));
        QVERIFY(!f.Command4->isHidden());
        QVERIFY(f.Command5->isHidden());

        // The setting stays as last switched when another folder is loaded.
        f.Command4->click();
        Folder second;
        second.file(".x");
        load(second.text());
        // The hidden file is counted straight after the load, without another click.
        QCOMPARE(f.Label1->caption(), QStringLiteral("1 Files Found Within The Folder"));
    }

    void countsAreTrueCountsBeyond32767()
    {
        Folder folder;
        // Just past the largest signed 16-bit number: kept in 16 bits, 32770 would turn into
        // -32766. A float holds it exactly, so the maximum can be compared without a tolerance.
        folder.files(32770);
        load(folder.text());
        QCOMPARE(form().Label1->caption(), QStringLiteral("32770 Files Found Within The Folder"));
        QCOMPARE(progress(ProgressBar::Maximum), 32770.0f);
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
        // Called on the class, so the wording is checked for large counts without creating that
        // many files.
        QCOMPARE(Form1::countLine(count), line);
    }

    void namesThatAreNotUtf8AreShownWithAReplacement()
    {
        Folder folder;
        // The byte E9 opens a three-byte sequence in UTF-8 but nothing follows it, so the name
        // cannot be decoded.
        folder.file(QByteArray("caf\xe9", 4));
        load(folder.text());
        // The list keeps the name's exact bytes next to the text it shows; the replacement
        // character in the text could not be turned back into the byte E9.
        QCOMPARE(form().File1->entry(0), QByteArray("caf\xe9", 4));
        QCOMPARE(form().File1->entryText(0), QStringLiteral("caf\uFFFD"));
    }
};

// Supplies main. The class is declared in a .cpp file, so the moc output for its Q_OBJECT has to
// be included after it.
QTEST_MAIN(Form1Test)
#include "tst_form1.moc"
