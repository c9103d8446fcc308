#include "messagebox.h"

#include <QMessageBox>

namespace runtime {

Status messageBox(const QString &text, const QString &title, MessageIcon icon)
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
    box.exec();
    return {};
}

} // namespace runtime
