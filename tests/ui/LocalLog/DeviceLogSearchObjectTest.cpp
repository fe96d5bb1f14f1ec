#include "ui/LocalLog/DeviceLogSearchObject.h"

#include <gtest/gtest.h>

#include <QSemaphore>
#include <QSignalSpy>

#include "DeviceLogSearchFixture.h"
#include "ui/LocalLog/AlarmHostLogSearchObject.h"
#include "support/SignalWait.h"

namespace corvane::test {
namespace device_log_search_object_test {

using Corvane::CAlarmHostLogSearchObject;
using Corvane::CDeviceLogSearchObject;
using Corvane::CLogSearchObject;

class DeviceLogSearchObjectTest : public DeviceLogSearchFixture
{
protected:
    // Rows handed over by the object, taken and deleted.
    static std::vector<std::string> TakeDescriptions(CLogSearchObject& object)
    {
        QList<CorvaGUIToolkit::CTreeViewItem*> items;
        object.GetLogSearchData(items);
        std::vector<std::string> descriptions;
        for (const CorvaGUIToolkit::CTreeViewItem* item : items)
            descriptions.push_back(item->Data(Qt::DisplayRole, 7).toString().toStdString());
        qDeleteAll(items);
        return descriptions;
    }

    NVX_TIME m_begin = Time(15, 0, 0, 0);
    NVX_TIME m_end = Time(15, 23, 59, 59);
};

TEST_F(DeviceLogSearchObjectTest, TheDeviceObjectRelaysTheEndAndHandsTheRowsOverOnce)
{
    simsite::DeviceLogEntry entry = Entry(Seconds(15, 8, 0, 0), "Playback");
    entry.channel = 33;
    Site()->Logs().SetLog(kGUID, {entry});
    CDeviceLogSearchObject object(nullptr);
    WatchEnd(object);
    QSignalSpy over(&object, &CLogSearchObject::SignalOver);
    object.SetStartDChanNo(0);
    ASSERT_TRUE(object.StartSearchLog(kLoginID, nullptr, &m_begin, &m_end));
    WaitForSignal(over);

    QList<CorvaGUIToolkit::CTreeViewItem*> items;
    object.GetLogSearchData(items);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->Data(Qt::DisplayRole, 6).toString(), "IP Channel 01 ") << "the first IP channel is 33";
    qDeleteAll(items);
    EXPECT_TRUE(TakeDescriptions(object).empty());
    EXPECT_EQ(m_signals.Take(), SignalLog::Names{"SignalOver(false)"});
}

TEST_F(DeviceLogSearchObjectTest, ANegativeLoginReachesThePageAsAnErrorThenTheEnd)
{
    CDeviceLogSearchObject device(nullptr);
    CAlarmHostLogSearchObject host(nullptr);
    WatchEnd(device);
    WatchEnd(host);
    QSignalSpy deviceOver(&device, &CLogSearchObject::SignalOver);
    QSignalSpy hostOver(&host, &CLogSearchObject::SignalOver);
    ASSERT_TRUE(device.StartSearchLog(-1, nullptr, &m_begin, &m_end));
    WaitForSignal(deviceOver);
    ASSERT_TRUE(host.StartSearchLog(-1, &m_begin, &m_end));
    WaitForSignal(hostOver);
    EXPECT_EQ(m_signals.Take(),
              (SignalLog::Names{"SignalSearchError", "SignalOver(false)", "SignalSearchError", "SignalOver(false)"}));
}

TEST_F(DeviceLogSearchObjectTest, AStartWhileSearchingIsRefusedAndAStopAddsNothing)
{
    Site()->Logs().SetLog(kGUID, {Entry(Seconds(15, 8, 0, 0), "first"), Entry(Seconds(15, 9, 0, 0), "second")});
    Site()->Logs().SetRecordCap(kGUID, 1);
    QSemaphore secondSearch;
    QSemaphore go;
    int searches = 0;
    Site()->SetCallDelay([&](const std::string& function) {
        if (function == "NVX_FindAlarmHostLog" && ++searches == 2) {
            secondSearch.release();
            go.acquire();
        }
    });
    CAlarmHostLogSearchObject object(nullptr);
    WatchEnd(object);
    ASSERT_TRUE(object.StartSearchLog(kLoginID, &m_begin, &m_end));
    secondSearch.acquire();
    NVX_TIME otherBegin = Time(1, 0, 0, 0);
    EXPECT_FALSE(object.StartSearchLog(kLoginID, &otherBegin, &m_end));

    go.release();
    object.StopSearchLog();
    QCoreApplication::processEvents();
    EXPECT_TRUE(TakeDescriptions(object).empty()) << "a search called off hands nothing over";
    EXPECT_TRUE(m_signals.Take().empty());
    for (const simsite::SdkCall& call : Site()->GetCalls("NVX_FindAlarmHostLog")) {
        EXPECT_NE(call.arguments.at(4), "2026-12-01 00:00:00") << "the refused start changed nothing";
    }
}

}  // namespace device_log_search_object_test
}  // namespace corvane::test
