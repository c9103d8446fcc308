#pragma once

// What the suites share: a fresh window set per test function, driven through real clicks and key
// presses; an answerer for the modal message boxes a test expects, and a watch that fails the test
// on any other; and a recorder of untrapped failures.

#include "app/routing.h"
#include "app/translations.h"
#include "folder.h"
#include "forms/mainwindow.h"
#include "runtime/failure.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QList>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace testing {

// A left click in the middle of the widget, as the user gives it.
inline void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// The text/uri-list a file manager drags for one local path.
inline QByteArray uriList(const QByteArray &path, const QByteArray &prefix = "file://")
{
    return prefix + path.toPercentEncoding("/") + "\r\n";
}

// Drags a text/uri-list over the window's file list and drops it there, as a file manager does,
// offering to copy or to move what it drags unless told otherwise; says whether the window took
// it, and took it for anything but a move.
inline bool drop(QWidget &window, const QByteArray &uris, Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction)
{
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), uris);
    const QPoint over = window.findChild<QWidget *>(QStringLiteral("fileList"))->geometry().center();
    QDragEnterEvent enter(over, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(over), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &dropped);
    return dropped.isAccepted() && dropped.dropAction() != Qt::MoveAction;
}

inline int visibleWindows()
{
    int visible = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        visible += widget->isVisible() ? 1 : 0;
    return visible;
}

namespace detail {

// How many `MessageBoxes` answerers live: while one does, the boxes that open are expected.
inline int answerers = 0;

// A modal box that opens while no answerer lives is a regression: a handler failed where it should
// not. The test fails there with what the box says, and the box is closed, so the test ends in
// seconds (QTRY_* stop waiting once the test has failed) instead of waiting for an answer that never
// comes.
class UnexpectedBoxes : public QObject
{
public:
    static void watch()
    {
        static UnexpectedBoxes *const watch = new UnexpectedBoxes(QCoreApplication::instance());
        (void)watch;
    }

private:
    explicit UnexpectedBoxes(QObject *parent) : QObject(parent)
    {
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, &UnexpectedBoxes::check);
        m_poll.start();
    }
    static QString describe(const QWidget *modal)
    {
        const auto *box = qobject_cast<const QMessageBox *>(modal);
        if (!box)
            return QStringLiteral("\"%1\"").arg(modal->windowTitle());
        QString said = QStringLiteral("\"%1\": %2").arg(box->windowTitle(), box->text());
        if (!box->detailedText().isEmpty())
            said += QStringLiteral(" (details: %1)").arg(box->detailedText());
        return said;
    }
    void check()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || answerers > 0)
            return;
        const QByteArray message = "A message box opened that the test does not expect: " + describe(modal).toUtf8();
        if (QTest::runningTest())
            QTest::qFail(message.constData(), __FILE__, __LINE__);
        else
            qCritical("%s", message.constData());
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (QAbstractButton *button = box ? box->escapeButton() : nullptr)
            button->click();
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }
    QTimer m_poll;
};

} // namespace detail

// A fresh window set for each test function, routed as the program routes it, with every window
// gone after it. While it is in use a modal box that no `MessageBoxes` answers fails the test.
class FreshWindows
{
public:
    forms::Windows &start(std::function<void()> programEnd = [] {})
    {
        detail::UnexpectedBoxes::watch();
        m_english.emplace(QLocale::c()); // as the program starts: English says "1 file", "2 files"
        m_windows = std::make_unique<forms::Windows>(app::routing());
        m_windows->setProgramEnd(std::move(programEnd));
        return *m_windows;
    }
    void finish()
    {
        if (m_windows) {
            m_windows->setProgramEnd([] {});
            m_windows->discardAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        m_windows.reset();
        m_english.reset();
    }
    forms::Windows *operator->() const { return m_windows.get(); }

    forms::MainWindow &mainWindow() { return m_windows->main.touch(); }
    float progress(int id) { return mainWindow().progressBar->readProperty(id).value(); }

    // "Load Folder" on a text in the folder box that may name no folder.
    void tryLoad(const QString &text)
    {
        (void)mainWindow().folderBox->setText(text);
        click(mainWindow().loadButton);
    }
    // "Load Folder" on a test's own folder, which the main window must then list. A test that
    // starts a run does so only after this: were "Load Folder" broken, the window would still
    // list the start folder, so the suite ends here before anything there can be deleted.
    void load(const QByteArray &path)
    {
        tryLoad(QFile::decodeName(path));
        if (mainWindow().fileList->path() != path)
            qFatal("The main window did not load %s; stopping before a run can start elsewhere.", path.constData());
    }
    void load(const Folder &folder) { load(folder.path()); }

    // Clicks "Clear Folder" and waits for the run to end by itself.
    void runToItsEnd()
    {
        click(mainWindow().clearButton);
        QVERIFY(mainWindow().clearingTimer->enabled());
        QTRY_VERIFY_WITH_TIMEOUT(!mainWindow().clearingTimer->enabled(), 20000);
    }

private:
    std::unique_ptr<forms::Windows> m_windows;
    std::optional<app::Translations> m_english;
};

// Answers every message box that opens while it lives: records what it said and presses OK. The
// boxes that open while none lives are not expected (see `detail::UnexpectedBoxes`).
class MessageBoxes : public QObject
{
public:
    struct Seen
    {
        QString text, title;
        QMessageBox::Icon icon;
        QString details;
    };

    MessageBoxes()
    {
        ++detail::answerers;
        detail::UnexpectedBoxes::watch();
        m_poll.setInterval(2);
        connect(&m_poll, &QTimer::timeout, this, &MessageBoxes::answer);
        m_poll.start();
    }
    ~MessageBoxes() override { --detail::answerers; }
    MessageBoxes(const MessageBoxes &) = delete;
    MessageBoxes &operator=(const MessageBoxes &) = delete;
    QList<Seen> seen;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == m_last)
            return;
        m_last = box;
        seen.append({box->text(), box->windowTitle(), box->icon(), box->detailedText()});
        click(box->button(QMessageBox::Ok));
    }
    QTimer m_poll;
    QPointer<QMessageBox> m_last;
};

// Records untrapped failures instead of showing them.
class Untrapped
{
public:
    Untrapped() : m_previous(runtime::setUntrappedReporter([this](const runtime::Failure &f) { failures.append(f); }))
    {
    }
    ~Untrapped() { runtime::setUntrappedReporter(m_previous); }
    QList<runtime::Failure> failures;

private:
    runtime::UntrappedReporter m_previous;
};

} // namespace testing
