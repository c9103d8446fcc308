#pragma once

#include "windows.h"

// The event-routing table: which handler each control event of each window goes to. Every event
// not listed here has no handler.
namespace app {

void route(forms::Form1 &form);
void route(forms::Form2 &form);
void route(forms::Form3 &form);
void route(forms::Form4 &form);
void route(forms::Form5 &form);

} // namespace app
