#include "mainwindow.h"

#include "messagebox.h"
#include "pictures.h"
#include "platform.h"
#include "windows.h"

#include <algorithm>
#include <cmath>

namespace forms {

using namespace runtime;
using app::windows;

namespace {

using K = ControlKind;
constexpr quint32 Red = 0x000000FF, Blue = 0x00FF0000;

constexpr WindowLook windowLook{"Moravin - Quendal", 6135, 6015, Border::FixedSingle};

// The layout table, one row a control.
// clang-format off
constexpr ControlRow controls[] = {
    {"Text1", K::TextBox, 120, 120, 5655, 285, 0, nullptr},
    {"Command6", K::Button, 5760, 120, 255, 255, 15, "..."},
    {"Text2", K::TextBox, 120, 480, 5895, 285, 4, nullptr, {.readOnly = true}},
    {"Command1", K::Button, 120, 840, 5895, 255, 1, "Clear Folder"},
    {"Command2", K::Button, 120, 1080, 5895, 255, 3, "Load Folder"},
    {"Label1", K::Label, 120, 1440, 480, 195, 2, "Label1", {.autoSize = true}},
    {"File1", K::FileList, 120, 1680, 5895, 1650, 11, nullptr},
    {"Label2", K::Label, 120, 3480, 5895, 255, 5, "Label2"},
    {"Command3", K::Button, 5040, 3480, 975, 255, 9, "&Abort"},
    {"ProgressBar1", K::ProgressBar, 120, 3750, 5895, 255, 18, nullptr},
    {"Label6", K::Label, 120, 4080, 5895, 255, 10, "***TO ABORT HOLD ALT AND PRESS A THEN RELEASE", {.textColour = Red}},
    {"Label3", K::Label, 360, 4335, 450, 225, 6, " Help ", {.autoSize = true, .framed = true, .windowColours = true}},
    {"Label4", K::LinkLabel, 240, 4680, 2295, 195, 7, ">> My Files Aren't Being Deleted",
     {.autoSize = true, .underline = true, .textColour = Blue}},
    {"Label5", K::LinkLabel, 240, 4920, 2730, 195, 8, ">> The Program Isn't Working Properly",
     {.autoSize = true, .underline = true, .textColour = Blue}},
    {"Label7", K::Label, 120, 5400, 5895, 255, 12, "Hidden Files Will Not Be Deleted Or Shown"},
    {"Command4", K::Button, 120, 5640, 1575, 255, 13, "Show Hidden Files"},
    {"Command5", K::Button, 120, 5640, 1575, 255, 14, "Hide Hidden Files", {.hidden = true}},
    {"Command7", K::Button, 4440, 5640, 1575, 255, 16, "Delete Folder"},
    {"Timer1", K::Timer, 0, 0, 0, 0, -1, nullptr, {.interval = 1}},
};

// The help box: four lines with " Help " over the top one.
constexpr LineRow lines[] = {
    {"Line3", 120, 4440, 6000, 4440},
    {"Line4", 120, 5280, 6000, 5280},
    {"Line1", 120, 4440, 120, 5280},
    {"Line2", 6000, 4440, 6000, 5280},
};
// clang-format on

} // namespace

Form1::Form1()
    : Form(windowLook, controls, lines), Text1(control<TextBox>("Text1")), Text2(control<TextBox>("Text2")),
      Command1(control<Button>("Command1")), Command2(control<Button>("Command2")),
      Command3(control<Button>("Command3")), Command4(control<Button>("Command4")),
      Command5(control<Button>("Command5")), Command6(control<Button>("Command6")),
      Command7(control<Button>("Command7")), Label1(control<Label>("Label1")), Label2(control<Label>("Label2")),
      Label3(control<Label>("Label3")), Label4(control<LinkLabel>("Label4")), Label5(control<LinkLabel>("Label5")),
      Label6(control<Label>("Label6")), Label7(control<Label>("Label7")), File1(control<FileList>("File1")),
      ProgressBar1(control<ProgressBar>("ProgressBar1")), Timer1(control<Timer>("Timer1"))
{
    (void)setIcon(applicationIcon()); // the program's own icon, which the help and browse windows take
}

QString Form1::countLine(int count)
{
    return QString::number(count) + QStringLiteral(" Files Found Within The Folder");
}

Status Form1::writeCountLine()
{
    return Label1->setCaption(countLine(File1->count()));
}

Status Form1::writePathLine()
{
    return Label2->setCaption(File1->pathText());
}

Status Form1::progressForNewFolder()
{
    if (Status reset = ProgressBar1->writeProperty(ProgressBar::Value, 0.0f); !reset)
        return reset;
    return ProgressBar1->writeProperty(ProgressBar::Maximum, static_cast<float>(File1->count()));
}

Status Form1::reportNotLoaded(const Status &loaded)
{
    if (loaded)
        return loaded;
    (void)messageBox(QStringLiteral("This Folder Cannot Be Found, Make Sure The Path Is Correct!"),
                     QStringLiteral("Error"), MessageIcon::Information);
    return loaded;
}

Status Form1::advanceProgress()
{
    // The value rises by one up to the maximum and then stays there: a full bar never ends a run.
    const Result<float> value = ProgressBar1->readProperty(ProgressBar::Value);
    const Result<float> maximum = ProgressBar1->readProperty(ProgressBar::Maximum);
    if (!value || !maximum)
        return !value ? value.status() : maximum.status();
    const float next = value.value() + 1.0f;
    if (!std::isfinite(next))
        return Status::fromErrno(QStringLiteral("advance the progress bar"), ERANGE);
    return ProgressBar1->writeProperty(ProgressBar::Value, std::min(next, maximum.value()));
}

Stop Form1::clearingTick(const QString &currentFile, const QByteArray &name)
{
    return untilFirstFailure({
        [&] { return Text2->setText(currentFile); },
        [&] { return writePathLine(); }, // the folder whose files go, not the folder box's text
        [&] { return fs::deleteFile(File1->path(), name); },
        [&] { return File1->refresh(); },
        [&] { return File1->focus(); },
        [&] { return writeCountLine(); },
        [&] { return advanceProgress(); },
    });
}

// Load (no trapping).
void Form1::Form_Load()
{
    noTrapping({
        [this] { return File1->setPath(platform::startFolder()); },
        [this] { return writeCountLine(); },
        [this] { return writePathLine(); },
    });
}

// The close box ends the program, whatever other windows are loaded.
void Form1::Form_CloseBox()
{
    windows().discardAll();
}

// "Clear Folder" (ignore and continue).
void Form1::Command1_Click()
{
    ignoreAndContinue({
        [this] { return writeCountLine(); },
        [this] { return Timer1->setEnabled(true); },
    });
}

// "Load Folder" (ignore and continue). Loading stops a run that is going; a folder that cannot be
// loaded is reported and changes nothing else.
void Form1::Command2_Click()
{
    Status loaded;
    ignoreAndContinue({
        [&] { return Timer1->setEnabled(false); },
        [&] { return loaded = reportNotLoaded(File1->setPathFromText(Text1->text())); },
        [&] { return loaded ? writeCountLine() : loaded; },
        [&] { return loaded ? writePathLine() : loaded; },
        [&] { return loaded ? progressForNewFolder() : loaded; },
    });
}

// "&Abort" (no trapping).
void Form1::Command3_Click()
{
    noTrapping({[this] { return Timer1->setEnabled(false); }});
}

// "Show Hidden Files" (no trapping).
void Form1::Command4_Click()
{
    noTrapping({
        [this] { return File1->setShowHidden(true); },
        [this] { return writeCountLine(); },
        [this] { return writePathLine(); },
        [this] { return Command4->setShown(false); },
        [this] { return Command5->setShown(true); },
    });
}

// "Hide Hidden Files" (no trapping).
void Form1::Command5_Click()
{
    noTrapping({
        [this] { return File1->setShowHidden(false); },
        [this] { return writeCountLine(); },
        [this] { return writePathLine(); },
        [this] { return Command4->setShown(true); },
        [this] { return Command5->setShown(false); },
    });
}

// "..." (no trapping).
void Form1::Command6_Click()
{
    noTrapping({
        [] { return windows().Form1.hide(); },
        [] { return windows().Form4.show(); },
    });
}

// "Delete Folder" (go to recovery): the listed folder, never the folder box's text.
void Form1::Command7_Click()
{
    QByteArray folder;
    goToRecovery(
        {
            [&] {
                folder = File1->path();
                return done();
            },
            [&] { return fs::removeFolder(folder); },
            [] {
                return messageBox(QStringLiteral("This Folder Has Been Removed"), QStringLiteral("Complete"),
                                  MessageIcon::Exclamation);
            },
        },
        [] {
            return messageBox(
                QStringLiteral("This Folder Cannot Be Removed, Make Sure This Folder Is Empty Before Deleting!"),
                QStringLiteral("Error"), MessageIcon::Information);
        });
}

// ">> My Files Aren't Being Deleted" (no trapping).
void Form1::Label4_Click()
{
    noTrapping({
        [] { return windows().Form2.show(); },
        [] { return windows().Form1.hide(); },
    });
}

// ">> The Program Isn't Working Properly" (no trapping).
void Form1::Label5_Click()
{
    noTrapping({
        [] { return windows().Form5.show(); },
        [] { return windows().Form1.hide(); },
    });
}

// Timer (go to recovery): the first failing step of a tick ends the run, silently.
void Form1::Timer1_Timer()
{
    if (clearingTick(File1->entryText(0), File1->entry(0)).stopped())
        noTrapping({[this] { return Timer1->setEnabled(false); }});
}

} // namespace forms
