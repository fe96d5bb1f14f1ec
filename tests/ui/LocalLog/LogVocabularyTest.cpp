#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <QCoreApplication>
#include <QTranslator>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/AlarmType.h"
#include "ui/LocalLog/AlarmHostLogText.h"
#include "ui/LocalLog/AlarmTypeText.h"
#include "ui/LocalLog/ClientLogText.h"
#include "ui/LocalLog/DeviceLogText.h"
#include "ui/LocalLog/DeviceOperationLogText.h"
#include "ui/LocalLog/LogType.h"

namespace corvane::test {
namespace log_vocabulary_test {

// A catalogue of one entry in the context the vocabulary uses, installed for
// the life of the object.
class COneEntryTranslator : public QTranslator
{
public:
    COneEntryTranslator(const char* source, QString translation)
        : m_source(source), m_translation(std::move(translation))
    {
        QCoreApplication::installTranslator(this);
    }
    ~COneEntryTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, "QObject") == 0 && m_source == source ? m_translation : QString();
    }

private:
    QByteArray m_source;
    QString m_translation;
};

TEST(LogVocabularyTest, EveryVocabularyLooksItsTextUpInTheCatalogueAtEachCall)
{
    const struct
    {
        const char* what;
        std::function<QString()> text;
        const char* source;
    } cases[] = {
        {"alarm type", [] { return AlarmTypeToText(corvane::Alarm::AlarmType(1408)); }, "Analog Fault Alarm"},
        {"alarm type for plug-ins", [] { return com::AlarmTypeToString(corvane::Alarm::AlarmType(0)); },
         "Sensor Alarm"},
        {"client operation", [] { return com::OperationTypeToString(1300); }, "Log Search"},
        {"client system event", [] { return com::SystemTypeToString(3); }, "UnLock"},
        {"device category", [] { return com::ServerTypeToString(101); }, "Alarm Host"},
        {"object kind", [] { return com::ObjectTypeToString(57); }, "Channel Controller"},
        {"device major type", [] { return com::GetLogMajorType(4); }, "Information"},
        {"device alarm", [] { return com::GetLogMinorType(1, 0x4004); }, "Memory Card Defective"},
        {"device exception", [] { return com::GetLogMinorType(2, 0x53); }, "Synchronize IPC Password  Exception"},
        {"device operation", [] { return com::GetLogMinorType(3, 0x366); },
         "Local Operation: Configure Whitelist  Face Picture Comparison"},
        {"device information", [] { return com::GetLogMinorType(4, 0xD2); }, "Cluster CM Status"},
        {"alarm-host major type", [] { return com::GetAlarmHostLogMajorType(4); }, "Event"},
        {"alarm-host alarm", [] { return com::GetAlarmHostLogMinorType(1, 0x35); }, "Zone Module Reset"},
        {"alarm-host exception", [] { return com::GetAlarmHostLogMinorType(2, 0x1F); }, "HDD Full"},
        {"alarm-host operation", [] { return com::GetAlarmHostLogMinorType(3, 0xF3); }, "Remote Para Factory Default"},
        {"alarm-host event", [] { return com::GetAlarmHostLogMinorType(4, 0x0F); }, "Keyboard locked"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text(), c.source) << c.what << ": the source text without a catalogue";
        {
            const COneEntryTranslator catalogue(c.source, QStringLiteral("[%1]").arg(c.what));
            EXPECT_EQ(c.text(), QStringLiteral("[%1]").arg(c.what)) << c.what;
        }
        EXPECT_EQ(c.text(), c.source) << c.what << ": nothing kept from the removed catalogue";
    }
}

TEST(LogVocabularyTest, AnEntryMatchesOnlyItsExactSourceText)
{
    // One blank fewer than the source: another key, so no translation.
    const COneEntryTranslator catalogue("Subsystem is abnormal", "translated");
    EXPECT_EQ(AlarmTypeToText(corvane::Alarm::AlarmType(2002)), "Subsystem  is abnormal");
}

TEST(LogVocabularyTest, BuiltTextsPutTheirValueIntoTheTranslation)
{
    {
        const COneEntryTranslator catalogue("Analog Up%1 Alarm", "Seuil haut %1");
        EXPECT_EQ(AlarmTypeToText(corvane::Alarm::AlarmType(1401)), "Seuil haut 3");
        EXPECT_EQ(AlarmTypeToText(corvane::Alarm::AlarmType(1404)), "Analog Down1 Alarm");
    }
    {
        const COneEntryTranslator catalogue("Analog Down%1 Alarm", "Seuil bas %1");
        EXPECT_EQ(AlarmTypeToText(corvane::Alarm::AlarmType(1407)), "Seuil bas 4");
    }
}

TEST(LogVocabularyTest, TheCloudDeviceCategoryNamesTheCloudServiceOnceTheControllerExists)
{
    using ControllerHolder = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>;
    ControllerHolder::ReleaseInstance();
    EXPECT_EQ(com::ServerTypeToString(100), "Device on ") << "no service to name before the start";

    const QString service = ControllerHolder::Instance()->GetSkyletTrans();
    ASSERT_FALSE(service.isEmpty());
    EXPECT_EQ(com::ServerTypeToString(100), "Device on " + service);
    {
        const COneEntryTranslator catalogue("Device on %1", "Appareil sur %1");
        EXPECT_EQ(com::ServerTypeToString(100), "Appareil sur " + service);
    }
    ControllerHolder::ReleaseInstance();
}

TEST(LogVocabularyTest, NamesTheClientLogKindsAndLeavesOthersAlone)
{
    const struct
    {
        int type;
        bool known;
        const char* name;
    } cases[] = {{0, true, "AlarmLog"}, {1, true, "OperationLog"}, {2, true, "SystemLog"},
                 {3, false, "before"},  {-1, false, "before"},     {100, false, "before"}};
    for (const auto& c : cases) {
        QString text = "before";
        EXPECT_EQ(LogType::LogTypeToQString(text, static_cast<LogType::Type>(c.type)), c.known) << c.type;
        EXPECT_EQ(text, c.name) << c.type;
    }
}

TEST(LogVocabularyTest, ReadsBackOnlyTheExactUntranslatedKindNames)
{
    const struct
    {
        const char* name;
        LogType::Type type;
    } cases[] = {
        {"AlarmLog", LogType::AlarmLog},    {"OperationLog", LogType::OperationLog},
        {"SystemLog", LogType::SystemLog},  {"alarmlog", LogType::UnknownLog},
        {" AlarmLog", LogType::UnknownLog}, {"AlarmLog ", LogType::UnknownLog},
        {"", LogType::UnknownLog},          {"Log", LogType::UnknownLog},
    };
    for (const auto& c : cases) {
        LogType::Type type = LogType::SystemLog;
        LogType::QStringToLogType(type, c.name);
        EXPECT_EQ(type, c.type) << '"' << c.name << '"';
    }

    // A translated name does not convert back.
    const COneEntryTranslator catalogue("AlarmLog", "Journal des alarmes");
    QString translated;
    ASSERT_TRUE(LogType::LogTypeToQString(translated, LogType::AlarmLog));
    LogType::Type type = LogType::AlarmLog;
    LogType::QStringToLogType(type, translated);
    EXPECT_EQ(type, LogType::UnknownLog);
}

}  // namespace log_vocabulary_test
}  // namespace corvane::test
