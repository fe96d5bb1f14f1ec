#include "logical/Alarm/MatrixAlarmResultFactory.h"

#include <gtest/gtest.h>

#include "Alarm/DeviceAlarmFactoryTest.h"

namespace corvane::test {
namespace matrix_factory_test {

constexpr int kCommand = 0x1104;

tagNVX_MATRIX_EXCEPTION_ALARM Exception(std::uint8_t kind, std::uint8_t board = 2)
{
    tagNVX_MATRIX_EXCEPTION_ALARM report{};
    report.dwSize = sizeof report;
    report.byExceptionType = kind;
    report.byBoardNo = board;
    return report;
}

class MatrixAlarmResultFactoryTest : public DeviceAlarmFactoryTest
{
protected:
    // A sub-system of the matrix: sub-system 5 on board 2.
    void AddSubSystem()
    {
        simsite::DeviceInfo slave;
        slave.guid = "sub-5";
        slave.name = "Decoder 5";
        slave.address = "10.0.0.55";
        slave.port = 8005;
        slave.masterDevice = kDeviceGUID;
        slave.subSystemNo = 5;
        slave.boardNo = 2;
        ASSERT_TRUE(m_site.AddDevice(slave));
    }

    CMatrixAlarmResultFactory m_factory;
};

TEST_F(MatrixAlarmResultFactoryTest, TheKindNamesTheBoardOrRaisesNothing)
{
    tagNVX_MATRIX_EXCEPTION_ALARM hot = Exception(2, 2);
    hot.iTemperature = 4550;
    tagNVX_MATRIX_EXCEPTION_ALARM cold = Exception(3, 4);
    cold.iTemperature = -150;
    cold.byMainBoard = 1;
    const struct
    {
        const char* name;
        tagNVX_MATRIX_EXCEPTION_ALARM report;
        long type;  // 0: none
        int objectType;
        std::uint32_t objectID;
        const char* objectName;
    } cases[] = {
        {"board pulled out", Exception(0, 3), 300, IAlarm::ObjectSubBoard, 3, "Board3"},
        {"board inserted", Exception(1, 3), 301, IAlarm::ObjectSubBoard, 3, "Board3"},
        {"too hot", hot, 302, IAlarm::ObjectSubBoard, 2, "Board2(45.5)"},
        {"main board too cold", cold, 303, IAlarm::ObjectSubBoard, 4, "Main Board(-1.5)"},
        {"illegal access", Exception(6), 306, IAlarm::ObjectNone, IAlarm::kNoneID, ""},
        {"front panel", Exception(8), 308, IAlarm::ObjectNone, IAlarm::kNoneID, ""},
        {"optical", Exception(7), 0, 0, 0, ""},
        {"kind 9", Exception(9), 0, 0, 0, ""},
        {"kind 255", Exception(255), 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto begins = Raise(m_factory, kCommand, c.report);
        ASSERT_EQ(begins.size(), c.type ? 1u : 0u);
        if (c.type) {
            EXPECT_EQ(begins[0].alarmType, c.type);
            EXPECT_EQ(begins[0].objectType, c.objectType);
            EXPECT_EQ(begins[0].objectID, c.objectID);
            EXPECT_EQ(begins[0].objectName, c.objectName);
        }
    }
}

TEST_F(MatrixAlarmResultFactoryTest, EveryFlaggedFanIsAnAlarmInOrder)
{
    tagNVX_MATRIX_EXCEPTION_ALARM report = Exception(4);
    std::memset(report.byFan, 1, sizeof report.byFan);
    const auto begins = Raise(m_factory, kCommand, report);
    ASSERT_EQ(begins.size(), 32u);
    for (std::uint32_t i = 0; i < 32; ++i) {
        EXPECT_EQ(begins[i].objectID, i + 1);
        EXPECT_EQ(begins[i].objectName, "Fan" + std::to_string(i + 1));
    }
    EXPECT_TRUE(Raise(m_factory, kCommand, Exception(4)).empty()) << "no fan flagged";
}

TEST_F(MatrixAlarmResultFactoryTest, SubSystemsNameTheirOwnDeviceWhenTheMatrixHasIt)
{
    AddSubSystem();
    tagNVX_MATRIX_EXCEPTION_ALARM report = Exception(5, 2);
    const std::uint8_t subSystems[8] = {3, 0, 5, 0, 0, 0, 0, 9};
    std::memcpy(report.bySubSystemNo, subSystems, sizeof subSystems);
    const auto begins = Raise(m_factory, kCommand, report);
    ASSERT_EQ(begins.size(), 3u) << "the empty entries are skipped";
    const struct
    {
        std::uint32_t number;
        const char* device;
    } expected[] = {{3, kDeviceGUID}, {5, "sub-5"}, {9, kDeviceGUID}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(begins[i].alarmType, 305);
        EXPECT_EQ(begins[i].objectType, IAlarm::ObjectSubSystem);
        EXPECT_EQ(begins[i].objectID, expected[i].number);
        EXPECT_EQ(begins[i].objectName, "Sub System2_" + std::to_string(expected[i].number));
        EXPECT_EQ(begins[i].deviceGUID, expected[i].device);
    }
}

TEST_F(MatrixAlarmResultFactoryTest, OnlyAReportOfExactly156BytesIsTaken)
{
    ExpectShortBufferDropped(m_factory, kCommand, Exception(0), true);
    EXPECT_TRUE(Raise(m_factory, kCommand, Exception(0), sizeof(tagNVX_MATRIX_EXCEPTION_ALARM), 99).empty());
}

}  // namespace matrix_factory_test
}  // namespace corvane::test
