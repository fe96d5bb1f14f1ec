#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompareController.h"

#include <QApplication>
#include <QImage>
#include <QThread>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Featrix/JsonConfigApp.h"
#include "Featrix/PictureSearchCapability.h"
#include "Featrix/TargetAnalysis.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Error.h"
#include "libFoundry/OutsidePicture.h"
#include "logical/Common/Loggers.h"

namespace Corvane {

namespace {

void KeepDeviceError()
{
    Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, static_cast<std::int32_t>(NVX_GetLastError())});
}

// The notice goes up on the GUI thread, whichever thread found the fault.
void ShowPictureFailed()
{
    auto show = [] {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            QObject::tr("Selecting picture failed."), nullptr, false, false, false);
    };
    if (QThread::currentThread() == qApp->thread())
        show();
    else
        QMetaObject::invokeMethod(qApp, show, Qt::QueuedConnection);
}

// One side of the widened box: start and length as fractions, from the
// face's start and length and the room the picture leaves after it.
std::pair<float, float> WidenedSpan(float start, float length, bool roomBefore, bool roomAfter)
{
    if (roomBefore && roomAfter)
        return {start - length, 3 * length};
    if (!roomBefore && roomAfter)
        return {0.0F, start + 2 * length};
    if (roomBefore)
        return {start - length, 1 - (start - length)};
    return {0.0F, 1.0F};
}

}  // namespace

CFaceImageCompareController::CFaceImageCompareController(QObject* /*parent*/) : QObject(nullptr) {}

bool CFaceImageCompareController::GetFaceCaptureData(QList<PictureData>& faces, const char* picture, int length,
                                                     unsigned int& counter, int loginID)
{
    Featrix::FCRecognitionTargetsListXML targets("");
    const auto* bytes = reinterpret_cast<const unsigned char*>(picture);
    if (length < 0 ||
        !Featrix::ConfigCapXML::GetFCRecognitionTargetsList(targets, bytes, static_cast<unsigned int>(length),
                                                            counter, loginID, 1)) {
        KeepDeviceError();
        return false;
    }
    const QImage image =
        Foundry::OutsidePicture::Decode(bytes, static_cast<std::size_t>(length), corvane::loggers::kMainWindow);
    if (image.isNull()) {
        ShowPictureFailed();
        return false;
    }
    for (const Featrix::FCRecognitionTarget& target : targets.vecTargets) {
        PictureData face;
        face.fX = target.fX;
        face.fY = target.fY;
        face.fWidth = target.fWidth;
        face.fHeight = target.fHeight;
        face.strModelData = target.strModelData;
        face.pixFace = QPixmap::fromImage(NewGetSubFaceImage(image, face.fX, face.fY, face.fWidth, face.fHeight));
        faces.append(face);
    }
    return true;
}

QImage CFaceImageCompareController::NewGetSubFaceImage(QImage image, float x, float y, float width, float height)
{
    if (x + width < 0 || x + width > 1 || y + height < 0 || y + height > 1)
        return image;
    const auto [left, spanWidth] = WidenedSpan(x, width, x >= width, x + width < 1 - width);
    const auto [top, spanHeight] = WidenedSpan(y, height, y >= height, y + 2 * height < 1);
    return image.copy(static_cast<int>(image.width() * left), static_cast<int>(image.height() * top),
                      static_cast<int>(image.width() * spanWidth), static_cast<int>(image.height() * spanHeight));
}

void CFaceImageCompareController::SetImageModeData(const std::string& first, const std::string& second)
{
    m_strModelData1 = first;
    m_strModelData2 = second;
}

bool CFaceImageCompareController::ImagesFaceCompare(int loginID)
{
    Featrix::ImagesCmpDescription description("");
    description.strCompareType = "modelData";
    description.strModelData1 = m_strModelData1;
    description.strModelData2 = m_strModelData2;
    Featrix::ImagesCmpResult result("");
    unsigned int counter = 0;
    if (!Featrix::JsonConfigApp::GetImagesComparision(description, result, counter, loginID)) {
        KeepDeviceError();
        return false;
    }
    m_fSimilarity = result.fSimilarity;
    return true;
}

float CFaceImageCompareController::GetImageCompareResult() const
{
    return m_fSimilarity;
}

bool CFaceImageCompareController::GetImagesComparisionCapability(std::string& capability, int loginID)
{
    Featrix::ImagesComparisionCapbility answer("");
    unsigned int counter = 0;
    if (!Featrix::JsonCapApp::GetImagesComparisionCapability(answer, counter, loginID)) {
        KeepDeviceError();
        return false;
    }
    capability = answer.strSupportCompareType;
    return true;
}

}  // namespace Corvane
