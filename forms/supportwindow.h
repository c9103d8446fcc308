#pragma once

#include "forms/window.h"

namespace forms {

// "The Program Isn't Working Properly!": where to get a new copy and how to reach support.
class SupportWindow : public Window
{
    Q_OBJECT
public:
    // The two values the window shows.
    static constexpr const char *HostName = "www.moravin.example";
    static constexpr const char *SupportAddress = "support@moravin.example";

    explicit SupportWindow(Windows &windows);

    static constexpr WindowLook windowLook{QT_TR_NOOP("The Program Isn't Working Properly!"), 5415, 3255,
                                           Border::FixedSingle, WindowRole::Dialog};

    // The layout table, one row a control; the host name lies over the gap in newCopyText's text.
    // clang-format off
    Label *const newCopyText   = place<Label> ({"newCopyText",    120,  120, 5175, 615,  0, nullptr, {.wrap = true}});
    Label *const hostNameLabel = place<Label> ({"hostNameLabel", 2640,  315,    0, 195,  3, nullptr, {.autoSize = true, .underline = true, .textColour = Blue, .background = DefaultColour}});
    Label *const supportText   = place<Label> ({"supportText",    360,  960, 4935, 915,  1, nullptr, {.wrap = true}});
    Image *const bullet        = place<Image> ({"bullet",         120,  990,  120, 120, -1, nullptr, {.picture = bulletPath}});
    Button *const okButton     = place<Button>({"okButton",       120, 2880, 5175, 255,  2, QT_TR_NOOP("OK")});
    // clang-format on

    void onLoad();
    void onOkClicked();

    static QString newCopyCaption();
    static QString supportCaption();

private:
    void placeHostName();
};

} // namespace forms
