#pragma once

#include <QLocale>
#include <QTranslator>

namespace app {

// Qt's own texts (its dialogs' buttons, a text box's menu) and the program's in the user's
// language, wherever a translation of either is installed or built in; installed for as long as
// this lives. Where none matches the locale, the texts stay English: the program's own English
// catalogue, always installed under the others, says its counted texts in the singular and the
// plural ("1 file", "2 files").
class Translations
{
public:
    explicit Translations(const QLocale &locale = QLocale());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    bool qtsLoaded() const { return m_qtsLoaded; }
    // The program's texts are in the user's language, one other than English.
    bool oursLoaded() const { return m_oursLoaded; }

    // The languages the program's own texts are translated into, as the translations' file names
    // give them ("de", "pt_BR"); English, the texts' own language, is not one of them.
    static QStringList shippedLanguages();

    // A text of the command line (app::CommandLine) in the user's language, for the time before
    // the application exists, when nothing can be installed yet.
    static QString commandLineText(const char *text, const QLocale &locale = QLocale());

private:
    QTranslator m_english;
    QTranslator m_qts;
    QTranslator m_ours;
    bool m_englishLoaded = false;
    bool m_qtsLoaded = false;
    bool m_oursLoaded = false;
};

} // namespace app
