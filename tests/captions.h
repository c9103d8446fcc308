#pragma once

// The caption check shared by the tests that run with the usual fonts and with stand-ins: every
// caption of a fixed-size control fits it in the font in use.

#include "controls.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"
#include "windowsfixture.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QTest>

namespace testing {

// Form3's Load starts a retry run on Form1's list, so Form1 first lists the test's empty folder.
inline void checkEveryCaptionFits(const FreshWindows &windows, const Folder &folder)
{
    QVERIFY(windows->Form1->File1->setPath(folder.path()).ok());
    runtime::Form *forms[] = {&windows->Form1.touch(), &windows->Form2.touch(), &windows->Form3.touch(),
                              &windows->Form4.touch(), &windows->Form5.touch()};
    int checked = 0;
    for (runtime::Form *form : forms) {
        for (auto *button : form->findChildren<QPushButton *>()) {
            const QString caption = QString(button->text()).remove(QLatin1Char('&'));
            const int needed = QFontMetrics(button->font()).horizontalAdvance(caption) + 4;
            QVERIFY2(needed <= button->width(), qPrintable(form->objectName() + caption));
            ++checked;
        }
        for (auto *label : form->findChildren<runtime::Label *>()) {
            if (label->autoSize() || label->wordWrap() || label->objectName() == QStringLiteral("Label2"))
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
