// The mixed-target settings: what is stored under keys 66 to 75, how it is
// read back, and the queries the console and its cards make.
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSetupWid.h"

#include "MixTargetSettingsFixture.h"

namespace mix_target_setup_test {

using MixTargetSetupWidTest = CMixTargetSettingsFixture;

MixTargetBasicSetup SampleBasic()
{
    MixTargetBasicSetup basic;
    basic.bShowHuman = true;
    basic.bShowCar = false;
    basic.bShowFace = true;
    basic.bDualLiveView = true;
    basic.bSavePic = true;
    basic.strPicPath = QStringLiteral("/data/Alarm Data, gate/Überwachung");
    return basic;
}

TEST_F(MixTargetSetupWidTest, EverySettingSavedReadsBackUnchangedAfterARestart)
{
    {
        CMixTargetSetupWid setup;
        setup.SetBasicSetup(SampleBasic());
        setup.SetShowObjProp(corvane::INTEL_OBJECT_FACE, true);
        setup.SetShowObjProp(corvane::INTEL_OBJECT_VEHICLE, true);
        setup.SetShowObjProp(corvane::INTEL_OBJECT_BICYCLE, true);
        CMixTargetSetupWid::SetAttrMask(MaskSet::Face, Masks(0, 0x400024, 0));
        CMixTargetSetupWid::SetAttrMask(MaskSet::Human, Masks(0, 0xC8FF, 0));
        CMixTargetSetupWid::SetAttrMask(MaskSet::Car, Masks(0, 0, 0x20000B));
        CMixTargetSetupWid::SetAttrMask(MaskSet::TwoWheel, Masks(0, 0x300001, 0));
        CMixTargetSetupWid::SetAttrMask(MaskSet::ThreeWheel, Masks(4294967295u, 0x1, 7));
        setup.SaveBasicXML();
        setup.SavePropToXML();
        EXPECT_FALSE(setup.IsBasicChanged());
        EXPECT_FALSE(setup.IsPropChanged());
    }
    const auto restarted = Restart();
    EXPECT_EQ(SampleBasic(), restarted->GetBasicSetup());
    EXPECT_TRUE(restarted->IsShowObjProp(corvane::INTEL_OBJECT_FACE));
    EXPECT_FALSE(restarted->IsShowObjProp(corvane::INTEL_OBJECT_HUMAN));
    EXPECT_TRUE(restarted->IsShowObjProp(corvane::INTEL_OBJECT_VEHICLE));
    EXPECT_TRUE(restarted->IsShowObjProp(corvane::INTEL_OBJECT_BICYCLE));
    EXPECT_EQ(Masks(0, 0x400024, 0), CMixTargetSetupWid::GetAttrMask(MaskSet::Face));
    EXPECT_EQ(Masks(0, 0xC8FF, 0), CMixTargetSetupWid::GetAttrMask(MaskSet::Human));
    EXPECT_EQ(Masks(0, 0, 0x20000B), CMixTargetSetupWid::GetAttrMask(MaskSet::Car));
    EXPECT_EQ(Masks(0, 0x300001, 0), CMixTargetSetupWid::GetAttrMask(MaskSet::TwoWheel));
    EXPECT_EQ(Masks(4294967295u, 0x1, 7), CMixTargetSetupWid::GetAttrMask(MaskSet::ThreeWheel));
    EXPECT_FALSE(restarted->IsBasicChanged());
    EXPECT_FALSE(restarted->IsPropChanged());
}

// The basic keys are read only behind key 71, which only the capture
// parameters used to write: basic settings saved alone were lost.
TEST_F(MixTargetSetupWidTest, BasicSettingsSavedAloneSurviveARestartWithoutUnsavedCaptureParameters)
{
    {
        CMixTargetSetupWid setup;
        setup.SetBasicSetup(SampleBasic());
        setup.SaveBasicXML();
    }
    auto restarted = Restart();
    EXPECT_EQ(SampleBasic(), restarted->GetBasicSetup());

    // Saved capture flags stay; flags changed but not saved are not written
    // with the basic settings.
    restarted->SetShowObjProp(corvane::INTEL_OBJECT_FACE, true);
    restarted->SavePropToXML();
    restarted->SetShowObjProp(corvane::INTEL_OBJECT_HUMAN, true);
    MixTargetBasicSetup changed = SampleBasic();
    changed.bDualLiveView = false;
    changed.strPicPath = QStringLiteral("/elsewhere");
    restarted->SetBasicSetup(changed);
    restarted->SaveBasicXML();
    EXPECT_TRUE(restarted->IsPropChanged());

    const auto again = Restart();
    EXPECT_EQ(changed, again->GetBasicSetup());
    EXPECT_TRUE(again->IsShowObjProp(corvane::INTEL_OBJECT_FACE));
    EXPECT_FALSE(again->IsShowObjProp(corvane::INTEL_OBJECT_HUMAN));
}

TEST_F(MixTargetSetupWidTest, WithoutKey71TheBasicKeysAreNotReadButTheMasksAre)
{
    Write(ConfigManager::MixTargetSavePic, "true");
    Write(ConfigManager::MixTargetPicPath, "/pictures");
    Write(ConfigManager::MixTargetDualLiveView, "1");
    Write(ConfigManager::MixTargetShowObject, "1,1,1");
    Write(ConfigManager::MixTargetHumanAttr, "0,3,0");
    CMixTargetSetupWid setup;
    MixTargetBasicSetup expected;
    expected.strPicPath = DefaultFolder();
    EXPECT_EQ(expected, setup.GetBasicSetup());
    for (int kind = 1; kind <= 5; ++kind)
        EXPECT_FALSE(setup.IsShowObjProp(corvane::INTEL_ALARM_OBJECT_TYPE(kind))) << kind;
    EXPECT_EQ(Masks(0, 3, 0), CMixTargetSetupWid::GetAttrMask(MaskSet::Human));
}

TEST_F(MixTargetSetupWidTest, TheFirstMissingKeyEndsTheReading)
{
    Write(ConfigManager::MixTargetShowAttr, "1,1,1,1");
    Write(ConfigManager::MixTargetSavePic, "true");
    // Key 73 missing: the folder, the live-view mode and the target display
    // keep their defaults.
    Write(ConfigManager::MixTargetDualLiveView, "1");
    Write(ConfigManager::MixTargetShowObject, "1,1,1");
    CMixTargetSetupWid setup;
    MixTargetBasicSetup expected;
    expected.bSavePic = true;
    expected.strPicPath = DefaultFolder();
    EXPECT_EQ(expected, setup.GetBasicSetup());
    EXPECT_TRUE(setup.IsShowObjProp(corvane::INTEL_OBJECT_TRICYCLE));
}

TEST_F(MixTargetSetupWidTest, BasicKeysAreReadByTheirOwnRules)
{
    struct Case
    {
        const char* savePic;
        const char* dual;
        const char* shown;
        MixTargetBasicSetup expected;
    };
    auto basic = [](bool human, bool car, bool face, bool dual, bool save) {
        MixTargetBasicSetup setup;
        setup.bShowHuman = human;
        setup.bShowCar = car;
        setup.bShowFace = face;
        setup.bDualLiveView = dual;
        setup.bSavePic = save;
        setup.strPicPath = QStringLiteral("/p");
        return setup;
    };
    const Case cases[] = {
        {"true", "1", "1,1,1", basic(true, true, true, true, true)},
        {"True", "0", "0,0,0", basic(false, false, false, false, false)},      // case-sensitive
        {"untrue", "10", "1,0,1", basic(false, true, true, true, true)},       // contains "true", contains "1"
        {"false", "2", "01, 1,1,1", basic(false, false, true, false, false)},  // items must be exactly "1"
        {"false", "0", "0", basic(false, false, false, false, false)},
    };
    for (const Case& c : cases) {
        Write(ConfigManager::MixTargetShowAttr, "0,0,0,0");
        Write(ConfigManager::MixTargetSavePic, c.savePic);
        Write(ConfigManager::MixTargetPicPath, "/p");
        Write(ConfigManager::MixTargetDualLiveView, c.dual);
        Write(ConfigManager::MixTargetShowObject, c.shown);
        CMixTargetSetupWid setup;
        EXPECT_EQ(c.expected, setup.GetBasicSetup()) << c.savePic << " " << c.dual << " " << c.shown;
    }
}

TEST_F(MixTargetSetupWidTest, MaskKeysAreThreeDecimalWords)
{
    struct Case
    {
        const char* text;
        _TARGET_ATTR_TYPE_ expected;
    };
    const Case cases[] = {
        {"5", Masks(5, 0, 0)},
        {",7,9", Masks(0, 7, 9)},
        {"a,b,c", Masks(0, 0, 0)},
        {"1,2,3,4", Masks(1, 2, 3)},
        {"-1,0x10,4294967295", Masks(0, 0, 4294967295u)},
        {"4294967296,,12", Masks(0, 0, 12)},
        {"", Masks(0, 0, 0)},
    };
    CMixTargetSetupWid setup;
    for (const Case& c : cases) {
        CMixTargetSetupWid::SetAttrMask(MaskSet::Car, Masks(9, 9, 9));
        Write(ConfigManager::MixTargetCarAttr, c.text);
        setup.InitPropFromXML(ConfigManager::MixTargetCarAttr);
        EXPECT_EQ(c.expected, CMixTargetSetupWid::GetAttrMask(MaskSet::Car)) << c.text;
    }
    // Other keys reload nothing.
    CMixTargetSetupWid::SetAttrMask(MaskSet::Car, Masks(9, 9, 9));
    setup.InitPropFromXML(ConfigManager::MixTargetShowAttr);
    EXPECT_EQ(Masks(9, 9, 9), CMixTargetSetupWid::GetAttrMask(MaskSet::Car));
}

TEST_F(MixTargetSetupWidTest, AShortKey71LeavesTheFlagsItDoesNotName)
{
    CMixTargetSetupWid setup;
    setup.SetShowObjProp(corvane::INTEL_OBJECT_VEHICLE, true);
    setup.SetShowObjProp(corvane::INTEL_OBJECT_HUMAN, true);
    Write(ConfigManager::MixTargetShowAttr, "1,0");
    setup.InitPropEnable();
    EXPECT_TRUE(setup.IsShowObjProp(corvane::INTEL_OBJECT_FACE));
    EXPECT_FALSE(setup.IsShowObjProp(corvane::INTEL_OBJECT_HUMAN));
    EXPECT_TRUE(setup.IsShowObjProp(corvane::INTEL_OBJECT_VEHICLE));
    EXPECT_FALSE(setup.IsShowObjProp(corvane::INTEL_OBJECT_BICYCLE));
}

TEST_F(MixTargetSetupWidTest, KindsMapToTheirFlagsMasksAndNames)
{
    CMixTargetSetupWid setup;
    CMixTargetSetupWid::SetAttrMask(MaskSet::Face, Masks(0, 1, 0));
    CMixTargetSetupWid::SetAttrMask(MaskSet::Human, Masks(0, 2, 0));
    CMixTargetSetupWid::SetAttrMask(MaskSet::Car, Masks(0, 0, 3));
    CMixTargetSetupWid::SetAttrMask(MaskSet::TwoWheel, Masks(0, 4, 0));
    CMixTargetSetupWid::SetAttrMask(MaskSet::ThreeWheel, Masks(0, 5, 0));
    setup.SetShowObjProp(corvane::INTEL_OBJECT_BICYCLE, true);
    struct Case
    {
        int kind;
        _TARGET_ATTR_TYPE_ masks;
        bool shown;
        const char* name;
    };
    const Case cases[] = {
        {0, Masks(0, 0, 0), false, "Unknown"}, {1, Masks(0, 2, 0), false, "Human"},
        {2, Masks(0, 1, 0), false, "Face"},    {3, Masks(0, 0, 3), false, "Vehicle"},
        {4, Masks(0, 4, 0), true, "Bicycle"},  {5, Masks(0, 4, 0), true, "Tricycle"},
        {6, Masks(0, 0, 0), false, "Unknown"},
    };
    for (const Case& c : cases) {
        const auto kind = corvane::INTEL_ALARM_OBJECT_TYPE(c.kind);
        EXPECT_EQ(c.masks, CMixTargetSetupWid::GetPropToShow(kind)) << c.kind;
        EXPECT_EQ(c.shown, setup.IsShowObjProp(kind)) << c.kind;
        EXPECT_EQ(c.name, CMixTargetSetupWid::GetObjType(kind)) << c.kind;
    }
}

TEST_F(MixTargetSetupWidTest, ChangeTestsCompareWithTheSavedCopies)
{
    CMixTargetSetupWid setup;
    EXPECT_FALSE(setup.IsPropChanged());
    CMixTargetSetupWid::SetAttrMask(MaskSet::ThreeWheel, Masks(0, 1, 0));
    EXPECT_FALSE(setup.IsPropChanged()) << "the three-wheel masks take no part";
    for (MaskSet set : {MaskSet::Face, MaskSet::Human, MaskSet::Car, MaskSet::TwoWheel}) {
        CMixTargetSetupWid::SetAttrMask(set, Masks(0, 0, 1));
        EXPECT_TRUE(setup.IsPropChanged()) << int(set);
        CMixTargetSetupWid::SetAttrMask(set, _TARGET_ATTR_TYPE_());
        EXPECT_FALSE(setup.IsPropChanged()) << int(set);
    }
    setup.SetShowObjProp(corvane::INTEL_OBJECT_TRICYCLE, true);
    EXPECT_TRUE(setup.IsPropChanged());

    MixTargetBasicSetup basic;
    basic.strPicPath = QStringLiteral("/a");
    setup.SetBasicSetup(basic);
    EXPECT_TRUE(setup.IsBasicChanged());
    setup.SaveBasicXML();
    EXPECT_FALSE(setup.IsBasicChanged());
    basic.strPicPath = QStringLiteral("/A");
    setup.SetBasicSetup(basic);
    EXPECT_TRUE(setup.IsBasicChanged()) << "folders compare as exact text";
}

TEST_F(MixTargetSetupWidTest, CheckAttriEnableTestsTheNamedWord)
{
    CMixTargetSetupWid setup;
    const _TARGET_ATTR_TYPE_ masks = Masks(0x1, 0x20, 0x200000);
    EXPECT_TRUE(setup.CheckAttriEnable(masks, 0x1, 0));
    EXPECT_TRUE(setup.CheckAttriEnable(masks, 0x21, 1));
    EXPECT_FALSE(setup.CheckAttriEnable(masks, 0x1, 1));
    EXPECT_TRUE(setup.CheckAttriEnable(masks, 0x200000, 2));
    EXPECT_FALSE(setup.CheckAttriEnable(masks, 0xFFFFFFFF, 3));
}

}  // namespace mix_target_setup_test
