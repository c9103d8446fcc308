#include "runtime/messagebox.h"

#include <QMessageBox>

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
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.exec();
    return {};
}

} // namespace runtime
