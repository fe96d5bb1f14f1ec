#pragma once

// The request records of a picture search, filled from the values a page read
// from its condition controls, and the arithmetic of result windows and pages.
// Pure functions: no widget, no device; any thread.

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "Featrix/PictureSearchDescriptions.h"
#include "Rewindcore/FaceLibImageInfo.h"
#include "Rewindcore/PictureSearchParams.h"

namespace Corvane::SmartPictureRequests {

// A page shows 25 pictures.
constexpr int kPageSize = 25;

// Keywords of the human attribute combo boxes.
struct HumanAttributes
{
    std::string strAgeGroup;
    std::string strGender;
    std::string strJacketColor;
    std::string strGlass;
    std::string strBag;
    std::string strRide;
};

// Keywords of the facial-attribute combo boxes.
struct FaceAttributes
{
    std::string strAgeGroup;
    std::string strGender;
    std::string strGlass;
    std::string strSmile;
    std::string strMask;
};

// What a press of Search read from the page's controls.
struct ConditionValues
{
    std::string strSearchId;
    QDateTime start;
    QDateTime end;
    // Channels of the checked cameras, in the order of the camera list.
    std::vector<int> vecChannels;
    // Channel of the first checked camera, for the single-camera searches.
    int iCurrentChannel = 0;
    QString strSimilarity;
    QString strPlate;
    QString strName;
    bool bResultsToShowVisible = false;
    QString strResultsToShow;
    bool bFalseAlarm = false;
    bool bEventTypeVisible = false;
    std::string strEventType;
    HumanAttributes human;
    FaceAttributes face;
};

// Which target condition a human search carries.
enum class HumanForm
{
    None,
    ByPicture,
    Attributes,
};

// The identifier of a new search: the current time as text.
std::string NewSearchId();

// The similarity box as an integer; anything but a number gives 0.
int Similarity(const QString& text);

// The entry of the first selected picture, or a default entry when it has
// none (or no picture is selected).
template <typename Entry>
Entry FirstSelectedEntry(const QList<unsigned int>& selectedIds, const QMap<unsigned int, Entry>& entries)
{
    if (selectedIds.isEmpty())
        return Entry();
    return entries.value(selectedIds.first(), Entry());
}

Featrix::FCRecognitionSearchDescriptionXML MakeFaceByPicture(const ConditionValues& values,
                                                             const std::string& modelData);
Featrix::FCRecognitionSearchDescriptionXML MakeFaceEvent(const ConditionValues& values);
// The library form; the person goes in at each page search (SetFaceLibraryPerson).
Featrix::FCRecognitionSearchDescriptionXML MakeFaceLibrary(const ConditionValues& values);
// Puts person number personNo (counted from 1) of records into the library
// form as its one picture; false, and nothing changed, for a number outside
// the records.
bool SetFaceLibraryPerson(Featrix::FCRecognitionSearchDescriptionXML& description,
                          const std::vector<Rewindcore::FaceLibImageInfo>& records, int personNo);

Featrix::HumanRecognitionSearchDescriptionXML MakeHumanDescription(const ConditionValues& values, HumanForm form,
                                                                   const std::string& modelData);
Featrix::CaptureSearchDescription MakeCaptureDescription(const ConditionValues& values);
Featrix::FaceDataSearchCond MakeFaceDataSearchCond(const ConditionValues& values);

// The picture the device analysed after an upload; used only when the device
// can search by an uploaded picture.
struct UploadedPicture
{
    bool bUsable = false;
    int iPictureId = 0;
};

Rewindcore::SearchFaceImageParam MakeFaceImageParam(const ConditionValues& values, const unsigned char* picture,
                                                    unsigned int pictureLength, const Rewindcore::UploadTarget& target,
                                                    const UploadedPicture& uploaded);
Rewindcore::SearchFaceImageByFeatureParam MakeFaceFeatureParam(const ConditionValues& values);
Rewindcore::SearchVehicleImageParam MakeVehicleParam(const ConditionValues& values);
Rewindcore::SearchBehaviorImageParam MakeBehaviorParam(const ConditionValues& values);

// A window of results asked from the device; positions count from 0 unless
// the device counts them from 1.
struct ResultWindow
{
    int iPosition = 0;
    int iCount = 0;

    bool operator==(const ResultWindow& other) const { return iPosition == other.iPosition && iCount == other.iCount; }
};

// Face-comparison and stranger results count from 1 on devices that do not
// say they count from 0.
bool PositionsFromOne(int faceSearchType, bool devicePositionFromZero);

// The window of a multi-camera page search: the page with its neighbours.
ResultWindow PageSearchWindow(int page, bool positionsFromOne);
// The one neighbour page the search thread fetches after a page change.
ResultWindow NeighbourWindow(int neighbourPage, bool positionsFromOne);
void ApplyWindow(Featrix::SearchWindow& description, const ResultWindow& window);

// Result numbers (counted from 1, both ends included).
struct FetchRange
{
    int iFirst = 0;
    int iLast = 0;

    bool operator==(const FetchRange& other) const { return iFirst == other.iFirst && iLast == other.iLast; }
};

int PageCount(unsigned int total);
// The numbers of page `page` within what the facade holds: for multi-camera
// searches a window starting at the page before, otherwise all results.
FetchRange PageFetchRange(int page, bool multiCamera);
FetchRange PreviousNeighbour(const FetchRange& range);
FetchRange NextNeighbour(const FetchRange& range);

}  // namespace Corvane::SmartPictureRequests
