#include "filelist.h"

#include "platform.h"

#include <algorithm>

namespace runtime {

int FileListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_entries.size())
        return {};
    return m_entries.at(index.row()).text;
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
        while (insertEnd != next.end() &&
               (row >= m_entries.size() || fs::listedBefore(*insertEnd, m_entries.at(row))))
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

FileList::FileList(QWidget *parent) : QListView(parent)
{
    setModel(&m_model);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideRight);
}

Result<std::vector<fs::Entry>> FileList::read(const QByteArray &folder, bool hidden) const
{
    return fs::listFiles(folder, hidden);
}

Status FileList::setPath(const QByteArray &folder)
{
    const QByteArray path = fs::withoutTrailingSeparators(folder);
    auto entries = read(path, m_showHidden);
    if (!entries)
        return entries.status();
    if (path != m_path) {
        m_model.replace({});
        scrollToTop();
    }
    m_path = path;
    display(std::move(entries).value());
    return {};
}

Status FileList::setPathFromText(const QString &text)
{
    auto folder = fs::folderFromText(text);
    if (!folder)
        return folder.status();
    return setPath(folder.value());
}

QString FileList::pathText() const { return fs::displayName(m_path); }

Status FileList::setShowHidden(bool on)
{
    auto entries = read(m_path, on);
    if (!entries)
        return entries.status();
    m_showHidden = on;
    display(std::move(entries).value());
    return {};
}

Status FileList::refresh()
{
    auto entries = read(m_path, m_showHidden);
    if (!entries)
        return entries.status();
    display(std::move(entries).value());
    return {};
}

void FileList::display(std::vector<fs::Entry> entries)
{
    // The view keeps showing the entry it showed at its top (or the one after it, when that one is
    // gone); a view at the top stays there, where a run takes its files from.
    const QModelIndex top = indexAt(QPoint(0, 0));
    const fs::Entry anchor = top.isValid() ? m_model.entries().at(top.row()) : fs::Entry{};
    m_model.replace(std::move(entries));
    // Laid out now rather than at Qt's next idle moment, which a 1 ms timer keeps putting off.
    executeDelayedItemsLayout();
    if (!top.isValid() || top.row() == 0) {
        scrollToTop();
        return;
    }
    const QList<fs::Entry> &now = m_model.entries();
    const auto at = std::lower_bound(now.begin(), now.end(), anchor, fs::listedBefore);
    scrollTo(m_model.index(int(at - now.begin())), QAbstractItemView::PositionAtTop);
}

Status FileList::focus()
{
    // On a hidden window the focus is kept for when it is shown again.
    setFocus(Qt::OtherFocusReason);
    return {};
}

int FileList::count() const { return static_cast<int>(m_model.entries().size()); }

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
    return m_model.entries().at(index).text;
}

} // namespace runtime
