/*
 * Builds a dialog out of member initialisers: constructing the window places its controls row by
 * row, in the order the members are declared. Its two handlers each name another window to show
 * and then discard this one, through the window set given to the constructor.
 */
#pragma once

#include "forms/window.h"

namespace forms {

// "My Files Aren't Being Deleted": why a file may refuse to go, and the way to the retry run.
// It has no Load handler and no icon of its own.
class TroubleshootingWindow : public Window
{
    Q_OBJECT
public:
    // The look is a static constant because the base takes it before the rows below, which are
    // member initialisers, have run.
    explicit TroubleshootingWindow(Windows &windows);

    // The size fits the table: controls 5175 wide starting at 120 end at 5295, 120 short of 5415,
    // and okButton ends at 2880 + 255 = 3135, 120 short of 3255. Moving a row means checking
    // these.
    static constexpr WindowLook windowLook{QT_TR_NOOP("My Files Aren't Being Deleted"), 5415, 3255, Border::FixedSingle,
                                           WindowRole::Dialog};

    // The layout table, one row a control.
    // clang-format off
    Label *const explanation             = place<Label> ({"explanation",            120,  120, 5175, 495,  0, QT_TR_NOOP("Most Commonly The Problem For This Is That You Are Trying To Delate A File That Is One Of The Following:"), {.wrap = true}});
    Label *const inUseReason             = place<Label> ({"inUseReason",            360,  840, 2940, 195,  1, QT_TR_NOOP("Currently Being Used By Another Program"), {.autoSize = true}});
    // The bullet is centred on its label: 877 + 60 = 937, against 840 + 97 for the text. Bullets
    // carry -1, so the tab indexes 0 to 6 pass over them.
    Image *const inUseBullet             = place<Image> ({"inUseBullet",            120,  877,  120, 120, -1, nullptr, {.picture = bulletPath}});
    Label *const alreadyDeletedReason    = place<Label> ({"alreadyDeletedReason",   360, 1200, 1875, 195,  2, QT_TR_NOOP("Has Already Been Deleted"), {.autoSize = true}});
    Image *const alreadyDeletedBullet    = place<Image> ({"alreadyDeletedBullet",   120, 1230,  120, 120, -1, nullptr, {.picture = bulletPath}});
    Label *const systemFileReason        = place<Label> ({"systemFileReason",       360, 1560, 1935, 195,  3, QT_TR_NOOP("Is An Inportant File (system)"), {.autoSize = true}});
    Image *const systemFileBullet        = place<Image> ({"systemFileBullet",       120, 1597,  120, 120, -1, nullptr, {.picture = bulletPath}});
    Label *const workaround              = place<Label> ({"workaround",             120, 1920, 5175, 495,  4, QT_TR_NOOP("Fortunately We Have Checked As Many Bugs As Possible For This Program, And You Can Remove Other Files Around The Problem File."), {.wrap = true}});
    Button *const removeOtherFilesButton = place<Button>({"removeOtherFilesButton", 120, 2640, 5175, 255,  5, QT_TR_NOOP("Remove Other Files From Folder")});
    Button *const okButton               = place<Button>({"okButton",               120, 2880, 5175, 255,  6, QT_TR_NOOP("OK")});
    // clang-format on

    void onRemoveOtherFilesClicked();
    void onOkClicked();
};

} // namespace forms
