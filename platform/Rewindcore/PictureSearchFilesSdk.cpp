// The device SDK picture searches of one camera (faces, behaviour events,
// vehicles): a count search of the matches, then fetches of a range of them
// by result number.
#include "Rewindcore/PictureSearchFiles.h"

#include <algorithm>

#include "Livecore/CameraChannel.h"
#include "Rewindcore/CameraSource.h"
#include "Rewindcore/LibraryCall.h"
#include "Rewindcore/PictureSearchJobs.h"
#include "Rewindcore/PictureSearchParams.h"
#include "Rewindcore/Rewindcore.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "logical/PublicInterface/ICamera.h"

namespace Rewindcore {

namespace picture_search {

// The scenes an SDK answer carries, under the searched cameras' names.
std::vector<simsite::SceneSource> SdkScenes(const Question& question, const std::vector<SitePicture>& pictures,
                                            const DeviceView&)
{
    return ScenesOf(question, pictures,
                    [](const SearchedChannel& channel, const SitePicture&) { return channel.strCameraName; });
}

// The count search of a device SDK search.
bool StartCount(CSearchCore& core, CStore& store, const char* command, std::vector<std::string> arguments,
                Question question)
{
    if (!BeginCommand(command, std::move(arguments)))
        return false;
    const auto shared = std::make_shared<const Question>(std::move(question));
    const CameraSource source = shared->channels.front().source;
    // Later fetches ask the question of the count search that answered.
    return core.StartJob(source, [command, shared, keep = store.MakeKeeper(), target = &store](const CameraSource&) {
        CSearchCore::Answered answered;
        answered.iError = DeviceAnswer(command);
        if (answered.iError != 0)
            return answered;
        const unsigned int total = Clamped(Total(*shared));
        answered.uCount = total;
        answered.keep = [keep, total, shared, target] {
            target->SetCountQuestion(*shared);
            keep(total, 1, Records());
        };
        return answered;
    });
}

// The fetch of result numbers [first, last] of the last count search; the
// records keep their result numbers.
template <class Record>
bool StartByIndex(CSearchCore& core, CStore& store, const char* command, const corvane::ICamera* camera,
                  unsigned int first, unsigned int last, Maker<Record> make)
{
    if (!camera || first == 0 || last < first)
        return FailCommand(kErrorBadArgument);
    const std::optional<Question> question = store.CountQuestion();
    if (!question)
        return FailCommand(kErrorNotEnabled);
    if (Livecore::SiteChannelGUID(*camera) != question->channels.front().source.strChannelGUID)
        return FailCommand(kErrorBadArgument);
    if (!BeginCommand(command, {camera->GetChannelGUID(), std::to_string(first), std::to_string(last)}))
        return false;
    const auto shared = std::make_shared<const Question>(*question);
    const Window window{first - 1u, std::uint64_t(last) - first + 1};
    return core.StartJob(
        shared->channels.front().source,
        FetchJob<Record>(command, shared, window, first, std::move(make), store.MakeKeeper(), &SdkScenes, true));
}

bool SdkQuestion(const corvane::ICamera* camera, std::int64_t begin, std::int64_t end, int mostResults,
                 Question& question)
{
    if (!camera || end < begin)
        return FailCommand(kErrorBadArgument);
    if (!ChannelsOf(std::vector<const corvane::ICamera*>{camera}, question))
        return false;
    question.query.begin = begin;
    question.query.end = end;
    question.uMostMatches = mostResults > 0 ? static_cast<std::uint64_t>(mostResults) : 0;
    return true;
}

std::string RectText(const PictureRect& rect)
{
    return std::to_string(rect.fX) + "," + std::to_string(rect.fY) + "," + std::to_string(rect.fWidth) + "," +
           std::to_string(rect.fHeight);
}

template <class Plain>
Plain SdkRecord(const SitePicture& picture, const SearchedChannel& channel)
{
    Plain record;
    FillPlain(record, picture, channel, true);
    return record;
}

}  // namespace picture_search

// ---- Device SDK searches: a count search, then fetches by result number.

bool CSearchFaceImageFile::SearchFaceImagesBySubImage(const corvane::ICamera* pCamera,
                                                      const SearchFaceImageParam& param)
{
    using namespace picture_search;
    Question question;
    if (!SdkQuestion(pCamera, param.tmBegin, param.tmEnd, param.iMaxResults, question))
        return false;
    const bool upload = param.iUseUploadPicture != 0;
    if (!upload && (!param.pPicture || param.uPictureLength == 0))
        return FailCommand(kErrorBadArgument);
    // The device models the target of the picture it was given.
    const std::string rect = RectText(upload ? param.uploadRect : param.target.rect);
    const std::string picture =
        upload ? "upload-" + std::to_string(param.iUploadPictureId)
               : simsite::ModelOfPicture({param.pPicture, param.pPicture + param.uPictureLength}, 0);
    question.query.model = picture + "-" + rect;
    question.query.similarity = param.iSimilarity;
    return StartCount(*m_pCore, *m_pState, "SearchFaceImagesBySubImage",
                      {pCamera->GetChannelGUID(), std::to_string(param.tmBegin), std::to_string(param.tmEnd),
                       std::to_string(param.iSimilarity), std::to_string(param.uPictureLength), rect,
                       std::to_string(param.iUploadPictureId), std::to_string(param.iUseUploadPicture)},
                      std::move(question));
}

bool CSearchFaceImageFile::SearchFaceImagesByFeature(const corvane::ICamera* pCamera,
                                                     const SearchFaceImageByFeatureParam& param)
{
    using namespace picture_search;
    Question question;
    if (!SdkQuestion(pCamera, param.tmBegin, param.tmEnd, -1, question))
        return false;
    return StartCount(*m_pCore, *m_pState, "SearchFaceImagesByFeature",
                      {pCamera->GetChannelGUID(), std::to_string(param.tmBegin), std::to_string(param.tmEnd)},
                      std::move(question));
}

bool CSearchFaceImageFile::SearchFaceImagseByIndex(const corvane::ICamera* pCamera, unsigned int first,
                                                   unsigned int last)
{
    using namespace picture_search;
    const std::optional<Question> question = m_pState->CountQuestion();
    const std::string model = question ? question->query.model : std::string();
    return StartByIndex<FacePictureInfo>(
        *m_pCore, *m_pState, "SearchFaceImagseByIndex", pCamera, first, last,
        [model](const SitePicture& picture, const SearchedChannel& channel, const DeviceView&) {
            auto record = SdkRecord<FacePictureInfo>(picture, channel);
            record.uSimilarity = static_cast<unsigned int>(simsite::SimilarityOf(picture, model));
            return record;
        });
}

bool CSearchFaceImageFile::GetFaceImagesByLocalImage(const corvane::ICamera* pCamera, std::vector<FaceImageInfo>& faces,
                                                     const ImageParam& image)
{
    faces.clear();
    if (!pCamera || !image.pData || image.uLength == 0)
        return FailCommand(kErrorBadArgument);
    const CameraSource source = SourceOf(*pCamera, false);
    if (!BeginCommand("GetFaceImagesByLocalImage", {source.strChannelGUID, std::to_string(image.uLength)}))
        return false;
    const std::int32_t error = CheckChannel(source);
    if (error != 0)
        return FailCommand(error);
    for (const simsite::TargetRect& target : simsite::TargetsOfPicture({image.pData, image.pData + image.uLength}))
        faces.push_back({picture_search::RectOf(target)});
    // The observers learn of the analysis as of a search.
    const auto count = static_cast<std::uint32_t>(faces.size());
    return m_pCore->StartJob(source, [count](const CameraSource&) { return CSearchCore::Answered{0, count, {}}; });
}

std::vector<FacePictureInfo> CSearchFaceImageFile::GetAllSubFaces(unsigned int first, unsigned int last) const
{
    return m_pState->Range<FacePictureInfo>(first, last);
}

bool CSearchBehaviorImageFile::SearchBehaviorImages(const corvane::ICamera* pCamera,
                                                    const SearchBehaviorImageParam& param)
{
    using namespace picture_search;
    Question question;
    if (!SdkQuestion(pCamera, param.tmBegin, param.tmEnd, param.iMaxResults, question))
        return false;
    question.query.kind = PictureKind::Behavior;
    question.query.eventType = param.iEventType;
    question.query.falseAlarmsOnly = param.iFalseAlarm != 0;
    return StartCount(*m_pCore, *m_pState, "SearchBehaviorImages",
                      {pCamera->GetChannelGUID(), std::to_string(param.tmBegin), std::to_string(param.tmEnd),
                       std::to_string(param.iEventType), std::to_string(param.iFalseAlarm)},
                      std::move(question));
}

bool CSearchBehaviorImageFile::SearchBehaviorImagesByIndex(const corvane::ICamera* pCamera, unsigned int first,
                                                           unsigned int last)
{
    using namespace picture_search;
    return StartByIndex<BehaviorPictureInfo>(
        *m_pCore, *m_pState, "SearchBehaviorImagesByIndex", pCamera, first, last,
        [](const SitePicture& picture, const SearchedChannel& channel, const DeviceView&) {
            return SdkRecord<BehaviorPictureInfo>(picture, channel);
        });
}

std::vector<BehaviorPictureInfo> CSearchBehaviorImageFile::GetAllSubBehaviors(unsigned int first,
                                                                              unsigned int last) const
{
    return m_pState->Range<BehaviorPictureInfo>(first, last);
}

bool CSearchVehicleImageFile::SearchVehicleImages(const corvane::ICamera* pCamera, const SearchVehicleImageParam& param)
{
    using namespace picture_search;
    Question question;
    if (!SdkQuestion(pCamera, param.tmBegin, param.tmEnd, param.iMaxResults, question))
        return false;
    question.query.kind = PictureKind::Vehicle;
    // All 16 bytes may be plate, without a terminator.
    question.query.plate.assign(param.szPlate.begin(), std::find(param.szPlate.begin(), param.szPlate.end(), '\0'));
    return StartCount(
        *m_pCore, *m_pState, "SearchVehicleImages",
        {pCamera->GetChannelGUID(), std::to_string(param.tmBegin), std::to_string(param.tmEnd), question.query.plate},
        std::move(question));
}

bool CSearchVehicleImageFile::SearchVehicleImagesByIndex(const corvane::ICamera* pCamera, unsigned int first,
                                                         unsigned int last)
{
    using namespace picture_search;
    return StartByIndex<VehiclePictureInfo>(
        *m_pCore, *m_pState, "SearchVehicleImagesByIndex", pCamera, first, last,
        [](const SitePicture& picture, const SearchedChannel& channel, const DeviceView&) {
            auto record = SdkRecord<VehiclePictureInfo>(picture, channel);
            std::copy_n(picture.plate.begin(), std::min(picture.plate.size(), record.szPlate.size() - 1),
                        record.szPlate.begin());
            return record;
        });
}

std::vector<VehiclePictureInfo> CSearchVehicleImageFile::GetAllSubVehicles(unsigned int first, unsigned int last) const
{
    return m_pState->Range<VehiclePictureInfo>(first, last);
}

}  // namespace Rewindcore
