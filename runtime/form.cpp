#include "runtime/form.h"

#include "runtime/accessibility.h"
#include "runtime/colours.h"
#include "runtime/focusmark.h"
#include "runtime/keys.h"
#include "runtime/pictures.h"
#include "runtime/twips.h"
#include "runtime/worker.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace runtime {

namespace {

// The windows' two fonts, each followed by free stand-ins in the order tried: first the fonts made
// to the same metrics, then common families, last the generic family, so that a caption never
// falls to a serif font. DejaVu Sans comes condensed first: at full width it is a tenth wider than
// the original and the longer wrapped texts no longer fit their boxes.
void installFontStandIns()
{
    static const bool installed = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                    QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
                                    QStringLiteral("Noto Sans"), QStringLiteral("sans-serif")});
        QFont::insertSubstitutions(QStringLiteral("Courier New"),
                                   {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"),
                                    QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono"),
                                    QStringLiteral("monospace")});
        return true;
    }();
    (void)installed;
}

int instancePlace = 0;

// Centres a window on an area by its frame; where the window system has not told the frame, the
// frame is the client area.
void centreOn(QWidget *window, const QRect &area)
{
    const QSize outer = window->frameGeometry().size();
    window->move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

// A window is placed when it is created, before it is shown, and the window system tells its frame
// only once it is shown: then the window is centred again by its frame, once. A window hidden
// before that keeps its place, so that it never jumps when it is shown again.
class FrameCentring : public QObject
{
public:
    FrameCentring(QWidget *window, const QRect &area) : QObject(window), m_area(area)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        const bool frameTold = window->isVisible() && window->frameGeometry() != window->geometry();
        if (event->type() == QEvent::Hide ||
            ((event->type() == QEvent::Show || event->type() == QEvent::Move) && frameTold)) {
            window->removeEventFilter(this);
            if (event->type() != QEvent::Hide)
                centreOn(window, m_area);
            deleteLater();
        }
        return false;
    }

private:
    QRect m_area;
};

void applyLook(QWidget *widget, const Look &look)
{
    QPalette palette = widget->palette();
    if (look.windowColours) {
        palette.setColor(QPalette::Window, palette.color(QPalette::Base));
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
        widget->setAutoFillBackground(true);
    }
    // A described background is kept with text that reads on it; a described text colour is made
    // to read on the background it is drawn on, the desktop's own or the described one.
    const QPalette desktop = palette;
    if (look.background != DefaultColour) {
        palette.setColor(QPalette::Window, colourFromBgr(look.background));
        widget->setAutoFillBackground(true);
    }
    if (look.textColour != DefaultColour || look.background != DefaultColour) {
        const QColor text =
            look.textColour != DefaultColour ? colourFromBgr(look.textColour) : palette.color(QPalette::WindowText);
        palette.setColor(QPalette::WindowText, readableColour(text, palette.color(QPalette::Window), desktop));
    }
    widget->setPalette(palette);

    QFont font = look.fontFamily ? fontOf(look.fontFamily, look.fontPoints) : widget->font();
    font.setUnderline(look.underline);
    if (look.bold)
        font.setWeight(QFont::Bold);
    widget->setFont(font);
}

} // namespace

void setInstancePlace(int place)
{
    instancePlace = place;
}

QFont fontOf(const char *family, double points)
{
    installFontStandIns();
    const QString name = QString::fromLatin1(family);
    QFont font(name);
    font.setPointSizeF(points);
    // Where none of the family's stand-ins is installed either, the system's own choice of this kind.
    font.setStyleHint(name == QLatin1StringView("Courier New") ? QFont::Monospace : QFont::SansSerif);
    return font;
}

QByteArray droppedPath(const QMimeData *data)
{
    if (!data)
        return {};
    QList<QByteArray> urls;
    for (const QByteArray &line : data->data(QStringLiteral("text/uri-list")).split('\n')) {
        const QByteArray url = line.trimmed();
        if (!url.isEmpty() && !url.startsWith('#'))
            urls.append(url);
    }
    if (urls.size() != 1 || !urls[0].startsWith("file://"))
        return {};
    const QByteArray rest = urls[0].mid(7);
    const qsizetype slash = rest.indexOf('/');
    const QByteArray host = rest.left(slash);
    if (slash < 0 || !(host.isEmpty() || host == "localhost") || rest.contains('?') || rest.contains('#'))
        return {};
    const QByteArray path = QByteArray::fromPercentEncoding(rest.mid(slash));
    return path.contains('\0') ? QByteArray() : path;
}

QFont defaultFont()
{
    return fontOf("MS Sans Serif", 8.25);
}

