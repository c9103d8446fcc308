#include "runtime/filelist.h"

#include "fs/platform.h"
#include "runtime/filelistaccessible.h"
#include "runtime/worker.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

namespace runtime {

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

int FileList::rowsInSight() const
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
    const int rows = rowsInSight();
    verticalScrollBar()->setRange(0, std::max(0, count() - rows));
    verticalScrollBar()->setPageStep(rows);
}

void FileList::setCurrentRow(int row)
{
    m_current = count() == 0 ? -1 : std::clamp(row, 0, count() - 1);
    if (m_current >= 0) {
        if (m_current < topRow())
            verticalScrollBar()->setValue(m_current);
        else if (m_current >= topRow() + rowsInSight())
            verticalScrollBar()->setValue(m_current - rowsInSight() + 1);
    }
    viewport()->update();
    tellCurrentRow();
}

// A screen reader follows the highlighted entry as the focus within the list.
void FileList::tellCurrentRow()
{
    if (!QAccessible::isActive() || !hasFocus() || m_current < 0)
        return;
    auto *list = dynamic_cast<FileListAccessible *>(QAccessible::queryAccessibleInterface(this));
    if (QAccessibleInterface *item = list ? list->itemOfRow(m_current) : nullptr) {
        QAccessibleEvent event(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

const QStaticText &FileList::shownText(qsizetype row, int width, std::vector<ShownRow> &drawn)
{
    const QByteArrayView name = m_listing.name(row);
    const auto known = std::find_if(m_shown.begin(), m_shown.end(), [&](const ShownRow &shown) {
        return !shown.name.isEmpty() && QByteArrayView(shown.name) == name;
    });
    if (known != m_shown.end()) {
        drawn.push_back(std::move(*known));
        known->name.clear(); // taken; no listed name is empty
    } else {
        QStaticText text(fontMetrics().elidedText(m_listing.text(row), Qt::ElideRight, width - 4));
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font());
        drawn.push_back({name.toByteArray(), std::move(text)});
    }
    return drawn.back().text;
}

void FileList::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const int height = rowHeight(), width = viewport()->width();
    const int first = topRow(), last = std::min(count(), first + rowsInSight() + 1);
    if (width != m_shownWidth) {
        m_shown.clear();
        m_shownWidth = width;
    }
    std::vector<ShownRow> drawn;
    drawn.reserve(std::size_t(std::max(0, last - first)));
    const int textTop = (height - fontMetrics().height()) / 2;
    for (int row = first; row < last; ++row) {
        const QRect line(0, (row - first) * height, width, height);
        const bool current = row == m_current;
        if (current && hasFocus())
            painter.fillRect(line, palette().color(QPalette::Highlight));
        painter.setPen(palette().color(current && hasFocus() ? QPalette::HighlightedText : QPalette::Text));
        painter.drawStaticText(QPointF(2, line.top() + textTop), shownText(row, width, drawn));
        if (current && !hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
            painter.drawRect(line.adjusted(0, 0, -1, -1));
        }
    }
    m_shown = std::move(drawn);
}

void FileList::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_shown.clear();
    QAbstractScrollArea::changeEvent(event);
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
        setCurrentRow(at - rowsInSight());
        break;
    case Qt::Key_PageDown:
        setCurrentRow(at + rowsInSight());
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
    // After the list's own focus event, which Qt sends once this returns.
    if (QAccessible::isActive())
        QTimer::singleShot(0, this, &FileList::tellCurrentRow);
}

