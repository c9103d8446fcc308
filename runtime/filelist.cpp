#include "filelist.h"

#include "platform.h"
#include "worker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <optional>

namespace runtime {

int FileListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_entries.size())
        return {};
    return m_entries.at(index.row()).text();
}

void FileListModel::replace(std::vector<fs::Entry> next)
{
    // Both readings are in listing order, so one walk over the two finds the runs to remove and
    // to insert. Row numbers refer to the model as it stands at each change.
    qsizetype row = 0;
    auto incoming = next.begin();
    while (row < m_entries.size() || incoming != next.end()) {
        if (row < m_entries.size() && incoming != next.end() && m_entries.at(row).name == incoming->name) {
            ++row;
            ++incoming;
            continue;
        }
        qsizetype removeEnd = row;
        while (removeEnd < m_entries.size() &&
               (incoming == next.end() || fs::listedBefore(m_entries.at(removeEnd), *incoming)))
            ++removeEnd;
        if (removeEnd > row) {
            beginRemoveRows({}, int(row), int(removeEnd - 1));
            m_entries.remove(row, removeEnd - row);
            endRemoveRows();
            continue;
        }
        auto insertEnd = incoming;
        while (insertEnd != next.end() && (row >= m_entries.size() || fs::listedBefore(*insertEnd, m_entries.at(row))))
            ++insertEnd;
        if (insertEnd == incoming) // same place in the order, other entry: not reachable with a total order
            ++insertEnd;
        const auto added = insertEnd - incoming;
        beginInsertRows({}, int(row), int(row + added - 1));
        m_entries.insert(row, added, fs::Entry{});
        for (qsizetype i = 0; i < added; ++i)
            m_entries[row + i] = std::move(*(incoming + i));
        endInsertRows();
        row += added;
        incoming = insertEnd;
    }
}

FileList::FileList(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(1);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] { viewport()->update(); });
}

int FileList::rowHeight() const
{
    return fontMetrics().height() + 1;
}

int FileList::visibleRows() const
{
    return std::max(1, viewport()->height() / rowHeight());
}

int FileList::topRow() const
{
    return verticalScrollBar()->value();
}

void FileList::updateScrollRange()
{
    // Whole rows: the last page ends with the last entry.
    const int rows = visibleRows();
    verticalScrollBar()->setRange(0, std::max(0, count() - rows));
    verticalScrollBar()->setPageStep(rows);
}

void FileList::setCurrentRow(int row)
{
    m_current = count() == 0 ? -1 : std::clamp(row, 0, count() - 1);
    if (m_current >= 0) {
        if (m_current < topRow())
            verticalScrollBar()->setValue(m_current);
        else if (m_current >= topRow() + visibleRows())
            verticalScrollBar()->setValue(m_current - visibleRows() + 1);
    }
    viewport()->update();
}

void FileList::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const QList<fs::Entry> &entries = m_model.entries();
    const int height = rowHeight(), width = viewport()->width();
    const int first = topRow(), last = std::min(int(entries.size()), first + visibleRows() + 1);
    for (int row = first; row < last; ++row) {
        const QRect line(0, (row - first) * height, width, height);
        const bool current = row == m_current;
        if (current && hasFocus())
            painter.fillRect(line, palette().color(QPalette::Highlight));
        painter.setPen(palette().color(current && hasFocus() ? QPalette::HighlightedText : QPalette::Text));
        const QString text = fontMetrics().elidedText(entries.at(row).text(), Qt::ElideRight, width - 4);
        painter.drawText(line.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        if (current && !hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
            painter.drawRect(line.adjusted(0, 0, -1, -1));
        }
    }
}

void FileList::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void FileList::mousePressEvent(QMouseEvent *event)
{
    const int row = topRow() + int(event->position().y()) / rowHeight();
    if (row < count())
        setCurrentRow(row);
    setFocus(Qt::MouseFocusReason);
}

