#pragma once

#include <QLockFile>

#include <memory>

// Where this instance of the program opens its windows beside the others of the same user: a file
// manager that is given several folders starts one program a folder, all at once, and windows
// opened at the same place would hide one another. Each instance holds the lowest place no running
// instance holds, for as long as it runs; a place whose instance has ended is free again.
namespace app {

class InstancePlace
{
public:
    // Takes a place among the instances that hold one in `folder`, the session's runtime folder
    // ($XDG_RUNTIME_DIR) by default; place 0 where none can be held.
    explicit InstancePlace(const QString &folder = {});
    int place() const { return m_place; }

private:
    std::unique_ptr<QLockFile> m_lock;
    int m_place = 0;
};

} // namespace app
