#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureDetails.h"

#include <algorithm>
#include <memory>

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/PictureSearch.h"
#include "Rewindcore/PictureRecords.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/LoginParam.h"
#include "ui/Public/PublicWidget/PictureWidget/PictureDecode.h"
#include "ui/Public/WaitAnimation.h"

namespace Corvane::SmartPictureDetails {

namespace {

QString DetailsTr(const char* text)
{
    return QCoreApplication::translate("CSmartPictureWnd", text);
}

}  // namespace

DetailsPath ChooseDetailsPath(int searchMode, int faceSearchType, bool qvixAllCaptures)
{
    switch (searchMode) {
        case SearchModeHuman:
            return DetailsPath::Human;
        case SearchModeBehavior:
            return DetailsPath::PlainWithRect;
        case SearchModeVehicle:
            return DetailsPath::PlainWithoutRect;
        case SearchModeFace:
            break;
        default:
            return DetailsPath::None;
    }
    switch (faceSearchType) {
        case 1:
            return qvixAllCaptures ? DetailsPath::Face : DetailsPath::PlainWithRect;
        case 0:
        case 3:
        case 4:
        case 5:
            return DetailsPath::Face;
        case 2:
            return DetailsPath::FaceComparison;
        default:
            return DetailsPath::None;
    }
}

QString HumanAttributeLine(const HumanAttributeTexts& texts, const std::optional<int>& similarity)
{
    QString line = QStringList{texts.strAgeGroup,    texts.strGender, texts.strGlasses,
                               texts.strJacketColor, texts.strBag,    texts.strRide}
                       .join(QLatin1Char(' '));
    if (similarity)
        line += QStringLiteral("  ") + DetailsTr("Similarity:") + QString::number(*similarity);
    return line;
}

QString HumanLabelText(int cameraNumber, const QString& attributeLine, int language)
{
    const QString camera = DetailsTr("Camera:") + QString::number(cameraNumber);
    return language == kAttributeLanguage ? camera + QStringLiteral("  ") + attributeLine : camera;
}

QString FaceLabelText(const QString& cameraName, const FaceAttributeTexts& texts, int language)
{
    const QString camera = DetailsTr("Camera:") + cameraName;
    if (language != kAttributeLanguage)
        return camera;
    return QStringList{camera, texts.strGender, texts.strAgeGroup, texts.strGlasses, texts.strSmile, texts.strMask}
        .join(QStringLiteral("  "));
}

QString ComparisonLabelText(const ComparisonTexts& pair, const FaceAttributeTexts& texts, int language)
{
    const QString separator = QStringLiteral("  ");
    QString line = DetailsTr("Camera:") + pair.strCameraName;
    if (language == kAttributeLanguage) {
        line += separator + DetailsTr("Name:") + pair.strName + separator + DetailsTr("Phone Number:") +
                pair.strPhone + separator + texts.strGender + separator + texts.strAgeGroup + separator +
                texts.strGlasses + " " + texts.strSmile + " " + texts.strMask;
    }
    return line + separator + DetailsTr("Similarity:") + pair.strSimilarity;
}

QString CaptureTimeToLocal(std::string time)
{
    const QString text = QString::fromStdString(time);
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODate);
    // Qt reads "Z" and an offset into the time's zone; without either it is local.
    if (parsed.isValid())
        return parsed.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (const std::size_t at = time.find('T'); at != std::string::npos)
        time.replace(at, 1, " ");
    if (const std::size_t at = time.find('Z'); at != std::string::npos)
        time.erase(at, 1);
    if (const std::size_t at = time.find('+'); at != std::string::npos)
        time.erase(at, 6);
    return QString::fromStdString(time);
}

ChannelConverter SdkChannelConverter()
{
    return {[](int userID, int channelNo) { return NVX_SDKChannelToQVIX(userID, channelNo, 1); },
            [] { return NVX_GetLastError(); }};
}

int HumanCameraNumber(const std::vector<corvane::ICamera*>& searchCameras, int recordChannel,
                      const ChannelConverter& converter)
{
    if (searchCameras.size() != 1)
        return recordChannel;
    const corvane::ICamera* camera = searchCameras.front();
    return camera ? converter.toQvix(camera->GetUserID(), camera->GetChannelNo()) : -1;
}

