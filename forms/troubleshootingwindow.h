#pragma once

#include "controls.h"
#include "form.h"

namespace forms {

class Windows;

// "My Files Aren't Being Deleted": why a file may refuse to go, and the way to the retry run.
// It has no Load handler and no icon of its own.
class TroubleshootingWindow : public runtime::Form
{
    Q_OBJECT
public:
    explicit TroubleshootingWindow(Windows &windows);

    runtime::Button *removeOtherFilesButton;
    runtime::Button *okButton;

    void onRemoveOtherFilesClicked();
    void onOkClicked();

private:
    Windows &m_windows;
};

} // namespace forms
