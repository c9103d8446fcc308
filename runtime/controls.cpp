#include "runtime/controls.h"

#include "fs/filesystem.h"
#include "runtime/worker.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {

// A note is the control's tool tip and its accessible description at once; where the control cuts
// its text at its edge, the whole text comes first, the note on the line below. A screen reader is
// told only of a change: every tick of a run sets the current-file box's note again, mostly to
// nothing.
Status noteOn(QWidget &control, const QString &whole, const QString &note)
{
    const QString said = whole.isEmpty() ? note : note.isEmpty() ? whole : whole + QLatin1Char('\n') + note;
    if (said == control.accessibleDescription() && said == control.toolTip())
        return {};
    control.setToolTip(said);
    control.setAccessibleDescription(said);
    return {};
}

// Whether `text` is wider than `room` pixels. A tick writes the current file and the path, so a
// text that is short enough by its length alone is not measured: no character is twice as wide as
// the font's widest.
bool wider(const QFontMetrics &metrics, const QString &text, int room)
{
    if (2 * qsizetype(metrics.maxWidth()) * text.size() <= room)
        return false;
    return metrics.horizontalAdvance(text) > room;
}

// How much of a control's width shows: a control drawn over it from within (the path line runs
// under "Abort") hides the rest.
int uncoveredWidth(const QWidget &control)
{
    int width = control.width();
    const QWidget *parent = control.parentWidget();
    if (!parent)
        return width;
    const QObjectList &stacked = parent->children(); // the bottom first
    for (qsizetype i = stacked.indexOf(&control) + 1; i < stacked.size(); ++i) {
        const auto *above = qobject_cast<const QWidget *>(stacked[i]);
        if (above && !above->isHidden() && above->x() > control.x() && above->geometry().intersects(control.geometry()))
            width = std::min(width, above->x() - control.x());
    }
    return width;
}

} // namespace

QColor colourFromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

Label::Label(QWidget *parent) : QLabel(parent)
{
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on)
        fitCaption();
}

Status Label::setCaption(const QString &caption)
{
    setText(caption);
    if (m_autoSize)
        fitCaption();
    return showWhole();
}

bool Label::cut() const
{
    if (m_autoSize || wordWrap() || text().isEmpty())
        return false;
    return wider(fontMetrics(), text(), uncoveredWidth(*this));
}

Status Label::showWhole()
{
    return noteOn(*this, cut() ? text() : QString(), m_note);
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        (void)showWhole();
}

void Label::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    (void)showWhole();
}

// Laying a caption out to size the label costs several times what measuring its advance does, and
// the count line takes a new caption at every tick of a run: it is laid out again only where the
// advance, and so the laid-out width, changes.
void Label::fitCaption()
{
    const int advance = fontMetrics().horizontalAdvance(text());
    const QString font = this->font().key();
    if (advance == m_fitted.advance && font == m_fitted.font && size() == m_fitted.size)
        return;
    resize(sizeHint());
    m_fitted = {advance, font, size()};
}

Status Label::setNote(const QString &note)
{
    m_note = note;
    return showWhole();
}

void Label::layOut(QTextLayout &layout) const
{
    layout.setText(text());
    layout.setFont(font());
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    if (m_widened) {
        const QFontMetricsF metrics(font());
        const qreal natural = metrics.horizontalAdvance(text().mid(m_widened->start, m_widened->length));
        QTextLayout::FormatRange range;
        range.start = m_widened->start;
        range.length = m_widened->length;
        // Letter spacing, not word spacing: Qt adds word spacing once to a run of spaces.
        range.format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        range.format.setFontLetterSpacing(std::max(0.0, (m_widened->width - natural) / m_widened->length));
        layout.setFormats({range});
    }
    const int lineHeight = fontMetrics().height();
    layout.beginLayout();
    for (int y = 0;; y += lineHeight) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width());
        line.setPosition(QPointF(0, y));
    }
    layout.endLayout();
}

void Label::widenSpaces(int start, int length, qreal width)
{
    m_widened = Widened{start, length, width};
    update();
}

QRectF Label::rangeRect(int start, int length) const
{
    QTextLayout layout;
    layOut(layout);
    const QTextLine line = layout.lineForTextPosition(start);
    if (!line.isValid())
        return {};
    const qreal left = line.cursorToX(start);
    const qreal right = line.cursorToX(std::min(start + length, line.textStart() + line.textLength()));
    return QRectF(left, line.y(), right - left, line.height());
}

int Label::wrappedHeight() const
{
    QTextLayout layout;
    layOut(layout);
    return layout.lineCount() * fontMetrics().height();
}

void Label::paintEvent(QPaintEvent *event)
{
    if (!wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    QTextLayout layout;
    layOut(layout);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    layout.draw(&painter, QPointF(0, 0));
}

LinkLabel::LinkLabel(QWidget *parent) : Label(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::click()
{
    Q_EMIT clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->isAutoRepeat())
            break;
        event->accept();
        click();
        return;
    default:
        break;
    }
    Label::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    Label::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    // A path dropped here goes to the window, which takes it by its bytes; as dropped text it
    // would lose them.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, [this] { m_path.clear(); });
    connect(this, &QLineEdit::textChanged, this, [this] { (void)showWhole(); });
}

