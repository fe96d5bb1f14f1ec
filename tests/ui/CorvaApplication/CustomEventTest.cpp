#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMetaType>
#include <QVariant>

#include "ui/CorvaApplication/CustomEvent.h"

namespace custom_event_test {

using Corvane::CCustomEvent;

// Keeps what the frames would read of the events posted to them.
class EventReceiver : public QObject
{
public:
    struct Seen
    {
        int type;
        QString frameID;
        QString pluginID;
    };
    std::vector<Seen> events;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() < QEvent::User)
            return QObject::event(event);
        const auto* custom = static_cast<CCustomEvent*>(event);
        events.push_back({int(custom->type()), custom->GetPairData(CCustomEvent::FrameID).toString(),
                          custom->GetPairData(CCustomEvent::PluginID).toString()});
        return true;
    }
};

TEST(CustomEventTest, TypeAndPairsAsBuilt)
{
    const CCustomEvent plain;
    EXPECT_EQ(plain.type(), QEvent::User);
    EXPECT_EQ(plain.GetPairCount(), 0);

    CCustomEvent insert(CCustomEvent::InsertTab);
    insert.InsertPairData(CCustomEvent::FrameID, QStringLiteral("ResourceManagement"));
    insert.InsertPairData(CCustomEvent::AuxiliaryPage, true);
    EXPECT_EQ(int(insert.type()), 1102);
    EXPECT_EQ(insert.GetPairData(CCustomEvent::FrameID).toString(), QStringLiteral("ResourceManagement"));
    EXPECT_TRUE(insert.GetPairData(CCustomEvent::AuxiliaryPage).toBool());
    // A built-in page carries no plug-in identifier: it reads as empty.
    EXPECT_FALSE(insert.GetPairData(CCustomEvent::PluginID).isValid());
    EXPECT_TRUE(insert.GetPairData(CCustomEvent::PluginID).toString().isEmpty());
}

TEST(CustomEventTest, InsertingAKeyAgainReplacesItsValue)
{
    CCustomEvent select(CCustomEvent::SelectTab);
    select.InsertPairData(CCustomEvent::TabIndex, 1u);
    select.InsertPairData(CCustomEvent::TabIndex, 3u);
    EXPECT_EQ(select.GetPairCount(), 1);
    EXPECT_EQ(select.GetPairData(CCustomEvent::TabIndex).toUInt(), 3u);
}

TEST(CustomEventTest, TravelsInsideAVariantWithTypeAndPairs)
{
    const int id = CCustomEvent::MetaTypeId();
    EXPECT_EQ(CCustomEvent::MetaTypeId(), id);
    EXPECT_EQ(QMetaType::type("CCustomEvent&"), id);

    CCustomEvent insert(CCustomEvent::InsertTab);
    insert.InsertPairData(CCustomEvent::FrameID, QStringLiteral("Playback"));
    insert.InsertPairData(CCustomEvent::PluginID, QStringLiteral("RewindPlugin"));
    const QVariant carried = QVariant::fromValue(insert);
    ASSERT_TRUE(carried.canConvert<CCustomEvent>());
    const CCustomEvent copy = carried.value<CCustomEvent>();
    EXPECT_EQ(int(copy.type()), 1102);
    EXPECT_EQ(copy.GetPairCount(), 2);
    EXPECT_EQ(copy.GetPairData(CCustomEvent::FrameID).toString(), QStringLiteral("Playback"));
    EXPECT_EQ(copy.GetPairData(CCustomEvent::PluginID).toString(), QStringLiteral("RewindPlugin"));
}

TEST(CustomEventTest, PostedEventsArriveInOrderWithTheirPairs)
{
    EventReceiver frame;
    auto* controlPanel = new CCustomEvent(CCustomEvent::InsertTab);
    controlPanel->InsertPairData(CCustomEvent::FrameID, QStringLiteral("ControlPanel"));
    QCoreApplication::postEvent(&frame, controlPanel);
    QCoreApplication::postEvent(&frame, new CCustomEvent(CCustomEvent::RestoreWorkState));
    CCustomEvent status(CCustomEvent::ShowActiveStatus);
    QCoreApplication::sendEvent(&frame, &status);
    QCoreApplication::sendPostedEvents(&frame);

    ASSERT_EQ(frame.events.size(), 3u);
    EXPECT_EQ(frame.events[0].type, 1105);  // sent, so delivered at once
    EXPECT_EQ(frame.events[1].type, 1102);
    EXPECT_EQ(frame.events[1].frameID, QStringLiteral("ControlPanel"));
    EXPECT_TRUE(frame.events[1].pluginID.isEmpty());
    EXPECT_EQ(frame.events[2].type, 1108);
}

}  // namespace custom_event_test
