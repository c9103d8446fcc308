#include "runtime/messagebox.h"

#include <QMessageBox>
#include <QTextEdit>

namespace runtime {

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
    QMessageBox box(shown, title, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    if (!details.isEmpty()) {
        box.setDetailedText(details);
        // Qt leaves the details' text box out of the tab order: Tab reaches it here, and the caret
        // moves through it, so that a screen reader reads it line by line.
        for (QTextEdit *detailsBox : box.findChildren<QTextEdit *>()) {
            detailsBox->setFocusPolicy(Qt::StrongFocus);
            detailsBox->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        }
    }
    box.exec();
    return {};
}

} // namespace runtime
