#include "app/instanceplace.h"

#include <QDir>

namespace app {

namespace {

constexpr int Places = 32; // far more windows than a screen shows apart

} // namespace

InstancePlace::InstancePlace(const QString &folder)
{
    // Not through QStandardPaths, which makes a folder of its own (and says so) where the session
    // gives none: without a runtime folder there is no session whose instances to set apart.
    const QString in = folder.isEmpty() ? qEnvironmentVariable("XDG_RUNTIME_DIR") : folder;
    if (in.isEmpty())
        return;
    for (int place = 0; place < Places; ++place) {
        auto lock = std::make_unique<QLockFile>(
            QDir(in).filePath(QStringLiteral("example.moravin.Quendal.place-%1.lock").arg(place)));
        lock->setStaleLockTime(0); // held for as long as its instance runs, however long
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            m_place = place;
            return;
        }
    }
}

} // namespace app
