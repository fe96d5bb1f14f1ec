#include "logical/PublicInterface/CommunicationManager.h"

#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaType>
#include <QStringList>

#include "InterProcessComm/CommunicationInfo.h"
#include "logical/PublicInterface/AlarmInChangeInfoEvent.h"
#include "logical/PublicInterface/AlarmOutChangeInfoEvent.h"
#include "logical/PublicInterface/AuxAlarmInputChangeInfoEvent.h"
#include "logical/PublicInterface/ChanChangeInfoEvent.h"
#include "logical/PublicInterface/ChanRecTypeChangeInfoEvent.h"
#include "logical/PublicInterface/ChanStatusChangeInfoEvent.h"
#include "logical/PublicInterface/LinkPortInfoEvent.h"
#include "logical/PublicInterface/SetEmailInfoEvent.h"
#include "logical/PublicInterface/SetIPCParaSuccInfoEvent.h"
#include "logical/PublicInterface/UserChangeInfoEvent.h"

namespace corvane::test {
namespace communication_manager_test {

using namespace Corvane;

// Any record will do: the events never read it.
template <class Record>
const Record* SomeRecord()
{
    static char storage[64];
    return reinterpret_cast<const Record*>(storage);
}

TEST(ChangeInfoEventTest, EveryEventIsAUserEventWhateverItIsMadeFrom)
{
    const std::vector<std::pair<const char*, int>> types = {
        {"user", CUserChangeInfoEvent().type()},
        {"user from a record", CUserChangeInfoEvent(SomeRecord<InterProcessComm::CUserChangeInfo>()).type()},
        {"record type", CChanRecTypeChangeInfoEvent().type()},
        {"channel", CChanChangeInfoEvent().type()},
        {"alarm in", CAlarmInChangeInfoEvent().type()},
        {"alarm out", CAlarmOutChangeInfoEvent().type()},
        {"link port", CLinkPortInfoEvent().type()},
        {"parameters set", CSetIPCParaSuccInfoEvent().type()},
        {"channel status", CChanStatusChangeInfoEvent().type()},
        {"e-mail", CSetEmailInfoEvent().type()},
        {"auxiliary alarm input", CAuxAlarmInputChangeInfoEvent().type()},
    };
    for (const auto& [name, type] : types)
        EXPECT_EQ(type, 1000) << name;
}

TEST(ChangeInfoEventTest, FieldsHoldTheirUnsetValuesAndCopiesKeepThem)
{
    for (const CChanChangeInfoEvent& channel : {CChanChangeInfoEvent(), CChanChangeInfoEvent(nullptr)}) {
        EXPECT_EQ(channel.GetChannelNo(), -1);
        EXPECT_EQ(channel.GetStateType(), 0);
        EXPECT_EQ(channel.GetChannelName(), "");
        EXPECT_EQ(channel.SwitchStateType(nullptr), 0);
    }
    const CAlarmInChangeInfoEvent alarmIn(SomeRecord<InterProcessComm::CAlarmInChangeInfo>());
    EXPECT_EQ(alarmIn.GetStateType(), 0);
    EXPECT_EQ(alarmIn.GetAlarmInSoltNo(), -1);
    EXPECT_EQ(alarmIn.GetAlarmInName(), "");
    EXPECT_EQ(CLinkPortInfoEvent().GetLinkPort(), -1);
    const CChanStatusChangeInfoEvent status;
    EXPECT_EQ(status.GetChannelStatus(), 0);
    EXPECT_EQ(status.GetChannelNo(), -1);
    EXPECT_EQ(status.SwitchChannelStatus(nullptr), 0);

    const CAuxAlarmInputChangeInfoEvent original(SomeRecord<InterProcessComm::CAuxAlarmInputChangeInfo>());
    const CAuxAlarmInputChangeInfoEvent copy(original);  // NOLINT: the copy is what is tested
    EXPECT_EQ(copy.type(), 1000);
    EXPECT_EQ(copy.GetChannelNo(), -1);
    EXPECT_EQ(copy.GetAuxAlarmInputType(), 1);
    EXPECT_EQ(copy.GetChangeType(), 0);
    EXPECT_EQ(copy.GetAuxAlarmInputID(), -1);
    EXPECT_EQ(copy.GetAuxAlarmInputName(), "");
    EXPECT_EQ(copy.SwitchAuxAlarmInputType(nullptr), 1);
    EXPECT_EQ(copy.SwitchChangeType(nullptr), 0);
}

TEST(CommunicationManagerTest, TheListenerRegistersItsEventsAndKnowsNoPort)
{
    CCommunicationManager listener(nullptr);
    for (const char* name :
         {"Corvane::CUserChangeInfoEvent", "Corvane::CChanRecTypeChangeInfoEvent", "Corvane::CChanChangeInfoEvent",
          "Corvane::CAlarmInChangeInfoEvent", "Corvane::CAlarmOutChangeInfoEvent", "Corvane::CLinkPortInfoEvent",
          "Corvane::CSetIPCParaSuccInfoEvent", "Corvane::CChanStatusChangeInfoEvent", "Corvane::CSetEmailInfoEvent"})
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
    EXPECT_EQ(QMetaType::type("Corvane::CAuxAlarmInputChangeInfoEvent"), QMetaType::UnknownType);

    unsigned int port = 0;
    EXPECT_FALSE(listener.GetLinkPort(port));
    EXPECT_EQ(port, 0xFFFFFFFFu);

    // Plug-ins connect by name: the signals in their order.
    QStringList signalNames;
    const QMetaObject* meta = listener.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            signalNames.append(QString::fromLatin1(meta->method(i).methodSignature()));
    }
    EXPECT_EQ(signalNames,
              (QStringList{"SignalUserChangeInfoEvent(Corvane::CUserChangeInfoEvent)",
                           "SignalChanRecTypeChangeInfoEvent(Corvane::CChanRecTypeChangeInfoEvent)",
                           "SignalChanChangeInfoEvent(Corvane::CChanChangeInfoEvent)",
                           "SignalAlarmInChangeInfoEvent(Corvane::CAlarmInChangeInfoEvent)",
                           "SignalAlarmOutChangeInfoEvent(Corvane::CAlarmOutChangeInfoEvent)",
                           "SignalLinkPortInfoEvent(Corvane::CLinkPortInfoEvent)",
                           "SignalChanNotOnlineInfoEvent(Corvane::CChanStatusChangeInfoEvent)", "SignalRebootClient()",
                           "SignalCloseClient()", "SignalSetIPCParaSuccInfoEvent(Corvane::CSetIPCParaSuccInfoEvent)",
                           "SignalSetEmailInfoEvent(Corvane::CSetEmailInfoEvent)"}));

