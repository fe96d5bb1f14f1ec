// The loitering page at site scale.
//
// ShowLoadedPage: the page of a camera loaded once, then shown again as the
// host shows it after "do not save" (Restore) and after a change of user
// (Update), with 4,096 cameras in 256 groups in the client's camera tree and
// the rule's linked camera the last of them, so that finding it walks the
// whole tree. Goal: each showing under 20 ms. The live video restarts with
// every showing; the device answers at once.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QStackedWidget>
#include <QTemporaryDir>

#include "BenchMain.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/LogicNodeParam.h"
#include "Dataloom/PublicClientController.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "StoredTree.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "logical/RunningLoops.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/LoiteringEventConfig.h"
#include "ui/Public/PublicWidget/GroupComboBox.h"
#include "ui_EventManagement.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kStoredCameras = 4096;
constexpr int kLogin = 91;
constexpr char kRecorderGUID[] = "BENCH-RULES";
constexpr int kLoiteringStackPage = 11;
constexpr int kLoiteringEvent = 108;
constexpr char kSmart[] =
    "<SmartCap><isSupport>true</isSupport><isSupportLoitering>true</isSupportLoitering></SmartCap>";
constexpr char kLoitering[] =
    "<RegionLoiteringCap><isSupport>true</isSupport><Sensitivity><min>1</min><max>100</max></Sensitivity>"
    "<Duration><min>1</min><max>600</max></Duration><maxRegionNum>4</maxRegionNum></RegionLoiteringCap>";

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

simsite::CSite& Site()
{
    return *simsite::CSite::Instance();
}

CPublicClientController* Controller()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

void Deliver()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A camera with the loitering rule, streaming at the rule space's size.
bool AddRecorder()
{
    simsite::ChannelMedia media;
    media.mainStream = {25, 352, 288, 512};
    media.subStream = {25, 176, 144, 128};
    media.connectDelayMs = 0;
    Site().Media().SetDefault(media);
    simsite::DeviceInfo device;
    device.guid = kRecorderGUID;
    device.name = "Rule Recorder";
    device.address = "10.0.10.91";
    device.port = 8000;
    device.analogChannelCount = 1;
    device.capabilities["SmartCap"] = kSmart;
    device.capabilities["RegionLoiteringCap"] = kLoitering;
    simsite::ElementInfo channel;
    channel.number = 1;
    channel.name = "Hall";
    device.channels.push_back(channel);
    simsite::ElementInfo output;
    output.number = 1;
    output.name = "Out1";
    device.alarmOutputs.push_back(output);
    return Site().AddDevice(kLogin, device);
}

// The page on a form of its own at its stack page, with the client-action
// rows and the sound the camera tab gives it.
struct LoiteringPage
{
    LoiteringPage()
    {
        form.setupUi(&frame);
        form.m_pStackedWidgetCameraEvent->setCurrentIndex(kLoiteringStackPage);
        page = std::make_unique<CLoiteringEventConfig>(form, &frame);
        CCheckTableWidgetEx* actions = form.m_pTableWidget_Loitering_Other;
        for (const char* text : {"Audio Warning", "Email Linkage", "Alarm AutoPreview", "EMap Alarm"})
            actions->SetText(actions->AddBottomLevelItem(), 0, QString::fromLatin1(text));
        form.m_pComboxLoiteringSound->addItem(QStringLiteral("Motion Sound"), 1);
        frame.resize(1600, 1000);
        frame.show();
    }

    QFrame frame;
    Ui::CEventManagement form;
    std::unique_ptr<CLoiteringEventConfig> page;
};

