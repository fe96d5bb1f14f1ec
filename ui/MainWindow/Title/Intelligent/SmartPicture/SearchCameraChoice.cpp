#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchCameraChoice.h"

#include <cstdint>

#include <QSet>

#include "Dataloom/LogicModel.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"

namespace Corvane {

namespace search_camera_choice {

const char kLogger[] = "SmartPicture.Cameras";

}  // namespace search_camera_choice

corvane::ICamera* FindTickedCamera(const Dataloom::CLogicModel& tree, const corvane::CameraStruct& record)
{
    corvane::ICamera* camera = tree.FindCameraByCameraID(record.CameraID);
    if (!camera)
        FOUNDRY_LOG_WARN(search_camera_choice::kLogger, "Checked camera %u has gone.", record.CameraID);
    return camera;
}

SearchCameraChoice ChooseSearchCameras(const QVector<corvane::CameraStruct>& ticked, const Dataloom::CLogicModel& tree,
                                       GoneCamera gone)
{
    SearchCameraChoice choice;
    QSet<std::uint32_t> seen;
    for (const corvane::CameraStruct& record : ticked) {
        if (seen.contains(record.CameraID))
            continue;
        seen.insert(record.CameraID);
        corvane::ICamera* camera = FindTickedCamera(tree, record);
        if (!camera && gone == GoneCamera::IsLeftOut)
            continue;
        if (!camera) {
            choice.verdict = SearchCameraVerdict::CameraGone;
            return choice;
        }
        if (!choice.cameras.empty() && camera->GetDeviceGUID() != choice.cameras.front()->GetDeviceGUID()) {
            choice.verdict = SearchCameraVerdict::SeveralDevices;
            return choice;
        }
        choice.cameras.push_back(camera);
        choice.records.append(record);
    }
    choice.verdict = choice.cameras.empty() ? SearchCameraVerdict::NothingTicked : SearchCameraVerdict::Searched;
    return choice;
}

}  // namespace Corvane
