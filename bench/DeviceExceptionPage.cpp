// The device-exception page at copy scale.
//
// LoadSaveCopy64: one recorder's exception page loaded (the device-wide
// records and the 530,824-byte exception record), its first entry's
// handling changed and saved with an "Enable" copy to 64 other recorders,
// every device call taking 10 ms (the site's call delay). The copy targets
// are chosen in the copy dialog beforehand, outside the timing
// ("copy_dialog_ms"). Counters: "device_calls" made, "device_ms" = calls x
// 10 ms, "overhead_ms" = wall time - device time (goal at most 10% of the
// device time), "stall_ms" the longest the GUI thread kept a zero timer
// waiting during load and save (goal under 50 ms). The GUI thread waits in
// the modal "Processing..." dialog, which closes by itself when the pool's
// work ends.
#include <algorithm>
#include <optional>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QFrame>
#include <QTreeView>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/InformationMgr.h"
#include "NuvexSDK/DeviceParameterRecords.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "SmokeRun.h"
#include "StallMeter.h"
#include "support/EventPageBench.h"
#include "ui/EventManagement/DeviceEventConfig.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "ui_EventManagement.h"

namespace {

using corvane_bench::Clock;
using corvane_bench::MsSince;

const int kTargets = corvane_bench::RealOrSmoke(64, 4);
constexpr int kFirstLogin = 300;
constexpr char kSourceGUID[] = "BENCH-EXC-000";

std::string GUID(int index)
{
    char text[32];
    std::snprintf(text, sizeof(text), "BENCH-EXC-%03d", index);
    return text;
}

// The source and its 64 targets, each with an exception record of its own.
bool AddRecorders()
{
    std::vector<std::uint8_t> record(sizeof(tagNVX_EXCEPTION_V40), 0);
    const std::uint32_t size = static_cast<std::uint32_t>(record.size());
    std::memcpy(record.data(), &size, 4);
    for (int i = 0; i <= kTargets; ++i) {
        simsite::DeviceInfo device;
        device.guid = GUID(i);
        device.name = "Exception Recorder " + std::to_string(i);
        device.address = "10.0.11." + std::to_string(i + 1);
        device.port = 8000;
        device.analogChannelCount = 1;
        device.capabilities["EventAbility"] = "<EventAbility/>";
        if (!corvane_bench::Site().AddDevice(kFirstLogin + i, device) ||
            !corvane_bench::Site().Config().Write(device.guid, simsite::kExceptionBlock, 0, record))
            return false;
    }
    return true;
}

// Ticks every target in "Copy Settings to", keeps "Enable" only and confirms.
void ScriptTargets()
{
    CorvaGUIToolkit::CDialogScript::Push(
        {QStringLiteral("CEventParamCopy"), QDialog::Rejected, [](CorvaGUIToolkit::CBaseDialog& shown) {
             auto* tree = shown.findChild<QTreeView*>(QStringLiteral("m_pCopyTree"));
             QAbstractItemModel* model = tree->model();
             for (int i = 1; i <= kTargets; ++i) {
                 const QModelIndexList hits = model->match(model->index(0, 0), CorvaGUIToolkit::DeviceGUIDRole,
                                                           QString::fromStdString(GUID(i)), 1, Qt::MatchRecursive);
                 if (!hits.isEmpty())
                     model->setData(hits.front(), Qt::Checked, Qt::CheckStateRole);
             }
             shown.findChild<QCheckBox*>(QStringLiteral("m_pCheckBoxEnable"))->setChecked(true);
             shown.findChild<QCheckBox*>(QStringLiteral("m_pCheckBoxLocalLinkage"))->setChecked(false);
             static_cast<CEventParamCopy&>(shown).GetConfirmBtn()->click();
         }});
}

struct ExceptionPage
{
    ExceptionPage()
    {
        form.setupUi(&frame);
        form.m_pTabWidget->setCurrentWidget(form.m_pTabWidgetPage3);
        page = std::make_unique<CDeviceEventConfig>(form, &frame);
        frame.resize(1200, 900);
        frame.show();
    }

    // Picks the source in the tab's tree as the operator clicks it.
    bool Select()
    {
        QAbstractItemModel* model = form.m_pDeviceTreeViewWidget->GetModel();
        const QModelIndexList hits = model->match(model->index(0, 0), CorvaGUIToolkit::DeviceGUIDRole,
                                                  QString::fromLatin1(kSourceGUID), 1, Qt::MatchRecursive);
        if (hits.isEmpty())
            return false;
        emit form.m_pDeviceTreeViewWidget->SignalCurrentIndexChanged(hits.front());
        corvane_bench::Deliver();
        return form.m_pComboBoxType->count() > 0;
    }

    QFrame frame;
    Ui::CEventManagement form;
    std::unique_ptr<CDeviceEventConfig> page;
};

void BM_LoadSaveCopy64(benchmark::State& state)
{
    ExceptionPage exception;
    corvane_bench::CDeviceCalls calls;
    calls.Install();
    corvane_bench::CStallMeter loadStalls;
    corvane_bench::CStallMeter saveStalls;
    double wall = 0;
    double dialog = 0;
    bool handled = false;
    for (auto _ : state) {
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
        handled = !handled;
        calls.Start();
        loadStalls.Start();
        const Clock::time_point start = Clock::now();
        const bool loaded = exception.Select();
        double part = MsSince(start);
        corvane_bench::TickOnce();
        loadStalls.Stop();
        calls.Stop();
        if (!loaded) {
            state.SkipWithError("the exception page did not load");
            break;
        }
        exception.form.m_pcheckBox_Device->setChecked(handled);
        const Clock::time_point chosen = Clock::now();
        ScriptTargets();
        exception.page->OnCopyto();
        dialog += MsSince(chosen);
        const std::optional<double> save = corvane_bench::TimedSave(state, *exception.page, calls, saveStalls);
        if (!save)
            break;
        part += *save;
        state.SetIterationTime(part / 1000.0);
        wall += part;
    }
    const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    calls.Report(state, wall);
    state.counters["stall_ms"] = std::max(loadStalls.LongestMs(), saveStalls.LongestMs());
    state.counters["copy_dialog_ms"] = dialog / runs;
}

BENCHMARK(BM_LoadSaveCopy64)
    ->Iterations(corvane_bench::RealOrSmoke(3, 1))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunOverSite(argc, argv, 0, kSourceGUID, &AddRecorders);
}
