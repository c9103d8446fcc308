#include "runtime/accessibility.h"

#include "runtime/controls.h"
#include "runtime/filelist.h"
#include "runtime/filelistaccessible.h"
#include "runtime/focusmark.h"
#include "runtime/folderlist.h"
#include "runtime/form.h"
#include "runtime/textboxaccessible.h"
#include "runtime/worker.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <vector>

namespace runtime {

namespace {

// The update handler that was there before the pacer's, to which the pacer sends what it lets pass.
QAccessible::UpdateHandler nextHandler = nullptr;
void pacedUpdate(QAccessibleEvent *event);

// Sends one event on past the pacer: to the handler behind it, or to the platform, for which the
// pacer's handler stands aside.
void forward(QAccessibleEvent *event)
{
    if (nextHandler) {
        nextHandler(event);
        return;
    }
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

enum class Change
{
    None,
    Name,
    Description,
    Text,
    Caret,
    Value,
    Rows
};

Change changeOf(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::NameChanged:
        return Change::Name;
    case QAccessible::DescriptionChanged:
        return Change::Description;
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        return Change::Text;
    case QAccessible::TextCaretMoved:
        return Change::Caret;
    case QAccessible::ValueChanged:
        return Change::Value;
    case QAccessible::TableModelChanged:
        return Change::Rows;
    default:
        return Change::None;
    }
}

QString textOf(QWidget *control)
{
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(control)->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}

// Holds back the changes of the paced controls that follow one another within a period, and at
// the period's end reports each control's state as it is then, once per kind of change.
class Pacer : public QObject
{
public:
    explicit Pacer(QObject *parent) : QObject(parent)
    {
        m_period.setInterval(PacePeriodMs);
        connect(&m_period, &QTimer::timeout, this, [this] {
            if (!sendHeld())
                m_period.stop(); // a quiet period: the next change goes at once
        });
    }

    void add(QWidget *control) { m_controls.push_back({control, {}, textOf(control)}); }
    void setPeriod(int ms) { m_period.setInterval(ms); }

    void take(QAccessibleEvent *event)
    {
        const Change change = changeOf(event->type());
        if (event->type() == QAccessible::ObjectDestroyed && !event->object()) {
            takeGoneItem(event);
            return;
        }
        Paced *paced = change == Change::None || !event->object() ? nullptr : find(event->object());
        if (!paced) {
            forward(event);
            return;
        }
        if (m_period.isActive()) {
            paced->held[int(change)] = true;
            return;
        }
        forward(event);
        if (change == Change::Text)
            paced->toldText = textOf(paced->control);
        m_period.start();
    }

    // An item of a paced list whose row went: told at once after a quiet period; within one, not
    // told, and the list's rows reported as changed at the period's end, so that a reader that
    // made many items is not sent one event per row removed.
    void takeGoneItem(QAccessibleEvent *event)
    {
        QAccessibleInterface *item = event->accessibleInterface();
        QAccessibleInterface *owner = item ? item->parent() : nullptr;
        Paced *paced = owner ? find(owner->object()) : nullptr;
        if (!paced) {
            forward(event);
        } else if (m_period.isActive()) {
            paced->held[int(Change::Rows)] = true;
        } else {
            forward(event);
            m_period.start();
        }
    }

    bool sendHeld()
    {
        std::erase_if(m_controls, [](const Paced &paced) { return paced.control.isNull(); });
        bool sent = false;
        for (Paced &paced : m_controls)
            sent = report(paced) || sent;
        return sent;
    }

private:
    struct Paced
    {
        QPointer<QWidget> control;
        bool held[int(Change::Rows) + 1] = {};
        QString toldText; // the text a reader was last told, which a held text change replaced
    };

    Paced *find(QObject *object)
    {
        if (!object)
            return nullptr;
        for (Paced &paced : m_controls) {
            if (paced.control == object)
                return &paced;
        }
        return nullptr;
    }

