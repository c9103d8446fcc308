#pragma once

#include "windows.h"

// The event-routing table: which handler each control event of each window goes to. Every event
// not listed here has no handler.
namespace app {

void route(forms::MainWindow &form);
void route(forms::TroubleshootingWindow &form);
void route(forms::RetryWindow &form);
void route(forms::BrowseWindow &form);
void route(forms::SupportWindow &form);

} // namespace app
