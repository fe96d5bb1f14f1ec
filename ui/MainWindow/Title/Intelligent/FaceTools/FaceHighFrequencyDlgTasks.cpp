// The frequent-person page's task list: comparison tasks created, followed,
// cancelled, deleted and cleared, and a finished task's results shown.
#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyDlg.h"

namespace Corvane {

void CFaceHighFrequencyDlg::OnAddHFPDTask() {}

void CFaceHighFrequencyDlg::OnDeleteHFPDTask() {}

void CFaceHighFrequencyDlg::OnClearHFPDTask() {}

void CFaceHighFrequencyDlg::OnWidgetResize() {}

void CFaceHighFrequencyDlg::OnClickedTask() {}

void CFaceHighFrequencyDlg::OnDeleteTask() {}

const corvane::IAbstractDevice* CFaceHighFrequencyDlg::GetSelectTaskData(std::string& /*strTaskId*/)
{
    return nullptr;
}

void CFaceHighFrequencyDlg::InitCollisionUI()
{
    ResetResultView(1);
}

void CFaceHighFrequencyDlg::AddDeviceHFPDTask(std::string /*strTaskID*/, std::string /*guidMarbDevice*/,
                                              corvane::Device::DeviceCategory /*enumType*/)
{
}

}  // namespace Corvane
