#pragma once

#include "support.h"
#include "windows.h"

#include <functional>
#include <memory>

namespace testing {

// A fresh window set for each test function, with every window gone after it.
class FreshWindows
{
public:
    app::Windows &start(std::function<void()> programEnd = [] {})
    {
        m_windows = std::make_unique<app::Windows>();
        m_windows->setProgramEnd(std::move(programEnd));
        return *m_windows;
    }
    void finish()
    {
        if (m_windows)
            discardEverything(*m_windows);
        m_windows.reset();
    }
    app::Windows *operator->() const { return m_windows.get(); }

private:
    std::unique_ptr<app::Windows> m_windows;
};

} // namespace testing
