// The line-crossing page saving with a copy to the 64 other cameras of its
// recorder, every device call taking 10 ms (the site's call delay).
//
// SaveCopy64: the page of one camera is loaded, a line's sensitivity changed,
// the copy targets chosen in the copy dialog ("Enable", "Arm Schedule", "Arm
// Regions", "Client Action Linkage") outside the timing, then saved. The
// source record links two channel groups, so the save writes both groups and
// reads and writes group 0 of every target. Counters: "device_calls" made
// during the save, "device_ms" = calls x 10 ms, "overhead_ms" = wall time -
// device time (goal at most 10% of the device time), "stall_ms" the longest
// the GUI thread kept a zero timer waiting during the save (goal under 50 ms).
// The GUI thread waits in the modal "Processing..." dialog, which closes by
// itself when the pool's work ends.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include "BenchMain.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/Slider.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/LogicNodeParam.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "StallMeter.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/RunningLoops.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/TraverseEventConfig.h"
#include "ui/Public/PublicWidget/CheckedEncodeGroupModel.h"
#include "ui_EventManagement.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLogin = 91;
constexpr char kRecorderGUID[] = "BENCH-LINE";
constexpr char kRecorderName[] = "Line Recorder";
constexpr int kTargets = 64;
constexpr int kCallDelayMs = 10;
constexpr int kStackIndex = 7;
constexpr char kLineAbility[] =
    "<EventAbility><TraversePlane><isSupport>true</isSupport><maxSegmentsPerDay>8</maxSegmentsPerDay>"
    "<maxLineNum>4</maxLineNum><SensitivityList><Sensitivity><min>1</min><max>100</max></Sensitivity>"
    "</SensitivityList><DrawModes>vectorMode</DrawModes></TraversePlane></EventAbility>";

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

// The device calls made while counting, each answered after the delay.
class CDeviceCalls
{
public:
    void Install()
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
    void Reset() { m_calls = 0; }
    void Start() { m_counting = true; }
    void Stop() { m_counting = false; }
    int Calls() const { return m_calls.load(); }
    std::map<std::string, int> ByFunction() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_byFunction;
    }

private:
    std::atomic<bool> m_counting{false};
    std::atomic<int> m_calls{0};
    mutable std::mutex m_mutex;
    std::map<std::string, int> m_byFunction;
};

// The cameras of the recorder's group, in channel order.
std::vector<unsigned int> RecorderCameras()
{
    std::vector<unsigned int> ids;
    corvane::CGroupManager::GroupList groups;
    Foundry::CSingleton<corvane::CGroupManager>::Instance()->GetAllGroups(groups);
    for (const corvane::CGroupManager::GroupPtr& group : groups) {
        if (group->GetName() != kRecorderName)
            continue;
        corvane::CCameraGroup::CameraList cameras;
        group->GetAllCameras(cameras);
        for (const auto& camera : cameras)
            ids.push_back(camera->GetID());
    }
    return ids;
}

// The camera tree the copy dialog ticks, below its sort and filter models.
CCheckedEncodeGroupModel* CheckedTree(QAbstractItemModel* model)
{
    while (auto* proxy = qobject_cast<QAbstractProxyModel*>(model))
        model = proxy->sourceModel();
    return qobject_cast<CCheckedEncodeGroupModel*>(model);
}

// A line-crossing record as a recorder of 65 channels keeps it: two lines,
// one output linked, all channels recordable (two channel groups).
tagNVX_VCA_TRAVERSE_PLANEPARAM DeviceLines()
{
    tagNVX_VCA_TRAVERSE_PLANEPARAM record{};
    record.dwSize = sizeof(record);
    record.byEnable = 1;
    record.struLine[0] = NVX_TRAVERSE_LINE{0.1f, 0.1f, 0.9f, 0.1f, NVX_CROSS_A_TO_B, 50, {}};
    record.struLine[1] = NVX_TRAVERSE_LINE{0.1f, 0.5f, 0.9f, 0.6f, NVX_CROSS_BOTH, 70, {}};
    for (auto& day : record.struAlarmTime)
        day[0] = NVX_SCHEDTIME{8, 0, 17, 30};
    record.dwHandleType = NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT;
    record.dwMaxRelAlarmOutChanNum = 2;
    record.dwRelAlarmOutChanNum = 1;
    for (std::uint32_t& entry : record.dwRelAlarmOut)
        entry = NVX_EMPTY_ENTRY;
    record.dwRelAlarmOut[0] = 1;
    record.dwMaxRecordChanNum = kTargets + 1;
    record.dwRelRecordChanNum = 1;
    for (std::uint32_t& entry : record.dwRelRecordChan)
        entry = NVX_EMPTY_ENTRY;
    record.dwRelRecordChan[0] = 1;
    return record;
}

void PutLines(int channel, int group)
{
    const tagNVX_VCA_TRAVERSE_PLANEPARAM record = DeviceLines();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    Site().Config().Write(kRecorderGUID, simsite::kTraversePlaneBlock, channel, group, {bytes, bytes + sizeof(record)});
}

