#include "EventPageBench.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>

#include <benchmark/benchmark.h>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include "BenchMain.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/LogicNodeParam.h"
#include "Dataloom/PublicClientController.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "ui/EventManagement/BaseEventConfig.h"
#include "StallMeter.h"
#include "StoredTree.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/RunningLoops.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "support/BuildPaths.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/Public/PublicWidget/CheckedEncodeGroupModel.h"

namespace corvane_bench {

namespace {

// The camera tree the copy dialog ticks, below its sort and filter models.
CCheckedEncodeGroupModel* CheckedTree(QAbstractItemModel* model)
{
    while (auto* proxy = qobject_cast<QAbstractProxyModel*>(model))
        model = proxy->sourceModel();
    return qobject_cast<CCheckedEncodeGroupModel*>(model);
}

}  // namespace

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

void TickOnce()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

std::optional<double> TimedSave(benchmark::State& state, CBaseEventConfig& page, CDeviceCalls& calls,
                                CStallMeter& stalls)
{
    calls.Start();
    stalls.Start();
    const Clock::time_point saved = Clock::now();
    page.OnBtnSave();
    const double ms = MsSince(saved);
    TickOnce();
    stalls.Stop();
    calls.Stop();
    if (page.IsChanged() || !Dataloom::CInformationMgr().GetEventList().isEmpty()) {
        state.SkipWithError("the save and copy did not all succeed");
        return std::nullopt;
    }
    return ms;
}

void FillClientActions(CCheckTableWidgetEx& actions, QComboBox& sound)
{
    for (const char* text : {"Audio Warning", "Email Linkage", "Alarm AutoPreview", "EMap Alarm"})
        actions.SetText(actions.AddBottomLevelItem(), 0, QString::fromLatin1(text));
    sound.addItem(QStringLiteral("Motion Sound"), 1);
}

bool AddCopyRecorder(const CopyRecorder& recorder, std::uint32_t block, const void* record, std::size_t size)
{
    simsite::DeviceInfo device;
    device.guid = recorder.guid;
    device.name = recorder.name;
    device.address = recorder.address;
    device.port = 8000;
    device.analogChannelCount = recorder.channels;
    device.capabilities["EventAbility"] = recorder.eventAbility;
    for (int number = 1; number <= recorder.channels; ++number) {
        simsite::ElementInfo channel;
        channel.number = number;
        channel.name = recorder.channelPrefix + std::to_string(number);
        device.channels.push_back(channel);
    }
    for (int number : {1, 2}) {
        simsite::ElementInfo output;
        output.number = number;
        output.name = "Out" + std::to_string(number);
        device.alarmOutputs.push_back(output);
    }
    if (!Site().AddDevice(recorder.login, device))
        return false;
    const auto* bytes = static_cast<const std::uint8_t*>(record);
    for (int channel = 1; channel <= recorder.channels; ++channel) {
        for (int group : {0, 1})
            Site().Config().Write(recorder.guid, block, channel, group, {bytes, bytes + size});
    }
    return true;
}

std::vector<unsigned int> RecorderCameras(const std::string& recorderName)
{
    std::vector<unsigned int> ids;
    corvane::CGroupManager::GroupList groups;
    Foundry::CSingleton<corvane::CGroupManager>::Instance()->GetAllGroups(groups);
    for (const corvane::CGroupManager::GroupPtr& group : groups) {
        if (group->GetName() != recorderName)
            continue;
        corvane::CCameraGroup::CameraList cameras;
        group->GetAllCameras(cameras);
        for (const auto& camera : cameras)
            ids.push_back(camera->GetID());
    }
    return ids;
}

void ScriptCopyDialog(const std::vector<unsigned int>& targets, const std::vector<const char*>& parts)
{
    CorvaGUIToolkit::CDialogScript::Push(
        {QStringLiteral("CEventParamCopy"), QDialog::Rejected, [targets, parts](CorvaGUIToolkit::CBaseDialog& shown) {
             auto* tree = shown.findChild<QTreeView*>(QStringLiteral("m_pCopyTree"));
             if (CCheckedEncodeGroupModel* checked = tree ? CheckedTree(tree->model()) : nullptr)
                 checked->SetCheckedCameras(targets);
             for (const char* box : parts)
                 shown.findChild<QCheckBox*>(QString::fromLatin1(box))->setChecked(true);
             static_cast<CEventParamCopy&>(shown).GetConfirmBtn()->click();
         }});
}

CDeviceCalls::~CDeviceCalls()
{
    Site().SetCallDelay(nullptr);
}

void CDeviceCalls::Install()
{
    Site().SetCallDelay([this](const std::string& function) {
        if (!m_counting.load())
            return;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            ++m_byFunction[function];
        }
        ++m_calls;
        std::this_thread::sleep_for(std::chrono::milliseconds(kCallDelayMs));
    });
}

void CDeviceCalls::Report(benchmark::State& state, double wallMs) const
{
    const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const double device = m_calls.load() * double(kCallDelayMs);
    state.counters["device_calls"] = m_calls.load() / runs;
    state.counters["device_ms"] = device / runs;
    state.counters["overhead_ms"] = (wallMs - device) / runs;
    state.counters["overhead_pct"] = device > 0 ? 100.0 * (wallMs - device) / device : 0;
    const std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& [function, count] : m_byFunction)
        std::fprintf(stderr, "  %s: %.1f per run\n", function.c_str(), count / runs);
}

int RunOverSite(int argc, char** argv, std::uint32_t storedCameras, const char* recorderGUID, bool (*addRecorder)())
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
    return RunWithScratchData(
        argc, argv,
        [&] {
            if (storedCameras > 0)
                Foundry::CSingleton<corvane::CCustomConfig>::Instance()->Init(
                    2 * kStoredGroupCount, 2 * storedCameras, 256, corvane::CCustomConfig::kUnchanged,
                    corvane::CCustomConfig::kUnchanged, corvane::CCustomConfig::kUnchanged, nullptr);
            notify->Start();
            sdk->Start();
            if (storedCameras > 0)
                StoreTree(storedCameras, "plugin.archived",
                          [](std::uint32_t id) { return "archived-channel-" + std::to_string(id); });
            // The device plug-in reads no site file: the site is the bench's own.
            QFile empty(programDir.filePath(QStringLiteral("EmptySite.json")));
            if (empty.open(QIODevice::WriteOnly))
                empty.write("{}");
            empty.close();
            simsite::CSiteFile::LoadOnce(empty.fileName().toStdString());
            Site().Reset();
            if (!addRecorder())
                std::fprintf(stderr, "the recorder was refused\n");
            QFile::link(corvane::test::DevicePluginDir(), programDir.filePath(QStringLiteral("plugins")));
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
                corvane::IGroupManagerObserver::kNoID, recorderGUID, "MarbDevicePlugin", corvane::Device::EncodeDevice,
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

}  // namespace corvane_bench
