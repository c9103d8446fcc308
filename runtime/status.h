#pragma once

#include "fs/status.h"

// The file-system layer's results and reasons, as the runtime and the windows name them: every
// statement of a handler reports one.
namespace runtime {

using fs::Failure;
using fs::Refusal;
using fs::Result;
using fs::Status;

} // namespace runtime