ClipCameraChoice ChooseClipCamera(const std::vector<corvane::ICamera*>& searchCameras, int recordChannel,
                                  const ChannelConverter& converter)
{
    ClipCameraChoice choice;
    if (searchCameras.size() == 1) {
        choice.pCamera = searchCameras.front();
    } else {
        for (corvane::ICamera* camera : searchCameras) {
            // A list entry without a camera cannot have taken the picture.
            if (!camera)
                continue;
            const int channel = converter.toQvix(camera->GetUserID(), camera->GetChannelNo());
            if (channel == -1) {
                choice.bFailed = true;
                choice.uError = converter.lastError();
                return choice;
            }
            if (channel == recordChannel) {
                choice.pCamera = camera;
                break;
            }
        }
    }
    if (choice.pCamera)
        choice.strCameraName = CorvaGUIToolkit::ConvertToUnicode(choice.pCamera->GetCameraName());
    return choice;
}

QString ChannelConversionNotice(std::uint32_t error)
{
    return DetailsTr("%1").arg(error);
}

QImage RecordPictureImage(const Rewindcore::PlainPictureInfo& record)
{
    // The stated length is the device's word; the buffer's own size bounds it.
    const std::size_t length = record.pPicBuf ? std::min<std::size_t>(record.uPicLen, record.pPicBuf->size()) : 0;
    return DecodePictureBytes(record.PictureBytes(), length);
}

QPixmap DecodeRecordPicture(const Rewindcore::PlainPictureInfo& record)
{
    const QImage image = RecordPictureImage(record);
    if (image.isNull())
        FOUNDRY_LOG_ERROR(corvane::loggers::kClient, "The found picture (%u bytes) does not decode; not shown.",
                          record.uPicLen);
    return QPixmap::fromImage(image);
}

DownloadedBytes DownloadPictureBytes(const PictureDownloader& download, const corvane::LoginParam& login,
                                     const std::string& url)
{
    unsigned char* data = nullptr;
    unsigned int length = 0;
    // A failed download leaves the buffer null, and a decoding of it fails.
    download(data, length, login, url);
    return {std::shared_ptr<const unsigned char[]>(data), length};
}

DownloadedPicture DownloadPictureImage(const PictureDownloader& download, const corvane::LoginParam& login,
                                       const std::string& url)
{
    const DownloadedBytes bytes = DownloadPictureBytes(download, login, url);
    return {DecodePictureBytes(bytes.pBytes.get(), bytes.uLength), bytes.uLength};
}

QPixmap DownloadDetailsPicture(const PictureDownloader& download, const corvane::LoginParam& login,
                               const std::string& url)
{
    const DownloadedPicture picture = DownloadPictureImage(download, login, url);
    if (picture.image.isNull())
        FOUNDRY_LOG_ERROR(corvane::loggers::kClient,
                          "The found picture from device %s (%u bytes) was not downloaded or does not decode; "
                          "not shown.",
                          login.Address.c_str(), picture.uLength);
    return QPixmap::fromImage(picture.image);
}

std::vector<QByteArray> DownloadOnPool(QWidget* parent, const PictureDownloader& download,
                                       const corvane::LoginParam& login, const std::vector<std::string>& urls)
{
    std::vector<QByteArray> pictures(urls.size());
    const auto task = [&pictures, &download, login, urls] {
        for (std::size_t i = 0; i < urls.size(); ++i) {
            const DownloadedBytes bytes = DownloadPictureBytes(download, login, urls[i]);
            if (bytes.pBytes)
                pictures[i] = QByteArray(reinterpret_cast<const char*>(bytes.pBytes.get()), int(bytes.uLength));
        }
    };
    RunOnPool(parent, task);
    return pictures;
}

void RunOnPool(QWidget* parent, const std::function<void()>& work)
{
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        parent, QString::fromLatin1(kWaitAnimationPath),
        DetailsTr("Processing..."), work);
}

}  // namespace Corvane::SmartPictureDetails
