#pragma once

#include "runtime/status.h"

#include <functional>
#include <initializer_list>
#include <optional>

// The three failure styles of a handler. A handler is a list of statements, each returning its
// Status; the style decides what a failing statement does to the rest of the list.
namespace runtime {

using Statement = std::function<Status()>;

// A statement listed with the identity of the step it performs, for a list whose caller needs to
// know which step failed: the identity travels with the failure, wherever the step stands.
template <class Id> struct Step
{
    Id id;
    Statement statement;
};

// The step that failed first, with its failure; or none.
template <class Id> struct Stop
{
    std::optional<Id> step;
    Failure failure;
    bool stopped() const { return step.has_value(); }
};

// Ignore and continue: a failing statement is abandoned whole and the next one runs.
void ignoreAndContinue(std::initializer_list<Statement> statements);

// The normal path of "go to recovery": runs the statements until the first one fails, and gives
// that failure, so that the list can stand as one statement of another.
Status untilFirstFailure(std::initializer_list<Statement> statements);

// The same for listed steps (untilFirstFailure<Id>({{id, statement}, ...})), saying which failed.
template <class Id> Stop<Id> untilFirstFailure(std::initializer_list<Step<Id>> steps)
{
    for (const Step<Id> &step : steps) {
        if (Status status = step.statement(); !status.ok())
            return {step.id, status.failure()};
    }
    return {};
}

// Go to recovery: the first failure abandons the rest and runs the recovery, which is untrapped.
// Returns true when the normal path ran to its end.
bool goToRecovery(std::initializer_list<Statement> statements, const Statement &recovery);
// The same with a recovery that is told why the normal path ended.
using Recovery = std::function<Status(const Failure &)>;
bool goToRecovery(std::initializer_list<Statement> statements, const Recovery &recovery);

// No trapping: the list ends at the failing statement, which is reported as an untrapped failure.
// Returns true when every statement succeeded.
bool noTrapping(std::initializer_list<Statement> statements);

// What happens to an untrapped failure: by default a message box that names the operation and the
// system's reason, after which the program carries on. Tests put their own reporter in place.
using UntrappedReporter = std::function<void(const Failure &)>;
void reportUntrapped(const Failure &failure);
UntrappedReporter setUntrappedReporter(UntrappedReporter reporter);

// A statement made of actions that cannot fail.
inline Status done()
{
    return {};
}

} // namespace runtime
