#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchCameraChoice.h"

#include <cstdint>

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/LogicModel.h"
#include "Featrix/CaptureAbility.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"

namespace Corvane {

namespace search_camera_choice {

const char kLogger[] = "SmartPicture.Cameras";
const char kContext[] = "Corvane::SearchCameraChoice";
// The names a notice lists before it only counts the rest.
constexpr int kNamedCameras = 8;

// The channel's picture-capture ability says whether its pictures can be
// searched; a device that does not answer it searches none.
bool CanSearchPictures(const corvane::ICamera& camera)
{
    if (!camera.IsOnline())
        return false;
    Featrix::JpegCaptureAbility ability{std::string()};
    Featrix::CapabilityError error;
    if (!Featrix::JpegCaptureAbility::GetJpegCaptureAbility(ability, error, camera.GetUserID(), camera.GetChannelNo(),
                                                            std::string())) {
        FOUNDRY_LOG_WARN(kLogger, "The picture-capture ability of camera %u could not be read (%d); it is not searched.",
                         camera.GetCameraID(), error.iCode);
        return false;
    }
    return ability.bPictureSearch;
}

QString LeftOutNotice(const QStringList& names)
{
    QString listed = names.mid(0, kNamedCameras).join(QStringLiteral(", "));
    if (names.size() > kNamedCameras)
        listed = QCoreApplication::translate(kContext, "%1 and %2 more").arg(listed).arg(names.size() - kNamedCameras);
    return QCoreApplication::translate(
               kContext, "Not searched: %1. A search covers the cameras of one device that offer picture search.")
        .arg(listed);
}

}  // namespace search_camera_choice

corvane::ICamera* FindTickedCamera(const Dataloom::CLogicModel& tree, const corvane::CameraStruct& record)
{
    corvane::ICamera* camera = tree.FindCameraByCameraID(record.CameraID);
    if (!camera)
        FOUNDRY_LOG_WARN(search_camera_choice::kLogger, "Checked camera %u has gone; it is left out.",
                         record.CameraID);
    return camera;
}

SearchCameraChoice ChooseSearchCameras(const QVector<corvane::CameraStruct>& ticked,
                                       const Dataloom::CLogicModel& tree, const QString& nothingTicked)
{
    using namespace search_camera_choice;
    SearchCameraChoice choice;
    QStringList leftOut;
    // A camera in two ticked groups counts once.
    QSet<std::uint32_t> seen;
    for (const corvane::CameraStruct& record : ticked) {
        corvane::ICamera* camera = FindTickedCamera(tree, record);
        if (!camera || seen.contains(record.CameraID))
            continue;
        seen.insert(record.CameraID);
        const bool sameDevice =
            choice.cameras.empty() || camera->GetDeviceGUID() == choice.cameras.front()->GetDeviceGUID();
        if (sameDevice && CanSearchPictures(*camera)) {
            choice.cameras.push_back(camera);
            choice.records.append(record);
        } else {
            leftOut.append(CorvaGUIToolkit::ConvertToUnicode(camera->GetCameraName()));
        }
    }
    if (choice.cameras.empty() && leftOut.isEmpty())
        choice.notice = nothingTicked;
    else if (!leftOut.isEmpty())
        choice.notice = LeftOutNotice(leftOut);
    return choice;
}

}  // namespace Corvane
