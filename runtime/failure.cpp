#include "failure.h"

#include "messagebox.h"

#include <utility>

namespace runtime {

namespace {

void showUntrapped(const Failure &failure)
{
    (void)messageBox(QStringLiteral("The program could not %1.\n\n%2").arg(failure.operation, failure.reason()),
                     QStringLiteral("Error"), MessageIcon::Critical);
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

Stop untilFirstFailure(std::initializer_list<Statement> statements)
{
    int step = 0;
    for (const Statement &statement : statements) {
        ++step;
        if (Status status = statement(); !status.ok())
            return Stop{step, status.failure()};
    }
    return {};
}

bool goToRecovery(std::initializer_list<Statement> statements, const Statement &recovery)
{
    if (!untilFirstFailure(statements).stopped())
        return true;
    (void)noTrapping({recovery});
    return false;
}

bool noTrapping(std::initializer_list<Statement> statements)
{
    const Stop stop = untilFirstFailure(statements);
    if (stop.stopped())
        reportUntrapped(stop.failure);
    return !stop.stopped();
}

void reportUntrapped(const Failure &failure)
{
    reporter()(failure);
}

UntrappedReporter setUntrappedReporter(UntrappedReporter next)
{
    return std::exchange(reporter(), next ? std::move(next) : UntrappedReporter(showUntrapped));
}

} // namespace runtime
