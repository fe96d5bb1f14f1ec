#include "ui/RecordSchedule/AdvancedRecordCfg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include "CorvaGUIToolkit/DialogScript.h"

namespace advanced_record_cfg_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CAdvancedRecordCfg;
using Corvane::ParamShowOption;
using Corvane::RecordAdvanceParam;

QStringList Texts(const CAdvancedRecordCfg& dialog, const char* combo)
{
    QStringList texts;
    const auto* box = dialog.findChild<QComboBox*>(QString::fromLatin1(combo));
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

bool Hidden(const CAdvancedRecordCfg& dialog, const char* widget)
{
    return dialog.findChild<QWidget*>(QString::fromLatin1(widget))->isHidden();
}

// Runs the dialog and clicks OK without touching anything; the values it returns.
RecordAdvanceParam ClickOK(CAdvancedRecordCfg& dialog)
{
    CDialogScript::Push({QString(), QDialog::Rejected, [&dialog](CorvaGUIToolkit::CBaseDialog&) {
                             QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
                         }});
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    return dialog.m_recordParam;
}

Featrix::ChannelInputAbility RecordInput()
{
    Featrix::ChannelInputAbility ability{std::string()};
    ability.bValid = true;
    ability.bRecordBlock = true;
    ability.bPreRecordTime = true;
    ability.bPostRecordTime = true;
    ability.bRedundancy = true;
    ability.bAudioRecord = true;
    return ability;
}

TEST(AdvancedRecordCfgTest, WithoutCapabilitiesTheFixedListsAreOffered)
{
    CAdvancedRecordCfg dialog(nullptr, false);
    Featrix::ChannelInputAbility none{std::string()};
    none.vecStreamTypes = {"3-stream3", "2-main_and_sub"};
    dialog.SetChannelInputAbility(none);
    dialog.m_recordParam.iPreRecordTime = 3;
    dialog.m_recordParam.iPostRecordTime = 6;
    dialog.m_recordParam.iRecordDuration = 90;
    dialog.m_recordParam.bAudioRecord = true;
    dialog.ShowAdvancedInfo(ParamShowOption{});

    EXPECT_EQ(Texts(dialog, "m_pcomboBox_PreRecord").size(), 8);
    EXPECT_EQ(Texts(dialog, "m_pcomboBox_PostRecord").size(), 7);
    EXPECT_EQ(Texts(dialog, "m_pComboxRecordType"), (QStringList{"Main Stream", "Sub Stream", "Main_Sub Stream"}))
        << "one extra stream type, the preferred one";
    for (const char* row : {"m_pcomboBox_PreRecord", "m_pcomboBox_PostRecord", "m_plineEdit_Duration",
                            "m_pcomboBox_Redundant", "m_pcomboBox_AudioRecord"})
        EXPECT_FALSE(Hidden(dialog, row)) << row;
    EXPECT_FALSE(dialog.findChild<QComboBox*>("m_pComboxRecordType")->isEnabled());
    const RecordAdvanceParam result = ClickOK(dialog);
    EXPECT_EQ(result.iPreRecordTime, 3);
    EXPECT_EQ(result.iPostRecordTime, 6);
    EXPECT_EQ(result.iRecordDuration, 60) << "out of 0 to 60: the maximum";
    EXPECT_TRUE(result.bAudioRecord);
    EXPECT_FALSE(result.bRedundancy);
}

TEST(AdvancedRecordCfgTest, TheDevicesCapabilitiesNarrowTheChoice)
{
    struct Case
    {
        const char* what;
        std::function<void(Featrix::ChannelInputAbility&, Featrix::RecordAbility&, ParamShowOption&,
                           RecordAdvanceParam&)>
            prepare;
        std::function<void(CAdvancedRecordCfg&, const RecordAdvanceParam&)> check;
    };
    const std::vector<Case> cases = {
        {"only the listed pre-record times, an empty post-record list reads 0",
         [](auto& input, auto&, auto&, auto& stored) {
             input.vecPreRecordTimes = {"0-disable", "1-5s", "7-0xffffffff"};
             stored.iPostRecordTime = 4;
         },
         [](CAdvancedRecordCfg& dialog, const RecordAdvanceParam& result) {
             EXPECT_EQ(Texts(dialog, "m_pcomboBox_PreRecord"), (QStringList{"No PreRecord", "5s", "No Limit"}));
             EXPECT_TRUE(Texts(dialog, "m_pcomboBox_PostRecord").isEmpty());
             EXPECT_EQ(result.iPostRecordTime, 0);
         }},
        {"the PC recorder without a capability loses No Limit and audio",
         [](auto& input, auto&, auto& option, auto& stored) {
             input.bValid = false;
             option.bIsStornix = true;
             stored.iPreRecordTime = 7;
         },
         [](CAdvancedRecordCfg& dialog, const RecordAdvanceParam& result) {
             EXPECT_FALSE(Texts(dialog, "m_pcomboBox_PreRecord").contains("No Limit"));
             EXPECT_TRUE(Hidden(dialog, "m_pcomboBox_AudioRecord"));
             EXPECT_EQ(result.iPreRecordTime, 0) << "no entry was selected";
         }},
        {"the device's lock range bounds the duration",
         [](auto&, auto& record, auto&, auto& stored) {
             record.bValid = true;
             record.bLockDuration = true;
             record.iLockDurationMin = 1;
             record.iLockDurationMax = 30;
             stored.iRecordDuration = 0;
         },
         [](CAdvancedRecordCfg& dialog, const RecordAdvanceParam& result) {
             EXPECT_EQ(dialog.findChild<QLineEdit*>("m_plineEdit_Duration")->toolTip(),
                       QStringLiteral("Duration ranges from 1 to 30."));
             EXPECT_EQ(result.iRecordDuration, 30);
         }},
        {"rows the device lacks are hidden",
         [](auto& input, auto&, auto& option, auto&) {
             input.bRedundancy = false;
             input.bAudioRecord = false;
             option.bEnableStreamType = true;
         },
         [](CAdvancedRecordCfg& dialog, const RecordAdvanceParam&) {
             EXPECT_TRUE(Hidden(dialog, "m_pcomboBox_Redundant"));
             EXPECT_TRUE(Hidden(dialog, "m_pcomboBox_AudioRecord"));
             EXPECT_TRUE(dialog.findChild<QComboBox*>("m_pComboxRecordType")->isEnabled());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Featrix::ChannelInputAbility input = RecordInput();
        Featrix::RecordAbility record{std::string()};
        ParamShowOption option;
        RecordAdvanceParam stored;
        c.prepare(input, record, option, stored);
        CAdvancedRecordCfg dialog(nullptr, false);
        dialog.SetChannelInputAbility(input);
        dialog.SetRecordAbility(record);
        dialog.m_recordParam = stored;
        dialog.ShowAdvancedInfo(option);
        c.check(dialog, ClickOK(dialog));
    }
}

TEST(AdvancedRecordCfgTest, ServerModeOffersTheCVRsStreamTypesOnly)
{
    CAdvancedRecordCfg dialog(nullptr, true);
    Featrix::ChannelInputAbility cvr{std::string()};
    cvr.vecStreamTypes = {"1-substream", "2-main_and_sub"};
    dialog.SetChannelInputAbilityCVR(cvr);
    dialog.m_recordParam.iStreamType = 1;
    dialog.ShowAdvancedInfo(ParamShowOption{false, true, true});
    EXPECT_EQ(Texts(dialog, "m_pComboxRecordType"), (QStringList{"Sub Stream", "Main_Sub Stream"}));
    for (const char* row : {"m_pcomboBox_PreRecord", "m_pcomboBox_PostRecord", "m_plineEdit_Duration",
                            "m_pcomboBox_Redundant", "m_pcomboBox_AudioRecord"})
        EXPECT_TRUE(Hidden(dialog, row)) << row;
    const RecordAdvanceParam result = ClickOK(dialog);
    EXPECT_EQ(result.iStreamType, 1);
    EXPECT_FALSE(result.bRedundancy);
    EXPECT_FALSE(result.bAudioRecord);
}

TEST(AdvancedRecordCfgTest, CancelLeavesTheValuesAsTheyWere)
{
    CAdvancedRecordCfg dialog(nullptr, false);
    dialog.m_recordParam.iPreRecordTime = 2;
    dialog.ShowAdvancedInfo(ParamShowOption{});
    dialog.findChild<QComboBox*>("m_pcomboBox_PreRecord")->setCurrentIndex(5);
    CDialogScript::Push(QDialog::Rejected);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.m_recordParam.iPreRecordTime, 2);
}

}  // namespace advanced_record_cfg_test
