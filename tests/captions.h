#pragma once

// The caption check shared by the tests that run with the usual fonts and with stand-ins: every
// caption of a fixed-size control fits it in the font in use.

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

inline void checkEveryCaptionFits(const FreshWindows &windows, const Folder &folder)
{
    int checked = 0;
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
            if (!label->wordWrap())
                continue;
            QVERIFY2(label->wrappedHeight() <= label->height(), qPrintable(label->text()));
        }
    }
    QVERIFY(checked >= 12);
}

} // namespace testing
