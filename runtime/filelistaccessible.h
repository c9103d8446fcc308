#pragma once

#include <QAccessibleWidget>

#include <map>

namespace runtime {

class FileList;

// What a screen reader reads of the file list: a table of one column whose rows are its entries,
// named as the list shows them, the highlighted one the current cell. A reader counts a table by
// its rows and takes a cell's place from the cell itself, where it counts a list by walking its
// children: so it says the true count and position, whatever part of the list is shown. A reader is shown the rows in
// sight and the highlighted row, never more, whatever the folder's size, idle as during a run: Orca walks every item of
// a list it comes to, a question over the bus each (about 0.5 ms), to say how many items it has, and would be busy for
// seconds with a large folder while it drops what the program says meanwhile. The keys still move the highlight through
// every entry, and each item that takes the focus is in the items shown. Any row's cell is given when asked for by its
// row.
//
// An item is made the first time a client asks for it. The items made follow the list's difference
// from one reading to the next: an item whose entry is removed goes, the others keep their entries
// wherever rows go or come. Removing rows from the top, as a clearing run does on every tick, moves
// no item. Items scrolled far out of sight are let go, so that paging through a large folder keeps
// only a few windows of them.
class FileListAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit FileListAccessible(FileList *list);
    ~FileListAccessible() override;

    QAccessible::Role role() const override { return QAccessible::Table; }
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // The table of one column.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return selectedCellCount(); }
    int columnCount() const override { return 1; }
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    // The highlight is the user's to move, with the keys or the pointer.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The items made are kept by the list's own signals, which also come while no client listens.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

    // Where an item made stands now: its key less the shift of the rows removed above it.
    int rowOf(qint64 key) const { return int(key - m_shift); }
    // The row's item, or none where the row is not shown.
    QAccessibleInterface *itemOfRow(int row) const;
    // The row's place among the items shown, or -1.
    int indexOfRow(int row) const;
    FileList *list() const;

    // The items shown: the rows in sight, and the highlighted row where it is out of sight.
    struct Shown
    {
        int first = 0, end = 0; // the rows in sight
        int current = -1;       // the highlighted row where it is out of sight, else -1
        int size() const { return end - first + (current >= 0 ? 1 : 0); }
    };
    Shown shown() const;

private:
    int rowAt(int index) const;
    QAccessibleInterface *itemOf(int row) const;
    void letGoOutOfSight(qint64 keep) const;
    void rowsRemoved(int first, int last);
    void rowsInserted(int first, int last);
    void tellShownChanged();
    void shiftFrom(int row, int by);

    // Items by key, a key being its row plus m_shift: removing or inserting rows at the top only
    // changes the shift.
    mutable std::map<qint64, QAccessible::Id> m_items;
    qint64 m_shift = 0;
    QMetaObject::Connection m_removed, m_inserted, m_scrolled;
};

} // namespace runtime
