#include "ui/Stornix/AddChannelThread.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QSignalSpy>

#include "InterProcessComm/CommunicationInfo.h"
#include "NuvexSDK/DeviceConfig.h"
#include "StornixSiteTest.h"
#include "support/LogCapture.h"
#include "logical/PublicInterface/ChanChangeInfoEvent.h"
#include "logical/PublicInterface/CommunicationManager.h"
#include "ui/Stornix/DeviceLogin.h"
#include "ui/Stornix/IPChannelTable.h"

namespace add_channel_thread_test {

using corvane::test::StornixSiteTest;
using Table = tagNVX_IPPARACFG_V40;

tagAddDevChannelInfo Camera(const char* address, int channel, const char* password = "Camera123")
{
    return StornixTable::MakeDirectChannel(address, 8000, "admin", password, channel);
}

class AddChannelThreadTest : public StornixSiteTest
{
protected:
    struct Outcome
    {
        std::vector<std::string> added;  // address_channel@slot
        QStringList over;
        QStringList failed;
        bool accepted = false;
        std::unique_ptr<Table> taken;
    };

    // Runs one add over the page's copy of the recorder's table, as the page does.
    Outcome Add(const QList<tagAddDevChannelInfo>& channels, const Table& pageCopy)
    {
        Outcome outcome;
        outcome.taken = std::make_unique<Table>(pageCopy);
        CAddChannelThread thread(channels, pageCopy, kRecorderLogin);
        // Received on this thread, as the page's slots are.
        QObject::connect(&thread, &CAddChannelThread::SignalAddEnd, &thread, [&](const QList<ADDED_CHANN_INFO>& list) {
            EXPECT_TRUE(outcome.over.isEmpty() && outcome.failed.isEmpty()) << "the placed channels come first";
            // Taken first: its acquire orders all of run(), the list included,
            // before the reads below; the queued signal orders them too, but
            // inside Qt, where ThreadSanitizer cannot see it.
            outcome.accepted = thread.TakeAcceptedRecord(*outcome.taken);
            for (const tagAddedChannInfo& a : list)
                outcome.added.push_back(std::string(a.address) + "_" + std::to_string(a.deviceChannel) + "@" +
                                        std::to_string(a.slotNumber));
        });
        QObject::connect(&thread, &CAddChannelThread::SignalOver, &thread,
                         [&](const QString& t) { outcome.over << t; });
        QObject::connect(&thread, &CAddChannelThread::SignalFailed, &thread,
                         [&](const QString& t) { outcome.failed << t; });
        thread.start();
        thread.wait();
        Deliver();
        return outcome;
    }

