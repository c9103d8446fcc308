#pragma once

// The test functions that take more than a second run in an entry of their own, labelled "slow"
// (tests/CMakeLists.txt names them), so that `ctest -L fast` stays quick. The suite's own entry
// names them in QUENDAL_SLOW_TESTS, and passes over them when its init() calls passOverIfSlow().

#include <QByteArray>
#include <QTest>

namespace testing {

inline void passOverIfSlow()
{
    const QByteArrayList slow = qgetenv("QUENDAL_SLOW_TESTS").split(',');
    if (slow.contains(QByteArray(QTest::currentTestFunction())))
        QTest::qSkip("slow: run by the suite's _slow entry", __FILE__, __LINE__);
}

} // namespace testing
