#pragma once

#include <QImage>
#include <QPointer>
#include <QStyle>
#include <QWidget>

namespace runtime {

// The keyboard focus marked with the style's focus rectangle on a control whose own mark is faint
// or missing in some styles (buttons, the drive list, the folder list and the file list): a
// window's mark lies over whichever of its controls has the focus, and takes no input.
class FocusMark : public QWidget
{
    Q_OBJECT
public:
    explicit FocusMark(QWidget *window);

    // The control the mark lies over, or none.
    QWidget *control() const { return m_control; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *focused);
    void place();

    QPointer<QWidget> m_control;
    struct Look
    {
        const QStyle *style = nullptr;
        QSize size;
        QStyle::State state;
        qint64 palette = 0;
        QRgb background = 0;
        qreal ratio = 0;
        bool operator==(const Look &) const = default;
    };
    Look m_look;
    QImage m_drawn;
};

} // namespace runtime
