#pragma once

// What the settings tests share: a fresh data directory with an empty client
// configuration file loaded, the process-wide attribute masks at zero before
// and after each test, and a restart of the client over the same file.
#include <memory>

#include <gtest/gtest.h>
#include <QFile>

#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "support/DataDirTest.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSavePicMgr.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSetupWid.h"

namespace mix_target_setup_test {

using Corvane::CMixTargetSetupWid;
using Corvane::MixTargetBasicSetup;
using ConfigManager = Dataloom::CClientConfigManager;
using MaskSet = CMixTargetSetupWid::MaskSet;
using Singleton = CorvaGUIToolkit::CUiSingleton<ConfigManager>;

inline const MaskSet kAllMaskSets[] = {MaskSet::Face, MaskSet::Human, MaskSet::Car, MaskSet::TwoWheel, MaskSet::ThreeWheel};

inline _TARGET_ATTR_TYPE_ Masks(std::uint32_t word0, std::uint32_t word1, std::uint32_t word2)
{
    _TARGET_ATTR_TYPE_ masks;
    masks.dwWord[0] = word0;
    masks.dwWord[1] = word1;
    masks.dwWord[2] = word2;
    return masks;
}

class CMixTargetSettingsFixture : public corvane::test::DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        QFile setup(DataDir() + "Setup.xml");
        ASSERT_TRUE(setup.open(QIODevice::WriteOnly));
        setup.write("<?xml version=\"1.0\"?>\n<ClientConfig/>\n");
        setup.close();
        ASSERT_TRUE(Config()->LoadConfigXml(setup.fileName()));
        ClearMasks();
    }
    void TearDown() override
    {
        ClearMasks();
        // The dialog made the picture saver; none is left writing into a removed folder.
        CorvaGUIToolkit::CObjectSingleton<Corvane::MixTargetSavePicMgr>::ReleaseInstance();
        Singleton::ReleaseInstance();
        DataDirTest::TearDown();
    }

    static ConfigManager* Config() { return Singleton::Instance(); }
    static void Write(ConfigManager::ConfigKey key, const QString& value)
    {
        ASSERT_TRUE(Config()->SaveConfigXml(key, value, true));
    }
    static void ClearMasks()
    {
        for (MaskSet set : kAllMaskSets)
            CMixTargetSetupWid::SetAttrMask(set, _TARGET_ATTR_TYPE_());
    }
    // As the next start of the client: a new configuration manager over the
    // same file, process-wide masks back at zero, a new dialog.
    std::unique_ptr<CMixTargetSetupWid> Restart()
    {
        Singleton::ReleaseInstance();
        Config()->LoadConfigXml(DataDir() + "Setup.xml");
        ClearMasks();
        return std::make_unique<CMixTargetSetupWid>();
    }
};

// Where pictures go while no folder was chosen.
inline QString DefaultFolder()
{
    return CorvaGUIToolkit::GetTargetPath() + QStringLiteral("Alarm Data");
}

}  // namespace mix_target_setup_test
