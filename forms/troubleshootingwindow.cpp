#include "troubleshootingwindow.h"

#include "failure.h"
#include "mainwindow.h"
#include "retrywindow.h"
#include "pictures.h"
#include "windows.h"

namespace forms {

using namespace runtime;
using app::windows;

namespace {

using K = ControlKind;

constexpr WindowLook windowLook{"My Files Aren't Being Deleted", 5415, 3255, Border::FixedSingle};

// The layout table, one row a control.
// clang-format off
constexpr ControlRow controls[] = {
    {"Label1", K::Label, 120, 120, 5175, 495, 0,
     "Most Commonly The Problem For This Is That You Are Trying To Delate A File That Is One Of The Following:",
     {.wrap = true}},
    {"Label2", K::Label, 360, 840, 2940, 195, 1, "Currently Being Used By Another Program", {.autoSize = true}},
    {"Image1", K::Image, 120, 877, 120, 120, -1, nullptr, {.picture = bulletPath}},
    {"Label3", K::Label, 360, 1200, 1875, 195, 2, "Has Already Been Deleted", {.autoSize = true}},
    {"Image2", K::Image, 120, 1230, 120, 120, -1, nullptr, {.picture = bulletPath}},
    {"Label4", K::Label, 360, 1560, 1935, 195, 3, "Is An Inportant File (system)", {.autoSize = true}},
    {"Image3", K::Image, 120, 1597, 120, 120, -1, nullptr, {.picture = bulletPath}},
    {"Label5", K::Label, 120, 1920, 5175, 495, 4,
     "Fortunately We Have Checked As Many Bugs As Possible For This Program, And You Can Remove Other Files Around "
     "The Problem File.",
     {.wrap = true}},
    {"Command1", K::Button, 120, 2640, 5175, 255, 5, "Remove Other Files From Folder"},
    {"Command2", K::Button, 120, 2880, 5175, 255, 6, "OK"},
};
// clang-format on

} // namespace

Form2::Form2()
    : Form(windowLook, controls), Command1(control<Button>("Command1")), Command2(control<Button>("Command2"))
{
}

// "Remove Other Files From Folder" (no trapping): a Form3 created by this show starts the retry run.
void Form2::Command1_Click()
{
    noTrapping({
        [] { return windows().Form3.show(); },
        [] { return windows().Form2.discard(); },
    });
}

// "OK" (no trapping); the close box does the same.
void Form2::Command2_Click()
{
    noTrapping({
        [] { return windows().Form1.show(); },
        [] { return windows().Form2.discard(); },
    });
}

} // namespace forms
