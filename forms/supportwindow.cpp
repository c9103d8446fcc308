#include "supportwindow.h"

#include "failure.h"
#include "mainwindow.h"
#include "pictures.h"
#include "windows.h"

#include <cmath>

namespace forms {

using namespace runtime;
using app::windows;

namespace {

using K = ControlKind;

constexpr WindowLook windowLook{"The Program Isn't Working Properly!", 5415, 3255, Border::FixedSingle};

// The layout table, one row a control.
// clang-format off
constexpr ControlRow controls[] = {
    {"Label1", K::Label, 120, 120, 5175, 615, 0, nullptr, {.wrap = true}},
    {"Label6", K::Label, 2640, 315, 0, 195, 3, nullptr,
     {.autoSize = true, .underline = true, .textColour = 0x00FF0000, .background = DefaultColour}},
    {"Label2", K::Label, 360, 960, 4935, 915, 1, nullptr, {.wrap = true}},
    {"Image1", K::Image, 120, 990, 120, 120, -1, nullptr, {.picture = bulletPath}},
    {"Command2", K::Button, 120, 2880, 5175, 255, 2, "OK"},
};
// clang-format on

} // namespace

QString Form5::firstText()
{
    return QStringLiteral("If Your Copy Of Quendal Is Not Working Correctly, You Can Download A New Legal Copy From") +
           QString(25, QLatin1Char(' ')) + QStringLiteral("And In The Search Box Tpye Moravin.");
}

QString Form5::secondText()
{
    return QStringLiteral("If your new copy still does not work send an email to: ") +
           QString::fromLatin1(SupportAddress) +
           QStringLiteral(" and include in your email any error messages, what operating system your running and "
                          "where you got your version of Quendal from.");
}

Form5::Form5()
    : Form(windowLook, controls), Label1(control<Label>("Label1")), Label2(control<Label>("Label2")),
      Label6(control<Label>("Label6")), Command2(control<Button>("Command2"))
{
    (void)Label1->setCaption(firstText());
    (void)Label2->setCaption(secondText());
    (void)Label6->setCaption(QString::fromLatin1(HostName));
    Label6->setAutoFillBackground(true);
    placeHostName();
}

// The host name lies over the run of 25 spaces between "From" and "And", measured in the font in
// use; where the name is wider than the run, the run is widened to take it with a space each side.
void Form5::placeHostName()
{
    const QString text = Label1->caption();
    const int start = int(text.indexOf(QString(25, QLatin1Char(' '))));
    const qreal space = QFontMetricsF(Label1->font()).horizontalAdvance(QLatin1Char(' '));
    const qreal needed = Label6->width() + 2 * space;
    if (QFontMetricsF(Label1->font()).horizontalAdvance(text.mid(start, 25)) < needed)
        Label1->widenSpaces(start, 25, needed);
    const QRectF gap = Label1->rangeRect(start, 25);
    Label6->move(Label1->x() + int(std::lround(gap.center().x() - Label6->width() / 2.0)),
                 Label1->y() + int(std::lround(gap.top())));
}

// Load (no trapping).
void Form5::Form_Load()
{
    noTrapping({[this] { return setIcon(windows().Form1->icon()); }});
}

// "OK" (no trapping); the close box does the same.
void Form5::Command2_Click()
{
    noTrapping({
        [] { return windows().Form1.show(); },
        [] { return windows().Form5.discard(); },
    });
}

} // namespace forms
