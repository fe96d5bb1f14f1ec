#pragma once

// What opening a found picture in the detail area decides without the page:
// the way the picture is opened, the texts under it, the camera whose clip is
// loaded, and the picture itself, decoded with every downloaded buffer
// released. Texts are translated in the page's context; GUI thread, but for
// the QImage decoding, which the result pages also run on a pool thread.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QString>

class QPixmap;
class QWidget;

namespace corvane {
class ICamera;
struct LoginParam;
}  // namespace corvane

namespace Rewindcore {
struct PlainPictureInfo;
}

namespace Corvane::SmartPictureDetails {

// The page's search modes (not numbered as Corvane::SmartPictureType).
enum SearchMode
{
    SearchModeFace = 0,
    SearchModeVehicle = 1,
    SearchModeBehavior = 2,
    SearchModeHuman = 3,
};

// The client language whose labels carry the attribute texts.
constexpr int kAttributeLanguage = 1;

enum class DetailsPath
{
    None,
    // The device SDK searches' records, with their picture bytes.
    PlainWithRect,
    PlainWithoutRect,
    // Pictures the device keeps only as a URL.
    Human,
    Face,
    FaceComparison,
};

// qvixAllCaptures: the device searches all captures (face search type 1)
// over its HTTP API, so those results carry URLs rather than bytes.
DetailsPath ChooseDetailsPath(int searchMode, int faceSearchType, bool qvixAllCaptures);

// Translated attribute texts; an empty text is an attribute the device did not know.
struct HumanAttributeTexts
{
    QString strAgeGroup;
    QString strGender;
    QString strGlasses;
    QString strJacketColor;
    QString strBag;
    QString strRide;
};

struct FaceAttributeTexts
{
    QString strGender;
    QString strAgeGroup;
    QString strGlasses;
    QString strSmile;
    QString strMask;
};

// The six texts joined by one space each, empty ones keeping their spaces;
// a search by picture appends its similarity.
QString HumanAttributeLine(const HumanAttributeTexts& texts, const std::optional<int>& similarity);
QString HumanLabelText(int cameraNumber, const QString& attributeLine, int language);
QString FaceLabelText(const QString& cameraName, const FaceAttributeTexts& texts, int language);

// The line under a face-comparison pair: camera, the matched person's name
// and phone and the captured face's attributes (those in the attribute
// language only), then the similarity.
struct ComparisonTexts
{
    QString strCameraName;
    QString strName;
    QString strPhone;
    QString strSimilarity;
};
QString ComparisonLabelText(const ComparisonTexts& pair, const FaceAttributeTexts& texts, int language);

// A device's capture time ("yyyy-MM-ddThh:mm:ss" with "Z" or an offset, or
// none) as "yyyy-MM-dd hh:mm:ss" of this machine's local time. Without a
// zone the time is the device's local time and only reformatted; a text that
// does not parse loses its "T", "Z" and "+hh:mm" as the device wrote them.
QString CaptureTimeToLocal(std::string time);

// Turns a camera's SDK channel into the channel number of its device's HTTP
// interface: -1 on failure, lastError then telling why.
struct ChannelConverter
{
    std::function<int(int userID, int channelNo)> toQvix;
    std::function<std::uint32_t()> lastError;
};

// The device SDK's conversion (direction 1) and last error.
ChannelConverter SdkChannelConverter();

// The camera number a human picture is labelled with: computed from the one
// search camera, else the record's own channel.
int HumanCameraNumber(const std::vector<corvane::ICamera*>& searchCameras, int recordChannel,
                      const ChannelConverter& converter);

struct ClipCameraChoice
{
    // A conversion failed; uError holds the SDK's error number.
    bool bFailed = false;
    std::uint32_t uError = 0;
    // Null when no search camera took the picture.
    corvane::ICamera* pCamera = nullptr;
    QString strCameraName;
};

// The search camera whose QVIX channel is the record's; a single search
// camera is taken whatever the record says.
ClipCameraChoice ChooseClipCamera(const std::vector<corvane::ICamera*>& searchCameras, int recordChannel,
                                  const ChannelConverter& converter);
QString ChannelConversionNotice(std::uint32_t error);

// The record's picture, never read beyond the bytes the record holds.
QImage RecordPictureImage(const Rewindcore::PlainPictureInfo& record);

// Null when the record holds no picture that decodes; logged.
QPixmap DecodeRecordPicture(const Rewindcore::PlainPictureInfo& record);

// Downloads as the search facade does: a new[] buffer on success, the
// caller's buffer untouched on failure.
using PictureDownloader = std::function<bool(unsigned char*& data, unsigned int& length,
                                             const corvane::LoginParam& login, const std::string& url)>;

struct DownloadedPicture
{
    QImage image;
    // The bytes the downloader handed out, for the caller's log.
    unsigned int uLength = 0;
};

// The bytes at the URL as the downloader handed them out; null when it failed.
struct DownloadedBytes
{
    std::shared_ptr<const unsigned char[]> pBytes;
    unsigned int uLength = 0;
};
DownloadedBytes DownloadPictureBytes(const PictureDownloader& download, const corvane::LoginParam& login,
                                     const std::string& url);

// The picture at the URL, null when the download or the decoding failed;
// whatever the downloader handed out is released before return. Unlogged.
DownloadedPicture DownloadPictureImage(const PictureDownloader& download, const corvane::LoginParam& login,
                                       const std::string& url);

// The picture at the URL, null when the download or the decoding failed
// (logged); whatever the downloader handed out is released before return.
QPixmap DownloadDetailsPicture(const PictureDownloader& download, const corvane::LoginParam& login,
                               const std::string& url);

// Runs the device work on the thread pool while the GUI thread waits behind
// "Processing..." over parent; the work must not touch widgets.
void RunOnPool(QWidget* parent, const std::function<void()>& work);

// The bytes at each URL, empty for a failed download, fetched by RunOnPool.
std::vector<QByteArray> DownloadOnPool(QWidget* parent, const PictureDownloader& download,
                                       const corvane::LoginParam& login, const std::vector<std::string>& urls);

}  // namespace Corvane::SmartPictureDetails
