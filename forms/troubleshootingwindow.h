#pragma once

#include "controls.h"
#include "form.h"

namespace forms {

// "My Files Aren't Being Deleted": why a file may refuse to go, and the way to the retry run.
// It has no Load handler and no icon of its own.
class Form2 : public runtime::Form
{
    Q_OBJECT
public:
    Form2();

    runtime::Button *Command1; // "Remove Other Files From Folder"
    runtime::Button *Command2; // "OK"

    void Command1_Click();
    void Command2_Click();
};

} // namespace forms
