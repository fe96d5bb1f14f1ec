#include "ui/AlarmEvent/AlarmEvent.h"

#include <gtest/gtest.h>

#include <QCheckBox>

#include "AlarmSiteTest.h"
#include "CorvaGUIToolkit/TableView.h"
#include "Dataloom/PublicClientController.h"
#include "controller/Plugin/PluginManager.h"
#include "ui/AlarmEvent/AlarmModel.h"

namespace corvane::test {
namespace alarm_event_site_test {

// The panel over the site's device plug-ins, whose kinds the controller reports as supported.
class AlarmEventSiteTest : public AlarmSiteTest
{
protected:
    struct Shown
    {
        bool tvWall;
        bool cid;
        bool acs;
        bool ferrant;

        bool operator==(const Shown& other) const
        {
            return tvWall == other.tvWall && cid == other.cid && acs == other.acs && ferrant == other.ferrant;
        }
    };

    static Shown WhatShows(const Corvane::CAlarmEvent& panel)
    {
        const auto* view = panel.findChild<CorvaGUIToolkit::CTableView*>("m_pAlarmView");
        const auto shows = [&panel](const char* box) { return !panel.findChild<QCheckBox*>(box)->isHidden(); };
        return {!view->isColumnHidden(Corvane::AlarmColumnTVWall), shows("m_pCIDChBox"), shows("m_pACSChBox"),
                shows("m_pFerrantChBox")};
    }
};

TEST_F(AlarmEventSiteTest, TheTVWallColumnAndTheCategoryBoxesFollowTheSupportedDevices)
{
    Corvane::CAlarmEvent panel(nullptr);
    EXPECT_EQ(WhatShows(panel), (Shown{true, true, true, false}))
        << "the maker's plug-in: decoders, alarm hosts and access control";

    Controller().UninitAlarmListener();
    emit Controller().SignalSupportDeviceTypeUpdated();
    EXPECT_EQ(WhatShows(panel), (Shown{false, false, false, false})) << "no device plug-in";

    Controller().InitAlarmListener(nullptr, nullptr, nullptr, nullptr, Host().GetIAbstractFerrantManager(), nullptr);
    emit Controller().SignalSupportDeviceTypeUpdated();
    EXPECT_EQ(WhatShows(panel), (Shown{false, false, false, true})) << "Ferrant panels alone";

    Controller().InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr,
                                   Host().GetIAbstractFerrantManager(), nullptr);
    emit Controller().SignalSupportDeviceTypeUpdated();
    EXPECT_EQ(WhatShows(panel), (Shown{true, true, true, true}));
}

}  // namespace alarm_event_site_test
}  // namespace corvane::test
