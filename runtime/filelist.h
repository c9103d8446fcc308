#pragma once

#include "filesystem.h"
#include "status.h"

#include <QAbstractListModel>
#include <QAbstractScrollArea>
#include <QList>

namespace runtime {

// The rows of a file list. A new reading replaces the old one by their difference (rows removed,
// rows inserted), so a view keeps its place and a one-file change costs one row.
class FileListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void replace(std::vector<fs::Entry> entries);
    const QList<fs::Entry> &entries() const { return m_entries; }

private:
    QList<fs::Entry> m_entries;
};

// The list of one folder's files. Setting the path opens and reads the folder at once; a folder
// that cannot be read leaves the folder and the entries as they were. The list holds the folder it
// loaded, not only its path: its readings and deletes go to that folder alone. Hidden files are listed only while the
// hidden-file setting is on, files that are neither regular files nor links never.
//
// The view draws only the rows in sight and keeps no per-row layout, so a reading of a large
// folder costs the view nothing beyond the rows that changed.
class FileList : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit FileList(QWidget *parent);

    Status setPath(const QByteArray &folder);
    // A path as the user typed it (its UTF-8 bytes) or as the program wrote it for them.
    Status setPathFromText(const QByteArray &typed);
    QByteArray path() const { return m_folder.path(); }
    QString pathText() const;
    const fs::OpenFolder &folder() const { return m_folder; }

    // One listed file deleted from the loaded folder, and the loaded folder itself removed.
    Status deleteFile(const QByteArray &name) const;
    Status removeFolder() const;

    Status setShowHidden(bool on);
    bool showHidden() const { return m_showHidden; }

    Status refresh();
    Status focus();

    // The true number of entries: a folder of more than 32,767 files does not wrap.
    int count() const;
    // Entry i's exact name, or an empty name past the last entry.
    QByteArray entry(int index) const;
    QString entryText(int index) const;

    const FileListModel *model() const { return &m_model; }
    // The highlighted row, or -1; the user moves it, nothing uses it.
    int currentRow() const { return m_current; }
    int topRow() const;
    int rowHeight() const;

Q_SIGNALS:
    // A new reading's difference from the last, one run of rows at a time, in rows as the list
    // stands at each change.
    void rowsRemoved(int first, int last);
    void rowsInserted(int first, int last);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void display(std::vector<fs::Entry> entries);
    void updateScrollRange();
    int visibleRows() const;
    void setCurrentRow(int row);
    void tellCurrentRow();

    FileListModel m_model;
    int m_current = -1;
    fs::OpenFolder m_folder;
    bool m_showHidden = false;
};

} // namespace runtime