    bool report(Paced &paced)
    {
        QWidget *control = paced.control;
        bool sent = false;
        const auto held = [&](Change change) {
            const bool was = paced.held[int(change)];
            paced.held[int(change)] = false;
            sent = sent || was;
            return was;
        };
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
        for (const Change change : {Change::Name, Change::Description}) {
            if (held(change)) {
                QAccessibleEvent event(control, change == Change::Name ? QAccessible::NameChanged
                                                                       : QAccessible::DescriptionChanged);
                forward(&event);
            }
        }
        if (held(Change::Text)) {
            const QString now = textOf(control);
            if (now != paced.toldText) {
                QAccessibleTextUpdateEvent event(control, 0, paced.toldText, now);
                forward(&event);
                paced.toldText = now;
            }
        }
        if (held(Change::Caret) && iface->textInterface()) {
            QAccessibleTextCursorEvent event(control, iface->textInterface()->cursorPosition());
            forward(&event);
        }
        if (held(Change::Value) && iface->valueInterface()) {
            QAccessibleValueChangeEvent event(control, iface->valueInterface()->currentValue());
            forward(&event);
        }
        if (held(Change::Rows)) {
            QAccessibleTableModelChangeEvent event(control, QAccessibleTableModelChangeEvent::ModelReset);
            forward(&event);
        }
        return sent;
    }

    std::vector<Paced> m_controls;
    QTimer m_period;
};

// Made with the application, on first use.
Pacer *pacer()
{
    static QPointer<Pacer> made;
    if (!made && QCoreApplication::instance())
        made = new Pacer(QCoreApplication::instance());
    return made;
}

// The last notice a window told. A reader stops saying a notice to say what takes the focus, and
// the focus may move just after a notice: an abort clicked while a tick waits for the file system
// lets the tick end, and its last step gives the file list the focus. A notice is so told once
// more after the first focus change in its window that follows it within a few seconds, one that
// the program made in the same step: where the user moved the focus (Tab, a click, an access key)
// the notice had been said, and is not said twice.
struct LastNotice
{
    QPointer<QWidget> window;
    QElapsedTimer told;
    bool toldAgain = true;
    quint64 serial = 0; // which notice, or which time the notice was made due again
};
LastNotice lastNotice;
quint64 lastSerial = 0;
constexpr int NoticeOutlastsFocusMs = 3000;
void tellNoticeAgain(QWidget *window);
void tellOnceActive(QWidget *window);
void endNoticeAgainWithItsStep();

// Only the handler or tick that told the notice can move the focus from under it: once it has
// returned (after the wait for the file system it may be in), the notice is not told again. A load's
// notice is so not told again as the first tick of a run takes the focus.
void endNoticeAgainWithItsStep()
{
    const quint64 notice = lastNotice.serial;
    QWidget *window = lastNotice.window;
    worker::afterWaits(window, [window, notice] {
        QTimer::singleShot(0, window, [notice] {
            if (lastNotice.serial == notice)
                lastNotice.toldAgain = true;
        });
    });
}

// Why the focus last moved: Qt tells it to the widget that takes the focus, just before it tells a
// screen reader.
class FocusReasons : public QObject
{
public:
    FocusReasons() { QCoreApplication::instance()->installEventFilter(this); }
    bool lastByTheUser() const { return m_byTheUser; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            switch (static_cast<QFocusEvent *>(event)->reason()) {
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::MouseFocusReason:
            case Qt::ShortcutFocusReason:
                m_byTheUser = true;
                break;
            default:
                m_byTheUser = false;
            }
        }
        return false;
    }

private:
    bool m_byTheUser = false;
};

FocusReasons *focusReasons()
{
    static QPointer<FocusReasons> made;
    if (!made && QCoreApplication::instance()) {
        made = new FocusReasons;
        made->setParent(QCoreApplication::instance());
    }
    return made;
}

void followFocus(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::Focus || lastNotice.toldAgain || !lastNotice.window ||
        lastNotice.told.elapsed() > NoticeOutlastsFocusMs)
        return;
    if (FocusReasons *reasons = focusReasons(); reasons && reasons->lastByTheUser())
        return;
    QAccessibleInterface *focused = event->accessibleInterface();
    if (!focused || !focused->window() || focused->window() != lastNotice.window->windowHandle())
        return;
    lastNotice.toldAgain = true;
    // After the focus event, which the reader takes first.
    QTimer::singleShot(0, lastNotice.window, [window = lastNotice.window] { tellNoticeAgain(window); });
}

void pacedUpdate(QAccessibleEvent *event)
{
    // Without a listener Qt drops the event; so does the pacer, at no cost to a run.
    if (!nextHandler && !QAccessible::isActive())
        return;
    followFocus(event);
    if (Pacer *paced = pacer())
        paced->take(event);
    else
        forward(event);
}

