#include "logical/Alarm/FaceThermometryAlarmFactory.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <sstream>
#include <string>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "Alarm/AnalysisFactoryTest.h"
#include "logical/Alarm/IntelAlarmFactoryFrame.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace face_thermometry_test {

constexpr int kCommand = 0x4994;

// Decimal commas for C++ streams.
class CCommaNumpunct : public std::numpunct<char>
{
protected:
    char do_decimal_point() const override { return ','; }
};

// A locale that writes decimal commas, for C (German, compiled into a
// temporary folder when the system has none) and for C++, while it exists.
// The German sources come with Debian's locales package.
class CDecimalCommaLocale
{
public:
    CDecimalCommaLocale() : m_previous(std::locale::global(std::locale(std::locale::classic(), new CCommaNumpunct)))
    {
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            return;
        m_error = CompileGerman();
        if (!m_error.empty())
            return;
        qputenv("LOCPATH", m_dir.path().toLocal8Bit());
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            m_error = "the compiled de_DE.UTF-8 locale could not be set";
    }
    ~CDecimalCommaLocale()
    {
        std::setlocale(LC_NUMERIC, "C");
        qunsetenv("LOCPATH");
        std::locale::global(m_previous);
    }

    // Empty once the C locale writes decimal commas, otherwise why it does not.
    const std::string& Error() const { return m_error; }

private:
    std::string CompileGerman()
    {
        QProcess localedef;
        localedef.setProcessChannelMode(QProcess::MergedChannels);
        localedef.start("localedef", {"-i", "de_DE", "-f", "UTF-8", m_dir.filePath("de_DE.UTF-8")});
        if (!localedef.waitForFinished(60000))
            return "localedef did not run: " + localedef.errorString().toStdString();
        // localedef exits with 1 on warnings and on a missing source alike: the
        // written locale tells them apart.
        if (!QFileInfo::exists(m_dir.filePath("de_DE.UTF-8/LC_NUMERIC")))
            return "localedef could not compile de_DE.UTF-8 (is the locales package installed?): " +
                   localedef.readAll().trimmed().toStdString();
        return {};
    }

    QTemporaryDir m_dir;
    std::locale m_previous;
    std::string m_error;
};

class FaceThermometryAlarmFactoryTest : public AnalysisFactoryTest
{
protected:
    CFaceThermometryAlarmFactory m_factory;
};

TEST(FaceThermometryDetailsTest, TemperaturesAreRoundedToATenthWithTheirUnit)
{
    CEnglishDetailsSlots english;
    struct Case
    {
        std::uint8_t type;
        std::uint8_t unit;
        float current;
        float triggering;
        const char* line;
    };
    const Case cases[] = {
        {1, 0, 37.46f, 37.3f,
         "Detection Type:Body Thermometry, Current Temperature:37.5degreeC, Triggering Temperature:37.3degreeC"},
        {0, 1, 36.54f, 37.96f,
         "Detection Type:Non-Body Thermometry, Current Temperature:36.5degreeF, Triggering Temperature:38degreeF"},
        {2, 7, 36.54f, 37.96f, "Detection Type:, Current Temperature:36.5, Triggering Temperature:38"},
        {1, 2, 310.16f, 311.0f,
         "Detection Type:Body Thermometry, Current Temperature:310.2K, Triggering Temperature:311K"},
    };
    for (const Case& c : cases) {
        NVX_FACE_THERMOMETRY_ALARM report{};
        report.byDetectType = c.type;
        report.byUnit = c.unit;
        EXPECT_EQ(FaceThermometryDetails::GetAlarmDetails(report, RoundToTenth(c.triggering), RoundToTenth(c.current)),
                  c.line);
    }
}

TEST(FaceThermometryDetailsTest, ADecimalCommaLocaleChangesNothing)
{
    CEnglishDetailsSlots english;
    CDecimalCommaLocale comma;
    ASSERT_EQ(comma.Error(), "");
    char written[16];
    std::snprintf(written, sizeof written, "%.1f", 36.5);
    ASSERT_STREQ(written, "36,5") << "the C locale writes decimal commas";
    std::ostringstream stream;
    stream << 36.5;
    ASSERT_EQ(stream.str(), "36,5") << "C++ streams write decimal commas";
    EXPECT_FLOAT_EQ(RoundToTenth(36.54f), 36.5f);
    EXPECT_EQ(FloatToString(RoundToTenth(36.54f)), "36.5");
    NVX_FACE_THERMOMETRY_ALARM report{};
    report.byDetectType = 1;
    EXPECT_EQ(FaceThermometryDetails::GetAlarmDetails(report, RoundToTenth(37.96f), RoundToTenth(36.54f)),
              "Detection Type:Body Thermometry, Current Temperature:36.5degreeC, Triggering Temperature:38degreeC");
}

TEST_F(FaceThermometryAlarmFactoryTest, BothPicturesGoWithTheAlarmAndAnUnknownChannelIsLogged)
{
    struct Case
    {
        const char* what;
        std::uint32_t channel;
        std::string first;
        std::string second;
        const char* picture;  // null: no alarm
        const char* picture2;
    };
    const Case cases[] = {
        {"both", 1, "visible", "thermal", "visible", "thermal"},
        {"neither", 1, "", "", "gone", "gone"},
        {"the second takes the first's place", 1, "", "thermal", "thermal", "gone"},
        {"unknown channel", 9, "visible", "thermal", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NVX_FACE_THERMOMETRY_ALARM report{};
        report.dwChannel = c.channel;
        report.byDetectType = 1;
        report.fCurrTemperature = 36.54f;
        report.fAlarmTemperature = 37.96f;
        Point(report.pPicData, report.dwPicLen, c.first);
        Point(report.pPicData2, report.dwPicLen2, c.second);
        LogCapture log;
        const auto alarms = Raise(m_factory, kCommand, report);
        EXPECT_EQ(log.Contains("Pellor") && log.Contains("ChannelNo : 9"), c.picture == nullptr);
        ASSERT_EQ(alarms.size(), c.picture ? 1u : 0u);
        if (!c.picture)
            continue;
        EXPECT_EQ(alarms[0].type, 100110);
        EXPECT_EQ(alarms[0].picture, c.picture);
        EXPECT_EQ(alarms[0].picture2, c.picture2);
        EXPECT_EQ(alarms[0].occurredTime, alarms[0].triggerTime);
        EXPECT_NE(alarms[0].details.find("Current Temperature:36.5degreeC"), std::string::npos) << alarms[0].details;
    }
}

}  // namespace face_thermometry_test
}  // namespace corvane::test
