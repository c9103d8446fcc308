/*
 * Puts a failure into words: its own message first, then strerror's text, then a fallback.
 */
#include "status.h"

#include <cstring>

namespace runtime {

QString Failure::reason() const
{
    if (!message.isEmpty())
        return message;
    if (error != 0)
        return QString::fromLocal8Bit(std::strerror(error));
    return QStringLiteral("unknown error");
}

} // namespace runtime