// A window's notification: no widget of its own, a child of the window's interface that appears
// each time something is announced.
class Notice : public QAccessibleInterface
{
public:
    explicit Notice(QWidget *window) : m_window(window) {}

    void setText(const QString &text) { m_text = text; }

    bool isValid() const override { return !m_window.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_window.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_text : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    QPointer<QWidget> m_window;
    QString m_text;
};

class FormAccessible : public QAccessibleWidget
{
public:
    explicit FormAccessible(Form *form)
        : QAccessibleWidget(form, form->windowRole() == WindowRole::Dialog ? QAccessible::Dialog : QAccessible::Window)
    {
    }
    ~FormAccessible() override
    {
        if (m_notice)
            QAccessible::deleteAccessibleInterface(m_notice);
    }

    int childCount() const override { return int(controls().size()) + (m_notice ? 1 : 0); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = controls();
        if (index >= 0 && index < shown.size())
            return QAccessible::queryAccessibleInterface(shown.at(index));
        return index == shown.size() && m_notice ? QAccessible::accessibleInterface(m_notice) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (m_notice && QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child)) == m_notice)
            return int(controls().size());
        return int(controls().indexOf(qobject_cast<QWidget *>(child->object())));
    }

    void announce(const QString &text)
    {
        // A window not shown yet, such as a main window made afresh, is not read: what it says is
        // said again once it is active.
        if (!widget()->isVisible())
            tellOnceActive(widget());
        sendHeldChanges();
        lastNotice = {widget(), {}, false, ++lastSerial};
        lastNotice.told.start();
        endNoticeAgainWithItsStep();
        const bool created = !m_notice;
        if (created)
            m_notice = QAccessible::registerAccessibleInterface(new Notice(widget()));
        auto *notice = static_cast<Notice *>(QAccessible::accessibleInterface(m_notice));
        notice->setText(text);
        if (created) {
            QAccessibleEvent added(notice, QAccessible::ObjectCreated);
            tell(&added);
            QAccessibleEvent shown(notice, QAccessible::ObjectShow);
            tell(&shown);
        } else {
            showAgain();
        }
    }

    // Shown again from hidden: a reader takes the same change twice in a row for one.
    void showAgain()
    {
        QAccessibleInterface *notice = m_notice ? QAccessible::accessibleInterface(m_notice) : nullptr;
        if (!notice)
            return;
        QAccessibleEvent hidden(notice, QAccessible::ObjectHide);
        tell(&hidden);
        QAccessibleEvent shown(notice, QAccessible::ObjectShow);
        tell(&shown);
    }

private:
    // The window's controls without the ones that only decorate it or mark the focus.
    QList<QWidget *> controls() const
    {
        QList<QWidget *> shown;
        for (QObject *child : widget()->children()) {
            auto *control = qobject_cast<QWidget *>(child);
            if (control && !control->isWindow() && !qobject_cast<Line *>(control) && !qobject_cast<Image *>(control) &&
                !qobject_cast<FocusMark *>(control))
                shown.append(control);
        }
        return shown;
    }

    QAccessible::Id m_notice = 0;
};

// Whether a window that an open modal box blocks holds `control`: neither the mouse nor the keys
// reach it there.
bool behindModalBox(const QWidget *control)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    for (const QWidget *window = control->window(); window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (window == modal)
            return false;
    }
    return true;
}

// Whether a press that comes through no input event may act on `control` now, as a click could.
bool pressReaches(const QWidget *control)
{
    return control->isEnabled() && !behindModalBox(control) && (!worker::waiting() || takenWhileWaiting(control));
}

// A press by a screen reader or an automation tool: dropped where a click would be (during a wait
// for the file system, on a window behind a message box), not kept for later. It acts from the
// event loop once the client has had its answer, not inside the client's call, which would hang
// for as long as the handler waits (in a message box, say); judged again then.
void pressFromOutside(QWidget *control, std::function<void()> press)
{
    if (!pressReaches(control))
        return;
    QTimer::singleShot(0, control, [control, press = std::move(press)] {
        if (pressReaches(control))
            press();
    });
}

// A button as Qt describes one, pressed as a click would press it.
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(Button *button) : QAccessibleWidget(button, QAccessible::PushButton) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return withoutAccessKey(button()->text());
        if (t == QAccessible::Accelerator)
            return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.defaultButton = button()->isDefault();
        return state;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            pressFromOutside(button(), [button = QPointer<Button>(button())] { button->click(); });
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction())
            return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    Button *button() const { return static_cast<Button *>(widget()); }
    // "&Abort" is read "Abort"; "&&" stands for an ampersand.
    static QString withoutAccessKey(const QString &caption)
    {
        QString read;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
                ++i;
            read.append(caption.at(i));
        }
        return read;
    }
};

