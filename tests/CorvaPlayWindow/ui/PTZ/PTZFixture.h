#pragma once

// What the PTZ tests share: the recorder of the simulated site whose two
// channels (Gate and Desk) are PTZ channels, the client controller over an
// operator whose rights a test takes away, the operation log, and camera
// copies that carry their channel's PTZ state, as the device plug-in's do.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "DevicePlugins/SitePTZ.h"
#include "SimulatedSite/Site.h"
#include "controller/LiveView/LiveViewControllerFixture.h"

namespace ptz_test {

using live_view_test::kDeskID;
using live_view_test::kGateID;
using Right = corvane::Permission::Type;

// A camera copy of the host with its channel's PTZ state and version.
class CPtzCamera : public live_view_test::CCamera
{
public:
    using live_view_test::CCamera::CCamera;

    corvane::IAbstractPTZ* GetAbstractPTZ() override { return ptz; }
    std::string GetSoftwareVersion() const override { return version; }

    corvane::IAbstractPTZ* ptz = nullptr;
    std::string version = "V5.5.0";
};

class PTZTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(live_view_test::ResetToRecorder());
        simsite::CSite& site = *simsite::CSite::Instance();
        for (int channel : {1, 2}) {
            simsite::PTZChannelInfo info;
            info.channel = {"REC-1", channel};
            site.PTZ().SetChannel(info);
        }
        Client()->InitController(&m_system, &m_localData, nullptr, nullptr);
        Information().CloseAllNotices();
        Information().ClearEventList();
        CorvaGUIToolkit::CDialogScript::Clear();
        m_gate = MakeCamera(kGateID, "Gate", "CAM-1", 1, "SN-GATE");
        m_desk = MakeCamera(kDeskID, "Desk", "CAM-2", 2, "SN-DESK");
    }

    void TearDown() override
    {
        Client()->UninitController();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        Information().CloseAllNotices();
        Information().ClearEventList();
        CorvaGUIToolkit::CDialogScript::Clear();
        simsite::CSite::Instance()->Reset();
    }

    // Each camera gets a PTZ state of its own, as a new channel would: the
    // serial number keeps the capability caches of one test from another.
    std::unique_ptr<CPtzCamera> MakeCamera(unsigned int id, const char* name, const char* guid, int channel,
                                           const std::string& serial)
    {
        auto camera = std::make_unique<CPtzCamera>(live_view_test::CameraRecord(id, name, guid, channel));
        camera->Record().SN = serial + "-" + std::to_string(++s_serial);
        m_states.push_back(std::make_unique<DevicePlugins::CSitePTZ>(guid));
        camera->ptz = m_states.back().get();
        return camera;
    }

    static CPublicClientController* Client()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }
    static Dataloom::CInformationMgr& Information()
    {
        static Dataloom::CInformationMgr manager;
        return manager;
    }
    static simsite::CSite& Site() { return *simsite::CSite::Instance(); }

    // The PTZ stream's calls of a function, each as its arguments after the
    // channel's GUID.
    static std::vector<std::vector<std::string>> Calls(const std::string& function)
    {
        std::vector<std::vector<std::string>> calls;
        for (const simsite::SdkCall& call : Site().GetCalls("Livecore.PTZ." + function))
            calls.emplace_back(call.arguments.begin() + 1, call.arguments.end());
        return calls;
    }
    static std::size_t CallCount() { return Site().GetJournal().size(); }
    static void Fail(const std::string& function, std::uint32_t code = 7)
    {
        Site().ScriptOutcome("Livecore.PTZ." + function, simsite::Outcome::Failure(code));
    }
    static simsite::PTZChannelInfo Channel(int number)
    {
        return *Site().PTZ().Find({"REC-1", number});
    }
    static void ChangeChannel(int number, const std::function<void(simsite::PTZChannelInfo&)>& change)
    {
        ASSERT_EQ(Site().PTZ().Update({"REC-1", number}, change), simsite::PTZUpdate::Done);
    }
    // Failure boxes and notices also list their texts among the events.
    static int ShownCount() { return int(Information().GetEventList().size()); }
    int PTZLogCount() const
    {
        const std::vector<int> types = m_log.Types();
        return int(std::count(types.begin(), types.end(), 300));
    }

    static inline int s_serial = 0;
    live_view_test::CLogStore m_log;
    live_view_test::CUsers m_users{m_log.operations};
    live_view_test::CSystem m_system{m_users};
    live_view_test::CLocalData m_localData{&m_log};
    std::vector<std::unique_ptr<DevicePlugins::CSitePTZ>> m_states;
    std::unique_ptr<CPtzCamera> m_gate;
    std::unique_ptr<CPtzCamera> m_desk;
};

}  // namespace ptz_test

#include <QLabel>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/TabWidget.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaGUIToolkit/ToolButton.h"
#include "CorvaGUIToolkit/WidgetChoosen.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlForm.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"

namespace ptz_test {

// Panels bound to the site's cameras and enabled, as a binder leaves them.
class PTZPanelTest : public PTZTest
{
protected:
    void TearDown() override
    {
        m_panels.clear();
        PTZTest::TearDown();
    }

    CPTZControlWnd& Panel(corvane::ICamera* camera, bool reduced = false, bool hostDriven = false)
    {
        m_panels.push_back(std::make_unique<CPTZControlWnd>(nullptr, reduced, hostDriven, false));
        CPTZControlWnd& panel = *m_panels.back();
        panel.resize(347, 453);
        panel.SetCamera(camera, std::string());
        panel.SetEnableControl(true);
        Site().ClearJournal();
        return panel;
    }

    static Ui_CPTZControlClass& Ui(CPTZControlWnd& panel) { return *panel.Form(); }

    // The device's capability document of that kind for channel 1 or 2.
    static void SetCapability(const std::string& kind, const std::string& document)
    {
        ASSERT_TRUE(Site().SetCapability(live_view_test::kLoginID, kind, document));
    }

    // The next modal dialog ends with result; its warning text is kept.
    void Answer(int result)
    {
        CorvaGUIToolkit::CDialogScript::Push({QString(), result, [this](CorvaGUIToolkit::CBaseDialog& dialog) {
                                                  if (auto* text = dialog.findChild<QLabel*>("CWarningDlgText"))
                                                      m_texts << text->text();
                                              }});
    }

    static bool LooksPressed(QWidget* button)
    {
        return button->styleSheet().startsWith("QPushButton{border-image:url(:/CorvaGUIToolkit/Button/Images/Button/ButtonHover");
    }

    std::vector<std::unique_ptr<CPTZControlWnd>> m_panels;
    QStringList m_texts;
};

}  // namespace ptz_test
