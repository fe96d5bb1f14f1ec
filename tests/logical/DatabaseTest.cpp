#include "DatabaseTest.h"

#include "libFoundry/Singleton.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/SystemDBConn.h"

namespace corvane::test {

void DatabaseTest::SetUp()
{
    DataDirTest::SetUp();
    Foundry::CSingleton<CEntityDBConn>::Instance()->Reopen();
    Foundry::CSingleton<CSystemDBConn>::Instance()->Reopen();
    Foundry::CSingleton<CLocalDBConn>::Instance()->Reopen();
}

}  // namespace corvane::test
