#pragma once

#include "support/DataDirTest.h"

namespace corvane::test {

// A fresh data directory with the three databases opened (and so created)
// in it; they are reopened in the next test's directory.
class DatabaseTest : public DataDirTest
{
protected:
    void SetUp() override;
};

}  // namespace corvane::test
