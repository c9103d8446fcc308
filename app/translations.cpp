#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace app {

namespace {

// Where the build puts the program's own translations, in its resources.
const QString ownTranslations = QStringLiteral(":/quendal/translations");

} // namespace

Translations::Translations(const QLocale &locale)
{
    // Debian's qt6-translations-l10n; the first of the user's languages that Qt has texts in.
    m_qtsLoaded = m_qts.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                  QCoreApplication::installTranslator(&m_qts);
    m_oursLoaded = m_ours.load(locale, QStringLiteral("quendal"), QStringLiteral("_"), ownTranslations) &&
                   QCoreApplication::installTranslator(&m_ours);
}

Translations::~Translations()
{
    if (m_oursLoaded)
        QCoreApplication::removeTranslator(&m_ours);
    if (m_qtsLoaded)
        QCoreApplication::removeTranslator(&m_qts);
}

QStringList Translations::shippedLanguages()
{
    QStringList languages;
    for (const QString &file : QDir(ownTranslations).entryList({QStringLiteral("quendal_*.qm")}, QDir::Files))
        languages.append(file.mid(8, file.size() - 8 - 3));
    return languages;
}

} // namespace app