void BM_ShowLoadedPage(benchmark::State& state)
{
    const auto* tree = dynamic_cast<const Dataloom::CLogicModel*>(Controller()->GetEncodeGroupMgrModel());
    const unsigned int camera = kStoredCameras + 1;  // the recorder's, after the stored ones
    corvane::ICamera* element = tree ? tree->FindCameraByCameraID(camera) : nullptr;
    if (!element) {
        state.SkipWithError("the recorder's camera is not in the tree");
        return;
    }
    corvane::TriggerActionStruct linkage{};
    linkage.AlarmAutoPreview = true;
    linkage.LinkCameraID = static_cast<std::int32_t>(kStoredCameras);
    element->SetEvent(static_cast<corvane::Event::EventType>(kLoiteringEvent), linkage);

    LoiteringPage loitering;
    if (!loitering.page->Load(camera)) {
        state.SkipWithError("the loitering page did not load");
        return;
    }
    loitering.page->SetConfigable(true);
    Deliver();
    double restore = 0;
    double update = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        loitering.page->Restore();
        const double restored = MsSince(start);
        const Clock::time_point again = Clock::now();
        loitering.page->Update();
        const double updated = MsSince(again);
        state.SetIterationTime(std::max(restored, updated) / 1000.0);
        restore += restored;
        update += updated;
        Deliver();
        if (loitering.form.m_pCmb_Loitering_TriggerCamera->GetCurrentIndex().data(676).toUInt() != kStoredCameras) {
            state.SkipWithError("the linked camera was not shown");
            break;
        }
    }
    const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["restore_ms"] = restore / runs;
    state.counters["update_ms"] = update / runs;
}

BENCHMARK(BM_ShowLoadedPage)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir programDir;
    auto* notify = Foundry::CSingleton<Foundry::CMessageLoopForNotify>::Instance();
    auto* sdk = Foundry::CSingleton<Foundry::CMessageLoopForNetSDK>::Instance();
    auto* host = corvane::CPluginManager::Instance();
    client_controller_site::COperator user;
    client_controller_site::COperatorSystem system{user};
    client_controller_site::COperationLog log;
    client_controller_site::CLocalRecords localData{&log};
    std::unique_ptr<Dataloom::CEncodeLogicModel> cameraTree;
    return corvane_bench::RunWithScratchData(
        argc, argv,
        [&] {
            Foundry::CSingleton<corvane::CCustomConfig>::Instance()->Init(
                2 * corvane_bench::kStoredGroupCount, 2 * kStoredCameras, 256, corvane::CCustomConfig::kUnchanged,
                corvane::CCustomConfig::kUnchanged, corvane::CCustomConfig::kUnchanged, nullptr);
            notify->Start();
            sdk->Start();
            corvane_bench::StoreTree(kStoredCameras, "plugin.archived",
                                     [](std::uint32_t id) { return "archived-channel-" + std::to_string(id); });
            // The device plug-in reads no site file: the site is the bench's own.
            QFile empty(programDir.filePath(QStringLiteral("EmptySite.json")));
            if (empty.open(QIODevice::WriteOnly))
                empty.write("{}");
            empty.close();
            simsite::CSiteFile::LoadOnce(empty.fileName().toStdString());
            Site().Reset();
            if (!AddRecorder())
                std::fprintf(stderr, "the recorder was refused\n");
            QFile::link(QStringLiteral(CORVANE_PLUGIN_DIR), programDir.filePath(QStringLiteral("plugins")));
            QFile list(programDir.filePath(QStringLiteral("Plugin.xml")));
            if (list.open(QIODevice::WriteOnly))
                list.write(
                    "<PluginList>\n"
                    "  <Plugin id=\"x\" type=\"manager\">plugins/MarbDevicePlugin.so</Plugin>\n"
                    "</PluginList>\n");
            list.close();
            host->SetProgramDirectory(programDir.path().toStdString());
            host->Init();
            Foundry::CSingleton<corvane::CGroupManager>::Instance()->ImportDevice2Group(
                corvane::IGroupManagerObserver::kNoID, kRecorderGUID, "MarbDevicePlugin", corvane::Device::EncodeDevice,
                false);
            user.everyRight = true;
            Controller()->InitController(&system, &localData, nullptr, host->GetIGroupManager());
            Controller()->InitAlarmListener(host->GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                            nullptr);
            Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetTemplateConfig()->InitConfig();
            Dataloom::LogicNodeParam listing;
            listing.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
            cameraTree = std::make_unique<Dataloom::CEncodeLogicModel>(host->GetIGroupManager(), nullptr, listing);
            Controller()->SetEncodeGroupMgrModel(cameraTree.get());
            corvane::test::CRunningLoops::Flush();
            Deliver();
        },
        [&] {
            Dataloom::CInformationMgr().CloseAllNotices();
            Controller()->SetEncodeGroupMgrModel(nullptr);
            cameraTree.reset();
            CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
            host->Uninit();
            Foundry::CSingleton<corvane::CGroupManager>::Instance()->UninitManager();
            sdk->Stop();
            notify->Stop();
            Site().Reset();
        });
}
