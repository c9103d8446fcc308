#pragma once

#include "status.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The file system as the windows see it, usable without any window. Names and paths are bytes,
// exactly as the folder holds them: Qt's own directory iterators skip names that are not valid
// UTF-8, and re-encoding a displayed name can name a different file, so neither is used here.
namespace runtime::fs {

// One listed name, kept as its exact bytes only: a large folder is read on every tick of a run,
// and what is shown is made from the bytes for the few rows in sight.
struct Entry
{
    QByteArray name;
    // The name as shown, with a visible replacement for what cannot be shown.
    QString text() const;
};

// Listing order: case-insensitive by the shown name, ties broken by the exact bytes, so that the
// order is total and stable from one read to the next.
bool listedBefore(const Entry &a, const Entry &b);

Entry makeEntry(QByteArray name);
QString displayName(const QByteArray &name);
bool isHiddenName(const QByteArray &name);

// The folder a typed text names: surrounding white space is kept, an empty text names nothing, a
// relative path is taken from the process's current folder, and trailing separators are dropped
// except at the root.
Result<QByteArray> folderFromText(const QString &text);
QByteArray withoutTrailingSeparators(QByteArray path);
QByteArray currentFolder();
QByteArray joinPath(const QByteArray &folder, const QByteArray &name);

// The files of a folder, sorted: regular files and links that do not lead to a folder; hidden
// ones only when asked for; never folders, FIFOs, sockets or devices. A folder that cannot be
// opened and read is a failure.
Result<std::vector<Entry>> listFiles(const QByteArray &folder, bool includeHidden);

// The subfolders of a folder, sorted, links to folders included.
Result<std::vector<Entry>> listSubfolders(const QByteArray &folder);

bool isReadableFolder(const QByteArray &path);

// Removes one listed file outright. The name is taken literally relative to the folder, no link is
// followed, and a folder is never removed. It refuses, removing nothing, a name that is empty or
// not a single name, a file that is gone, hidden, not a regular file or link, read-only (for root
// too), immutable or append-only, and whatever the system itself refuses.
Status deleteFile(const QByteArray &folder, const QByteArray &name);

// Removes one empty folder; never recursive.
Status removeFolder(const QByteArray &path);

} // namespace runtime::fs
