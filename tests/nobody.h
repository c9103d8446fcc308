#pragma once

// The unprivileged side of a permission test: what the user "nobody" sees or does, in a child
// process, while the suite itself runs as root.

#include <QByteArray>
#include <QString>

#include <functional>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing {

constexpr uid_t nobodyId = 65534;

// Runs `ask` as the user "nobody" in a child process and returns what it wrote. The child does
// nothing but `ask` and ends without running any of the parent's clean-up.
inline QString runAsNobody(const std::function<QString()> &ask)
{
    int out[2];
    if (::pipe(out) != 0)
        return QStringLiteral("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(nobodyId) == 0 && ::setuid(nobodyId) == 0;
        const QByteArray said = dropped ? ask().toUtf8() : QByteArray("could not become nobody");
        (void)::write(out[1], said.constData(), size_t(said.size()));
        ::_exit(0);
    }
    ::close(out[1]);
    QByteArray said;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    ::close(out[0]);
    ::waitpid(child, nullptr, 0);
    return QString::fromUtf8(said);
}

// A link made by "nobody", as another local user would plant it.
inline bool plantLinkAsNobody(const QByteArray &target, const QByteArray &link)
{
    return runAsNobody([&] {
               return ::symlink(target.constData(), link.constData()) == 0 ? QStringLiteral("made")
                                                                           : QStringLiteral("refused");
           }) == QStringLiteral("made");
}

} // namespace testing
