// "Import All" of the import page into a new group, on a site of the demo's
// size (45 encoding channels and 23 alarm inputs over the device plug-ins
// and the simulated site): the GUI thread's time from the click until the
// group holds every element and the notice is up; goal under a second.
// "linkage_commits" is how many commits the devices' linkage file took for
// one import, which does not depend on how fast the disk is: one per camera
// (before, one per event: 19 per camera).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include <QPushButton>

#include "BenchWidgets.h"
#include "SimulatedSite/Site.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "tests/support/LinkageCommits.h"
#include "tests/ui/ResourceManage/ResourceOperatorTest.h"
#include "ui/ResourceManage/GroupMgrInterface.h"
#include "ui/ResourceManage/ImportResource.h"

namespace {

// With the site's own 5 encoding channels and 3 alarm inputs, as many
// channels as the demo has.
constexpr int kRecorders = 10;
constexpr int kChannelsEach = 4;
constexpr int kAlarmInputsEach = 2;
constexpr std::size_t kChannels = 5 + kRecorders * kChannelsEach;
constexpr std::size_t kAlarmInputs = 3 + kRecorders * kAlarmInputsEach;

class CImportSite : public resource_operator_test::ResourceOperatorTest
{
public:
    bool Start()
    {
        SetUp();
        for (int recorder = 1; recorder <= kRecorders; ++recorder) {
            simsite::DeviceInfo device;
            device.guid = "REC-IMPORT-" + std::to_string(recorder);
            device.name = "Import Recorder " + std::to_string(recorder);
            for (int number = 1; number <= kChannelsEach; ++number)
                device.channels.push_back({"", number, "Cam" + std::to_string(number)});
            for (int number = 1; number <= kAlarmInputsEach; ++number)
                device.alarmInputs.push_back({"", number, "Input" + std::to_string(number)});
            if (!Site().AddDevice(device))
                return false;
        }
        Deliver();
        return true;
    }
    void Stop() { TearDown(); }

    static std::uint32_t NewGroup(int number)
    {
        const std::string name = "Imported " + std::to_string(number);
        CGroupMgrInterface facade;
        facade.CreateGroup(QString::fromStdString(name), false, ~0ul);
        return GroupID(name);
    }
    static std::size_t Held(std::uint32_t groupID, CImportResource::ResourceType kind)
    {
        const auto group = Tree().FindGroupByID(groupID);
        if (!group)
            return 0;
        if (kind == CImportResource::AlarmInput) {
            corvane::CAlarmInputGroup::NodeList inputs;
            group->GetAllAlarmInputs(inputs, true);
            return inputs.size();
        }
        corvane::CCameraGroup::CameraList cameras;
        group->GetAllCameras(cameras);
        return cameras.size();
    }
    using ResourceOperatorTest::CloseNotices;
    using ResourceOperatorTest::Deliver;

private:
    void TestBody() override {}
};

void BM_ImportAll(benchmark::State& state)
{
    const auto kind = static_cast<CImportResource::ResourceType>(state.range(0));
    const std::size_t expected = kind == CImportResource::AlarmInput ? kAlarmInputs : kChannels;
    CImportSite site;
    if (!site.Start()) {
        state.SkipWithError("the site's recorders did not come up");
        site.Stop();
        return;
    }
    int groups = 0;
    std::uint32_t commits = 0;
    for (auto _ : state) {
        const std::uint32_t group = CImportSite::NewGroup(++groups);
        CImportSite::Deliver();
        auto page = std::make_unique<CImportResource>(nullptr, kind);
        page->SetOperateGroup(group);
        if (kind == CImportResource::EncodeChannel)
            page->findChild<QPushButton*>(QStringLiteral("m_pBtnListView"))->click();
        auto* importAll = page->findChild<QPushButton*>(QStringLiteral("m_pBtnImportAll"));
        const std::uint32_t before = corvane::test::LinkageCommits();
        const auto start = std::chrono::steady_clock::now();
        importAll->click();
        CImportSite::Deliver();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        commits += corvane::test::LinkageCommits() - before;
        page.reset();
        CImportSite::CloseNotices();
        if (CImportSite::Held(group, kind) != expected) {
            state.SkipWithError("the group does not hold every element");
            break;
        }
    }
    state.counters["elements"] = static_cast<double>(expected);
    state.counters["linkage_commits"] = static_cast<double>(commits) / static_cast<double>(groups);
    site.Stop();
}
BENCHMARK(BM_ImportAll)
    ->ArgName("kind")
    ->Arg(CImportResource::EncodeChannel)
    ->Arg(CImportResource::AlarmInput)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