    int emitted = 0;
    QObject::connect(&listener, &CCommunicationManager::SignalRebootClient, [&] { ++emitted; });
    QObject::connect(&listener, &CCommunicationManager::SignalChanChangeInfoEvent, [&] { ++emitted; });
    listener.Receive(nullptr);
    EXPECT_EQ(emitted, 0) << "a null message emits nothing";
    EXPECT_EQ(CCommunicationManager::ExistingInstance(), nullptr) << "nothing makes the process-wide listener";
}

TEST(CommunicationManagerTest, TheRecorderMessagesOfTheProcessBecomeSignalsWhileTheManagerLives)
{
    InterProcessComm::CCommunicationInfo set;
    set.kind = InterProcessComm::InfoKind::ChanChange;
    set.chanChange = {3, InterProcessComm::kChannelSet, "Gate"};
    InterProcessComm::CCommunicationInfo applied;
    applied.kind = InterProcessComm::InfoKind::SetIPCParaSucc;

    std::vector<std::tuple<int, int, std::string>> changes;
    int appliedCount = 0;
    {
        CCommunicationManager listener(nullptr);
        QObject::connect(&listener, &CCommunicationManager::SignalChanChangeInfoEvent,
                         [&](const CChanChangeInfoEvent& e) {
                             changes.emplace_back(e.GetChannelNo(), e.GetStateType(), e.GetChannelName());
                         });
        QObject::connect(&listener, &CCommunicationManager::SignalSetIPCParaSuccInfoEvent,
                         [&](const CSetIPCParaSuccInfoEvent&) { ++appliedCount; });
        InterProcessComm::Deliver(set);
        InterProcessComm::Deliver(applied);
    }
    InterProcessComm::Deliver(set);  // nobody listens any more
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_tuple(3, 1, std::string("Gate")));
    EXPECT_EQ(appliedCount, 1);
}

}  // namespace communication_manager_test
}  // namespace corvane::test
