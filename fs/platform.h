#pragma once

#include <QByteArray>
#include <QString>

// The one place where the program's paths meet the platform: the folder the main window lists
// when it starts and the separator that joins or ends a path. A Windows build would use "C:\"
// and "\" here and nowhere else.
namespace fs::platform {

inline constexpr char separator = '/';
inline QByteArray startFolder()
{
    return QByteArrayLiteral("/");
}
inline QString separatorText()
{
    return QString(QLatin1Char(separator));
}

} // namespace fs::platform
