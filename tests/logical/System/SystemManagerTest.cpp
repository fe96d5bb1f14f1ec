#include "logical/System/SystemManager.h"

#include <gtest/gtest.h>

#include <tuple>

#include "Entity/DatabaseSession/EncryptedDatabaseTest.h"
#include "libFoundry/Singleton.h"
#include "logical/System/AlarmWindowConfig.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/KeyMapConfig.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/TemplateConfig.h"
#include "logical/System/ToolbarConfig.h"
#include "logical/System/UserConfig.h"

namespace corvane::test {
namespace system_manager_test {

class SystemManagerTest : public EncryptedDatabaseTest
{
protected:
    static auto Objects(const CSystemManager& manager)
    {
        return std::make_tuple(manager.GetSystemConfig(), manager.GetEmailConfig(), manager.GetTemplateConfig(),
                               manager.GetUserConfig(), manager.GetJoystickConfig(), manager.GetKeyboardConfig(),
                               manager.GetUSBKeyboardConfig(), manager.GetToolbarConfig(),
                               manager.GetAlarmWindowConfig());
    }

    // Options as an earlier run saved them.
    static void StoreSettings()
    {
        CSystemConfig options;
        options.SetLogRetentionTime(9);
        std::uint32_t id = 0;
        options.NewAlarmSound(id, "Bell", "bell.wav");
        ASSERT_TRUE(options.Save());
        CEmailConfig email;
        email.SetSMTPAddress("smtp.example.org");
        ASSERT_TRUE(email.Save());
        CToolbarConfig toolbar;
        toolbar.SetToolbarStruct(Toolbar());
        ASSERT_TRUE(toolbar.Save());
    }

    // A layout unlike the default: Config shown on the live-view bar.
    static ToolbarStruct Toolbar()
    {
        ToolbarStruct layout;
        layout.bVisible[7] = true;
        return layout;
    }
};

TEST_F(SystemManagerTest, TheObjectsStayTheSameAndHoldTheirDefaultsUntilLoaded)
{
    StoreSettings();
    CSystemManager manager;
    const auto objects = Objects(manager);
    std::apply([](const auto*... object) { EXPECT_TRUE(((object != nullptr) && ...)); }, objects);
    EXPECT_EQ(manager.GetSystemConfig()->GetLogRetentionTime(), 30u);
    EXPECT_EQ(manager.GetEmailConfig()->GetSMTPAddress(), "");
    EXPECT_EQ(manager.GetToolbarConfig()->GetToolbarStruct(), ToolbarStruct());

    manager.InitManager();
    EXPECT_EQ(Objects(manager), objects);
    EXPECT_EQ(manager.GetSystemConfig()->GetLogRetentionTime(), 9u);
    EXPECT_EQ(manager.GetSystemConfig()->GetMaxSoundID(), 11u);
    EXPECT_EQ(manager.GetEmailConfig()->GetSMTPAddress(), "smtp.example.org");
    EXPECT_EQ(manager.GetToolbarConfig()->GetToolbarStruct(), Toolbar());

    manager.UninitManager();
    EXPECT_EQ(Objects(manager), objects);
    EXPECT_EQ(manager.GetSystemConfig()->GetMaxSoundID(), 10u) << "the custom sounds were released";
    EXPECT_EQ(manager.GetToolbarConfig()->GetToolbarStruct(), Toolbar()) << "the layout stays after releasing";
}

TEST_F(SystemManagerTest, TheKeyMappingsAreLoadedWithTheRest)
{
    CKeyboardConfig stored;
    ASSERT_TRUE(stored.SetOperationType(20, 601));
    stored.Save();
    CSystemManager manager;
    for (const void* object : {static_cast<const void*>(manager.GetJoystickConfig()),
                               static_cast<const void*>(manager.GetUSBKeyboardConfig())})
        EXPECT_NE(object, nullptr);
    EXPECT_EQ(manager.GetKeyboardConfig()->GetOperationType(20), 9) << "the defaults until loaded";
    manager.InitManager();
    EXPECT_EQ(manager.GetKeyboardConfig()->GetOperationType(20), 601);
}

TEST_F(SystemManagerTest, LoadingTwiceIsLoadingOnce)
{
    StoreSettings();
    CSystemManager manager;
    manager.InitManager();
    manager.GetSystemConfig()->SetLogRetentionTime(12);
    manager.GetEmailConfig()->SetSMTPPort(2525);
    manager.GetToolbarConfig()->SetToolbarStruct(ToolbarStruct());
    manager.InitManager();
    EXPECT_EQ(manager.GetToolbarConfig()->GetToolbarStruct(), Toolbar());
    EXPECT_EQ(manager.GetSystemConfig()->GetLogRetentionTime(), 9u) << "unsaved changes give way to the table";
    EXPECT_EQ(manager.GetEmailConfig()->GetSMTPPort(), 25);
    std::vector<SelfAlarmSound> sounds;
    manager.GetSystemConfig()->GetAllAlarmSound(sounds);
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(SystemManagerTest, TheProcessWideManagerIsNeverNull)
{
    CSystemManager* manager = Foundry::CSingleton<CSystemManager>::Instance();
    EXPECT_EQ(manager, Foundry::CSingleton<CSystemManager>::Instance());
    EXPECT_NE(manager->GetSystemConfig(), nullptr);
    EXPECT_NE(manager->GetUserConfig(), nullptr);
    EXPECT_NE(manager->GetToolbarConfig(), nullptr);
}

}  // namespace system_manager_test
}  // namespace corvane::test
