// The camera resolver of the alarm windows' video windows when the client has
// no controller: it finds nothing and makes no controller of its own. The
// look-up through the camera tree is shown by the preview dialog's tests.
#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"

#include <gtest/gtest.h>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"

namespace alarm_live_view_plugin_test {

using ControllerSingleton = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>;

TEST(AlarmLiveViewBasePluginTest, WithoutAClientControllerNoCameraIsFoundAndNoneIsMade)
{
    ControllerSingleton::ReleaseInstance();
    const Corvane::CAlarmLiveViewBasePlugin resolver;
    EXPECT_EQ(resolver.ConverIdToPointer(7), nullptr);
    EXPECT_EQ(ControllerSingleton::ExistingInstance(), nullptr);
}

}  // namespace alarm_live_view_plugin_test
