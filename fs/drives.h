#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The drives a user would browse: mounted file systems that hold folders of their own (the root
// file system, a separate /home, removable media, network shares), not the kernel's pseudo file
// systems.
namespace fs::drives {

struct Drive
{
    QByteArray mountPoint;
    QString label; // empty when the file system has none
    QString type;
    QString text() const;
};

// Whether `path` leads to a folder, links followed.
bool isFolder(const QByteArray &path);

// The drives of a mount table in mountinfo's form, given as its text; `folderTest` says whether a
// mount point is a folder.
std::vector<Drive> parseMountInfo(const QByteArray &mountInfo, bool (*folderTest)(const QByteArray &));
std::vector<Drive> mountedDrives();

// The drive whose mount point is the longest leading part of `path`.
QByteArray driveOf(const QByteArray &path, const std::vector<Drive> &drives);

} // namespace fs::drives
