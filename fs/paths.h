#pragma once

#include "fs/status.h"

#include <QByteArray>

// Paths as text: what the user types, and the joins and trims that the path walk and the lists
// make of them. Bytes throughout, as the folders hold their names.
namespace fs {

// The folder a typed path names: surrounding white space is kept, an empty path names nothing, a
// relative path is taken from the process's current folder, and trailing separators are dropped
// except at the root. Typed text reaches here as its UTF-8 bytes.
Result<QByteArray> folderFromText(const QByteArray &typed);
QByteArray withoutTrailingSeparators(QByteArray path);
QByteArray currentFolder();
QByteArray joinPath(const QByteArray &folder, const QByteArray &name);

} // namespace fs
