#pragma once

#include <QAccessibleWidget>

#include <map>

namespace runtime {

class FileList;

// What a screen reader reads of the file list: a list whose items are its entries, named as the
// list shows them, the highlighted one the current item, those scrolled out of sight off screen.
// It is a one-column table too, which tells a client not to walk all of its children.
//
// While a run goes on, the list is read again on every tick: a reader is then shown only the rows
// in sight, which it can follow, and not thousands of items that it would ask after one at a time
// while they go (Orca walks every item of a list it presents, a question over the bus each, and
// each waits for a tick). The whole list is back when the run ends.
//
// An item is made the first time a client asks for it, so a folder of 100,000 files costs nothing
// until then. The items made follow the list's difference from one reading to the next: an item
// whose entry is removed goes, the others keep their entries wherever rows go or come. Removing
// rows from the top, as a clearing run does on every tick, moves no item.
class FileListAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit FileListAccessible(FileList *list);
    ~FileListAccessible() override;

    QAccessible::Role role() const override { return QAccessible::List; }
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
    int rowCount() const override { return childCount(); }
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
    QAccessibleInterface *itemOfRow(int row) const { return child(row - firstShown()); }
    // The row's place among the items shown, or -1.
    int indexOfRow(int row) const;
    FileList *list() const;

private:
    int firstShown() const;
    void rowsRemoved(int first, int last);
    void rowsInserted(int first, int last);
    void tellModelChange(int type, int first, int last);
    void shiftFrom(int row, int by);

    // Items by key, a key being its row plus m_shift: removing or inserting rows at the top only
    // changes the shift.
    mutable std::map<qint64, QAccessible::Id> m_items;
    qint64 m_shift = 0;
    QMetaObject::Connection m_removed, m_inserted, m_running, m_scrolled;
};

} // namespace runtime