void FileList::keyPressEvent(QKeyEvent *event)
{
    const int at = std::max(m_current, 0);
    switch (event->key()) {
    case Qt::Key_Up:
        setCurrentRow(at - 1);
        break;
    case Qt::Key_Down:
        setCurrentRow(m_current < 0 ? 0 : at + 1);
        break;
    case Qt::Key_PageUp:
        setCurrentRow(at - visibleRows());
        break;
    case Qt::Key_PageDown:
        setCurrentRow(at + visibleRows());
        break;
    case Qt::Key_Home:
        setCurrentRow(0);
        break;
    case Qt::Key_End:
        setCurrentRow(count() - 1);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void FileList::focusInEvent(QFocusEvent *event)
{
    if (m_current < 0 && count() > 0)
        m_current = topRow();
    viewport()->update();
    QAbstractScrollArea::focusInEvent(event);
}

void FileList::focusOutEvent(QFocusEvent *event)
{
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

Status FileList::setPath(const QByteArray &folder)
{
    auto opened = worker::run([&] { return fs::OpenFolder::open(fs::withoutTrailingSeparators(folder)); });
    if (!opened)
        return opened.status();
    auto entries = worker::run([&, hidden = m_showHidden] { return opened.value().listFiles(hidden); });
    if (!entries)
        return entries.status();
    if (opened.value().path() != path()) {
        m_model.replace({});
        m_current = -1;
        verticalScrollBar()->setValue(0);
    }
    m_folder = std::move(opened).value();
    display(std::move(entries).value());
    return {};
}

Status FileList::setPathFromText(const QByteArray &typed)
{
    auto folder = fs::folderFromText(typed);
    if (!folder)
        return folder.status();
    return setPath(folder.value());
}

QString FileList::pathText() const
{
    return fs::displayName(path());
}

Status FileList::setShowHidden(bool on)
{
    auto entries = worker::run([&] { return m_folder.listFiles(on); });
    if (!entries)
        return entries.status();
    m_showHidden = on;
    display(std::move(entries).value());
    return {};
}

Status FileList::refresh()
{
    auto entries = worker::run([&, hidden = m_showHidden] { return m_folder.listFiles(hidden); });
    if (!entries)
        return entries.status();
    display(std::move(entries).value());
    return {};
}

Status FileList::deleteFile(const QByteArray &name) const
{
    return worker::run([&] { return m_folder.deleteFile(name); });
}

Status FileList::removeFolder() const
{
    return worker::run([&] { return m_folder.remove(); });
}

void FileList::display(std::vector<fs::Entry> entries)
{
    // The view keeps showing the entry it showed at its top and keeps the highlighted entry, or
    // the ones that took their places when they are gone.
    const QList<fs::Entry> &now = m_model.entries();
    const auto placeOf = [&now](const std::optional<fs::Entry> &entry) {
        return entry ? int(std::lower_bound(now.begin(), now.end(), *entry, fs::listedBefore) - now.begin()) : -1;
    };
    const auto entryAt = [&now](int row) {
        return row >= 0 && row < now.size() ? std::optional<fs::Entry>(now.at(row)) : std::nullopt;
    };
    const std::optional<fs::Entry> top = entryAt(topRow()), current = entryAt(m_current);

    m_model.replace(std::move(entries));
    updateScrollRange();
    verticalScrollBar()->setValue(std::max(0, placeOf(top)));
    m_current = current ? std::min(placeOf(current), count() - 1) : -1;
    viewport()->update();
}

Status FileList::focus()
{
    // On a hidden window the focus is kept for when it is shown again.
    setFocus(Qt::OtherFocusReason);
    return {};
}

int FileList::count() const
{
    return static_cast<int>(m_model.entries().size());
}

QByteArray FileList::entry(int index) const
{
    if (index < 0 || index >= m_model.entries().size())
        return {};
    return m_model.entries().at(index).name;
}

QString FileList::entryText(int index) const
{
    if (index < 0 || index >= m_model.entries().size())
        return {};
    return m_model.entries().at(index).text();
}

} // namespace runtime
