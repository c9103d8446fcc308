#pragma once

#include <QLocale>
#include <QTranslator>

namespace app {

// Qt's own texts (its dialogs' buttons, a text box's menu) and the program's in the user's
// language, wherever a translation of either is installed or built in; installed for as long as
// this lives. Where none matches the locale, the texts stay English.
class Translations
{
public:
    explicit Translations(const QLocale &locale = QLocale());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    bool qtsLoaded() const { return m_qtsLoaded; }
    bool oursLoaded() const { return m_oursLoaded; }

    // The languages the program's own texts are translated into, as the translations' file names
    // give them ("de").
    static QStringList shippedLanguages();

private:
    QTranslator m_qts;
    QTranslator m_ours;
    bool m_qtsLoaded = false;
    bool m_oursLoaded = false;
};

} // namespace app
