// The group tree editor at site scale: 256 groups sharing 4,096 cameras.
// Shown: the editor made, its tree model built over the group manager and the
// tree laid out and drawn once; goal within 300 ms. Rename: a group renamed
// through the facade until its row shows the new name; goal within 10 ms.
// Both are wall-clock times of the GUI thread (manual time).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include <QApplication>
#include <QTemporaryDir>

#include "BenchWidgets.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/LogicModel.h"
#include "StoredTree.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Entity/GroupManager.h"
#include "ui/ResourceManage/GroupMgrInterface.h"
#include "ui/ResourceManage/GroupResourceMgr.h"
#include "ui/ResourceManage/GroupTreeView.h"

namespace {

constexpr std::uint32_t kCameraCount = 4096;
// A rename that never shows ends the run rather than the machine.
constexpr int kMaxSpins = 1000000;

std::string ChannelGUID(std::uint32_t cameraID)
{
    return "{5B1E7C42-9D3A-4E6F-8B2C-" + std::to_string(100000000000ull + cameraID) + "}";
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The panel's model of the groups with their cameras, as the editor is given it.
std::unique_ptr<Dataloom::CLogicModel> PanelModel()
{
    Dataloom::LogicNodeParam param;
    param.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
    return std::make_unique<Dataloom::CLogicModel>(corvane::CPluginManager::Instance()->GetIGroupManager(), nullptr,
                                                   param);
}

std::unique_ptr<CGroupResourceMgr> ShowEditor(Dataloom::CLogicModel& panelModel)
{
    auto editor = std::make_unique<CGroupResourceMgr>();
    editor->SetGroupMgrModel(&panelModel);
    editor->resize(279, 660);
    editor->show();
    editor->grab();
    return editor;
}

void BM_ShowEditor(benchmark::State& state)
{
    const std::unique_ptr<Dataloom::CLogicModel> panelModel = PanelModel();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<CGroupResourceMgr> editor = ShowEditor(*panelModel);
        state.SetIterationTime(SecondsSince(start));
        if (editor->GetGroupTreeView()->model()->rowCount() != static_cast<int>(corvane_bench::kStoredGroupCount))
            state.SkipWithError("the tree does not list every group");
    }
}

void BM_RenameReflected(benchmark::State& state)
{
    const std::unique_ptr<Dataloom::CLogicModel> panelModel = PanelModel();
    const std::unique_ptr<CGroupResourceMgr> editor = ShowEditor(*panelModel);
    const QAbstractItemModel& tree = *editor->GetGroupTreeView()->model();
    const QModelIndex row = tree.index(128, 0);
    const unsigned int groupID = row.data(Dataloom::GroupIDRole).toUInt();
    CGroupMgrInterface facade;
    int renames = 0;
    for (auto _ : state) {
        const QString name = QStringLiteral("Renamed %1").arg(++renames);
        const auto start = std::chrono::steady_clock::now();
        facade.ModifyGoupName(groupID, name);
        int spins = 0;
        while (row.data().toString() != name && ++spins < kMaxSpins)
            QCoreApplication::processEvents();
        state.SetIterationTime(SecondsSince(start));
        if (spins == kMaxSpins)
            state.SkipWithError("the rename never showed");
    }
}

BENCHMARK(BM_ShowEditor)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenameReflected)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    corvane_bench::UseOffscreenUnlessSet();
    QApplication application(argc, argv);
    QTemporaryDir programDir;
    auto* notify = Foundry::CSingleton<Foundry::CMessageLoopForNotify>::Instance();
    auto* groups = Foundry::CSingleton<corvane::CGroupManager>::Instance();
    auto* host = corvane::CPluginManager::Instance();
    return corvane_bench::RunWithScratchData(
        argc, argv,
        [&] {
            Foundry::CSingleton<corvane::CCustomConfig>::Instance()->Init(
                corvane_bench::kStoredGroupCount, kCameraCount, 256, corvane::CCustomConfig::kUnchanged,
                corvane::CCustomConfig::kUnchanged, corvane::CCustomConfig::kUnchanged, nullptr);
            notify->Start();
            corvane_bench::StoreTree(kCameraCount, "plugin.marb", ChannelGUID);
            groups->InitManager();
            // No plug-in list: the host only makes the group manager's delegate.
            host->SetProgramDirectory(programDir.path().toStdString());
            host->Init();
        },
        [&] {
            host->Uninit();
            groups->UninitManager();
            notify->Stop();
        });
}
