#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace app {

namespace {

// Where the build puts the program's own translations, in its resources.
const QString ownTranslations = QStringLiteral(":/quendal/translations");
const QString english = QStringLiteral("en");

// The program's catalogue for the first of the user's languages that it has one for; English,
// the texts' own language, counts as none.
bool loadOwn(QTranslator &translator, const QLocale &locale)
{
    return translator.load(locale, QStringLiteral("quendal"), QStringLiteral("_"), ownTranslations) &&
           QFileInfo(translator.filePath()).completeBaseName() != QStringLiteral("quendal_") + english;
}

bool loadEnglish(QTranslator &translator)
{
    return translator.load(QStringLiteral("quendal_") + english, ownTranslations);
}

} // namespace

Translations::Translations(const QLocale &locale)
{
    m_englishLoaded = loadEnglish(m_english) && QCoreApplication::installTranslator(&m_english);
    // Debian's qt6-translations-l10n; the first of the user's languages that Qt has texts in.
    m_qtsLoaded = m_qts.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                  QCoreApplication::installTranslator(&m_qts);
    m_oursLoaded = loadOwn(m_ours, locale) && QCoreApplication::installTranslator(&m_ours);
}

Translations::~Translations()
{
    if (m_oursLoaded)
        QCoreApplication::removeTranslator(&m_ours);
    if (m_qtsLoaded)
        QCoreApplication::removeTranslator(&m_qts);
    if (m_englishLoaded)
        QCoreApplication::removeTranslator(&m_english);
}

QStringList Translations::shippedLanguages()
{
    QStringList languages;
    for (const QString &file : QDir(ownTranslations).entryList({QStringLiteral("quendal_*.qm")}, QDir::Files)) {
        const QString language = file.mid(8, file.size() - 8 - 3);
        if (language != english)
            languages.append(language);
    }
    return languages;
}

QString Translations::commandLineText(const char *text, const QLocale &locale)
{
    QTranslator own;
    const QString translated = loadOwn(own, locale) ? own.translate("app::CommandLine", text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

} // namespace app
