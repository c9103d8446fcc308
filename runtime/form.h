#pragma once

#include "layout.h"
#include "status.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <span>

namespace runtime {

// The windows' default font: 8.25-point "MS Sans Serif", with a metric-close free stand-in where it
// is not installed.
QFont defaultFont();
QFont fontOf(const char *family, double points);

// One window of the program: fixed size, no minimise or maximise button, created not visible from
// its layout table. Its controls are its children, named as the table names them.
class Form : public QWidget
{
    Q_OBJECT
public:
    Form(const WindowLook &look, std::span<const ControlRow> controls, std::span<const LineRow> lines = {});

    const WindowLook &look() const { return m_look; }
    const ControlRow *row(QStringView name) const;

    template <class T> T *control(const char *name) const
    {
        T *found = findChild<T *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        Q_ASSERT_X(found, "Form::control", name);
        return found;
    }

    // The Load handler, run by the window set once per load.
    void setLoadHandler(std::function<void()> handler) { m_load = std::move(handler); }
    void runLoadHandler() const;

    Status setIcon(const QIcon &icon);
    QIcon icon() const { return windowIcon(); }

    // The start position: the centre of the screen, taking effect when the window is created.
    void placeAtStartPosition();

Q_SIGNALS:
    // The user pressed the title bar's close box. The window stays as it is; the handler routed
    // to this signal decides what happens.
    void closeBox();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void place(const ControlRow &row);
    void place(const LineRow &row);
    void arrange(std::span<const ControlRow> controls);

    // A window is drawn at most once a frame: a 1 ms timer changes it far more often than a
    // screen can show, and drawing each change would slow the timer down.
    static constexpr int FrameMs = 16;
    QElapsedTimer m_lastFrame;
    QTimer m_nextFrame;

    WindowLook m_look;
    std::span<const ControlRow> m_rows;
    std::function<void()> m_load;
};

} // namespace runtime