// The site's recorder: 65 analog channels with line crossing, two outputs.
bool AddRecorder()
{
    simsite::DeviceInfo device;
    device.guid = kRecorderGUID;
    device.name = kRecorderName;
    device.address = "10.0.10.91";
    device.port = 8000;
    device.analogChannelCount = kTargets + 1;
    device.capabilities["EventAbility"] = kLineAbility;
    for (int number = 1; number <= kTargets + 1; ++number) {
        simsite::ElementInfo channel;
        channel.number = number;
        channel.name = "Line " + std::to_string(number);
        device.channels.push_back(channel);
    }
    for (int number : {1, 2}) {
        simsite::ElementInfo output;
        output.number = number;
        output.name = "Out" + std::to_string(number);
        device.alarmOutputs.push_back(output);
    }
    if (!Site().AddDevice(kLogin, device))
        return false;
    for (int channel = 1; channel <= kTargets + 1; ++channel) {
        PutLines(channel, 0);
        PutLines(channel, 1);
    }
    return true;
}

void Deliver()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// One pass of the event loop, so that a stall meter's due tick sees the
// GUI thread's work since its last tick.
void TickOnce()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// The line-crossing page on a form of its own, shown at its stack page, with
// its client-action rows and sound filled as the camera tab fills them.
struct LinePage
{
    LinePage()
    {
        form.setupUi(&frame);
        form.m_pStackedWidgetCameraEvent->setCurrentIndex(kStackIndex);
        page = std::make_unique<CTraverseEventConfig>(form, &frame);
        CCheckTableWidgetEx* actions = form.m_pTableWidget_TPlane_Other;
        for (const char* text : {"Audio Warning", "Email Linkage", "Alarm AutoPreview", "EMap Alarm"})
            actions->SetText(actions->AddBottomLevelItem(), 0, QString::fromLatin1(text));
        form.m_pComboxTPlaneSound->addItem(QStringLiteral("Motion Sound"), 1);
        frame.resize(1600, 1000);
        frame.show();
    }

    QFrame frame;
    Ui::CEventManagement form;
    std::unique_ptr<CTraverseEventConfig> page;
};

// Ticks the targets in "Copy Settings to" with the offered parts and confirms.
void ChooseCopyTargets(CTraverseEventConfig& page, const std::vector<unsigned int>& targets)
{
    CorvaGUIToolkit::CDialogScript::Push(
        {QStringLiteral("CEventParamCopy"), QDialog::Rejected, [&targets](CorvaGUIToolkit::CBaseDialog& shown) {
             auto* tree = shown.findChild<QTreeView*>(QStringLiteral("m_pCopyTree"));
             if (CCheckedEncodeGroupModel* checked = tree ? CheckedTree(tree->model()) : nullptr)
                 checked->SetCheckedCameras(targets);
             for (const char* box :
                  {"m_pCheckBoxEnable", "m_pCheckBoxArmSchedule", "m_pCheckBoxArmRegions", "m_pCheckBoxLocalLinkage"})
                 shown.findChild<QCheckBox*>(QString::fromLatin1(box))->setChecked(true);
             static_cast<CEventParamCopy&>(shown).GetConfirmBtn()->click();
         }});
    page.OnCopyto();
}

void BM_SaveCopy64(benchmark::State& state)
{
    const std::vector<unsigned int> cameras = RecorderCameras();
    if (cameras.size() != static_cast<std::size_t>(kTargets + 1)) {
        state.SkipWithError("the recorder's cameras are not in the tree");
        return;
    }
    const std::vector<unsigned int> targets(cameras.begin() + 1, cameras.end());
    LinePage line;
    CDeviceCalls calls;
    calls.Install();
    corvane_bench::CStallMeter stalls;
    double device = 0;
    double wall = 0;
    int sensitivity = 40;
    int totalCalls = 0;
    for (auto _ : state) {
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
        const bool loaded = line.page->Load(cameras.front());
        line.page->SetConfigable(loaded);
        Deliver();
        if (!loaded) {
            state.SkipWithError("the line-crossing page did not load");
            break;
        }
        sensitivity = sensitivity == 40 ? 60 : 40;
        line.form.m_pSlider_TPlane_Sensitivity->setValue(sensitivity);
        ChooseCopyTargets(*line.page, targets);

        calls.Reset();
        calls.Start();
        stalls.Start();
        const Clock::time_point saved = Clock::now();
        line.page->OnBtnSave();
        const double part = MsSince(saved);
        TickOnce();
        stalls.Stop();
        calls.Stop();
        state.SetIterationTime(part / 1000.0);
        wall += part;
        device += calls.Calls() * double(kCallDelayMs);
        totalCalls += calls.Calls();
        if (line.page->IsChanged() || !Dataloom::CInformationMgr().GetEventList().isEmpty()) {
            state.SkipWithError("the save and copy did not all succeed");
            break;
        }
    }
    Site().SetCallDelay(nullptr);
    const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["device_calls"] = totalCalls / runs;
    state.counters["device_ms"] = device / runs;
    state.counters["overhead_ms"] = (wall - device) / runs;
    state.counters["overhead_pct"] = device > 0 ? 100.0 * (wall - device) / device : 0;
    state.counters["stall_ms"] = stalls.LongestMs();
    for (const auto& [function, count] : calls.ByFunction())
        std::fprintf(stderr, "  %s: %.1f per run\n", function.c_str(), count / runs);
}

BENCHMARK(BM_SaveCopy64)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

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
            notify->Start();
            sdk->Start();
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
