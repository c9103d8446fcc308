#include "app/translations.h"
#include "fixture.h"
#include "forms/browsewindow.h"
#include "forms/supportwindow.h"
#include "forms/troubleshootingwindow.h"
#include "runtime/controls.h"
#include "runtime/sentences.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <unistd.h>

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

    // A failure is said in whole sentences of the user's language: the operation worded as German
    // words it, the reason a sentence of its own that names what it speaks of.
    void failuresReadAsWholeSentences()
    {
        const app::Translations translations;
        Folder folder;
        folder.file("a.ro", 0444);
        folder.folder("only-hidden");
        folder.file("only-hidden/.keep");
        testing::MessageBoxes boxes;
        windows.tryLoad(folder.text() + QStringLiteral("/missing"));
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.front().text, QStringLiteral("Dieser Ordner wurde nicht gefunden, prüfen Sie, ob der Pfad "
                                                         "stimmt!\n\nDas Programm konnte den Ordner nicht lesen: Der "
                                                         "Ordner existiert nicht"));

        windows.load(folder);
        windows.runToItsEnd();
        QCOMPARE(windows.mainWindow().currentFileBox->toolTip(),
                 QStringLiteral("Nicht gelöscht: Die Datei ist schreibgeschützt"));

        windows.load(folder.at("only-hidden"));
        windows.mainWindow().deleteFolderButton->click();
        QTRY_COMPARE(boxes.seen.size(), 2);
        QCOMPARE(boxes.seen.back().details,
                 QStringLiteral("Der Ordner konnte nicht entfernt werden: Der Ordner enthält noch versteckte Dateien"));
    }

    // The browse window says why a chosen folder cannot be opened as the other boxes do: the
    // operation worded inside a whole German sentence. A folder that became a file fails for root too.
    void browseSaysARefusedFolderInAWholeSentence()
    {
        const app::Translations translations;
        Folder folder;
        folder.folder("b");
        (void)windows->main.show();
        windows.load(folder);
        testing::click(windows.mainWindow().browseButton);
        forms::BrowseWindow &browse = windows->browse.touch();
        QVERIFY(browse.isVisible());
        QVERIFY(browse.folderList->open(folder.path()).ok());
        const QList<QTreeWidgetItem *> found =
            browse.folderList->findItems(QStringLiteral("b"), Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        QCOMPARE(::rmdir(folder.at("b").constData()), 0);
        folder.file("b");
        testing::MessageBoxes boxes;
        const QPoint at = browse.folderList->visualItemRect(found.front()).center();
        QTest::mouseClick(browse.folderList->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(browse.folderList->viewport(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.front().text,
                 QStringLiteral("Dieser Ordner kann nicht geöffnet werden!\n\nDas Programm konnte den "
                                "Ordner nicht öffnen: Das ist kein Ordner"));
    }

    // A reason stands as a sentence of its own, so it names what it speaks of: the system's "it"
    // agrees with a file or a folder; and the operation is worded inside the sentence as German
    // needs it, in each place a failure is said.
    void failuresAreSaidOfWhatFailed_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("couldNot");
        QTest::addColumn<QString>("failedStep");
        QTest::newRow("a file in use") << "delete file" << EBUSY
                                       << "Das Programm konnte die Datei nicht löschen: Die Datei wird gerade benutzt"
                                       << "Die Datei konnte nicht gelöscht werden: Die Datei wird gerade benutzt";
        QTest::newRow("a folder in use")
            << "remove folder" << EBUSY
            << "Das Programm konnte den Ordner nicht entfernen: Der Ordner wird gerade benutzt"
            << "Der Ordner konnte nicht entfernt werden: Der Ordner wird gerade benutzt";
        QTest::newRow("a folder not there")
            << "open folder" << ENOENT << "Das Programm konnte den Ordner nicht öffnen: Der Ordner existiert nicht"
            << "Der Ordner konnte nicht geöffnet werden: Der Ordner existiert nicht";
        QTest::newRow("a file's attributes")
            << "read attributes" << EPERM
            << "Das Programm konnte die Attribute nicht lesen: Das System lässt das bei dieser Datei nicht zu"
            << "Die Attribute konnten nicht gelesen werden: Das System lässt das bei dieser Datei nicht zu";
    }

    void failuresAreSaidOfWhatFailed()
    {
        QFETCH(QString, operation);
        QFETCH(int, error);
        QFETCH(QString, couldNot);
        QFETCH(QString, failedStep);
        const app::Translations translations;
        const runtime::Failure failure{operation, error, {}};
        QCOMPARE(runtime::couldNot(failure), couldNot);
        QCOMPARE(runtime::failedStep(failure), failedStep);
        QCOMPARE(runtime::clearingStopped(failure), QStringLiteral("Leeren angehalten: ") + couldNot + u'.');
        QCOMPARE(runtime::couldNotInParagraphs(failure),
                 QString(couldNot).replace(QStringLiteral(": "), QStringLiteral(".\n\n")));
    }

    // Every count in every language takes the plural form its number needs; English keeps its
    // own words, "1 Files Found Within The Folder" among them.
    void countsTakeTheirLanguagesPluralForms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("countLine");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("removed");
        struct Forms
        {
            const char *language, *countLine[2], *loaded[2], *removed[2];
        };
        const Forms languages[] = {
            {"",
             {"%1 Files Found Within The Folder", "%1 Files Found Within The Folder"},
             {"Loaded /f: %1 file", "Loaded /f: %1 files"},
             {"%1 file removed.", "%1 files removed."}},
            {"de",
             {"%1 Datei im Ordner gefunden", "%1 Dateien im Ordner gefunden"},
             {"Ordner /f geladen: %1 Datei", "Ordner /f geladen: %1 Dateien"},
             {"%1 Datei entfernt.", "%1 Dateien entfernt."}},
            {"fr",
             {"%1 fichier trouvé dans le dossier", "%1 fichiers trouvés dans le dossier"},
             {"Dossier /f chargé\u00a0: %1 fichier", "Dossier /f chargé\u00a0: %1 fichiers"},
             {"%1 fichier supprimé.", "%1 fichiers supprimés."}},
            {"es",
             {"%1 archivo encontrado en la carpeta", "%1 archivos encontrados en la carpeta"},
             {"Carpeta /f cargada: %1 archivo", "Carpeta /f cargada: %1 archivos"},
             {"%1 archivo eliminado.", "%1 archivos eliminados."}},
            {"it",
             {"%1 file trovato nella cartella", "%1 file trovati nella cartella"},
             {"Cartella /f caricata: %1 file", "Cartella /f caricata: %1 file"},
             {"%1 file rimosso.", "%1 file rimossi."}},
            {"pt_BR",
             {"%1 arquivo encontrado na pasta", "%1 arquivos encontrados na pasta"},
             {"Pasta /f carregada: %1 arquivo", "Pasta /f carregada: %1 arquivos"},
             {"%1 arquivo removido.", "%1 arquivos removidos."}},
        };
        QStringList shipped = app::Translations::shippedLanguages();
        for (const Forms &forms : languages) {
            shipped.removeAll(QString::fromLatin1(forms.language));
            for (const int count : {1, 2, 5, 21}) {
                const int form = count == 1 ? 0 : 1;
                QTest::addRow("%s %d", *forms.language ? forms.language : "English", count)
                    << QString::fromLatin1(forms.language) << count
                    << QString::fromUtf8(forms.countLine[form]).arg(count)
                    << QString::fromUtf8(forms.loaded[form]).arg(count)
                    << QString::fromUtf8(forms.removed[form]).arg(count);
            }
        }
        QVERIFY2(shipped.isEmpty(), qPrintable("no plural forms checked for " + shipped.join(u' ')));
    }

    void countsTakeTheirLanguagesPluralForms()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, countLine);
        QFETCH(QString, loaded);
        QFETCH(QString, removed);
        const app::Translations translations(language.isEmpty() ? QLocale::c() : QLocale(language));
        QCOMPARE(translations.oursLoaded(), !language.isEmpty());
        QCOMPARE(forms::MainWindow::countText(count), countLine);
        QCOMPARE(QCoreApplication::translate("forms::MainWindow", "Loaded %1: %n file(s)", nullptr, count)
                     .arg(QStringLiteral("/f")),
                 loaded);
        QCOMPARE(QCoreApplication::translate("forms::RetryWindow", "%n file(s) removed.", nullptr, count), removed);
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
    // only Qt has one (Japanese), Qt's own texts are translated and the program's stay English.
    void textsStayEnglishWhereNoTranslationMatches_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("qtTranslated");
        QTest::newRow("C") << QLocale::c() << false;
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << false;
        QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << true;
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