// Where the text is wider than the room the box gives it, the box shows only a part of it.
bool TextBox::cut() const
{
    if (text().isEmpty())
        return false;
    if (m_room < 0) {
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        const QRect room =
            style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
        // The line edit keeps two pixels free on either side, and a pixel for the cursor.
        constexpr int Margins = 2 * 2 + 1;
        const QFontMetrics metrics = fontMetrics();
        const int bearings = std::max(0, -metrics.minLeftBearing()) + std::max(0, -metrics.minRightBearing());
        m_room = room.width() - bearings - Margins;
    }
    return wider(fontMetrics(), text(), m_room);
}

Status TextBox::showWhole()
{
    return noteOn(*this, cut() ? text() : QString(), m_note);
}

void TextBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_room = -1;
        (void)showWhole();
    }
}

void TextBox::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    m_room = -1;
    (void)showWhole();
}

Status TextBox::setText(const QString &text)
{
    m_path.clear();
    QLineEdit::setText(text);
    return {};
}

Status TextBox::setNote(const QString &note)
{
    m_note = note;
    return showWhole();
}

Status TextBox::setPath(const QByteArray &path)
{
    m_shown = fs::displayName(path);
    QLineEdit::setText(m_shown);
    m_path = path;
    return {};
}

QByteArray TextBox::pathBytes() const
{
    if (!m_path.isEmpty() && text() == m_shown)
        return m_path;
    return text().toUtf8();
}

Button::Button(QWidget *parent) : QPushButton(parent)
{
    // Enter presses the button that has the focus; no button is a window's default, so Enter
    // elsewhere presses nothing.
    setAutoDefault(true);
    setDefault(false);
}

bool Button::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut && isEnabled()) {
        if (static_cast<QShortcutEvent *>(event)->isAmbiguous())
            return QPushButton::event(event);
        click();
        return true;
    }
    return QPushButton::event(event);
}

Status Button::setNote(const QString &note)
{
    return noteOn(*this, {}, note);
}

void Button::focusOutEvent(QFocusEvent *event)
{
    const bool held =
        isDown() && event->reason() == Qt::OtherFocusReason && (QGuiApplication::mouseButtons() & Qt::LeftButton);
    QPushButton::focusOutEvent(event);
    if (held)
        setDown(true);
}

Status Button::setShown(bool shown)
{
    setVisible(shown);
    return {};
}

Status Button::focus()
{
    setFocus(Qt::OtherFocusReason);
    return {};
}

Line::Line(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

Image::Image(QWidget *parent) : QLabel(parent)
{
    setScaledContents(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Timer::Timer(QObject *parent, int intervalMs) : QObject(parent)
{
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::fire);
}

Timer::~Timer()
{
    if (m_timer.isActive())
        Q_EMIT enabledChanged(false);
}

Status Timer::setEnabled(bool enabled)
{
    const bool was = m_timer.isActive();
    if (enabled && !was)
        m_timer.start();
    else if (!enabled)
        m_timer.stop();
    if (was != m_timer.isActive())
        Q_EMIT enabledChanged(m_timer.isActive());
    return {};
}

void Timer::fire()
{
    // No tick starts while another waits for the file system, this timer's or another's: ticks and
    // handlers run one at a time, each whole, also when one of them waits.
    if (!m_timer.isActive() || m_inTick || worker::waiting())
        return;
    m_inTick = true;
    Q_EMIT timer();
    m_inTick = false;
}

ProgressBar::ProgressBar(QWidget *parent) : QProgressBar(parent)
{
    setTextVisible(false);
    setOrientation(Qt::Horizontal);
    display();
}

Result<float> ProgressBar::readProperty(int id) const
{
    switch (id) {
    case Maximum:
        return m_maximum;
    case Value:
        return m_value;
    default:
        return Status::fail(QStringLiteral("read a progress-bar property"),
                            QCoreApplication::translate("runtime::ProgressBar", "no such property"));
    }
}

Status ProgressBar::writeProperty(int id, float number)
{
    if (!std::isfinite(number))
        return Status::fromErrno(QStringLiteral("set the progress bar"), ERANGE);
    switch (id) {
    case Maximum:
        if (number < 0.0f)
            return Status::fail(QStringLiteral("set the progress maximum"),
                                QCoreApplication::translate("runtime::ProgressBar", "below the minimum"));
        m_maximum = number;
        m_value = std::min(m_value, m_maximum);
        break;
    case Value:
        if (number < 0.0f || number > m_maximum)
            return Status::fail(QStringLiteral("set the progress value"),
                                QCoreApplication::translate("runtime::ProgressBar", "outside the bar's range"));
        m_value = number;
        break;
    default:
        return Status::fail(QStringLiteral("set a progress-bar property"),
                            QCoreApplication::translate("runtime::ProgressBar", "no such property"));
    }
    display();
    return {};
}

void ProgressBar::display()
{
    // A maximum of 0 would turn Qt's bar into a busy indicator; an empty bar says the truth.
    const int maximum = std::max(1, static_cast<int>(std::lround(m_maximum)));
    const int value = m_maximum > 0.0f ? static_cast<int>(std::lround(m_value)) : 0;
    if (maximum == this->maximum() && value == this->value())
        return;
    // Qt's bar draws itself at once whenever its value moves it by a pixel, which a run does at
    // every few ticks; it is drawn with the rest of the window at the next frame instead.
    setUpdatesEnabled(false);
    setRange(0, maximum);
    setValue(value);
    setUpdatesEnabled(true);
}

} // namespace runtime
