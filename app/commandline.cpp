/*
 * Turns the program's arguments into one CommandLine value and builds the texts that go with it.
 * Nothing here prints or exits; the caller acts on the returned action and writes the text itself.
 */
#include "app/commandline.h"

namespace app {

// Arguments are read left to right and the first deciding one wins: `a --help` gives Help, but `a
// b --help` is refused at `b`.
CommandLine readCommandLine(int count, const char *const *arguments)
{
    CommandLine line;
    bool optionsEnd = false;
    int folders = 0;
    for (int i = 1; i < count; ++i) {
        const QByteArray argument(arguments[i]);
        // A second "--" is no longer special and counts as a folder name, as does "-old" after the
        // first.
        if (!optionsEnd && argument == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && argument == "--help") {
            return {CommandLine::Action::Help, {}, {}};
        } else if (!optionsEnd && argument == "--version") {
            return {CommandLine::Action::Version, {}, {}};
        } else if (!optionsEnd && argument.size() > 1 && argument.startsWith('-')) {
            // The size test lets a lone "-" through as a folder name.
            return {CommandLine::Action::Refuse, {}, "unknown option " + argument};
        } else if (argument.isEmpty()) {
            // An empty name must stop here, because an empty folder field means that none was
            // given.
            return {CommandLine::Action::Refuse, {}, QByteArrayLiteral("an empty folder name")};
        } else if (++folders > 1) {
            return {CommandLine::Action::Refuse, {}, QByteArrayLiteral("only one folder can be given")};
        } else {
            line.folder = argument;
        }
    }
    return line;
}

QByteArray usageLine()
{
    return QByteArrayLiteral("Usage: quendal [--help] [--version] [FOLDER]\n");
}

QByteArray helpText()
{
    return usageLine() +
           QByteArrayLiteral("Empties a folder, one file at a time. Given a FOLDER, the program starts with it in the\n"
                             "folder box and lists its files, as \"Load Folder\" does; nothing is deleted until\n"
                             "\"Clear Folder\" is pressed. Without one it lists the root folder, where nothing is\n"
                             "ever deleted.\n"
                             "\n"
                             "  --help     show this help and exit\n"
                             "  --version  show the version and exit\n"
                             "\n"
                             "Files are deleted outright, not moved to a trash.\n");
}

QByteArray versionText()
{
    // The macro must expand to a string literal, since it is joined to its neighbours at compile
    // time.
    return QByteArrayLiteral("quendal " QUENDAL_VERSION "\n");
}

} // namespace app
