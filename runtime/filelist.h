#pragma once

#include "fs/filesystem.h"
#include "runtime/status.h"

#include <QAbstractScrollArea>
#include <QStaticText>

#include <optional>
#include <vector>

namespace runtime {

// The list of one folder's files. Setting the path opens and reads the folder at once; a folder
// that cannot be read leaves the folder and the entries as they were. The list knows the folder it
// loaded, not only its path: its readings and deletes go to that folder alone. It holds the folder
// open only while a run goes on (setRunning), so that its drive can be unmounted otherwise. Hidden
// files are listed only while the hidden-file setting is on, files that are neither regular files
// nor links never.
//
// The view draws only the rows in sight and keeps the laid-out text of those rows alone, so a
// reading of a large folder costs the view nothing beyond the rows in sight that changed. Every
// reading says which rows it removed and inserted, run by run, for whatever follows the rows beside
// the view.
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

    // One listed file deleted from the loaded folder, and the loaded folder itself removed. A
    // delete that succeeds looks at the folder again in the same request to the file system, the
    // links among the files after it too: the refresh that follows it takes that look instead of
    // making its own. A delete refused makes the list what a fresh reading would give, at once.
    Status deleteFile(const QByteArray &name);
    Status removeFolder();

    Status setShowHidden(bool on);
    bool showHidden() const { return m_showHidden; }

    // The list made true to the folder again. During a run that is what the kernel reported since
    // the last tick, where it reports every change (fs::OpenFolder::update), and the links that
    // are deleted next; a run never ends on an empty list that a whole reading has not seen empty.
    Status refresh();
    // The list made what a fresh reading of the folder would give, as a run starts: a folder left
    // idle may have changed in ways that no report tells (a link's target).
    Status bringUpToDate();
    Status focus();

    // A run's timer switched on or off. While a run goes on the folder is held open: the run's
    // first step opens it again by its path (a folder no longer there is then not held, and the
    // step says why), and the end of the last run lets it go.
    void setRunning(bool running);
    bool running() const { return m_runs > 0; }

    // The number of rows listed, a file the run has just deleted among them until the look that
    // follows its delete takes it out.
    int count() const;
    // Entry i's exact name, or an empty name past the last entry.
    QByteArray entry(int index) const;
    QString entryText(int index) const;

    const fs::Listing &listing() const { return m_listing; }
    // The highlighted row, or -1: the user moves it; a reading keeps it on its entry, and a screen
    // reader is told it as the focused item. No run or delete acts on it.
    int currentRow() const { return m_current; }
    int topRow() const;
    int rowHeight() const;
    // The whole rows the view has room for.
    int rowsInSight() const;

Q_SIGNALS:
    // After a reading changed the rows, one signal per run in the order the runs apply: rows are
    // numbered as the list stands after the runs before, and the rows down to the end of a run
    // are already those the list now holds.
    void rowsRemoved(int first, int last);
    void rowsInserted(int first, int last);
    // The first run began, or the last one ended.
    void runningChanged(bool running);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The entries at the view's top and at the highlight, kept across a reading.
    struct Anchors
    {
        std::optional<QByteArray> top, current;
    };
    Anchors anchors() const;
    Status reread(fs::OpenFolder::Look look, bool showHidden);
    Status takeLook(bool showHidden);
    std::vector<QByteArray> namesFrom(qsizetype row) const;
    void display(const fs::RowChanges &changes, const Anchors &anchors);
    void notify(const fs::RowChanges &changes);
    void updateScrollRange();
    void setCurrentRow(int row);
    void tellCurrentRow();
    template <class Step> auto inFolder(Step step);
    void releaseAfterRun();

    fs::Listing m_listing;
    // What the last look at the folder found (its buffer kept from one look to the next), and the
    // DOS attributes already known for the loaded folder. A request on the worker fills them;
    // between requests, never while one is out, the windows' thread applies the update to the list,
    // adds to it the name of a file just deleted, and starts both afresh for another folder.
    fs::FolderUpdate m_update;
    fs::KnownAttributes m_known;
    std::optional<Status> m_lookedAfterDelete; // the look made with the last delete, not yet shown
    std::optional<QByteArray> m_deleted;       // the last delete's name, until its look is shown
    std::vector<QByteArray> m_next;            // the names looked at with the last delete
    // The rows last drawn, each name's text elided and laid out once: a tick moves the rows up by
    // one, and only the row that comes into sight is laid out anew.
    struct ShownRow
    {
        QByteArray name;
        QStaticText text;
    };
    const QStaticText &shownText(qsizetype row, int width, std::vector<ShownRow> &drawn);
    std::vector<ShownRow> m_shown;
    int m_shownWidth = -1;

    int m_current = -1;
    // While a request is out, only the worker touches it.
    fs::OpenFolder m_folder;
    int m_runs = 0;
    bool m_showHidden = false;
};

} // namespace runtime
