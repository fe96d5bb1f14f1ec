// Manual thermometry rules added to and deleted from a thermal camera of the
// site, and the camera's batches of measurements read on the SDK's thread.
#include "CorvaPlayWindow/controller/LiveView/LiveManualThermometryData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <future>
#include <limits>
#include <memory>
#include <string>

#include <QSignalSpy>
#include <QTest>

#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "platform/Rewindcore/RewindcoreSite.h"
#include "support/LogCapture.h"

namespace live_manual_thermometry_data_test {

constexpr int kLoginID = 5;

NVX_SDK_MANUAL_THERMOMETRY Record(int id, int type, int batchState)
{
    NVX_SDK_MANUAL_THERMOMETRY record;
    record.dwSize = sizeof(record);
    record.byDataType = std::uint8_t(batchState);
    record.struRuleInfo.byRuleID = std::uint8_t(id);
    record.struRuleInfo.byRuleType = std::uint8_t(type);
    record.struRuleInfo.struPoint = {0.5f, 0.5f};
    record.struRuleInfo.struRegion.dwPointNum = 4;
    const tagNVX_VCA_POINT corners[4] = {{0.1f, 0.1f}, {0.2f, 0.1f}, {0.2f, 0.2f}, {0.1f, 0.2f}};
    std::copy(std::begin(corners), std::end(corners), record.struRuleInfo.struRegion.struPos);
    return record;
}

class LiveManualThermometryDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::CSite& site = *simsite::CSite::Instance();
        site.Reset();
        simsite::DeviceInfo camera;
        camera.guid = "TC-1";
        camera.name = "Boiler Camera";
        camera.loginID = kLoginID;
        camera.channels = {{"TCAM-1", 1, "Boiler"}};
        ASSERT_TRUE(site.AddDevice(camera));
        simsite::ThermalChannelInfo thermal;
        thermal.channel = {"TC-1", 1};
        thermal.ruleLimit = 2;
        site.Thermal().SetChannel(thermal);

        corvane::CameraStruct record;
        record.CameraID = 1;
        record.ChannelNo = 1;
        record.UserID = kLoginID;
        m_camera = std::make_unique<rewindcore_site::CSiteCamera>(record);
        m_data->SetWndSize(400, 500);
        QObject::connect(m_data.get(), &CLiveManualThermometryData::SignalManualThermometryData, &m_context,
                         [this](std::vector<NVX_SDK_MANUAL_THERMOMETRY> rules) { m_batches.push_back(rules); });
        QObject::connect(m_data.get(), &CLiveManualThermometryData::SignalManualThermometryRect, &m_context,
                         [this](QMap<int, CLiveManualThermometryData::LiveManualStruct> outlines) {
                             m_outlines.push_back(outlines);
                         });
    }

    void TearDown() override { m_data.reset(); }

    // The next batch the camera reports, taken on the GUI thread.
    std::vector<NVX_SDK_MANUAL_THERMOMETRY> NextBatch()
    {
        const std::size_t seen = m_batches.size();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(m_batches.size() > seen, 10000); }();
        return m_batches.empty() ? std::vector<NVX_SDK_MANUAL_THERMOMETRY>() : m_batches.back();
    }

    std::unique_ptr<rewindcore_site::CSiteCamera> m_camera;
    std::unique_ptr<CLiveManualThermometryData> m_data = std::make_unique<CLiveManualThermometryData>();
    QObject m_context;
    std::vector<std::vector<NVX_SDK_MANUAL_THERMOMETRY>> m_batches;
    std::vector<QMap<int, CLiveManualThermometryData::LiveManualStruct>> m_outlines;
};

