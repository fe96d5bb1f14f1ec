#include "libFoundry/DataFolderWrites.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace data_folder_writes_test {

using Foundry::CDataFolderWrites;
using Writer = CDataFolderWrites::Writer;

// What the listener heard, as "stopped: <reason>" and "goes on".
class DataFolderWritesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GoOn();
        Listen();
    }

    void TearDown() override
    {
        CDataFolderWrites::SetListener(nullptr);
        GoOn();
    }

    // The watch is the process's: what other tests left is put right.
    static void GoOn()
    {
        CDataFolderWrites::Tell(Writer::LogFile, true);
        CDataFolderWrites::Tell(Writer::LocalDatabase, true);
    }

    void Listen()
    {
        CDataFolderWrites::SetListener([this](bool writable, const std::string& reason) {
            m_heard.push_back(writable ? "goes on" : "stopped: " + reason);
        });
    }

    std::vector<std::string> m_heard;
};

TEST_F(DataFolderWritesTest, TheFirstWriterToStopAndTheLastToGoOnAreTold)
{
    struct Step
    {
        Writer writer;
        bool writable;
        const char* reason;
        std::vector<std::string> heard;  // since the step before
    };
    const struct
    {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"one writer stops and goes on",
         {{Writer::LogFile, false, "No space left on device", {"stopped: No space left on device"}},
          {Writer::LogFile, true, "", {"goes on"}}}},
        {"a writer that goes on while none stopped is no news",
         {{Writer::LocalDatabase, true, "", {}}, {Writer::LogFile, true, "", {}}}},
        {"a stop told again is no news",
         {{Writer::LocalDatabase, false, "database or disk is full", {"stopped: database or disk is full"}},
          {Writer::LocalDatabase, false, "disk I/O error", {}},
          {Writer::LocalDatabase, true, "", {"goes on"}}}},
        {"both stop: the first one's reason, and on only once both go on",
         {{Writer::LogFile, false, "No space left on device", {"stopped: No space left on device"}},
          {Writer::LocalDatabase, false, "database or disk is full", {}},
          {Writer::LogFile, true, "", {}},
          {Writer::LocalDatabase, true, "", {"goes on"}}}},
        {"stopping again after going on is told again",
         {{Writer::LogFile, false, "No space left on device", {"stopped: No space left on device"}},
          {Writer::LogFile, true, "", {"goes on"}},
          {Writer::LocalDatabase, false, "database or disk is full", {"stopped: database or disk is full"}},
          {Writer::LocalDatabase, true, "", {"goes on"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Step& step : c.steps) {
            m_heard.clear();
            CDataFolderWrites::Tell(step.writer, step.writable, step.reason);
            EXPECT_EQ(m_heard, step.heard);
        }
    }
}

// A listener set late, or set again, learns that the writes stopped before.
TEST_F(DataFolderWritesTest, AListenerSetWhileAWriterIsStoppedHearsSoAtOnce)
{
    CDataFolderWrites::SetListener(nullptr);
    CDataFolderWrites::Tell(Writer::LogFile, false, "No space left on device");
    EXPECT_TRUE(m_heard.empty());
    Listen();
    EXPECT_EQ(m_heard, std::vector<std::string>{"stopped: No space left on device"});
    CDataFolderWrites::Tell(Writer::LogFile, true);
    EXPECT_EQ(m_heard, (std::vector<std::string>{"stopped: No space left on device", "goes on"}));
    m_heard.clear();
    Listen();
    EXPECT_TRUE(m_heard.empty()) << "nothing stopped now";
}

}  // namespace data_folder_writes_test
