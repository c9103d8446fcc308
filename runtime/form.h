#pragma once

#include "runtime/controls.h"
#include "runtime/layout.h"
#include "runtime/status.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <type_traits>
#include <vector>

namespace runtime {

// Another instance of the program may have its windows open already (a file manager starts one a
// folder): the instance at `place` (0 for the first) opens its windows that many steps down and to
// the right of the centre of the screen, so that none hides another's.
void setInstancePlace(int place);

// The windows' default font: 8.25-point "MS Sans Serif", with a metric-close free stand-in where it
// is not installed.
QFont defaultFont();
QFont fontOf(const char *family, double points);

// The path of the one local file or folder that a drag carries (a single file URL, "file:///..."
// or "file://localhost/..."), by its exact bytes; empty for anything else. The bytes come from
// the URL's own percent-encoding, never through text, so a name that is not UTF-8 keeps them.
QByteArray droppedPath(const QMimeData *data);

// One window of the program: fixed size, no minimise or maximise button, created not visible from
// its layout table. Its controls are its children, each named as its row names it and held by the
// window's member that the row initialises.
class Form : public QWidget
{
    Q_OBJECT
public:
    explicit Form(const WindowLook &look);

    // Creates the control of one row as a T, which is the row's kind (a Button, a Label, ...).
    template <class T> T *place(const ControlRow &row);
    Line *place(const LineRow &row);
    // Once every row is placed: labels stacked under the other controls, and the tab order and
    // first focus taken from the tab indexes.
    void arrange();

    // The Load handler, run by the window set once per load.
    void setLoadHandler(std::function<void()> handler) { m_load = std::move(handler); }
    void runLoadHandler() const;

    Status setIcon(const QIcon &icon);
    QIcon icon() const { return windowIcon(); }

    // The start position: the centre of the screen (moved for this instance's place), taking
    // effect when the window is created.
    void placeAtStartPosition();

    WindowRole windowRole() const { return m_role; }

    // Discarded by the window set: it lives on, hidden, only while a handler that was running when
    // it went still has to return, and none of its handlers starts again. A handler that waited
    // (in a message box, for the file system) asks this before it goes on with its window.
    bool discarded() const { return m_discarded; }

Q_SIGNALS:
    // The user pressed the title bar's close box. The window stays as it is; the handler routed
    // to this signal decides what happens.
    void closeBox();
    // Escape reached the window: no control that had the focus took it.
    void escapePressed();
    // A local file or folder was dropped on a window that takes drops (setAcceptDrops). A drop
    // while the windows wait for the file system is refused: by then the windows may show another
    // folder than the one the drop was meant to replace.
    void pathDropped(const QByteArray &path);
    // F1 and Ctrl+Q reached the window (keys.h); Ctrl+W is taken as the close box.
    void helpPressed();
    void quitPressed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class WindowSlotBase;

    struct Placed
    {
        QWidget *control;
        int tabIndex;
    };
    static QString translated(const QWidget *control, const char *text);
    // F1, Ctrl+W or Ctrl+Q (keys.h), taken at once: says whether it was one.
    bool takeWindowKey(QKeyEvent *event);
    void placeWidget(QWidget *control, const ControlRow &row);
    // What a row sets beyond place, size and look, by the control's kind.
    static void setUp(QWidget *control, const ControlRow &row);
    static void setUp(TextBox *box, const ControlRow &row);
    static void setUp(Button *button, const ControlRow &row);
    static void setUp(Label *label, const ControlRow &row);
    static void setUp(LinkLabel *link, const ControlRow &row);
    static void setUp(Image *image, const ControlRow &row);

    // A window is drawn at most once a frame: a 1 ms timer changes it far more often than a
    // screen can show, and drawing each change would slow the timer down.
    static constexpr int FrameMs = 16;
    QElapsedTimer m_lastFrame;
    QTimer m_nextFrame;

    // Shown at the moment an X window manager starts (a session's autostart), a window can be left
    // off the screen for good: the window manager takes over the requests to map windows and never
    // acts on the one that came meanwhile, and nothing asks again. A window that no window manager
    // has taken charge of and that is still not on the screen a second after it was shown asks
    // again, a few times at most.
    void askToBeMappedAgain();
    static constexpr int MapCheckMs = 1000, MapRequests = 5;
    QTimer m_mapCheck;
    int m_mapRequests = 0;

    std::vector<Placed> m_placed;
    std::function<void()> m_load;
    const char *m_title;
    WindowRole m_role;
    bool m_discarded = false;
};

template <class T> T *Form::place(const ControlRow &row)
{
    if constexpr (std::is_same_v<T, Timer>) {
        auto *timer = new Timer(this, row.look.interval > 0 ? row.look.interval : 1);
        timer->setObjectName(QString::fromLatin1(row.name));
        return timer;
    } else {
        auto *control = new T(this);
        placeWidget(control, row);
        setUp(control, row);
        return control;
    }
}

} // namespace runtime
