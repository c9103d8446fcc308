#include "troubleshootingwindow.h"

#include "failure.h"
#include "mainwindow.h"
#include "pictures.h"
#include "retrywindow.h"
#include "windows.h"

namespace forms {

using namespace runtime;

namespace {

using K = ControlKind;

constexpr WindowLook windowLook{"My Files Aren't Being Deleted", 5415, 3255, Border::FixedSingle};

// The layout table, one row a control.
// clang-format off
constexpr ControlRow controls[] = {
    {"explanation", K::Label, 120, 120, 5175, 495, 0,
     "Most Commonly The Problem For This Is That You Are Trying To Delate A File That Is One Of The Following:",
     {.wrap = true}},
    {"inUseReason", K::Label, 360, 840, 2940, 195, 1, "Currently Being Used By Another Program", {.autoSize = true}},
    {"inUseBullet", K::Image, 120, 877, 120, 120, -1, nullptr, {.picture = bulletPath}},
    {"alreadyDeletedReason", K::Label, 360, 1200, 1875, 195, 2, "Has Already Been Deleted", {.autoSize = true}},
    {"alreadyDeletedBullet", K::Image, 120, 1230, 120, 120, -1, nullptr, {.picture = bulletPath}},
    {"systemFileReason", K::Label, 360, 1560, 1935, 195, 3, "Is An Inportant File (system)", {.autoSize = true}},
    {"systemFileBullet", K::Image, 120, 1597, 120, 120, -1, nullptr, {.picture = bulletPath}},
    {"workaround", K::Label, 120, 1920, 5175, 495, 4,
     "Fortunately We Have Checked As Many Bugs As Possible For This Program, And You Can Remove Other Files Around "
     "The Problem File.",
     {.wrap = true}},
    {"removeOtherFilesButton", K::Button, 120, 2640, 5175, 255, 5, "Remove Other Files From Folder"},
    {"okButton", K::Button, 120, 2880, 5175, 255, 6, "OK"},
};
// clang-format on

} // namespace

TroubleshootingWindow::TroubleshootingWindow(Windows &windows)
    : Form(windowLook, controls), removeOtherFilesButton(control<Button>("removeOtherFilesButton")),
      okButton(control<Button>("okButton")), m_windows(windows)
{
}

// "Remove Other Files From Folder" (no trapping): a RetryWindow created by this show starts the retry run.
void TroubleshootingWindow::onRemoveOtherFilesClicked()
{
    noTrapping({
        [this] { return m_windows.retry.show(); },
        [this] { return m_windows.troubleshooting.discard(); },
    });
}

// "OK" (no trapping); the close box does the same.
void TroubleshootingWindow::onOkClicked()
{
    noTrapping({
        [this] { return m_windows.main.show(); },
        [this] { return m_windows.troubleshooting.discard(); },
    });
}

} // namespace forms