TEST_F(LiveManualThermometryDataTest, RulesAddedAreReportedAndDeletedOnTheCamera)
{
    ASSERT_TRUE(m_data->StartCallBack(m_camera.get()));
    EXPECT_TRUE(m_data->GetManualThermalCallBackState());
    EXPECT_TRUE(NextBatch().empty()) << "a camera without rules reports rule id 0";
    EXPECT_TRUE(m_outlines.empty()) << "which is no batch of outlines";

    ASSERT_TRUE(m_data->ManualTherData(100, 50, 300, 250, 3, m_camera.get()));
    const std::vector<simsite::ManualThermalRule> rules =
        simsite::CSite::Instance()->Thermal().Rules({"TC-1", 1});
    ASSERT_EQ(rules.size(), 1u);
    const std::vector<std::pair<float, float>> corners = {{0.25f, 0.1f}, {0.75f, 0.1f}, {0.75f, 0.5f}, {0.25f, 0.5f}};
    EXPECT_EQ(rules[0].points, corners) << "the region's corners as fractions of the 400 x 500 window";
    const std::vector<NVX_SDK_MANUAL_THERMOMETRY> batch = NextBatch();
    ASSERT_EQ(batch.size(), 1u);
    EXPECT_EQ(batch[0].struRuleInfo.byRuleID, 1);
    ASSERT_FALSE(m_outlines.empty());
    EXPECT_EQ(m_outlines.back().value(1).polygon,
              QPolygon(QVector<QPoint>{{100, 50}, {300, 50}, {300, 250}, {100, 250}}));

    QSignalSpy cancelled(m_data.get(), &CLiveManualThermometryData::SignalManualThermometryCancelID);
    ASSERT_TRUE(m_data->DeleteManualTherData(m_camera.get(), 1));
    ASSERT_EQ(cancelled.size(), 1);
    EXPECT_EQ(cancelled.at(0).at(0).toInt(), 1);
    EXPECT_TRUE(simsite::CSite::Instance()->Thermal().Rules({"TC-1", 1}).empty());
    EXPECT_TRUE(NextBatch().empty());
    EXPECT_FALSE(m_data->DeleteManualTherData(m_camera.get(), 7)) << "no such rule";
}

TEST_F(LiveManualThermometryDataTest, ACameraAtItsLimitAnswers3006)
{
    ASSERT_TRUE(m_data->StartCallBack(m_camera.get()));
    ASSERT_TRUE(m_data->ManualTherData(10, 10, 10, 10, 2, m_camera.get()));
    ASSERT_TRUE(m_data->ManualTherData(20, 20, 20, 20, 2, m_camera.get()));
    EXPECT_FALSE(m_data->ManualTherData(30, 30, 30, 30, 2, m_camera.get()));
    EXPECT_EQ(m_data->GetSDKErrorCode(), NVX_ERR_MANUALTHERM_LIMIT);
}

TEST_F(LiveManualThermometryDataTest, NothingIsSentWithoutARunningCallbackOrAWindowSize)
{
    simsite::CSite::Instance()->ClearJournal();
    EXPECT_FALSE(m_data->ManualTherData(10, 10, 10, 10, 2, m_camera.get()));
    EXPECT_EQ(m_data->GetSDKErrorCode(), 0u) << "the stored error stays";
    ASSERT_TRUE(m_data->StartCallBack(m_camera.get()));
    m_data->SetWndSize(0, 0);
    simsite::CSite::Instance()->ClearJournal();
    EXPECT_FALSE(m_data->ManualTherData(10, 10, 10, 10, 2, m_camera.get()));
    EXPECT_TRUE(simsite::CSite::Instance()->GetCalls("NVX_SetSTDConfig").empty());
    EXPECT_TRUE(m_data->StopCallBack());
    EXPECT_FALSE(m_data->StopCallBack()) << "stopped already";
}

TEST_F(LiveManualThermometryDataTest, DeletingAllRemovesEveryRuleOfTheLastBatch)
{
    ASSERT_TRUE(m_data->StartCallBack(m_camera.get()));
    NextBatch();
    ASSERT_TRUE(m_data->ManualTherData(10, 10, 10, 10, 2, m_camera.get()));
    ASSERT_TRUE(m_data->ManualTherData(40, 40, 90, 90, 3, m_camera.get()));
    for (int batch = 0; batch < 3 && m_data->Rules().size() < 2; ++batch)
        NextBatch();
    ASSERT_EQ(m_data->Rules().size(), 2u);
    m_data->StopCallBack();
    ASSERT_TRUE(m_data->DeleteAllManualTherData(m_camera.get()));
    EXPECT_TRUE(simsite::CSite::Instance()->Thermal().Rules({"TC-1", 1}).empty());
    EXPECT_TRUE(m_data->Rules().empty());
}

