#pragma once

// The caption check shared by the tests that run with the usual fonts and with stand-ins: every
// caption of a fixed-size control fits it in the font in use, in English and in every language
// the program ships a translation for; a caption that sizes itself stays within its window.

#include "app/translations.h"
#include "fixture.h"
#include "forms/browsewindow.h"
#include "forms/mainwindow.h"
#include "forms/retrywindow.h"
#include "forms/supportwindow.h"
#include "forms/troubleshootingwindow.h"
#include "runtime/controls.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QTest>

#include <array>

namespace testing {

// Every window loaded. The retry window's Load starts a retry run on the main window's list, so the
// main window first lists the test's empty folder.
inline std::array<runtime::Form *, 5> everyWindow(const FreshWindows &windows, const Folder &folder)
{
    if (!windows->main->fileList->setPath(folder.path()).ok())
        qFatal("the test's folder cannot be listed");
    return {&windows->main.touch(), &windows->troubleshooting.touch(), &windows->retry.touch(),
            &windows->browse.touch(), &windows->support.touch()};
}

// A row for English and one for each translation shipped, by its language ("de").
inline void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString &language : app::Translations::shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

inline void checkEveryCaptionFits(const FreshWindows &windows, const Folder &folder)
{
    int checked = 0;
    const auto withinWindow = [](const QWidget *control, int width) {
        return control->x() >= 0 && control->x() + width <= control->window()->width();
    };
    for (runtime::Form *form : everyWindow(windows, folder)) {
        for (auto *button : form->findChildren<QPushButton *>()) {
            const QString caption = QString(button->text()).remove(QLatin1Char('&'));
            const int needed = QFontMetrics(button->font()).horizontalAdvance(caption) + 4;
            QVERIFY2(needed <= button->width(), qPrintable(form->objectName() + caption));
            ++checked;
        }
        for (auto *label : form->findChildren<runtime::Label *>()) {
            if (label->autoSize() || label->wordWrap() || label->objectName() == QStringLiteral("pathLine"))
                continue;
            const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
            QVERIFY2(needed <= label->width(), qPrintable(label->text()));
            QVERIFY(QFontMetrics(label->font()).height() <= label->height());
        }
        for (auto *label : form->findChildren<runtime::Label *>()) {
            if (label->autoSize())
                QVERIFY2(withinWindow(label, label->width()), qPrintable(label->text()));
        }
        for (auto *label : form->findChildren<runtime::Label *>()) {
            if (!label->wordWrap())
                continue;
            QVERIFY2(label->wrappedHeight() <= label->height(), qPrintable(label->text()));
        }
    }
    QVERIFY(checked >= 12);
    // The count line of a folder of a million files.
    const runtime::Label *countLine = windows->main->countLine;
    const QString largest = forms::MainWindow::countText(1000000);
    QVERIFY2(withinWindow(countLine, QFontMetrics(countLine->font()).horizontalAdvance(largest)), qPrintable(largest));
}

// The check in one language: the windows made afresh with its translation in place.
inline void checkEveryCaptionFitsIn(const QString &language, const FreshWindows &windows, const Folder &folder)
{
    const app::Translations translations(language.isEmpty() ? QLocale::c() : QLocale(language));
    if (!language.isEmpty()) {
        QVERIFY(translations.oursLoaded());
        QVERIFY(windows->main->clearButton->text() != QStringLiteral("Clear Folder"));
    }
    checkEveryCaptionFits(windows, folder);
}

} // namespace testing
