/*
 * Presents the file list to accessibility clients as a one-column table whose cells are made on
 * demand. Requests by child index go through rowAt, those by position or focus through itemOfRow,
 * and both end in itemOf, which finds or registers the cell. A cell stores a key instead of a row,
 * and rowOf turns it back into a row with the owner's m_shift, so the item map, the cells' keys
 * and the shift have to change together. The list's row signals drive that: the handlers apply
 * each run in the order it arrives, then tell clients that the table was reset.
 */
#include "runtime/filelistaccessible.h"

#include "runtime/accessibility.h"
#include "runtime/filelist.h"

#include <QScrollBar>

#include <algorithm>

namespace runtime {

namespace {

// One row's cell. It copies nothing from the list: row, name, rectangle and state are worked out
// anew on each call, so a scroll or a change of the owner's shift needs no update here.
class FileItemAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    FileItemAccessible(FileListAccessible *owner, qint64 key) : m_list(owner->list()), m_owner(owner), m_key(key) {}

    // The owner moves the key with the item's entry; an item whose entry went stands for no row,
    // and is valid only for the client to be told that it goes.
    void setKey(qint64 key) { m_key = key; }
    void leave() { m_leaving = true; }
    // Minus one once the entry is going, since its key may by then belong to another entry's row.
    int row() const { return m_leaving ? -1 : m_owner->rowOf(m_key); }

    // The null check comes first because row() goes through the owner, which may be used only
    // while the list exists.
    bool isValid() const override { return !m_list.isNull() && (m_leaving || (row() >= 0 && row() < m_list->count())); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_list.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && m_list ? m_list->entryText(row()) : QString();
    }

    QRect rect() const override
    {
        if (!m_list)
            return {};
        const QWidget *view = m_list->viewport();
        const int height = m_list->rowHeight();
        // Measured from the top row: with row 12, top row 10 and a height of 20 the cell starts at
        // y = 40 in the viewport. A row scrolled off above gets a negative y.
        return QRect(view->mapToGlobal(QPoint(0, (row() - m_list->topRow()) * height)), QSize(view->width(), height));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        if (!m_list)
            return state;
        const bool current = row() == m_list->currentRow();
        state.selected = current;
        state.focused = current && m_list->hasFocus();
        const int top = m_list->topRow(), rows = m_list->rowsInSight();
        state.offscreen = row() < top || row() >= top + rows || !m_list->isVisible();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the second base class has to happen before the pointer becomes void, because
        // that base lies at another address within the object.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    // The cell of a one-column table.
    bool isSelected() const override { return m_list && row() == m_list->currentRow(); }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    // Becomes null by itself when the list is destroyed, which a client holding the cell may
    // outlast.
    QPointer<FileList> m_list;
    FileListAccessible *m_owner; // lives as long as the list, and deletes its items first
    qint64 m_key;
    bool m_leaving = false;
};

// The unchecked cast holds only for ids taken from m_items, which itemOf fills with cells of this
// one type.
FileItemAccessible *fileItem(QAccessible::Id id)
{
    return static_cast<FileItemAccessible *>(QAccessible::accessibleInterface(id));
}

} // namespace

FileListAccessible::FileListAccessible(FileList *list) : QAccessibleWidget(list, QAccessible::List)
{
    // The connections belong to the list and the lambdas capture this object, so the handles are
    // kept for the destructor to cut them.
    m_removed =
        QObject::connect(list, &FileList::rowsRemoved, list, [this](int first, int last) { rowsRemoved(first, last); });
    m_inserted = QObject::connect(list, &FileList::rowsInserted, list,
                                  [this](int first, int last) { rowsInserted(first, last); });
    // The rows in sight change as the view scrolls.
    m_scrolled =
        QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, list, [this] { tellShownChanged(); });
}

FileListAccessible::~FileListAccessible()
{
    for (const QMetaObject::Connection &connection : {m_removed, m_inserted, m_scrolled})
        QObject::disconnect(connection);
    // Registered interfaces are owned by Qt's accessibility cache, so they are removed by id and
    // not with delete.
    for (const auto &[key, id] : m_items)
        QAccessible::deleteAccessibleInterface(id);
}

FileList *FileListAccessible::list() const
{
    return static_cast<FileList *>(widget());
}