Form::Form(const WindowLook &look) : QWidget(nullptr), m_title(look.title), m_role(look.role)
{
    installAccessibility();
    Qt::WindowFlags flags = look.border == Border::FixedToolWindow ? Qt::Tool : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(QString::fromLatin1(look.title));
    setFont(defaultFont());
    setFixedSize(twips::toPixels(look.clientWidth), twips::toPixels(look.clientHeight));

    m_mapCheck.setSingleShot(true);
    m_mapCheck.setInterval(MapCheckMs);
    connect(&m_mapCheck, &QTimer::timeout, this, &Form::askToBeMappedAgain);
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

// A text of a layout table in the user's language, where a translation of the window's texts is
// loaded. The window's class names the texts' context: the rows are placed while the window's own
// class is being built, so its meta-object is the window's.
QString Form::translated(const QWidget *control, const char *text)
{
    if (!text)
        return {};
    const QWidget *window = control->isWindow() ? control : control->parentWidget();
    return QCoreApplication::translate(window->metaObject()->className(), text);
}

void Form::placeWidget(QWidget *control, const ControlRow &row)
{
    control->setObjectName(QString::fromLatin1(row.name));
    control->installEventFilter(this); // the window's own keys
    control->setGeometry(twips::toPixels(row.left, row.top, row.width, row.height));
    applyLook(control, row.look);
    if (row.look.hidden)
        control->hide();
    if (row.look.accessibleName)
        control->setAccessibleName(translated(control, row.look.accessibleName));
    m_placed.push_back({control, row.tabIndex});
}

void Form::setUp(QWidget *, const ControlRow &) {}

void Form::setUp(TextBox *box, const ControlRow &row)
{
    box->setReadOnly(row.look.readOnly);
}

void Form::setUp(Button *button, const ControlRow &row)
{
    button->setText(translated(button, row.caption));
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
    (void)label->setCaption(translated(label, row.caption));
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
    // Only now is the window's own class, which names the title's context, built.
    setWindowTitle(translated(this, m_title));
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
    new FocusMark(this);
}

namespace {

// Whether a window manager has taken charge of the X window: it says so by the window's WM_STATE.
bool managed(xcb_connection_t *connection, xcb_window_t window)
{
    static constexpr char name[] = "WM_STATE";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t state = atom->atom;
    std::free(atom);
    if (state == XCB_ATOM_NONE)
        return false;
    xcb_get_property_reply_t *property = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, state, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr);
    const bool has = property && property->type != XCB_ATOM_NONE;
    std::free(property);
    return has;
}

} // namespace

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_mapRequests = 0;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        m_mapCheck.start();
}

void Form::askToBeMappedAgain()
{
    QWindow *handle = windowHandle();
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !handle || !isVisible() || isMinimized() || handle->isExposed() || m_mapRequests >= MapRequests)
        return;
    const auto window = xcb_window_t(winId());
    if (managed(x11->connection(), window))
        return; // on the screen as its window manager decides: on another desktop, say
    ++m_mapRequests;
    xcb_map_window(x11->connection(), window);
    xcb_flush(x11->connection());
    m_mapCheck.start();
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
    // A step a title bar's height and more, and no more steps than leave the window on the screen.
    static constexpr int StepTwips = 450, Steps = 8;
    const int step = twips::toPixels(StepTwips) * (instancePlace % Steps);
    const QRect area = screen->availableGeometry().translated(step, step);
    centreOn(this, area);
    if (!isVisible())
        new FrameCentring(this, area);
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

namespace {

// A drop the window takes: one local path, taken as a copy (or else a link) would be, never as a
// move, so that a file manager that offered to move the folder never removes what it dragged; none
// while the windows wait for the file system.
bool takeDrop(QDropEvent *event)
{
    const Qt::DropActions offered = event->possibleActions();
    const Qt::DropAction taken = offered & Qt::CopyAction   ? Qt::CopyAction
                                 : offered & Qt::LinkAction ? Qt::LinkAction
                                                            : Qt::IgnoreAction;
    if (worker::waiting() || taken == Qt::IgnoreAction || droppedPath(event->mimeData()).isEmpty()) {
        event->ignore();
        return false;
    }
    event->setDropAction(taken);
    event->accept();
    return true;
}

} // namespace

void Form::dragEnterEvent(QDragEnterEvent *event)
{
    (void)takeDrop(event);
}

void Form::dragMoveEvent(QDragMoveEvent *event)
{
    (void)takeDrop(event);
}

void Form::dropEvent(QDropEvent *event)
{
    if (takeDrop(event))
        Q_EMIT pathDropped(droppedPath(event->mimeData()));
}

void Form::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        Q_EMIT escapePressed();
        return;
    }
    if (!takeWindowKey(event))
        QWidget::keyPressEvent(event);
}

// The window's own keys reach it before the control that has the focus, which might take them
// for itself (a list searches its items by the letters typed).
bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && takeWindowKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool Form::takeWindowKey(QKeyEvent *event)
{
    const WindowKey key = windowKeyOf(event);
    if (key == WindowKey::None)
        return false;
    event->accept();
    if (event->isAutoRepeat())
        return true;
    switch (key) {
    case WindowKey::Help:
        Q_EMIT helpPressed();
        break;
    case WindowKey::Close:
        Q_EMIT closeBox();
        break;
    case WindowKey::Quit:
        Q_EMIT quitPressed();
        break;
    case WindowKey::None:
        break;
    }
    return true;
}

void Form::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Q_EMIT closeBox();
}

} // namespace runtime
