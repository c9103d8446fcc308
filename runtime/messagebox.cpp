#include "messagebox.h"

#include <QMessageBox>

namespace runtime {

Status messageBox(const QString &text, const QString &title, MessageIcon icon)
{
    const QMessageBox::Icon shown = icon == MessageIcon::Exclamation   ? QMessageBox::Warning
                                    : icon == MessageIcon::Information ? QMessageBox::Information
                                                                       : QMessageBox::Critical;
    QMessageBox box(shown, title, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return {};
}

} // namespace runtime
