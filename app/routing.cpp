#include "routing.h"

#include "mainwindow.h"
#include "troubleshootingwindow.h"
#include "retrywindow.h"
#include "browsewindow.h"
#include "supportwindow.h"

namespace app {

using namespace forms;
using runtime::Form;
using runtime::LinkLabel;
using runtime::Timer;
using Button = QAbstractButton;

void route(Form1 &f)
{
    f.setLoadHandler([&f] { f.Form_Load(); });
    QObject::connect(f.Command1, &Button::clicked, &f, &Form1::Command1_Click);
    QObject::connect(f.Command2, &Button::clicked, &f, &Form1::Command2_Click);
    QObject::connect(f.Command3, &Button::clicked, &f, &Form1::Command3_Click);
    QObject::connect(f.Command4, &Button::clicked, &f, &Form1::Command4_Click);
    QObject::connect(f.Command5, &Button::clicked, &f, &Form1::Command5_Click);
    QObject::connect(f.Command6, &Button::clicked, &f, &Form1::Command6_Click);
    QObject::connect(f.Command7, &Button::clicked, &f, &Form1::Command7_Click);
    QObject::connect(f.Label4, &LinkLabel::clicked, &f, &Form1::Label4_Click);
    QObject::connect(f.Label5, &LinkLabel::clicked, &f, &Form1::Label5_Click);
    QObject::connect(f.Timer1, &Timer::timer, &f, &Form1::Timer1_Timer);
    QObject::connect(&f, &Form::closeBox, &f, &Form1::Form_CloseBox);
}

void route(Form2 &f)
{
    QObject::connect(f.Command1, &Button::clicked, &f, &Form2::Command1_Click);
    QObject::connect(f.Command2, &Button::clicked, &f, &Form2::Command2_Click);
    QObject::connect(&f, &Form::closeBox, &f, &Form2::Command2_Click);
}

void route(Form3 &f)
{
    f.setLoadHandler([&f] { f.Form_Load(); });
    QObject::connect(f.Command1, &Button::clicked, &f, &Form3::Command1_Click);
    QObject::connect(f.Timer1, &Timer::timer, &f, &Form3::Timer1_Timer);
    QObject::connect(&f, &Form::closeBox, &f, &Form3::Command1_Click);
}

void route(Form4 &f)
{
    f.setLoadHandler([&f] { f.Form_Load(); });
    QObject::connect(f.Command1, &Button::clicked, &f, &Form4::Command1_Click);
    QObject::connect(f.Drive1, &runtime::DriveList::changed, &f, &Form4::Drive1_Change);
    QObject::connect(&f, &Form::closeBox, &f, &Form4::Form_CloseBox);
}

void route(Form5 &f)
{
    f.setLoadHandler([&f] { f.Form_Load(); });
    QObject::connect(f.Command2, &Button::clicked, &f, &Form5::Command2_Click);
    QObject::connect(&f, &Form::closeBox, &f, &Form5::Command2_Click);
}

} // namespace app
