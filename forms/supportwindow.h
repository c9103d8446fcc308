#pragma once

#include "controls.h"
#include "form.h"

namespace forms {

// "The Program Isn't Working Properly!": where to get a new copy and how to reach support.
class Form5 : public runtime::Form
{
    Q_OBJECT
public:
    // The two values the window shows.
    static constexpr const char *HostName = "www.moravin.example";
    static constexpr const char *SupportAddress = "support@moravin.example";

    Form5();

    runtime::Label *Label1;
    runtime::Label *Label2;
    runtime::Label *Label6;    // the host name, over the gap in Label1's text
    runtime::Button *Command2; // "OK"

    void Form_Load();
    void Command2_Click();

    static QString firstText();
    static QString secondText();

private:
    void placeHostName();
};

} // namespace forms