// Reports read straight from the SDK's buffer, sizes and counts included.
TEST_F(LiveManualThermometryDataTest, ReportsAreReadWithinTheirRecord)
{
    QSignalSpy data(m_data.get(), &CLiveManualThermometryData::SignalManualThermometryData);
    QSignalSpy rects(m_data.get(), &CLiveManualThermometryData::SignalManualThermometryRect);
    std::vector<std::uint8_t> bytes(sizeof(NVX_SDK_MANUAL_THERMOMETRY) + 1);
    NVX_SDK_MANUAL_THERMOMETRY first = Record(1, NVX_MANUALTHERM_POINT, 0);
    std::memcpy(bytes.data(), &first, sizeof(first));
    for (unsigned long size : {sizeof(first) - 1, sizeof(first) + 1}) {
        m_data->GetDataCallBackFromSDK(bytes.data(), size);
        EXPECT_TRUE(m_data->HasNoData()) << size << " bytes";
    }
    EXPECT_TRUE(data.isEmpty());

    NVX_SDK_MANUAL_THERMOMETRY empty = Record(2, NVX_MANUALTHERM_REGION, 0);
    std::fill(std::begin(empty.struRuleInfo.struRegion.struPos), std::end(empty.struRuleInfo.struRegion.struPos),
              tagNVX_VCA_POINT{});
    NVX_SDK_MANUAL_THERMOMETRY atOrigin = Record(4, NVX_MANUALTHERM_POINT, 0);
    atOrigin.struRuleInfo.struPoint = {0, 0};
    NVX_SDK_MANUAL_THERMOMETRY countless = Record(3, NVX_MANUALTHERM_REGION, 2);
    countless.struRuleInfo.struRegion.dwPointNum = 0xFFFFFFFF;
    for (int i = 0; i < NVX_VCA_MAX_POLYGON_POINTS; ++i)
        countless.struRuleInfo.struRegion.struPos[i] = {0.05f * (i + 1), 0.5f};
    std::fill(std::begin(countless.struRuleInfo.byRes4), std::end(countless.struRuleInfo.byRes4), std::uint8_t(0x3F));
    for (NVX_SDK_MANUAL_THERMOMETRY* report : {&first, &empty, &atOrigin, &countless})
        m_data->GetDataCallBackFromSDK(report, sizeof(*report));

    EXPECT_FALSE(m_data->HasNoData());
    ASSERT_EQ(rects.size(), 1) << "one batch, closed by its last record";
    const auto outlines = rects.at(0).at(0).value<QMap<int, CLiveManualThermometryData::LiveManualStruct>>();
    EXPECT_EQ(outlines.keys(), QList<int>({1, 3})) << "a region of (0, 0) points has no outline";
    EXPECT_EQ(outlines.value(3).polygon.size(), NVX_VCA_MAX_POLYGON_POINTS) << "the count is read up to ten";
    ASSERT_EQ(data.size(), 1);
    const auto rules = data.at(0).at(0).value<std::vector<NVX_SDK_MANUAL_THERMOMETRY>>();
    ASSERT_EQ(rules.size(), 3u) << "the point at (0, 0) is dropped, the empty region kept";
    EXPECT_EQ(rules[1].struRuleInfo.byRuleID, 2);

    NVX_SDK_MANUAL_THERMOMETRY none = Record(0, NVX_MANUALTHERM_POINT, 0);
    m_data->GetDataCallBackFromSDK(&none, sizeof(none));
    ASSERT_EQ(data.size(), 2) << "no rules are told at once, without a batch's end";
    EXPECT_TRUE(data.at(1).at(0).value<std::vector<NVX_SDK_MANUAL_THERMOMETRY>>().empty());
    EXPECT_EQ(rects.size(), 1);
}