void FileList::focusOutEvent(QFocusEvent *event)
{
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

Status FileList::setPath(const QByteArray &folder)
{
    using Look = fs::OpenFolder::Look;
    auto opened = worker::run([&] { return fs::OpenFolder::open(fs::withoutTrailingSeparators(folder)); });
    if (!opened)
        return opened.status();
    m_lookedAfterDelete.reset();
    // Nothing is known yet of the folder now at the path, whatever path it is.
    fs::KnownAttributes known;
    if (opened.value().path() == path()) {
        // The same path again: read as a tick reads, through the folder now at the path.
        if (Status read =
                worker::run([&] { return opened.value().update(Look::Whole, m_showHidden, m_update, known); });
            !read)
            return read;
        const Anchors kept = anchors();
        auto changes = fs::apply(m_listing, m_update);
        if (!changes)
            return changes.status();
        m_folder = std::move(opened).value();
        m_known = std::move(known);
        display(changes.value(), kept);
        return {};
    }
    // Another folder: its listing is made whole on the worker, sorted there too, while the windows
    // go on drawing.
    auto listing = worker::run([&] { return opened.value().readListing(m_showHidden, known); });
    if (!listing)
        return listing.status();
    m_folder = std::move(opened).value(); // held, during a run, by the run's next step
    m_known = std::move(known);
    m_update = {};
    const qsizetype before = m_listing.size();
    m_listing = std::move(listing).value();
    m_current = -1;
    verticalScrollBar()->setValue(0);
    display({{fs::RowChange::Removed, 0, before}, {fs::RowChange::Inserted, 0, m_listing.size()}}, {});
    return {};
}

void FileList::setRunning(bool running)
{
    if (running && ++m_runs == 1) {
        Q_EMIT runningChanged(true);
    } else if (!running && m_runs > 0 && --m_runs == 0) {
        releaseAfterRun();
        Q_EMIT runningChanged(false);
    }
}

// Lets the folder go once no run goes on. A run that ends during a wait (an abort) may end while a
// request is using the folder: it is let go once the wait is over.
void FileList::releaseAfterRun()
{
    if (m_runs > 0)
        return;
    if (worker::waiting()) {
        worker::afterWaits(this, [this] { releaseAfterRun(); });
        return;
    }
    m_folder.release();
}

// One step in the loaded folder, on the worker, which alone touches the folder while the request
// is out. During a run, the first step also opens the folder again and holds it, in the same
// request; were it gone from its path, nothing is held and the step itself says why.
template <class Step> auto FileList::inFolder(Step step)
{
    const bool holdIt = m_runs > 0 && !m_folder.isHeld();
    auto result = worker::run([&] {
        if (holdIt)
            (void)m_folder.hold();
        return step(std::as_const(m_folder));
    });
    releaseAfterRun();
    return result;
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
    if (Status read = reread(fs::OpenFolder::Look::Whole, on); !read)
        return read;
    m_showHidden = on;
    return {};
}

Status FileList::refresh()
{
    if (Status read = reread(fs::OpenFolder::Look::Changes, m_showHidden); !read)
        return read;
    // The entry that takes the deleted one's place is the next to go: were it a link not looked at
    // with the delete (the names after it all gone at once), it is looked at now.
    const std::optional<QByteArray> deleted = std::exchange(m_deleted, std::nullopt);
    if (!deleted || m_update.whole)
        return {};
    const std::vector<QByteArray> next = namesFrom(m_listing.placeOf(*deleted));
    if (next.empty() || m_update.names.contains(next.front()) ||
        std::find(m_next.begin(), m_next.end(), next.front()) != m_next.end())
        return {};
    if (Status looked = inFolder([&](const fs::OpenFolder &folder) {
            return folder.update(fs::OpenFolder::Look::Changes, m_showHidden, m_update, m_known, next);
        });
        !looked)
        return looked;
    return takeLook(m_showHidden);
}

Status FileList::bringUpToDate()
{
    m_lookedAfterDelete.reset();
    return reread(fs::OpenFolder::Look::Fresh, m_showHidden);
}

Status FileList::reread(fs::OpenFolder::Look look, bool showHidden)
{
    using Look = fs::OpenFolder::Look;
    const std::optional<Status> ahead = std::exchange(m_lookedAfterDelete, std::nullopt);
    if (Status looked = ahead && showHidden == m_showHidden && look == Look::Changes
                            ? *ahead
                            : inFolder([&](const fs::OpenFolder &folder) {
                                  return folder.update(look, showHidden, m_update, m_known);
                              });
        !looked)
        return looked;
    return takeLook(showHidden);
}

// The last look taken into the list.
Status FileList::takeLook(bool showHidden)
{
    const Anchors kept = anchors();
    auto changes = fs::apply(m_listing, m_update);
    if (!changes)
        return changes.status();
    display(changes.value(), kept);
    // Where changes can be made behind the kernel's back, an empty list is only believed once a
    // whole reading finds the folder empty: the run would end on it.
    if (m_listing.isEmpty() && !m_update.whole && !m_folder.changesKnown())
        return reread(fs::OpenFolder::Look::Whole, showHidden);
    if (m_update.whole && m_folder.changesKnown())
        m_update = {}; // the next looks bring a few names, not a whole folder's
    return {};
}

// The names from a row on that a run deletes next, looked at with every delete.
std::vector<QByteArray> FileList::namesFrom(qsizetype row) const
{
    constexpr qsizetype Next = 4;
    std::vector<QByteArray> names;
    for (qsizetype at = row; at < m_listing.size() && at < row + Next; ++at)
        names.push_back(m_listing.name(at).toByteArray());
    return names;
}

// One request a tick: the delete and the look that shows it. A delete refused leaves the list what
// a fresh reading would give, shown at once: the run stops there, or passes over the file.
Status FileList::deleteFile(const QByteArray &name)
{
    using Look = fs::OpenFolder::Look;
    m_lookedAfterDelete.reset();
    m_deleted.reset();
    const qsizetype row = m_listing.find(name);
    m_next = row < 0 ? std::vector<QByteArray>{} : namesFrom(row + 1);
    Status looked;
    Status deleted = inFolder([&](const fs::OpenFolder &folder) {
        Status status = folder.deleteFile(name);
        if (status || !name.isEmpty())
            looked = folder.update(status ? Look::Changes : Look::Fresh, m_showHidden, m_update, m_known, m_next);
        return status;
    });
    if (!deleted) {
        if (!name.isEmpty() && looked)
            (void)takeLook(m_showHidden); // the refusal is what the step says
        return deleted;
    }
    // Gone either way: a reading is expected to lack it, and shows whether it does; a look at what
    // changed takes it out whether or not a report named it.
    if (m_update.whole)
        m_listing.markGone(name);
    else if (looked && !m_update.names.contains(name)) {
        m_update.names.add(name);
        m_update.listed.push_back(false);
    }
    m_lookedAfterDelete = std::move(looked);
    m_deleted = name;
    return deleted;
}

Status FileList::removeFolder()
{
    return inFolder([](const fs::OpenFolder &folder) { return folder.remove(); });
}

FileList::Anchors FileList::anchors() const
{
    const auto entryAt = [this](int row) {
        return row >= 0 && row < count() ? std::optional<QByteArray>(entry(row)) : std::nullopt;
    };
    return {entryAt(topRow()), entryAt(m_current)};
}

void FileList::display(const fs::RowChanges &changes, const Anchors &kept)
{
    if (changes.empty())
        return;
    notify(changes);
    // The view keeps showing the entry it showed at its top and keeps the highlighted entry, or
    // the ones that took their places when they are gone.
    const auto placeOf = [this](const std::optional<QByteArray> &name) {
        return name ? int(m_listing.placeOf(*name)) : -1;
    };
    updateScrollRange();
    verticalScrollBar()->setValue(std::max(0, placeOf(kept.top)));
    m_current = kept.current ? std::min(placeOf(kept.current), count() - 1) : -1;
    viewport()->update();
}

void FileList::notify(const fs::RowChanges &changes)
{
    for (const fs::RowChange &change : changes) {
        if (change.count == 0)
            continue;
        const int first = int(change.first), last = int(change.first + change.count - 1);
        if (change.kind == fs::RowChange::Removed)
            Q_EMIT rowsRemoved(first, last);
        else
            Q_EMIT rowsInserted(first, last);
    }
}

Status FileList::focus()
{
    // On a hidden window the focus is kept for when it is shown again.
    setFocus(Qt::OtherFocusReason);
    return {};
}

int FileList::count() const
{
    return static_cast<int>(m_listing.size());
}

QByteArray FileList::entry(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return m_listing.name(index).toByteArray();
}

QString FileList::entryText(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return m_listing.text(index);
}

} // namespace runtime
