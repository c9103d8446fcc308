#include "forms/supportwindow.h"

#include "forms/mainwindow.h"
#include "forms/windows.h"
#include "runtime/failure.h"
#include "runtime/pictures.h"

#include <cmath>

namespace forms {

using namespace runtime;

QString SupportWindow::newCopyCaption()
{
    // %1 is the run of spaces the host name is drawn over; a translation puts it where its sentence
    // names the place.
    return tr("If Your Copy Of Quendal Is Not Working Correctly, You Can Download A New Legal Copy "
              "From%1And In The Search Box Tpye Moravin.")
        .arg(QString(25, QLatin1Char(' ')));
}

QString SupportWindow::supportCaption()
{
    return tr("If your new copy still does not work send an email to: %1 and include in your email any error "
              "messages, what operating system your running and where you got your version of Quendal from.")
        .arg(QString::fromLatin1(SupportAddress));
}

SupportWindow::SupportWindow(Windows &windows) : Window(windows, windowLook)
{
    (void)newCopyText->setCaption(newCopyCaption());
    (void)supportText->setCaption(supportCaption());
    (void)hostNameLabel->setCaption(QString::fromLatin1(HostName));
    hostNameLabel->setAutoFillBackground(true);
    placeHostName();
    (void)okButton->setNote(backToMainNote());
    // A screen reader reads the text with the host name where it is drawn, not the spaces under it.
    newCopyText->setAccessibleName(newCopyCaption().replace(
        QString(25, QLatin1Char(' ')), QLatin1Char(' ') + QString::fromLatin1(HostName) + QLatin1Char(' ')));
}

// The host name lies over the run of 25 spaces between "From" and "And", measured in the font in
// use; where the name is wider than the run, the run is widened to take it with a space each side.
void SupportWindow::placeHostName()
{
    const QString text = newCopyText->caption();
    const int start = int(text.indexOf(QString(25, QLatin1Char(' '))));
    const qreal space = QFontMetricsF(newCopyText->font()).horizontalAdvance(QLatin1Char(' '));
    const qreal needed = hostNameLabel->width() + 2 * space;
    if (QFontMetricsF(newCopyText->font()).horizontalAdvance(text.mid(start, 25)) < needed)
        newCopyText->widenSpaces(start, 25, needed);
    const QRectF gap = newCopyText->rangeRect(start, 25);
    hostNameLabel->move(newCopyText->x() + int(std::lround(gap.center().x() - hostNameLabel->width() / 2.0)),
                        newCopyText->y() + int(std::lround(gap.top())));
}

// Load (no trapping).
void SupportWindow::onLoad()
{
    noTrapping({[this] { return setIcon(windows().main->icon()); }});
}

// "OK" (no trapping); the close box does the same.
void SupportWindow::onOkClicked()
{
    windows().backToMain(windows().support);
}

} // namespace forms
