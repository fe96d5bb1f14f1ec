#include "logical/Alarm/VQDExAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/AnalysisFactoryTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace vqd_ex_factory_test {

constexpr int kCommand = 0x1116;

class VQDExAlarmFactoryTest : public AnalysisFactoryTest
{
protected:
    CVQDExAlarmFactory m_factory;
};

TEST_F(VQDExAlarmFactoryTest, TheDiagnosisNamesTheAlarmAndThePictureGoesWithIt)
{
    struct Case
    {
        const char* what;
        std::uint8_t channel;
        std::uint8_t channel2;
        std::int32_t diagnosis;
        std::string picture;
        unsigned int length;
        const char* details;  // null: no alarm
        bool logged;
    };
    const Case cases[] = {
        {"colour cast", 2, 0, 3, "jpeg-1", 312, "Color Cast", false},
        {"blurred image", 2, 0, 1, "jpeg-2", 312, "Blurred Image", false},
        {"video tampering", 2, 0, 11, "", 312, "Video Tampering", false},
        {"type 0 has no text", 2, 0, 0, "jpeg-3", 312, "", false},
        {"type 12 has no text", 2, 0, 12, "jpeg-4", 312, "", false},
        {"short buffer", 2, 0, 3, "jpeg-5", 311, nullptr, false},
        {"long buffer", 2, 0, 3, "jpeg-6", 313, nullptr, false},
        // The log names the second channel byte, not the one looked up.
        {"unknown channel", 9, 42, 3, "jpeg-7", 312, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NVX_VQD_DIAGNOSE_INFO report{};
        report.byChannel = c.channel;
        report.byChannel2 = c.channel2;
        report.nDiagnoseType = c.diagnosis;
        Point(report.pPicData, report.dwPicDataLen, c.picture);
        LogCapture log;
        const auto alarms = Raise(m_factory, kCommand, report, c.length);
        ASSERT_EQ(alarms.size(), c.details ? 1u : 0u);
        if (c.details) {
            EXPECT_EQ(alarms[0].type, 18);
            EXPECT_EQ(alarms[0].details, c.details);
            EXPECT_EQ(alarms[0].picture, c.picture.empty() ? "gone" : c.picture);
            EXPECT_EQ(alarms[0].occurredTime, alarms[0].triggerTime);
        }
        EXPECT_EQ(log.Contains("ChannelNo : 42"), c.logged);
    }
}

}  // namespace vqd_ex_factory_test
}  // namespace corvane::test
