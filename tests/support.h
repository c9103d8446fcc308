#pragma once

// Helpers for tests of the windows: an answerer for modal message boxes and a recorder of
// untrapped failures.

#include "failure.h"
#include "folder.h"
#include "windowset.h"

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace testing {

// Answers every message box that opens while it lives: records what it said and presses OK.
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
        m_poll.setInterval(2);
        connect(&m_poll, &QTimer::timeout, this, &MessageBoxes::answer);
        m_poll.start();
    }
    QList<Seen> seen;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == m_last)
            return;
        m_last = box;
        seen.append({box->text(), box->windowTitle(), box->icon(), box->detailedText()});
        box->button(QMessageBox::Ok)->click();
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

// Every window discarded and destroyed, so that the next test starts with none.
inline void discardEverything(runtime::WindowSet &windows)
{
    windows.setProgramEnd([] {});
    windows.discardAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline int visibleWindows()
{
    int visible = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        visible += widget->isVisible() ? 1 : 0;
    return visible;
}

} // namespace testing
