// The request records of a picture search. Descriptions are built fresh for
// every search; only the result window changes between pages of one search.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureRequests.h"

#include <algorithm>
#include <cstring>

#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/TimeUtil.h"

namespace Corvane::SmartPictureRequests {

namespace {

std::string RequestsIsoText(const QDateTime& time)
{
    return time.toString(Qt::ISODate).toStdString();
}

template <typename Description>
void RequestsSetCommon(Description& description, const ConditionValues& values)
{
    description.strSearchID = values.strSearchId;
    description.strStartTime = RequestsIsoText(values.start);
    description.strEndTime = RequestsIsoText(values.end);
}

// The number of results to show, when the box is on show and holds text.
std::optional<int> RequestsResultsToShow(const ConditionValues& values)
{
    if (!values.bResultsToShowVisible || values.strResultsToShow.isEmpty())
        return std::nullopt;
    return values.strResultsToShow.toInt(nullptr, 10);
}

template <typename Channel>
std::vector<Channel> RequestsChannels(const std::vector<int>& channels)
{
    std::vector<Channel> result;
    result.reserve(channels.size());
    for (const int channel : channels) {
        Channel element{std::string()};
        element.iChannelID = channel;
        result.push_back(element);
    }
    return result;
}

Featrix::FCRecognitionSearchDescriptionXML RequestsFaceBase(const ConditionValues& values)
{
    Featrix::FCRecognitionSearchDescriptionXML description{std::string()};
    RequestsSetCommon(description, values);
    description.vecChannel = RequestsChannels<Featrix::Channel>(values.vecChannels);
    if (const auto shown = RequestsResultsToShow(values))
        description.iResultsToShow = *shown;
    return description;
}

// The device SDK params' other fields keep their defaults: all matches, in
// the device's order.
void RequestsSetTimes(Rewindcore::SearchChannelTimes& param, const ConditionValues& values)
{
    param.iChannel = values.iCurrentChannel;
    param.tmBegin = values.start.toSecsSinceEpoch();
    param.tmEnd = values.end.toSecsSinceEpoch();
}

}  // namespace

std::string NewSearchId()
{
    return Foundry::TimeUtil::TimeT2StrDatetime(QDateTime::currentDateTime().toSecsSinceEpoch());
}

int Similarity(const QString& text)
{
    return text.toInt(nullptr, 10);
}

Featrix::FCRecognitionSearchDescriptionXML MakeFaceByPicture(const ConditionValues& values,
                                                             const std::string& modelData)
{
    auto description = RequestsFaceBase(values);
    Featrix::FCMode mode{std::string()};
    mode.iSimilarity = Similarity(values.strSimilarity);
    mode.strModelData = modelData;
    description.vecFCMode.push_back(mode);
    description.bByPicture = true;
    return description;
}

Featrix::FCRecognitionSearchDescriptionXML MakeFaceEvent(const ConditionValues& values)
{
    auto description = RequestsFaceBase(values);
    description.strEventType = values.strEventType;
    return description;
}

Featrix::FCRecognitionSearchDescriptionXML MakeFaceLibrary(const ConditionValues& values)
{
    auto description = RequestsFaceBase(values);
    description.bFaceLibrary = true;
    return description;
}

bool SetFaceLibraryPerson(Featrix::FCRecognitionSearchDescriptionXML& description,
                          const std::vector<Rewindcore::FaceLibImageInfo>& records, int personNo)
{
    if (personNo < 1 || static_cast<std::size_t>(personNo) > records.size())
        return false;
    // The library and person identifiers are the first and eleventh texts.
    const auto& person = records[static_cast<std::size_t>(personNo) - 1];
    Featrix::PictureInfo picture{std::string()};
    picture.strFDID = person.fields[0];
    picture.strPID = person.fields[10];
    description.vecPictureInfo.assign(1, picture);
    return true;
}

Featrix::HumanRecognitionSearchDescriptionXML MakeHumanDescription(const ConditionValues& values, HumanForm form,
                                                                   const std::string& modelData)
{
    Featrix::HumanRecognitionSearchDescriptionXML description{std::string()};
    RequestsSetCommon(description, values);
    description.bFalseAlarm = values.bFalseAlarm;
    if (form == HumanForm::ByPicture) {
        Featrix::HumanMode mode{std::string()};
        mode.iSimilarity = Similarity(values.strSimilarity);
        mode.strModelData = modelData;
        description.vecHumanMode.push_back(mode);
    } else if (form == HumanForm::Attributes) {
        Featrix::HumanMode mode{std::string()};
        mode.strAgeGroup = values.human.strAgeGroup;
        mode.strGender = values.human.strGender;
        mode.strJacketColor = values.human.strJacketColor;
        mode.strGlass = values.human.strGlass;
        mode.strBag = values.human.strBag;
        mode.strRide = values.human.strRide;
        description.vecHumanMode.push_back(mode);
    }
    if (values.bEventTypeVisible || form == HumanForm::Attributes)
        description.strEventType = values.strEventType;
    description.vecHumanChannel = RequestsChannels<Featrix::HumanChannel>(values.vecChannels);
    if (const auto shown = RequestsResultsToShow(values))
        description.iResultsToShow = *shown;
    return description;
}

Featrix::CaptureSearchDescription MakeCaptureDescription(const ConditionValues& values)
{
    Featrix::CaptureSearchDescription description{std::string()};
    RequestsSetCommon(description, values);
    for (const int channel : values.vecChannels)
        description.vecChannels.push_back(std::to_string(channel));
    description.strAgeGroup = values.face.strAgeGroup;
    description.strGender = values.face.strGender;
    description.strGlass = values.face.strGlass;
    description.strSmile = values.face.strSmile;
    description.strMask = values.face.strMask;
    // The JSON request says "the device's choice" with -1 for an empty box.
    if (values.bResultsToShowVisible)
        description.iResultsToShow = RequestsResultsToShow(values).value_or(-1);
    return description;
}

Featrix::FaceDataSearchCond MakeFaceDataSearchCond(const ConditionValues& values)
{
    Featrix::FaceDataSearchCond condition{std::string()};
    RequestsSetCommon(condition, values);
    condition.iSearchResultPosition = 0;
    condition.iMaxResults = 50;
    condition.strName = values.strName.toStdString();
    return condition;
}

Rewindcore::SearchFaceImageParam MakeFaceImageParam(const ConditionValues& values, const unsigned char* picture,
                                                    unsigned int pictureLength, const Rewindcore::UploadTarget& target,
                                                    const UploadedPicture& uploaded)
{
    Rewindcore::SearchFaceImageParam param;
    RequestsSetTimes(param, values);
    param.pPicture = picture;
    param.uPictureLength = pictureLength;
    param.target = target;
    param.iSimilarity = Similarity(values.strSimilarity);
    if (uploaded.bUsable) {
        param.iUploadPictureId = uploaded.iPictureId;
        param.iUseUploadPicture = 1;
        param.uploadRect = target.rect;
    }
    return param;
}

Rewindcore::SearchFaceImageByFeatureParam MakeFaceFeatureParam(const ConditionValues& values)
{
    Rewindcore::SearchFaceImageByFeatureParam param;
    RequestsSetTimes(param, values);
    return param;
}

Rewindcore::SearchVehicleImageParam MakeVehicleParam(const ConditionValues& values)
{
    Rewindcore::SearchVehicleImageParam param;
    RequestsSetTimes(param, values);
    // The device takes the plate in the 8-bit encoding, cut to its field.
    const std::string plate = CorvaGUIToolkit::ConvertFromUnicode(values.strPlate);
    std::memcpy(param.szPlate.data(), plate.data(), std::min(plate.size(), param.szPlate.size()));
    return param;
}

Rewindcore::SearchBehaviorImageParam MakeBehaviorParam(const ConditionValues& values)
{
    Rewindcore::SearchBehaviorImageParam param;
    RequestsSetTimes(param, values);
    param.iFalseAlarm = values.bFalseAlarm ? 1 : 0;
    return param;
}

bool PositionsFromOne(int faceSearchType, bool devicePositionFromZero)
{
    return (faceSearchType == 2 || faceSearchType == 4) && !devicePositionFromZero;
}

ResultWindow PageSearchWindow(int page, bool positionsFromOne)
{
    const int offset = positionsFromOne ? 1 : 0;
    if (page <= 1)
        return {offset, 2 * kPageSize};
    return {kPageSize * page - 2 * kPageSize + offset, 3 * kPageSize};
}

ResultWindow NeighbourWindow(int neighbourPage, bool positionsFromOne)
{
    return {kPageSize * (neighbourPage - 1) + (positionsFromOne ? 1 : 0), kPageSize};
}

void ApplyWindow(Featrix::SearchWindow& description, const ResultWindow& window)
{
    description.iSearchResultPosition = window.iPosition;
    description.iMaxResults = window.iCount;
}

int PageCount(unsigned int total)
{
    return static_cast<int>(total / kPageSize + (total % kPageSize != 0 ? 1 : 0));
}

FetchRange PageFetchRange(int page, bool multiCamera)
{
    if (multiCamera)
        return page <= 1 ? FetchRange{1, kPageSize} : FetchRange{kPageSize + 1, 2 * kPageSize};
    return {kPageSize * page - kPageSize + 1, kPageSize * page};
}

FetchRange PreviousNeighbour(const FetchRange& range)
{
    return {range.iFirst - kPageSize, range.iFirst - 1};
}

FetchRange NextNeighbour(const FetchRange& range)
{
    return {range.iLast + 1, range.iLast + kPageSize};
}

}  // namespace Corvane::SmartPictureRequests