    static std::unique_ptr<Table> Recorder() { return StornixTable::ReadTable(kRecorderLogin); }
};

TEST_F(AddChannelThreadTest, PlacesTheChannelsWritesOnceAndHandsTheAcceptedTableOver)
{
    const std::unique_ptr<Table> before = Recorder();
    ASSERT_TRUE(before);
    const Outcome outcome = Add({Camera("192.168.10.103", 1), Camera("192.168.10.104", 1),
                                 Camera("192.168.10.104", 2), Camera("192.168.10.103", 1) /* placed already */},
                                *before);
    EXPECT_EQ(outcome.added, (std::vector<std::string>{"192.168.10.103_1@4", "192.168.10.104_1@5",
                                                       "192.168.10.104_2@6"}));
    EXPECT_TRUE(outcome.over.isEmpty());
    EXPECT_TRUE(outcome.failed.isEmpty());
    ASSERT_TRUE(outcome.accepted);
    EXPECT_EQ(std::memcmp(outcome.taken.get(), Recorder().get(), sizeof(Table)), 0) << "page and recorder agree";
    EXPECT_EQ(outcome.taken->streams[4].deviceIDLow, outcome.taken->streams[5].deviceIDLow)
        << "two channels of one device share its entry";
    EXPECT_EQ(Site()->GetCalls("NVX_SetDVRConfig").size(), 1u);
}

TEST_F(AddChannelThreadTest, ARefusedTableIsNotTakenAndThePageKeepsWhatTheRecorderHas)
{
    const std::unique_ptr<Table> before = Recorder();
    Site()->ScriptOutcome("NVX_SetDVRConfig", simsite::Outcome::Failure(NVX_ERR_PARAMETER));
    const Outcome outcome = Add({Camera("192.168.10.103", 1)}, *before);
    EXPECT_EQ(outcome.added, std::vector<std::string>{"192.168.10.103_1@4"}) << "what the thread placed";
    EXPECT_EQ(outcome.failed, QStringList{"Import failed!"});
    EXPECT_TRUE(outcome.over.isEmpty());
    EXPECT_FALSE(outcome.accepted);
    EXPECT_EQ(std::memcmp(outcome.taken.get(), before.get(), sizeof(Table)), 0) << "the page's copy stays";
    EXPECT_EQ(std::memcmp(Recorder().get(), before.get(), sizeof(Table)), 0) << "and so does the recorder's";
}

TEST_F(AddChannelThreadTest, AFullTableNamesEveryChannelThatDidNotFit)
{
    std::unique_ptr<Table> nearlyFull = Recorder();
    for (int slot = 3; slot < 61; ++slot)
        nearlyFull->streams[slot].streamType = 9;  // sources the client does not edit: never free
    const Outcome outcome = Add({Camera("192.168.10.103", 1), Camera("192.168.10.104", 1),
                                 Camera("192.168.10.104", 2), Camera("192.168.10.104", 3),
                                 Camera("192.168.10.104", 4)},
                                *nearlyFull);
    EXPECT_EQ(outcome.added.size(), 3u);
    EXPECT_EQ(outcome.over, QStringList{"Channels number already achieved maximum. The failed channel(s) are:"
                                        "\n192.168.10.104_3\n192.168.10.104_4"});
    EXPECT_TRUE(outcome.accepted);
}

TEST_F(AddChannelThreadTest, TheRecorderTellsTheNewChannelsWithoutThePassword)
{
    Corvane::CCommunicationManager manager;
    std::vector<std::string> changes;
    int applied = 0;
    QObject::connect(&manager, &Corvane::CCommunicationManager::SignalChanChangeInfoEvent, &manager,
                     [&](const Corvane::CChanChangeInfoEvent& e) {
                         changes.push_back(std::to_string(e.GetStateType()) + ":" + std::to_string(e.GetChannelNo()));
                     });
    QObject::connect(&manager, &Corvane::CCommunicationManager::SignalSetIPCParaSuccInfoEvent, &manager,
                     [&] { ++applied; });
    QStringList notices;
    QObject::connect(&manager, &Corvane::CCommunicationManager::SignalChanChangeInfoEvent, &manager,
                     [&](const Corvane::CChanChangeInfoEvent& e) { notices << QString::fromStdString(e.GetChannelName()); });
    const corvane::test::LogCapture log;
    const Outcome outcome = Add({Camera("192.168.10.103", 1, "Secret-77")}, *Recorder());
    EXPECT_FALSE(log.Contains("Secret-77")) << "no password in the log";
    EXPECT_FALSE(notices.join(' ').contains("Secret-77")) << "nor in the recorder's notices";
    ASSERT_TRUE(outcome.accepted);
    EXPECT_EQ(changes, std::vector<std::string>{"1:4"}) << "queued from the worker to this thread";
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(JournalText().join(' ').contains("Secret-77"));
}

TEST_F(AddChannelThreadTest, WithoutARecorderNothingHappens)
{
    CAddChannelThread thread({Camera("192.168.10.103", 1)}, *Recorder(), -1);
    QSignalSpy ends(&thread, &CAddChannelThread::SignalAddEnd);
    thread.start();
    thread.wait();
    Deliver();
    EXPECT_EQ(ends.size(), 0);
    EXPECT_TRUE(Site()->GetCalls("NVX_SetDVRConfig").empty());
}

}  // namespace add_channel_thread_test
