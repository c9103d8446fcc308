#pragma once

#include "runtime/status.h"

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>

#include <optional>

// The standard controls of the form runtime, each a thin Qt widget with the operations the
// handlers use written as statements that report a Status.
namespace runtime {

// A colour as the layout tables write it: 0x00BBGGRR.
QColor colourFromBgr(quint32 bgr);

class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent);
    // An auto-size label resizes itself to its caption.
    void setAutoSize(bool on);
    bool autoSize() const { return m_autoSize; }
    Status setCaption(const QString &caption);
    QString caption() const { return text(); }
    // A note on what the label shows, for the pointer's tool tip and for a screen reader; an empty
    // note takes it away. Where the label's one line is cut at its edge (or where a control over it
    // hides its end), the tool tip and the description begin with the whole caption.
    Status setNote(const QString &note);

    // A word-wrapping label lays its caption out itself, so that where a piece of it falls can be
    // measured: a run of spaces can be widened to a given width and then found on its line.
    void widenSpaces(int start, int length, qreal width);
    QRectF rangeRect(int start, int length) const;
    int wrappedHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool cut() const;
    Status showWhole();

    struct Widened
    {
        int start, length;
        qreal width;
    };
    void layOut(QTextLayout &layout) const;
    void fitCaption();

    bool m_autoSize = false;
    struct Fitted
    {
        int advance = -1;
        QString font;
        QSize size;
    } m_fitted;
    std::optional<Widened> m_widened;
    QString m_note;
};

// A label that reacts to a click, as the main window's help links do. It takes the keyboard focus
// in its place in the tab order, marks it with the style's focus rectangle, and Enter or Space
// presses it as a click does.
class LinkLabel : public Label
{
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent);
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pressed = false;
};

// A picture scaled to fill its box.
class Image : public QLabel
{
    Q_OBJECT
public:
    explicit Image(QWidget *parent);
};

class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent);
    Status setText(const QString &text);
    // A note on what the box shows, for the pointer's tool tip and for a screen reader; an empty
    // note takes it away. Where the box shows only a part of its text, the tool tip and the
    // description begin with the whole text.
    Status setNote(const QString &note);

    // A path the program itself writes: the box shows it, and keeps its exact bytes for as long as
    // its text is left unchanged, so that a name which is not valid UTF-8 is not lost in the showing.
    Status setPath(const QByteArray &path);
    // The bytes the text stands for: the path written by setPath while its text is unchanged,
    // otherwise the text as UTF-8.
    QByteArray pathBytes() const;
    // Where the caret is drawn, in the box's own coordinates; a screen reader's character places are
    // measured from it.
    QRect caretRect() const { return cursorRect(); }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool cut() const;
    Status showWhole();

    QByteArray m_path;
    QString m_shown;
    QString m_note;
    mutable int m_room = -1; // the width the text has, once measured for the box's size and font
};

class Button : public QPushButton
{
    Q_OBJECT
public:
    explicit Button(QWidget *parent);
    // What the button does beyond its caption, for the pointer's tool tip and for a screen reader.
    Status setNote(const QString &note);
    Status setShown(bool shown);
    Status focus();

protected:
    // An access key presses the button at once, between two timer events; Qt's own animated
    // press would let a running timer tick on for a tenth of a second. The focus stays where it
    // is: during a run that is the file list, which a screen reader would otherwise be told it
    // left, and look for among thousands of items.
    bool event(QEvent *event) override;
    // A tick may give the file list the focus while the pointer holds the button down: the press
    // goes on, and the release clicks, as a click on "Abort" during a run must.
    void focusOutEvent(QFocusEvent *event) override;
};

// A one-pixel line between two points, in the window-text colour.
class Line : public QWidget
{
    Q_OBJECT
public:
    explicit Line(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A timer with an interval and an enabled switch. Ticks never pile up, a tick is never started
// while the previous one is still running or while anything waits for the file system, and none
// arrives after the timer was disabled. It says when it is switched on or off; a timer destroyed
// while on says it is off.
class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(QObject *parent, int intervalMs = 1);
    ~Timer() override;
    Status setEnabled(bool enabled);
    bool enabled() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }

Q_SIGNALS:
    void timer();
    void enabledChanged(bool enabled);

private:
    void fire();
    QTimer m_timer;
    bool m_inTick = false;
};

// The progress bar, addressed by property identifier: 1 the maximum, 5 the value, both single
// precision; the minimum is 0. A value outside 0..maximum is refused. A maximum below the
// current value takes the value down with it.
class ProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    static constexpr int Maximum = 1;
    static constexpr int Value = 5;

    explicit ProgressBar(QWidget *parent);
    Result<float> readProperty(int id) const;
    Status writeProperty(int id, float number);

private:
    void display();
    float m_maximum = 100.0f;
    float m_value = 0.0f;
};

} // namespace runtime
