#include "app/translations.h"
#include "fixture.h"
#include "forms/supportwindow.h"
#include "forms/troubleshootingwindow.h"
#include "runtime/controls.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <cstdlib>
#include <memory>

using testing::Folder;

namespace {

// The texts of a text box's context menu, with their shortcuts, as Qt makes them.
QStringList contextMenuTexts()
{
    QLineEdit box(QStringLiteral("some text"));
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    return texts;
}

} // namespace

// This process runs as under LANG=de_DE.UTF-8 (set in main, before Qt reads the locale): the
// translations made at start-up are German, Qt's own and the program's. Other locales are given
// by hand.
class TranslationsTest : public QObject
{
    Q_OBJECT

    testing::FreshWindows windows;

private Q_SLOTS:
    void init() { windows.start(); }

    void cleanup()
    {
        windows.finish();
        QCOMPARE(testing::visibleWindows(), 0);
    }

    void qtsOwnTextsFollowTheUsersLanguage()
    {
        const app::Translations translations;
        QVERIFY2(translations.qtsLoaded(), "Qt's German translation (Debian's qt6-translations-l10n) did not load");
        const QStringList texts = contextMenuTexts();
        QVERIFY2(texts.contains(QStringLiteral("&Rückgängig\tStrg+Z")), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(QStringLiteral("Alles auswählen\tStrg+A")), qPrintable(texts.join(u'|')));
    }

    void programsOwnTextsFollowTheUsersLanguage()
    {
        const app::Translations translations;
        QVERIFY(translations.oursLoaded());
        Folder folder;
        windows.load(folder);
        forms::MainWindow &main = windows.mainWindow();
        QCOMPARE(main.clearButton->text(), QStringLiteral("Ordner leeren"));
        QCOMPARE(main.abortButton->text(), QStringLiteral("&Abbrechen")); // Alt+A as before
        QCOMPARE(main.countLine->text(), QStringLiteral("0 Dateien im Ordner gefunden"));
        QCOMPARE(main.folderBox->accessibleName(), QStringLiteral("Ordner"));
        QCOMPARE(windows->troubleshooting.touch().windowTitle(), QStringLiteral("Meine Dateien werden nicht gelöscht"));
        // The main window's title is the program's name, in every language.
        QCOMPARE(main.windowTitle(), QStringLiteral("Moravin - Quendal"));
    }

    // Alt+A aborts in every language: the abort line tells the user so, in each of them.
    void abortKeepsItsKeyInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : app::Translations::shippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void abortKeepsItsKeyInEveryLanguage()
    {
        QFETCH(QString, language);
        const app::Translations translations{QLocale(language)};
        QVERIFY(translations.oursLoaded());
        const QString caption = windows.mainWindow().abortButton->text();
        QCOMPARE(QKeySequence::mnemonic(caption), QKeySequence(Qt::ALT | Qt::Key_A));
    }

    // A screen reader leaves out a dialog's labels of fewer than three words: every label that a
    // help window shows a reader has at least three, in English and in every language shipped.
    void helpWindowLabelsHaveThreeWordsInEveryLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        for (const QString &language : app::Translations::shippedLanguages())
            QTest::newRow(qPrintable(language)) << QLocale(language);
    }

    void helpWindowLabelsHaveThreeWordsInEveryLanguage()
    {
        QFETCH(QLocale, locale);
        const app::Translations translations(locale);
        for (runtime::Form *window :
             std::initializer_list<runtime::Form *>{&windows->troubleshooting.touch(), &windows->support.touch()}) {
            for (runtime::Label *label : window->findChildren<runtime::Label *>()) {
                if (label->objectName() == QLatin1String("hostNameLabel"))
                    continue; // the host name, read in its place in the support text
                const QString read = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
                const qsizetype words =
                    read.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size();
                QVERIFY2(words >= 3, qPrintable(label->objectName() + QStringLiteral(": ") + read));
            }
        }
    }

    // Where no translation matches the locale, the texts are the English ones, exactly; where
    // only Qt has one (French), Qt's own texts are translated and the program's stay English.
    void textsStayEnglishWhereNoTranslationMatches_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("qtTranslated");
        QTest::newRow("C") << QLocale::c() << false;
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << false;
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << true;
    }

    void textsStayEnglishWhereNoTranslationMatches()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, qtTranslated);
        const app::Translations translations(locale);
        QVERIFY(!translations.oursLoaded());
        QCOMPARE(translations.qtsLoaded(), qtTranslated);
        QCOMPARE(contextMenuTexts().contains(QStringLiteral("Select All\tCtrl+A")), !qtTranslated);
        Folder folder;
        windows.load(folder);
        forms::MainWindow &main = windows.mainWindow();
        QCOMPARE(main.clearButton->text(), QStringLiteral("Clear Folder"));
        QCOMPARE(main.countLine->text(), QStringLiteral("0 Files Found Within The Folder"));
        QCOMPARE(
            windows->troubleshooting.touch().explanation->text(),
            QStringLiteral("Most Commonly The Problem For This Is That You Are Trying To Delate A File That Is One "
                           "Of The Following:"));
    }
};

int main(int argc, char **argv)
{
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        ::unsetenv(name);
    ::setenv("LANG", "de_DE.UTF-8", 1);
    QApplication application(argc, argv);
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
