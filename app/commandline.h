#pragma once

#include <QByteArray>
#include <QLocale>

// The command line, read before any window system is reached: `quendal [FOLDER]`, `--help` and
// `--version`. Qt is never handed it, so its own options (-platform, -style, ...) are refused like
// any other; the window system is chosen by the environment.
namespace app {

struct CommandLine
{
    enum class Action
    {
        Start,
        Help,
        Version,
        Refuse
    };
    Action action = Action::Start;
    QByteArray folder;  // the folder's exact bytes; empty: none given
    QByteArray refusal; // why the command line is refused, in the user's language
};

// The texts are in the language of the locale given, printed before any window exists.
CommandLine readCommandLine(int count, const char *const *arguments, const QLocale &locale = QLocale());

QByteArray usageLine(const QLocale &locale = QLocale());
QByteArray helpText(const QLocale &locale = QLocale());
QByteArray versionText();

} // namespace app
