#pragma once

// A disk image of a test's own, made by a file system's mkfs tool and mounted through a FUSE driver
// inside a temporary folder for one test, unmounted when the test ends, however it ends. Where the
// tools are missing or this machine does not let the test mount, it says why instead.

#include "folder.h"
#include "mounts.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace testing {

class FuseImage
{
public:
    struct Recipe
    {
        QString make;              // the mkfs tool
        QStringList makeArguments; // before the image's path
        QString driver;            // the FUSE driver that mounts it
        QStringList driverOptions; // before the image's path and the mount point
        qint64 size;
        const char *needs;      // what to install where a tool is missing
        QStringList otherTools; // the tests' own tools for the volume
    };

    // The image and its mount point lie in a folder of the test's own, under the names given.
    explicit FuseImage(const Recipe &recipe, const QByteArray &imageName = "image",
                       const QByteArray &mountName = "mount")
        : m_mountName(mountName)
    {
        const QString make = findTool(recipe.make);
        const QString driver = findTool(recipe.driver);
        const bool others = std::all_of(recipe.otherTools.begin(), recipe.otherTools.end(),
                                        [](const QString &tool) { return !findTool(tool).isEmpty(); });
        if (make.isEmpty() || driver.isEmpty() || !others) {
            m_unavailable = recipe.needs;
            return;
        }
        if (!testing::runningAsRoot()) {
            m_unavailable = "mounting an image with " + recipe.driver.toLocal8Bit() + " needs root here";
            return;
        }
        if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            m_unavailable = "FUSE is not available: no usable /dev/fuse";
            return;
        }
        const QString image = QFile::decodeName(m_host.at(imageName));
        m_host.folder(mountName);
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(recipe.size)) {
            m_unavailable = "cannot make the image file";
            return;
        }
        file.close();
        if (!run(make, recipe.makeArguments + QStringList{image}))
            return;
        m_mount = Mount::byTool(recipe.driver, recipe.driverOptions + QStringList{image, QFile::decodeName(path())});
        if (!m_mount) {
            m_unavailable = m_mount.unavailable();
            return;
        }
        struct statfs info
        {
        };
        if (::statfs(path().constData(), &info) != 0 || info.f_type != FUSE_SUPER_MAGIC) {
            m_mount.unmount();
            m_unavailable = recipe.driver.toLocal8Bit() + " reported success but the image is not mounted";
        }
    }
    FuseImage(const FuseImage &) = delete;
    FuseImage &operator=(const FuseImage &) = delete;

    bool mounted() const { return bool(m_mount); }
    const char *unavailable() const { return m_unavailable.constData(); }
    QByteArray path() const { return m_host.at(m_mountName); }
    QByteArray at(const QByteArray &name) const { return path() + '/' + name; }

private:
    bool run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return true;
        m_unavailable = QFileInfo(program).fileName().toLocal8Bit() + " failed here: " + process.readAll().trimmed();
        return false;
    }

    testing::Folder m_host;
    QByteArray m_mountName;
    Mount m_mount; // unmounted before the folder that holds it goes
    QByteArray m_unavailable;
};

} // namespace testing
