#include "runtime/accessibility.h"

#include "runtime/controls.h"
#include "runtime/filelist.h"
#include "runtime/filelistaccessible.h"
#include "runtime/focusmark.h"
#include "runtime/form.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace runtime {

namespace {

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
        const bool created = !m_notice;
        if (created)
            m_notice = QAccessible::registerAccessibleInterface(new Notice(widget()));
        auto *notice = static_cast<Notice *>(QAccessible::accessibleInterface(m_notice));
        notice->setText(text);
        if (created) {
            QAccessibleEvent added(notice, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&added);
        }
        QAccessibleEvent shown(notice, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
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
            link()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    LinkLabel *link() const { return static_cast<LinkLabel *>(widget()); }
};

QAccessibleInterface *programInterface(const QString &, QObject *object)
{
    // Asked first with the most derived class's name, so a type test answers for every name.
    if (auto *list = qobject_cast<FileList *>(object))
        return new FileListAccessible(list);
    if (auto *link = qobject_cast<LinkLabel *>(object))
        return new LinkAccessible(link);
    if (auto *form = qobject_cast<Form *>(object))
        return new FormAccessible(form);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(programInterface);
        return true;
    }();
    (void)installed;
}

void announce(QWidget *window, const QString &text)
{
    if (!window)
        return;
    if (auto *form = dynamic_cast<FormAccessible *>(QAccessible::queryAccessibleInterface(window)))
        form->announce(text);
}

} // namespace runtime
