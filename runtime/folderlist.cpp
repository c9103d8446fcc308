#include "runtime/folderlist.h"

#include "fs/filesystem.h"
#include "fs/platform.h"
#include "runtime/pictures.h"
#include "runtime/worker.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

namespace runtime {

namespace {

constexpr int PathRole = Qt::UserRole;

qsizetype chainLevel(const QTreeWidgetItem *item)
{
    qsizetype level = 1;
    for (; item->parent(); item = item->parent())
        ++level;
    return level;
}

} // namespace

FolderList::FolderList(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setIndentation(8);
    setUniformRowHeights(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) { openItem(item); });
}

Status FolderList::open(const QByteArray &folder)
{
    const QByteArray path = fs::withoutTrailingSeparators(folder);
    return open(path, fs::drives::driveOf(path, worker::run([] { return fs::drives::mountedDrives(); })));
}

Status FolderList::open(const QByteArray &folder, const QByteArray &drive)
{
    // The folder where it really is, reached as a load reaches it: never through another user's link.
    const auto real = worker::run([&] { return fs::realFolderPath(fs::withoutTrailingSeparators(folder)); });
    if (!real)
        return real.status();
    const QByteArray &path = real.value();
    const bool onDrive =
        path == drive || drive == fs::platform::startFolder() || path.startsWith(drive + fs::platform::separator);
    const QByteArray root =
        onDrive ? drive : fs::drives::driveOf(path, worker::run([] { return fs::drives::mountedDrives(); }));
    const auto subfolders = worker::run([&] { return fs::listSubfolders(path); });

    // The chain from the root down to the folder, one item per folder, each a child of the one above.
    QList<QByteArray> chain{root};
    if (path != root) {
        const QByteArray below =
            root.endsWith(fs::platform::separator) ? path.mid(root.size()) : path.mid(root.size() + 1);
        for (const QByteArray &name : below.split(fs::platform::separator))
            chain.append(fs::joinPath(chain.last(), name));
    }

    clear();
    const QIcon openIcon = folderPicture(true);
    const QIcon closedIcon = folderPicture(false);
    // What a screen reader says of a folder: its name, whether it is the open one, and its level,
    // which the indentation shows and Qt's tree does not tell.
    const auto spoken = [](const QString &text, qsizetype level, bool isOpen) {
        return isOpen ? QCoreApplication::translate("runtime::FolderList", "%1, open folder, level %2")
                            .arg(text)
                            .arg(level)
                      : QCoreApplication::translate("runtime::FolderList", "%1, level %2").arg(text).arg(level);
    };
    QTreeWidgetItem *parent = nullptr;
    for (const QByteArray &link : chain) {
        const QString text = link == root ? fs::displayName(root)
                                          : fs::displayName(link.mid(link.lastIndexOf(fs::platform::separator) + 1));
        auto *item = parent ? new QTreeWidgetItem(parent, {text}) : new QTreeWidgetItem(this, {text});
        item->setIcon(0, openIcon);
        item->setData(0, PathRole, link);
        item->setData(0, Qt::AccessibleTextRole, spoken(text, chainLevel(item), link == chain.last()));
        parent = item;
    }
    if (subfolders) {
        for (const fs::Entry &entry : subfolders.value()) {
            auto *item = new QTreeWidgetItem(parent, {entry.text()});
            item->setIcon(0, closedIcon);
            item->setData(0, PathRole, fs::joinPath(path, entry.name));
            item->setData(0, Qt::AccessibleTextRole, spoken(entry.text(), chain.size() + 1, false));
        }
    }
    // Only a folder whose subfolders are listed is expanded: a reader says so of each one that is.
    for (QTreeWidgetItem *item = parent; item; item = item->parent())
        item->setExpanded(item->childCount() > 0);
    setCurrentItem(parent);
    scrollToItem(parent);
    m_path = path;
    m_root = root;
    Q_EMIT opened();
    return {};
}

void FolderList::openItem(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const QByteArray target = item->data(0, PathRole).toByteArray();
    const Status opened = open(target, m_root);
    if (opened)
        return;
    // Gone since it was listed: the opened folder is shown as it is now. Refused: that is said.
    if (opened.failure().error != ENOENT)
        Q_EMIT refused(opened.failure());
    (void)open(m_path, m_root);
}

void FolderList::focusInEvent(QFocusEvent *event)
{
    QTreeWidget::focusInEvent(event);
    // Qt tells a screen reader of the current folder only when it changes: entering the list, the
    // folder that has the highlight is set again, so that the reader says which it is.
    QTimer::singleShot(0, this, [this] {
        const QModelIndex at = currentIndex();
        if (!hasFocus() || !at.isValid())
            return;
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
    });
}

void FolderList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openItem(currentItem());
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

DriveList::DriveList(QWidget *parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(this, &QComboBox::activated, this, [this] { Q_EMIT changed(); });
}

void DriveList::setDrives(const std::vector<fs::drives::Drive> &drives)
{
    const QSignalBlocker blocker(this);
    m_drives = drives;
    clear();
    const QIcon icon = drivePicture();
    for (const fs::drives::Drive &drive : m_drives)
        addItem(icon, drive.text());
}

void DriveList::showPopup()
{
    QComboBox::showPopup();
    // Qt tells a reader of the drive chosen only when the choice changes: the list says only how
    // many drives it has. Once it has the focus the choice is set again, so that it is said.
    QTimer::singleShot(0, view(), [view = view()] {
        const QModelIndex at = view->currentIndex();
        if (!view->isVisible() || !at.isValid())
            return;
        view->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        view->selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
    });
}

QByteArray DriveList::drive() const
{
    const int index = currentIndex();
    if (index < 0 || index >= int(m_drives.size()))
        return fs::platform::startFolder();
    return m_drives[std::size_t(index)].mountPoint;
}

void DriveList::showDriveOf(const QByteArray &path)
{
    const QByteArray root = fs::drives::driveOf(path, m_drives);
    for (std::size_t i = 0; i < m_drives.size(); ++i) {
        if (m_drives[i].mountPoint == root) {
            const QSignalBlocker blocker(this);
            setCurrentIndex(int(i));
            return;
        }
    }
}

} // namespace runtime
