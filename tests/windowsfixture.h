#pragma once

#include "routing.h"
#include "support.h"

#include <functional>
#include <memory>

namespace testing {

// A fresh window set for each test function, with every window gone after it.
class FreshWindows
{
public:
    forms::Windows &start(std::function<void()> programEnd = [] {})
    {
        m_windows = std::make_unique<forms::Windows>(app::routing());
        m_windows->setProgramEnd(std::move(programEnd));
        return *m_windows;
    }
    void finish()
    {
        if (m_windows)
            discardEverything(*m_windows);
        m_windows.reset();
    }
    forms::Windows *operator->() const { return m_windows.get(); }

private:
    std::unique_ptr<forms::Windows> m_windows;
};

} // namespace testing
