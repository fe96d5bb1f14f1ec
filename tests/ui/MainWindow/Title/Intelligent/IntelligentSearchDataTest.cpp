#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Error.h"
#include "logical/RunningLoops.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportSearchFixture.h"

namespace intelligent_search_data_test {

using corvane::test::kFailed;
using corvane::test::kStarted;
using corvane::test::kSucceeded;
using Foundry::Error::_ErrorCode;

// A searcher whose steps the test gives; they run on the test's thread.
class CStepSearch : public Corvane::CIntelligentSearchData
{
public:
    void ClearData() override {}
    void Run(const std::function<bool()>& search, const std::function<void()>& keep) { RunSearchSteps(search, keep); }
};

TEST(IntelligentSearchDataTest, AStepThatRunsOutOfMemoryFailsTheSearchInsteadOfTheClient)
{
    struct Case
    {
        const char* what;
        std::function<bool()> search;
        std::function<void()> keep;
        int state;
        _ErrorCode error;
        bool logged;
    };
    const _ErrorCode tooMuch{1, static_cast<int>(NVX_ERR_BUFFER_TOO_SMALL)};
    const Case cases[] = {
        {"the search succeeds", [] { return true; }, [] {}, kSucceeded, {0, 0}, false},
        {"the search runs out of memory", []() -> bool { throw std::bad_alloc(); }, [] { ADD_FAILURE() << "kept"; },
         kFailed, tooMuch, true},
        {"keeping the result runs out of memory", [] { return true; }, [] { throw std::bad_alloc(); }, kFailed, tooMuch,
         true},
    };
    corvane::test::CRunningLoops loops;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Foundry::Error::SetLastError({0, 0});
        corvane::test::LogCapture log;
        corvane::test::CSearchStateLog states;
        CStepSearch searcher;
        searcher.RegisterObserver(&states);
        searcher.Run(c.search, c.keep);
        const auto& posted = states.WaitForFinal();
        searcher.SyncUnregisterObserver(&states);
        ASSERT_EQ(2u, posted.size());
        EXPECT_EQ(kStarted, posted[0].enumStateType);
        EXPECT_EQ(c.state, posted[1].enumStateType);
        EXPECT_EQ(c.error, (_ErrorCode{posted[1].iErrorModule, posted[1].iErrorCode}));
        EXPECT_EQ(c.logged, log.Contains("A device answer did not fit in memory; the search failed."));
    }
}

}  // namespace intelligent_search_data_test
