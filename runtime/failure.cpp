#include "runtime/failure.h"

#include "runtime/messagebox.h"
#include "runtime/sentences.h"

#include <QCoreApplication>
#include <utility>

namespace runtime {

namespace {

void showUntrapped(const Failure &failure)
{
    (void)messageBox(couldNotInParagraphs(failure), QCoreApplication::translate("runtime::Failure", "Error"),
                     MessageIcon::Critical);
}

UntrappedReporter &reporter()
{
    static UntrappedReporter current = showUntrapped;
    return current;
}

} // namespace

void ignoreAndContinue(std::initializer_list<Statement> statements)
{
    for (const Statement &statement : statements)
        (void)statement();
}

Status untilFirstFailure(std::initializer_list<Statement> statements)
{
    for (const Statement &statement : statements) {
        if (Status status = statement(); !status.ok())
            return status;
    }
    return {};
}

bool goToRecovery(std::initializer_list<Statement> statements, const Statement &recovery)
{
    // The lambda takes a Failure, so this resolves to the Recovery overload and does not call
    // itself.
    return goToRecovery(statements, [&recovery](const Failure &) { return recovery(); });
}

bool goToRecovery(std::initializer_list<Statement> statements, const Recovery &recovery)
{
    const Status normal = untilFirstFailure(statements);
    if (normal.ok())
        return true;
    (void)noTrapping({[&] { return recovery(normal.failure()); }});
    // False even when the recovery succeeded: the result speaks of the normal path only.
    return false;
}

bool noTrapping(std::initializer_list<Statement> statements)
{
    const Status status = untilFirstFailure(statements);
    if (!status.ok())
        reportUntrapped(status.failure());
    return status.ok();
}

void reportUntrapped(const Failure &failure)
{
    reporter()(failure);
}

UntrappedReporter setUntrappedReporter(UntrappedReporter next)
{
    // An empty `next` puts the message box back, so the reporter can always be called; the
    // previous one is returned for the caller to restore.
    return std::exchange(reporter(), next ? std::move(next) : UntrappedReporter(showUntrapped));
}

} // namespace runtime