FileListAccessible::Shown FileListAccessible::shown() const
{
    const int count = list()->count(), current = list()->currentRow();
    Shown shown;
    // Clamped so that an empty list, or a top row past the end, gives an empty range and never a
    // negative size.
    shown.first = std::clamp(list()->topRow(), 0, count);
    shown.end = std::min(count, shown.first + list()->rowsInSight());
    if (current >= 0 && current < count && (current < shown.first || current >= shown.end))
        shown.current = current;
    return shown;
}

int FileListAccessible::childCount() const
{
    return shown().size();
}

int FileListAccessible::rowCount() const
{
    return list()->count();
}

// The items shown in the order of their rows: the highlighted row out of sight comes before the
// rows in sight or after them.
int FileListAccessible::rowAt(int index) const
{
    const Shown shown = this->shown();
    if (index < 0 || index >= shown.size())
        return -1;
    // With rows 40 to 49 in sight and the highlight on row 5, index 0 is row 5 and index 1 is row
    // 40. With the highlight on row 80, indexes 0 to 9 are rows 40 to 49 and index 10 is row 80.
    if (shown.current >= 0 && shown.current < shown.first)
        return index == 0 ? shown.current : shown.first + index - 1;
    return index < shown.end - shown.first ? shown.first + index : shown.current;
}

// The inverse of rowAt, and the two must stay so: with rows 40 to 49 in sight and row 5
// highlighted, row 45 gives 45 - 40 + 1 = 6, and rowAt(6) gives 45 back.
int FileListAccessible::indexOfRow(int row) const
{
    const Shown shown = this->shown();
    const int before = shown.current >= 0 && shown.current < shown.first ? 1 : 0;
    if (row >= shown.first && row < shown.end)
        return row - shown.first + before;
    if (row >= 0 && row == shown.current)
        return before ? 0 : shown.end - shown.first;
    return -1;
}

// Finds or makes the cell of any listed row, in sight or not; callers that may hand out only shown
// rows go through itemOfRow.
QAccessibleInterface *FileListAccessible::itemOf(int row) const
{
    if (row < 0 || row >= list()->count())
        return nullptr;
    const qint64 key = row + m_shift;
    if (const auto found = m_items.find(key); found != m_items.end())
        return QAccessible::accessibleInterface(found->second);
    auto *item = new FileItemAccessible(const_cast<FileListAccessible *>(this), key);
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(item);
    m_items.emplace(key, id);
    // The new key is passed along because the cell may lie far out of sight and would otherwise be
    // deleted before it is returned.
    letGoOutOfSight(key);
    return QAccessible::accessibleInterface(id);
}

// Keeps the items of a few windows around the one shown, the highlighted one and the one just made
// (a client may ask for a cell far out of sight): a client that still holds one of the others
// finds it gone, as it finds an item whose entry went.
void FileListAccessible::letGoOutOfSight(qint64 keep) const
{
    const Shown shown = this->shown();
    // With 10 rows in sight the window is 16, so nothing is let go up to 64 items. Beyond that,
    // rows from 16 above the view to 16 below it stay, at most 42, plus the highlighted and the
    // new one. A sweep thus ends well under the limit and does not recur on every new cell.
    const qsizetype window = std::max(shown.end - shown.first, 16);
    if (qsizetype(m_items.size()) <= 4 * window)
        return;
    const qint64 from = shown.first - window + m_shift, to = shown.end + window + m_shift;
    // Without a highlight this is m_shift - 1, a key that stands for no listed row.
    const qint64 current = list()->currentRow() + m_shift;
    for (auto item = m_items.begin(); item != m_items.end();) {
        if ((item->first >= from && item->first < to) || item->first == current || item->first == keep) {
            ++item;
            continue;
        }
        QAccessible::deleteAccessibleInterface(item->second);
        item = m_items.erase(item);
    }
}

QAccessibleInterface *FileListAccessible::child(int index) const
{
    return itemOf(rowAt(index));
}

QAccessibleInterface *FileListAccessible::itemOfRow(int row) const
{
    return indexOfRow(row) >= 0 ? itemOf(row) : nullptr;
}

int FileListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *item = child ? dynamic_cast<const FileItemAccessible *>(child) : nullptr;
    // A cell that is leaving still counts as valid but has row -1, for which indexOfRow gives -1.
    return item && item->parent() == this && item->isValid() ? indexOfRow(item->row()) : -1;
}

