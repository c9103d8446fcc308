#include "runtime/focusmark.h"

#include "runtime/controls.h"
#include "runtime/filelist.h"
#include "runtime/folderlist.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace runtime {

namespace {

// The focus rectangle lies 2 pixels inside the control, and is a pixel or two wide.
constexpr int RingWidth = 5;

bool wantsMark(const QWidget *control)
{
    return qobject_cast<const QAbstractButton *>(control) || qobject_cast<const DriveList *>(control) ||
           qobject_cast<const FolderList *>(control) || qobject_cast<const FileList *>(control);
}

} // namespace

FocusMark::FocusMark(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusMark::follow(QWidget *focused)
{
    if (m_control)
        m_control->removeEventFilter(this);
    m_control = focused && focused->parentWidget() == parentWidget() && wantsMark(focused) ? focused : nullptr;
    if (m_control)
        m_control->installEventFilter(this);
    place();
}

void FocusMark::place()
{
    if (!m_control || !m_control->isVisible()) {
        hide();
        return;
    }
    setGeometry(m_control->geometry());
    // Only the ring the rectangle is drawn on: a mark that covered the control would be drawn
    // again, with the window beneath it, every time the control is (a file list during a run).
    const QRect whole = rect();
    setMask(QRegion(whole).subtracted(QRegion(whole.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth))));
    raise();
    show();
    update();
}

bool FocusMark::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        place();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent *)
{
    if (!m_control)
        return;
    // Inside the control's own frame, as a focus rectangle is drawn on a button's face.
    QStyleOptionFocusRect option;
    option.initFrom(m_control);
    option.rect = rect().adjusted(2, 2, -2, -2);
    option.backgroundColor = m_control->palette().color(m_control->backgroundRole());
    // Styles draw a focus rectangle only once the keyboard has moved the focus; this mark is there
    // from the moment a window opens, on whichever control has the focus.
    option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    // Drawn once for its look and copied after: the style strokes a rounded rectangle, and the
    // mark over a file list is drawn again at every frame of a run.
    const Look look{m_control->style(), size(), option.state, option.palette.cacheKey(), option.backgroundColor.rgba(),
                    devicePixelRatioF()};
    if (!(look == m_look)) {
        m_drawn = QImage(size() * look.ratio, QImage::Format_ARGB32_Premultiplied);
        m_drawn.setDevicePixelRatio(look.ratio);
        m_drawn.fill(Qt::transparent);
        QPainter painter(&m_drawn);
        m_control->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, m_control);
        m_look = look;
    }
    QPainter(this).drawImage(0, 0, m_drawn);
}

} // namespace runtime