class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(LinkLabel *link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return link()->caption();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            pressFromOutside(link(), [link = QPointer<LinkLabel>(link())] { link->click(); });
        else
            QAccessibleWidget::doAction(action);
    }

private:
    LinkLabel *link() const { return static_cast<LinkLabel *>(widget()); }
};

// The drive list as a combo box named by its accessible name, its value the chosen drive, which is
// also its description: Orca reads a combo box's name, role and description. Its one child is the
// list that drops down, as in Qt's own combo box.
class DriveListAccessible : public QAccessibleWidget
{
public:
    explicit DriveListAccessible(DriveList *drives) : QAccessibleWidget(drives, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value || (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()))
            return drives()->currentText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(drives()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == drives()->view() ? 0 : -1;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = drives()->view()->isVisible();
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == showMenuAction() || action == pressAction())
            pressFromOutside(drives(), [drives = QPointer<DriveList>(drives())] { drives->showPopup(); });
        else
            QAccessibleWidget::doAction(action);
    }

private:
    DriveList *drives() const { return static_cast<DriveList *>(widget()); }
};

// Tells the window's notice again the first time the window becomes active: after the focus
// change that the activation makes, which a reader says with the window's title first, or once the
// activation is done where it makes none.
class NoticeOnceActive : public QObject
{
public:
    static constexpr const char *Name = "noticeOnceActive";
    explicit NoticeOnceActive(QWidget *window) : QObject(window)
    {
        setObjectName(QLatin1String(Name));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            if (lastNotice.window == watched) {
                lastNotice.toldAgain = false;
                lastNotice.told.restart();
                const quint64 due = lastNotice.serial = ++lastSerial;
                // Where the activation gives no focus that a reader is told of (the focus was
                // there already), told once the activation is done.
                QTimer::singleShot(0, watched, [window = static_cast<QWidget *>(watched), due] {
                    if (lastNotice.serial != due || lastNotice.toldAgain)
                        return;
                    lastNotice.toldAgain = true;
                    tellNoticeAgain(window);
                });
            }
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

void tellOnceActive(QWidget *window)
{
    if (!window->findChild<QObject *>(QLatin1String(NoticeOnceActive::Name), Qt::FindDirectChildrenOnly))
        new NoticeOnceActive(window);
}

void tellNoticeAgain(QWidget *window)
{
    if (auto *form = window ? dynamic_cast<FormAccessible *>(QAccessible::queryAccessibleInterface(window)) : nullptr)
        form->showAgain();
}

QAccessibleInterface *programInterface(const QString &, QObject *object)
{
    // Asked first with the most derived class's name, so a type test answers for every name.
    if (auto *list = qobject_cast<FileList *>(object))
        return new FileListAccessible(list);
    if (auto *link = qobject_cast<LinkLabel *>(object))
        return new LinkAccessible(link);
    if (auto *drives = qobject_cast<DriveList *>(object))
        return new DriveListAccessible(drives);
    if (auto *box = qobject_cast<TextBox *>(object))
        return new TextBoxAccessible(box);
    if (auto *button = qobject_cast<Button *>(object))
        return new ButtonAccessible(button);
    if (auto *form = qobject_cast<Form *>(object))
        return new FormAccessible(form);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(programInterface);
        (void)focusReasons();
        nextHandler = QAccessible::installUpdateHandler(pacedUpdate);
        return true;
    }();
    (void)installed;
}

void paceChanges(QWidget *control)
{
    installAccessibility();
    if (Pacer *paced = pacer())
        paced->add(control);
}

void tell(QAccessibleEvent *event)
{
    pacedUpdate(event);
}

void setPacePeriod(int ms)
{
    if (Pacer *paced = pacer())
        paced->setPeriod(ms);
}

void sendHeldChanges()
{
    if (Pacer *paced = pacer())
        (void)paced->sendHeld();
}

void announce(QWidget *window, const QString &text)
{
    if (!window)
        return;
    if (auto *form = dynamic_cast<FormAccessible *>(QAccessible::queryAccessibleInterface(window)))
        form->announce(text);
}

} // namespace runtime
