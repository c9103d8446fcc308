#pragma once

#include "controls.h"
#include "failure.h"
#include "form.h"

#include <QSet>

namespace forms {

// "Working... Please Wait!": drives the retry run, the clearing tick of the main window on its own
// timer, passing over every file whose delete is refused. It stays open after the run has ended.
class Form3 : public runtime::Form
{
    Q_OBJECT
public:
    Form3();

    runtime::Button *Command1; // "Close"
    runtime::Timer *Timer1;

    void Form_Load();
    void Command1_Click();
    void Timer1_Timer();

private:
    void endHandling(bool allTried, const runtime::Failure &failure);

    // The entries whose delete was refused during this run: passed over until it ends.
    QSet<QByteArray> m_refused;
};

} // namespace forms