QAccessibleInterface *FileListAccessible::childAt(int x, int y) const
{
    const QPoint at = list()->viewport()->mapFromGlobal(QPoint(x, y));
    if (!list()->viewport()->rect().contains(at))
        return nullptr;
    // With top row 40 and a height of 20, y = 65 falls on row 43. A point below the last entry
    // gives a row that is not shown, and so no item.
    return itemOfRow(list()->topRow() + at.y() / list()->rowHeight());
}

QAccessibleInterface *FileListAccessible::focusChild() const
{
    return list()->hasFocus() ? itemOfRow(list()->currentRow()) : nullptr;
}

void *FileListAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

// The table's rows are the list's rows, all of them; only those shown are its children.
QAccessibleInterface *FileListAccessible::cellAt(int row, int column) const
{
    // Uses itemOf, so a row out of sight gets a cell too, though indexOfChild then answers -1 for
    // it.
    return column == 0 ? itemOf(row) : nullptr;
}

int FileListAccessible::selectedCellCount() const
{
    return list()->currentRow() >= 0 ? 1 : 0;
}

QList<QAccessibleInterface *> FileListAccessible::selectedCells() const
{
    if (QAccessibleInterface *current = itemOfRow(list()->currentRow()))
        return {current};
    return {};
}

QList<int> FileListAccessible::selectedRows() const
{
    if (const int current = list()->currentRow(); current >= 0)
        return {current};
    return {};
}

bool FileListAccessible::isRowSelected(int row) const
{
    return row >= 0 && row == list()->currentRow();
}

void FileListAccessible::shiftFrom(int row, int by)
{
    // Keys at and below `row` move by `by`; the ones above stay.
    auto from = m_items.lower_bound(row + m_shift);
    // The moved items are gathered apart and merged only after the old ones are erased, so that a
    // new key cannot meet one not yet moved. All move by the same amount, so their order holds and
    // each goes in at the end.
    std::map<qint64, QAccessible::Id> moved;
    for (auto item = from; item != m_items.end(); ++item) {
        moved.emplace_hint(moved.end(), item->first + by, item->second);
        fileItem(item->second)->setKey(item->first + by);
    }
    m_items.erase(from, m_items.end());
    m_items.merge(moved);
}

void FileListAccessible::rowsRemoved(int first, int last)
{
    // The items of the removed entries go, after a client has been told while they still stand.
    const auto begin = m_items.lower_bound(first + m_shift), end = m_items.upper_bound(last + m_shift);
    // The ids are copied out because the map forgets the items first: a lookup made while clients
    // are being told must not find a cell that is about to be deleted.
    std::vector<QAccessible::Id> gone;
    for (auto item = begin; item != end; ++item)
        gone.push_back(item->second);
    m_items.erase(begin, end);
    for (const QAccessible::Id id : gone) {
        fileItem(id)->leave();
        QAccessibleEvent event(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
        tell(&event);
        QAccessible::deleteAccessibleInterface(id);
    }
    const int count = last - first + 1;
    // Rows below a removal at the top drop by count while the shift grows by it, so their keys
    // stay right untouched. Elsewhere the keys move: with a shift of 10 and rows 5 and 6 removed,
    // keys 15 and 16 are gone and key 17 becomes 15, which is row 5.
    if (first == 0)
        m_shift += count;
    else
        shiftFrom(last + 1, -count);
    // Comes last, so that a client answering the event with new requests meets keys and shift that
    // already agree.
    tellShownChanged();
}

void FileListAccessible::rowsInserted(int first, int last)
{
    const int count = last - first + 1;
    // The mirror of a removal: the shift may fall below zero, which is why keys are signed.
    // Elsewhere the item at the first inserted row moves down too, since its entry now stands
    // after the new ones.
    if (first == 0)
        m_shift -= count;
    else
        shiftFrom(first, count);
    tellShownChanged();
}

void FileListAccessible::tellShownChanged()
{
    // The items shown are a window on the list: any change to the list may change them all.
    QAccessibleTableModelChangeEvent event(list(), QAccessibleTableModelChangeEvent::ModelReset);
    tell(&event);
}

} // namespace runtime
