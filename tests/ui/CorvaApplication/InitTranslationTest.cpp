#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QTextCodec>
#include <QTranslator>

#include "CorvaGUIToolkit/TextConvert.h"
#include "logical/Alarm/AlarmTranslation.h"
#include "support/BuildPaths.h"
#include "ui/CorvaApplication/CorvaApplication.h"

namespace corvane::test {
namespace init_translation_test {

// Expected texts are UTF-8, as this file is.
struct SlotCase
{
    const char* what;
    const std::string& slot;
    std::string text;
};

void ExpectSlots(const std::vector<SlotCase>& cases)
{
    for (const SlotCase& c : cases)
        EXPECT_EQ(c.slot, c.text) << c.what;
}

const auto& Details()
{
    return g_struAlarmDetailsTranslation.strSlot;
}

// The start-up filling with the French test translations installed (or not)
// and the toolkit's codec set as start-up sets it.
class InitTranslationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CorvaGUIToolkit::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
        ASSERT_TRUE(m_french.load(QStringLiteral("AlarmTextsTest.qm"), TestTranslationDir()))
            << TestTranslationDir().toStdString();
    }

    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_french);
        CorvaGUIToolkit::InitGuiTextCodec(nullptr);
    }

    void InstallFrench() { ASSERT_TRUE(QCoreApplication::installTranslator(&m_french)); }

    QTranslator m_french;
};

TEST_F(InitTranslationTest, TranslatedSlotsTakeTheirTranslationTheOthersTheirEnglishText)
{
    InstallFrench();
    Corvane::CCorvaApplication::InitTranslation();
    ExpectSlots({
        {"details 0", Details()[0], "Similarité"},
        {"details 121", Details()[121], "Marche arrière"},
        {"details 122", Details()[122], "Marche avant"},
        {"details 227", Details()[227], "℃"},
        {"details 89, same source as 123 and 212", Details()[89], "Inconnu"},
        {"details 123", Details()[123], "Inconnu"},
        {"details 212", Details()[212], "Inconnu"},
        {"matrix 3", g_struMatrixTranslation.strSlot[3], "Ventilateur"},
        {"alarm host 0", g_struAlarmHostTranslation.strSlot[0], "Alarme de zone"},
        {"screen controller 4", g_struScreenControllerTranslation.strSlot[4], "Résolution modifiée"},
        {"screen controller 8", g_struScreenControllerTranslation.strSlot[8], "Résolution modifiée"},
        {"video intercom 13", g_struVideoIntercomTranslation.strSlot[13], "Alarme fumée"},
        {"Contact-ID 1", g_struCIDAlarmTranslation.strSlot[1], "Alarme incendie"},
        {"Contact-ID 160", g_struCIDAlarmTranslation.strSlot[160], "Sirène sans fil connectée"},

        {"details 118 is never looked up", Details()[118], "SUV/MPV"},
        {"Contact-ID 0: only its application entry exists", g_struCIDAlarmTranslation.strSlot[0], "Instant Alarm"},
        {"matrix 1: only its general entry exists", g_struMatrixTranslation.strSlot[1], "Board"},

        {"details 1", Details()[1], "Name"},
        {"details 228", Details()[228], "degreeF"},
        {"matrix 0", g_struMatrixTranslation.strSlot[0], "Main Board"},
        {"alarm host 1", g_struAlarmHostTranslation.strSlot[1], "Video Alarm"},
        {"screen controller 0", g_struScreenControllerTranslation.strSlot[0], "Output board"},
        {"video intercom 7", g_struVideoIntercomTranslation.strSlot[7], "Talk Alarm"},
        {"Contact-ID 2", g_struCIDAlarmTranslation.strSlot[2], "Duress Report"},
    });
}

TEST_F(InitTranslationTest, WithoutTranslationsASlotHoldsItsSourceText)
{
    Corvane::CCorvaApplication::InitTranslation();
    ExpectSlots({
        {"details 121", Details()[121], "Reverse"},
        {"details 122", Details()[122], "Forward"},
        {"details 227", Details()[227], "degreeC"},
        {"details 228", Details()[228], "degreeF"},
        {"details 72", Details()[72], "Age Group:"},
        {"details 125", Details()[125], " temperature"},
        {"details 254", Details()[254], ":"},
        {"details 255", Details()[255], ", "},
        {"details 3, not filled", Details()[3], ""},
        {"details 237, not filled", Details()[237], "Ship Direction"},
        {"Contact-ID 25", g_struCIDAlarmTranslation.strSlot[25], "Auto arm/diarm failed."},
        {"Contact-ID 27", g_struCIDAlarmTranslation.strSlot[27], "Failed to deactivate the trigger"},
        {"video intercom 21", g_struVideoIntercomTranslation.strSlot[21], "Unlock By Passowrd"},
    });
}

TEST_F(InitTranslationTest, TranslationsComeInTheToolkitsEncoding)
{
    InstallFrench();
    CorvaGUIToolkit::InitGuiTextCodec(QTextCodec::codecForName("ISO-8859-1"));
    Corvane::CCorvaApplication::InitTranslation();
    EXPECT_EQ(Details()[0], "Similarit\xE9");
    EXPECT_EQ(g_struCIDAlarmTranslation.strSlot[1], "Alarme incendie");
}

}  // namespace init_translation_test
}  // namespace corvane::test
