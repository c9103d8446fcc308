#pragma once

#include <QtGlobal>

// A window's layout table: one row a control, in twips, with the design-time values from which the
// window is created at every load. Each row is written where its control is declared, as the
// initialiser of the window's member that holds it.
namespace runtime {

inline constexpr quint32 DefaultColour = 0xFFFFFFFF;
inline constexpr quint32 Red = 0x000000FF, Blue = 0x00FF0000, White = 0x00FFFFFF; // 0x00BBGGRR

struct Look
{
    bool autoSize = false;      // the label sizes itself to its caption
    bool wrap = false;          // the label wraps its caption at word boundaries
    bool framed = false;        // thin flat single-line border
    bool windowColours = false; // window background and window-text colour instead of button face
    bool readOnly = false;      // a text box that only the program writes
    bool hidden = false;        // not visible at creation
    bool centred = false;       // caption centred in the box
    bool underline = false;
    bool bold = false;
    quint32 textColour = DefaultColour; // 0x00BBGGRR
    quint32 background = DefaultColour; // 0x00BBGGRR, opaque
    const char *fontFamily = nullptr;   // the window's font when not given
    double fontPoints = 0.0;
    const char *picture = nullptr;        // resource path of an image's picture
    int interval = 0;                     // a timer's interval in milliseconds
    const char *accessibleName = nullptr; // what a screen reader calls a control whose caption does not name it
};

// The control's kind is the type it is placed as (Form::place<Button>, ...).
struct ControlRow
{
    const char *name;
    int left, top, width, height;
    int tabIndex; // -1: takes no place in the tab order
    const char *caption = nullptr;
    Look look = {};
};

// A line of one pixel from one point to another.
struct LineRow
{
    const char *name;
    int x1, y1, x2, y2;
};

enum class Border
{
    FixedSingle,
    FixedToolWindow
};

// What a screen reader presents a window as: the main window, or a window opened from it.
enum class WindowRole
{
    Window,
    Dialog
};

struct WindowLook
{
    const char *title;
    int clientWidth, clientHeight; // twips
    Border border;
    WindowRole role = WindowRole::Window;
};

} // namespace runtime
