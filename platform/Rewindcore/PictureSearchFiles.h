#pragma once

#include <memory>
#include <vector>

#include "Rewindcore/BaseSearchFile.h"
#include "Rewindcore/FaceLibImageInfo.h"
#include "Rewindcore/PictureRecords.h"

namespace corvane {
class ICamera;
}  // namespace corvane

namespace Featrix {
class CaptureSearchDescription;
class FaceDataSearchCond;
class FCRecognitionSearchDescriptionXML;
class HumanRecognitionSearchDescriptionXML;
class VehicleRecognitionSearchDescriptionXML;
}  // namespace Featrix

// The picture searches of the playback library: the pictures devices stored
// for their analyses (faces, human bodies, vehicles, behaviour events, face
// libraries). A search call starts the search and returns; the observers are
// told its start and its end as for the record-file searches. Results are
// numbered from 1; a range fetch [first, last] gives the records of the range
// the search holds (an empty vector for none). Deleting a search interrupts
// it silently; the records handed out stay valid (see PictureRecords.h).
//
// Device SDK searches (one camera) first count the matches; a search by index
// then fetches a range of them from the device. Searches over the device HTTP
// API (several cameras of one device) fetch the window of results their
// description asks for (position and count) at once; GetMatchCount is the
// device's total, and results are numbered within the window.
namespace Rewindcore {

struct SearchBehaviorImageParam;
struct SearchFaceImageByFeatureParam;
struct SearchFaceImageParam;
struct SearchVehicleImageParam;

class CPictureSearchFile : public CBaseSearchFile
{
public:
    // The number of matches the device reported for the last search; 0
    // before one ended.
    unsigned int GetMatchCount() const;

protected:
    CPictureSearchFile();
    ~CPictureSearchFile() override;
    // For a search that keeps its own records: the count GetMatchCount gives.
    void KeepMatchCount(unsigned int total);

    struct State;
    const std::unique_ptr<State> m_pState;
};

class CSearchFaceImageFile : public CPictureSearchFile
{
public:
    bool SearchFaceImagesBySubImage(const corvane::ICamera* pCamera, const SearchFaceImageParam& param);
    bool SearchFaceImagesByFeature(const corvane::ICamera* pCamera, const SearchFaceImageByFeatureParam& param);
    bool SearchFaceImagseByIndex(const corvane::ICamera* pCamera, unsigned int first, unsigned int last);
    // The faces the device finds in a local picture; the observers are told
    // as for a search.
    bool GetFaceImagesByLocalImage(const corvane::ICamera* pCamera, std::vector<FaceImageInfo>& faces,
                                   const ImageParam& image);
    std::vector<FacePictureInfo> GetAllSubFaces(unsigned int first, unsigned int last) const;
};

class CSearchBehaviorImageFile : public CPictureSearchFile
{
public:
    bool SearchBehaviorImages(const corvane::ICamera* pCamera, const SearchBehaviorImageParam& param);
    bool SearchBehaviorImagesByIndex(const corvane::ICamera* pCamera, unsigned int first, unsigned int last);
    std::vector<BehaviorPictureInfo> GetAllSubBehaviors(unsigned int first, unsigned int last) const;
};

class CSearchVehicleImageFile : public CPictureSearchFile
{
public:
    bool SearchVehicleImages(const corvane::ICamera* pCamera, const SearchVehicleImageParam& param);
    bool SearchVehicleImagesByIndex(const corvane::ICamera* pCamera, unsigned int first, unsigned int last);
    std::vector<VehiclePictureInfo> GetAllSubVehicles(unsigned int first, unsigned int last) const;
};

class CSearchFaceHumanFile : public CPictureSearchFile
{
public:
    bool SearchHumanImages(std::vector<corvane::ICamera*> cameras,
                           const Featrix::HumanRecognitionSearchDescriptionXML& description);
    // The same search made on the calling thread: returns when it has ended,
    // true when it succeeded. No observer is told.
    bool SearchHumanImageOnce(std::vector<corvane::ICamera*> cameras,
                              const Featrix::HumanRecognitionSearchDescriptionXML& description);
    std::vector<HumanImageInfo> GetAllSubHumans(unsigned int first, unsigned int last) const;
};

class CSearchFaceImageFileByQVIX : public CPictureSearchFile
{
public:
    bool SearchFaceImages(std::vector<corvane::ICamera*> cameras,
                          const Featrix::FCRecognitionSearchDescriptionXML& description);
    bool SearchFCImageOnce(std::vector<corvane::ICamera*> cameras,
                           const Featrix::FCRecognitionSearchDescriptionXML& description);
    // The faces the device finds in a local picture, with their model data.
    // Synchronous; no observer is told.
    bool GetFaceImagesByLocalImageByQVIX(FCSubImageInfo& info, const corvane::ICamera* pCamera, const char* data,
                                         unsigned int length);
    std::vector<FCImageInfo> GetAllSubFaces(unsigned int first, unsigned int last) const;
};

class CSearchVehicleQVIXFile : public CPictureSearchFile
{
public:
    bool SearchVehicleQVIXImages(std::vector<corvane::ICamera*> cameras,
                                 const Featrix::VehicleRecognitionSearchDescriptionXML& description);
    bool SearchVehicleQVIXImageOnce(std::vector<corvane::ICamera*> cameras,
                                    const Featrix::VehicleRecognitionSearchDescriptionXML& description);
    std::vector<VehicleQVIXImageInfo> GetAllSubVehicleQVIX(unsigned int first, unsigned int last) const;
};

class CSearchFaceLibFile : public CPictureSearchFile
{
public:
    bool SearchFaceLibImages(const corvane::ICamera* pCamera, const Featrix::FaceDataSearchCond& condition);
    std::vector<FaceLibImageInfo> GetAllSubFaceLib() const;
};

class CSearchFaceImageFileByJson : public CPictureSearchFile
{
public:
    bool SearchFaceImagesByJson(std::vector<corvane::ICamera*> cameras,
                                const Featrix::CaptureSearchDescription& description);
    bool SearchFCImageOnce(std::vector<corvane::ICamera*> cameras,
                           const Featrix::CaptureSearchDescription& description);
    std::vector<FCImageInfo> GetAllSubFacesByJson(unsigned int first, unsigned int last) const;
};

}  // namespace Rewindcore
