#pragma once

#include "forms/windows.h"

namespace app {

// The program's event routing: which handler each control event of each window goes to. Every
// event not routed here has no handler.
const forms::Routing &routing();

} // namespace app
