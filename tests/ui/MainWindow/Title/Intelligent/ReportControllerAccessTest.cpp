#include "ui/MainWindow/Title/Intelligent/ReportControllerAccess.h"

#include <gtest/gtest.h>

#include <vector>

namespace report_controller_access_test {

struct Result
{
    std::vector<int> values;
    int login = -1;
};

struct Searcher
{
    void Read(Result& out) const
    {
        out.values = {1, 2, 3};
        out.login = 40;
    }
};

TEST(ReportControllerAccessTest, AResultIsReadOnlyFromAnIdleSearcher)
{
    const Searcher searcher;
    struct Case
    {
        const char* what;
        const Searcher* searcher;
        bool searching;
        std::vector<int> values;
        int login;
    };
    for (const Case& c : {Case{"idle", &searcher, false, {1, 2, 3}, 40}, Case{"searching", &searcher, true, {}, -1},
                          Case{"no searcher", nullptr, false, {}, -1}}) {
        SCOPED_TRACE(c.what);
        Result out{{9}, 7};
        Corvane::ReadFinishedResult(out, c.searcher, c.searching, &Searcher::Read);
        EXPECT_EQ(c.values, out.values);
        EXPECT_EQ(c.login, out.login) << "reset to the record's own empty value";
    }
}

}  // namespace report_controller_access_test
