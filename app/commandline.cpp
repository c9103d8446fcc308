/*
 * Turns the arguments into a CommandLine and builds the texts printed in answer to it. Reading
 * stops at the first help, version or bad argument, so a Start result means that every argument
 * was accepted. Translated texts pass through said, which returns them as local 8-bit bytes.
 * Nothing here prints or needs a QApplication.
 */
#include "app/commandline.h"

#include "app/translations.h"

namespace app {

namespace {

// A text of the command line in the user's language, with its placeholder given as bytes (an
// option as it was typed, which need not be text).
QByteArray said(const char *text, const QLocale &locale, const QByteArray &placeholder = {})
{
    // Encoded before the placeholder goes in, so that an option whose bytes are not valid text
    // reaches the message unchanged.
    QByteArray line = Translations::commandLineText(text, locale).toLocal8Bit();
    return placeholder.isNull() ? line : line.replace("%1", placeholder);
}

} // namespace

// The first argument that decides wins: `--help -x` gives Help, `-x --help` refuses -x.
CommandLine readCommandLine(int count, const char *const *arguments, const QLocale &locale)
{
    CommandLine line;
    bool optionsEnd = false;
    int folders = 0;
    for (int i = 1; i < count; ++i) {
        const QByteArray argument(arguments[i]);
        if (!optionsEnd && argument == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && argument == "--help") {
            return {CommandLine::Action::Help, {}, {}};
        } else if (!optionsEnd && argument == "--version") {
            return {CommandLine::Action::Version, {}, {}};
        } else if (!optionsEnd && argument.size() > 1 && argument.startsWith('-')) {
            // A lone "-" fails the size test and is taken as a folder name; after "--" so is "-x".
            return {CommandLine::Action::Refuse,
                    {},
                    said(QT_TRANSLATE_NOOP("app::CommandLine", "unknown option %1"), locale, argument)};
        } else if (argument.isEmpty()) {
            // Refused even after "--", because an empty folder in the result means that none was
            // given.
            return {CommandLine::Action::Refuse,
                    {},
                    said(QT_TRANSLATE_NOOP("app::CommandLine", "an empty folder name"), locale)};
        } else if (++folders > 1) {
            return {CommandLine::Action::Refuse,
                    {},
                    said(QT_TRANSLATE_NOOP("app::CommandLine", "only one folder can be given"), locale)};
        } else {
            line.folder = argument;
        }
    }
    return line;
}

QByteArray usageLine(const QLocale &locale)
{
    return said(QT_TRANSLATE_NOOP("app::CommandLine", "Usage: quendal [--help] [--version] [FOLDER]\n"), locale);
}

QByteArray helpText(const QLocale &locale)
{
    // The whole English text is the lookup key: where a catalogue has no entry for it, the English
    // is printed.
    return usageLine(locale) +
           said(QT_TRANSLATE_NOOP("app::CommandLine",
                                  "Empties a folder, one file at a time. Given a FOLDER, the program starts with it in "
                                  "the\nfolder box and lists its files, as \"Load Folder\" does; nothing is deleted "
                                  "until\n\"Clear Folder\" is pressed. Without one it lists the root folder, where "
                                  "nothing is\never deleted.\n\n  --help     show this help and exit\n  --version  "
                                  "show the version and exit\n\nFiles are deleted outright, not moved to a trash.\n"),
                locale);
}

QByteArray versionText()
{
    // QUENDAL_VERSION must be a string literal, since the compiler joins it with its neighbours.
    return QByteArrayLiteral("quendal " QUENDAL_VERSION "\n");
}

} // namespace app
