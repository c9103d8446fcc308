#pragma once

#include "fs/drives.h"
#include "runtime/status.h"

#include <QComboBox>
#include <QTreeWidget>

namespace runtime {

// The folder list: the chain of folders from a drive's root down to the opened folder, then the
// opened folder's subfolders, each indented under the one above it. A double click (or Enter)
// opens a folder; a single click only highlights it.
class FolderList : public QTreeWidget
{
    Q_OBJECT
public:
    explicit FolderList(QWidget *parent);

    // Opens a folder on the drive whose root is `drive`, where it really is (on another drive, if a
    // link leads there). A folder that cannot be read opens with no subfolders; one that is not
    // there any more, or that only another user's link leads to, is not opened.
    Status open(const QByteArray &folder, const QByteArray &drive);
    Status open(const QByteArray &folder);

    // The opened folder's full path: only the root "/" ends in a separator.
    QByteArray path() const { return m_path; }
    QByteArray root() const { return m_root; }

Q_SIGNALS:
    void opened();
    // A folder chosen in the list could not be opened for a reason other than being gone.
    void refused(const Failure &failure);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    // The tree is drawn by indentation alone, as a folder list is: no branch lines or arrows.
    void drawBranches(QPainter *, const QRect &, const QModelIndex &) const override {}

private:
    void openItem(QTreeWidgetItem *item);

    QByteArray m_path;
    QByteArray m_root;
};

// The drive list: a drop-down of the mounted drives. A screen reader reads it by its accessible
// name with the chosen drive as its value (Qt's own combo box on Linux is named by its value).
class DriveList : public QComboBox
{
    Q_OBJECT
public:
    explicit DriveList(QWidget *parent);

    void setDrives(const std::vector<fs::drives::Drive> &drives);
    QByteArray drive() const;
    // Chooses the drive that holds `path` without signalling a change.
    void showDriveOf(const QByteArray &path);
    const std::vector<fs::drives::Drive> &drives() const { return m_drives; }

    // The list dropped down tells a screen reader the drive chosen in it, as it takes the focus.
    void showPopup() override;

Q_SIGNALS:
    void changed();

private:
    std::vector<fs::drives::Drive> m_drives;
};

} // namespace runtime
