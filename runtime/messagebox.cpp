#include "runtime/messagebox.h"

#include "runtime/worker.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTextEdit>

#include <utility>
#include <vector>

namespace runtime {

namespace {

// The boxes open now, one inside the other, and what waits for the last of them to close.
int openBoxes = 0;
std::vector<QPointer<QObject>> keptForBoxes;

class OpenBox
{
public:
    OpenBox() { ++openBoxes; }
    ~OpenBox()
    {
        if (--openBoxes > 0)
            return;
        // A wait for the file system may still be going on below the box: the worker keeps what
        // it must, until that wait is over too.
        for (const QPointer<QObject> &object : std::exchange(keptForBoxes, {})) {
            if (object)
                worker::deleteAfterWaits(object);
        }
    }
    OpenBox(const OpenBox &) = delete;
    OpenBox &operator=(const OpenBox &) = delete;
};

} // namespace

void deleteOnceNoHandlerWaits(QObject *object)
{
    if (openBoxes > 0)
        keptForBoxes.emplace_back(object);
    else
        worker::deleteAfterWaits(object);
}

Status messageBox(const QString &text, const QString &title, MessageIcon icon, const QString &details)
{
    QMessageBox::Icon shown = QMessageBox::Critical;
    switch (icon) {
    case MessageIcon::Exclamation:
        shown = QMessageBox::Warning;
        break;
    case MessageIcon::Information:
        shown = QMessageBox::Information;
        break;
    case MessageIcon::Critical:
        break;
    }
    const OpenBox open; // outlives the box
    QMessageBox box(shown, title, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    if (!details.isEmpty()) {
        box.setDetailedText(details);
        // Qt leaves the details' text box out of the tab order: Tab reaches it here, and the caret
        // moves through it, so that a screen reader reads it line by line, by its name.
        for (QTextEdit *detailsBox : box.findChildren<QTextEdit *>()) {
            detailsBox->setFocusPolicy(Qt::StrongFocus);
            detailsBox->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
            detailsBox->setAccessibleName(QCoreApplication::translate("runtime::messageBox", "Details"));
            // "Show Details..." shows them and hands them the focus, so that a reader reads them at once.
            for (QAbstractButton *button : box.buttons()) {
                if (box.buttonRole(button) != QMessageBox::ActionRole)
                    continue;
                QObject::connect(button, &QAbstractButton::clicked, detailsBox, [detailsBox] {
                    if (detailsBox->isVisibleTo(detailsBox->window()))
                        detailsBox->setFocus(Qt::OtherFocusReason);
                });
            }
        }
    }
    box.exec();
    return {};
}

} // namespace runtime
