#pragma once

#include "controls.h"
#include "form.h"

namespace forms {

class Windows;

// "The Program Isn't Working Properly!": where to get a new copy and how to reach support.
class SupportWindow : public runtime::Form
{
    Q_OBJECT
public:
    // The two values the window shows.
    static constexpr const char *HostName = "www.moravin.example";
    static constexpr const char *SupportAddress = "support@moravin.example";

    explicit SupportWindow(Windows &windows);

    runtime::Label *newCopyText;
    runtime::Label *supportText;
    runtime::Label *hostNameLabel; // the host name, over the gap in newCopyText's text
    runtime::Button *okButton;

    void onLoad();
    void onOkClicked();

    static QString newCopyCaption();
    static QString supportCaption();

private:
    void placeHostName();

private:
    Windows &m_windows;
};

} // namespace forms
