#include "form.h"

#include "pictures.h"
#include "twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace runtime {

namespace {

void installFontStandIns()
{
    static const bool installed = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        return true;
    }();
    (void)installed;
}

void applyLook(QWidget *widget, const Look &look)
{
    QPalette palette = widget->palette();
    if (look.windowColours) {
        palette.setColor(QPalette::Window, palette.color(QPalette::Base));
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
        widget->setAutoFillBackground(true);
    }
    if (look.textColour != DefaultColour)
        palette.setColor(QPalette::WindowText, colourFromBgr(look.textColour));
    if (look.background != DefaultColour) {
        palette.setColor(QPalette::Window, colourFromBgr(look.background));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);

    QFont font = look.fontFamily ? fontOf(look.fontFamily, look.fontPoints) : widget->font();
    font.setUnderline(look.underline);
    if (look.bold)
        font.setWeight(QFont::Bold);
    widget->setFont(font);
}

} // namespace

QFont fontOf(const char *family, double points)
{
    installFontStandIns();
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont defaultFont()
{
    return fontOf("MS Sans Serif", 8.25);
}

Form::Form(const WindowLook &look) : QWidget(nullptr)
{
    Qt::WindowFlags flags = look.border == Border::FixedToolWindow ? Qt::Tool : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(QString::fromLatin1(look.title));
    setFont(defaultFont());
    setFixedSize(twips::toPixels(look.clientWidth), twips::toPixels(look.clientHeight));

    m_nextFrame.setSingleShot(true);
    m_nextFrame.setTimerType(Qt::PreciseTimer);
    connect(&m_nextFrame, &QTimer::timeout, this,
            [this] { QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority); });
}

Line *Form::place(const LineRow &row)
{
    auto *line = new Line(this);
    line->setObjectName(QString::fromLatin1(row.name));
    const int x1 = twips::toPixels(std::min(row.x1, row.x2)), x2 = twips::toPixels(std::max(row.x1, row.x2));
    const int y1 = twips::toPixels(std::min(row.y1, row.y2)), y2 = twips::toPixels(std::max(row.y1, row.y2));
    line->setGeometry(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    return line;
}

void Form::placeWidget(QWidget *control, const ControlRow &row)
{
    control->setObjectName(QString::fromLatin1(row.name));
    control->setGeometry(twips::toPixels(row.left, row.top, row.width, row.height));
    applyLook(control, row.look);
    if (row.look.hidden)
        control->hide();
    m_placed.push_back({control, row.tabIndex});
}

void Form::setUp(QWidget *, const ControlRow &) {}

void Form::setUp(TextBox *box, const ControlRow &row)
{
    box->setReadOnly(row.look.readOnly);
}

void Form::setUp(Button *button, const ControlRow &row)
{
    button->setText(row.caption ? QString::fromUtf8(row.caption) : QString());
}

void Form::setUp(Label *label, const ControlRow &row)
{
    label->setWordWrap(row.look.wrap);
    if (row.look.framed) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    if (row.look.centred)
        label->setAlignment(Qt::AlignCenter);
    // After the look: an auto-size label measures its caption in its own font.
    (void)label->setCaption(row.caption ? QString::fromUtf8(row.caption) : QString());
    label->setAutoSize(row.look.autoSize);
}

void Form::setUp(LinkLabel *link, const ControlRow &row)
{
    setUp(static_cast<Label *>(link), row);
    link->setCursor(handCursor());
}

void Form::setUp(Image *image, const ControlRow &row)
{
    if (row.look.picture)
        image->setPixmap(QPixmap(QString::fromLatin1(row.look.picture)));
}

void Form::arrange()
{
    // Labels (and pictures) lie above lines; every other control is drawn over labels.
    for (const bool labels : {true, false}) {
        for (const Placed &placed : m_placed) {
            if ((qobject_cast<QLabel *>(placed.control) != nullptr) == labels)
                placed.control->raise();
        }
    }

    std::vector<const Placed *> order;
    for (const Placed &placed : m_placed) {
        if (placed.tabIndex >= 0 && placed.control->focusPolicy() != Qt::NoFocus)
            order.push_back(&placed);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Placed *a, const Placed *b) { return a->tabIndex < b->tabIndex; });
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1]->control, order[i]->control);
    if (!order.empty())
        order.front()->control->setFocus(Qt::OtherFocusReason);
}

void Form::runLoadHandler() const
{
    if (m_load)
        m_load();
}

Status Form::setIcon(const QIcon &icon)
{
    setWindowIcon(icon);
    return {};
}

void Form::placeAtStartPosition()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

bool Form::event(QEvent *event)
{
    if (event->type() == QEvent::UpdateRequest) {
        // Held back until a frame has passed since the last drawing; the repaint manager sends no
        // other request meanwhile, so the one posted by the frame timer draws everything pending.
        const qint64 since = m_lastFrame.isValid() ? m_lastFrame.elapsed() : FrameMs;
        if (since < FrameMs) {
            if (!m_nextFrame.isActive())
                m_nextFrame.start(int(FrameMs - since));
            return true;
        }
        m_lastFrame.start();
    }
    return QWidget::event(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Q_EMIT closeBox();
}

} // namespace runtime
