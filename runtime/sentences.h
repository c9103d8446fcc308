#pragma once

#include "runtime/status.h"

// A failure said to the user: the operation and its reason in one sentence, which a translation
// words whole ("The program could not read folder: it does not exist"). The reason stands as a
// clause of its own (Failure::reason()).
namespace runtime {

// "The program could not read folder: it does not exist"
QString couldNot(const Failure &failure);
// "The program could not read folder.\n\nit does not exist"
QString couldNotInParagraphs(const Failure &failure);
// "Clearing stopped: the program could not read folder: it does not exist."
QString clearingStopped(const Failure &failure);
// "remove folder: the folder is not empty"
QString failedStep(const Failure &failure);

} // namespace runtime