TEST_F(LiveManualThermometryDataTest, ARuleOutsideThePictureIsOutlinedAtItsEdgeAndLoggedOnce)
{
    QSignalSpy rects(m_data.get(), &CLiveManualThermometryData::SignalManualThermometryRect);
    NVX_SDK_MANUAL_THERMOMETRY outside = Record(5, NVX_MANUALTHERM_REGION, 0);
    outside.struRuleInfo.struRegion.struPos[1] = {-3e11f, std::numeric_limits<float>::quiet_NaN()};
    outside.struRuleInfo.struRegion.struPos[2] = {1.5f, 2.0f};
    NVX_SDK_MANUAL_THERMOMETRY inside = Record(6, NVX_MANUALTHERM_POINT, 2);
    corvane::test::LogCapture log;
    for (int batch = 0; batch < 2; ++batch) {
        m_data->GetDataCallBackFromSDK(&outside, sizeof(outside));
        m_data->GetDataCallBackFromSDK(&inside, sizeof(inside));
    }

    ASSERT_EQ(rects.size(), 2);
    const auto outlines = rects.at(1).at(0).value<QMap<int, CLiveManualThermometryData::LiveManualStruct>>();
    EXPECT_EQ(outlines.value(5).polygon,
              QPolygon(QVector<QPoint>{QPoint(40, 50), QPoint(0, 0), QPoint(400, 500), QPoint(40, 100)}));
    EXPECT_EQ(outlines.value(6).polygon, QPolygon(QVector<QPoint>{QPoint(200, 250)}));
    const std::string lines = log.Text();
    const std::string logged = "Manual thermometry rule 5 reaches outside the picture";
    EXPECT_NE(lines.find(logged), std::string::npos);
    EXPECT_EQ(lines.find(logged), lines.rfind(logged)) << "once while the reports run";
    EXPECT_EQ(lines.find("rule 6"), std::string::npos);
}

TEST_F(LiveManualThermometryDataTest, ARuleIsReadOutByItsPointOrRegion)
{
    NVX_SDK_MANUAL_THERMOMETRY point = Record(1, NVX_MANUALTHERM_POINT, 0);
    point.byThermometryUnit = 2;
    point.struRuleInfo.fPointTemperature = 36.54f;
    NVX_SDK_MANUAL_THERMOMETRY region = Record(2, NVX_MANUALTHERM_REGION, 2);
    region.struRuleInfo.fMaxTemperature = 40.06f;
    region.struRuleInfo.fTemperatureDiff = 3.01f;
    m_data->GetDataCallBackFromSDK(&point, sizeof(point));
    m_data->GetDataCallBackFromSDK(&region, sizeof(region));

    tagNVX_SDK_MANUALTHERM_RULE asked = point.struRuleInfo;
    asked.struPoint.fX += 0.000005f;
    CLiveManualThermometryData::ManualTherResultStruct result = m_data->GetDataByRegion(asked);
    EXPECT_FLOAT_EQ(result.fPointTemperature, 36.5f);
    EXPECT_EQ(result.iThermometryUnit, 2);
    result = m_data->GetDataByRegion(region.struRuleInfo);
    EXPECT_FLOAT_EQ(result.fMaxTemperature, 40.1f);
    EXPECT_FLOAT_EQ(result.fTemperatureDiff, 3.0f);
    asked.struPoint.fX += 0.0001f;
    result = m_data->GetDataByRegion(asked);
    EXPECT_EQ(result.fPointTemperature, 0.0f) << "a point further off is another rule";
    EXPECT_FALSE(result.bNoData);
}

// The SDK's thread may be inside a report when the object goes: its end
// waits for the report to finish.
TEST_F(LiveManualThermometryDataTest, TheObjectOutlivesAReportInProgress)
{
    std::promise<void> entered;
    std::promise<void> go;
    std::shared_future<void> going = go.get_future().share();
    std::atomic<bool> returned{false};
    std::atomic<bool> first{true};
    QObject::connect(
        m_data.get(), &CLiveManualThermometryData::SignalManualThermometryData, m_data.get(),
        [&](std::vector<NVX_SDK_MANUAL_THERMOMETRY>) {
            if (!first.exchange(false))
                return;
            entered.set_value();
            going.wait();
            returned = true;
        },
        Qt::DirectConnection);
    ASSERT_TRUE(m_data->StartCallBack(m_camera.get()));
    entered.get_future().wait();
    go.set_value();
    m_data.reset();
    EXPECT_TRUE(returned) << "the object went while its report still ran";
}

}  // namespace live_manual_thermometry_data_test
