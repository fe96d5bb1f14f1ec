// The records a device answers the report searches with, as the report pages
// read and show them: the first byte of the input picks the report (its
// lowest two bits: heat map, people counting, face capture, road traffic)
// and the report type (the next two: day, week, month, year), the rest is
// cut into the device's records of that report, the last one short. A heat
// map record that announces the space picture is followed by the picture's
// bytes. The search reads them from the device as the page's search does,
// then the heat-map and people-counting pages put them on their slots (the
// heat map also on its picture and chart); the road-traffic pictures are
// listed, named and saved as the viewer saves them.
//
// What the pages keep stays within the period's slots and the heat picture
// within its bound; a saved picture never lands outside its folder.

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

#include "FuzzFixtures.h"
#include "FuzzSupport.h"
#include "NuvexSDK/PictureRecords.h"
#include "NuvexSDK/StatisticsQuery.h"
#include "SimulatedSite/Site.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearch.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearch.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidget.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingDlg.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficPictures.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch.h"

namespace {

using namespace Corvane;
using Records = std::vector<std::vector<std::uint8_t>>;

constexpr int kFuzzLogin = 9;
// A month of 29 days.
const QDate kPeriodStart(2024, 2, 1);

// The slots of the page's period: the keys a report type puts values on.
struct SlotRange
{
    int first;
    int last;
};

SlotRange SlotsOf(int reportType)
{
    switch (reportType) {
        case NVX_REPORT_DAY:
            return {0, 23};
        case NVX_REPORT_WEEK:
            return {1, 7};
        case NVX_REPORT_MONTH:
            return {1, kPeriodStart.daysInMonth()};
        default:
            return {1, 12};
    }
}

int SlotCount(int reportType)
{
    const SlotRange range = SlotsOf(reportType);
    return range.last - range.first + 1;
}

// Records of one size; the last one may be short.
Records Cut(const uint8_t* data, size_t size, std::size_t record)
{
    Records records;
    for (std::size_t at = 0; at < size; at += record)
        records.emplace_back(data + at, data + std::min(size, at + record));
    return records;
}

// Heat-map records, each announcing record followed by the bytes it announces.
Records CutHeatMap(const uint8_t* data, size_t size)
{
    Records records;
    std::size_t at = 0;
    while (at < size) {
        const std::size_t length = std::min(size - at, sizeof(NVX_HEATMAP_RESULT));
        records.emplace_back(data + at, data + at + length);
        at += length;
        NVX_HEATMAP_RESULT record{};
        std::memcpy(&record, records.back().data(), length);
        if (record.pBuffer == nullptr || record.dwArrayUnitLen == 0 || at >= size)
            continue;
        const std::size_t picture = std::min<std::size_t>(size - at, record.dwArrayUnitLen);
        records.emplace_back(data + at, data + at + picture);
        at += picture;
    }
    return records;
}

template <class Page>
void ChooseReportType(Page& page, int reportType)
{
    auto* combo = page.template findChild<QComboBox*>(QStringLiteral("m_pComboReportType"));
    if (!combo)
        corvane_fuzz::Fail(QStringLiteral("a report page has no report type"));
    combo->setCurrentIndex(combo->findData(reportType));
    for (QDateTimeEdit* date : page.template findChildren<QDateTimeEdit*>())
        date->setDate(kPeriodStart);
}

tagNVX_TIME_EX PeriodStart()
{
    return {static_cast<std::uint16_t>(kPeriodStart.year()), static_cast<std::uint8_t>(kPeriodStart.month()), 1, 0,
            0, 0, 0};
}

// A heat-map or people-counting condition of channel 1 for the period.
template <class Condition>
Condition PeriodCondition(int reportType)
{
    Condition cond{};
    cond.dwSize = sizeof cond;
    cond.dwChannel = 1;
    cond.struStartTime = cond.struEndTime = PeriodStart();
    cond.byReportType = static_cast<std::uint8_t>(reportType);
    return cond;
}

void ReadHeatMap(const uint8_t* data, size_t size, int reportType)
{
    simsite::CSite::Instance()->ScriptRecords("NVX_StartRemoteConfig", CutHeatMap(data, size));
    const auto cond = PeriodCondition<tagNVX_HEATMAP_QUERY_COND>(reportType);
    HeatMapDataStruct heat;
    CSearchHeatMapDataCamera searcher;
    if (!searcher.SearchHeatMapData(heat, kFuzzLogin, cond))
        return;
    if (heat.vecPicture.size() > CSearchHeatMapDataCamera::kMostPictureBytes ||
        heat.iPictureLen != static_cast<int>(heat.vecPicture.size()))
        corvane_fuzz::Fail(QStringLiteral("the heat picture is not the bytes read within the bound"));
    CHeatMapWidget page;
    ChooseReportType(page, reportType);
    long begin = 0;
    long end = 0;
    int type = 0;
    page.GetSearchTime(begin, end, type);
    page.ProcessMapData(heat);
    const SlotRange range = SlotsOf(reportType);
    if (heat.mapTimeValues.size() != SlotCount(reportType) || heat.mapTimeValues.firstKey() != range.first ||
        heat.mapTimeValues.lastKey() != range.last)
        corvane_fuzz::Fail(QStringLiteral("the heat values are not on the slots of the period"));
    const QMap<unsigned int, HeatMapDataStruct> results{{1u, heat}};
    page.ShowSpaceHeatMap(results);
    page.ShowLineChart(results);
}

void ReadPeopleCounting(const uint8_t* data, size_t size, int reportType)
{
    simsite::CSite::Instance()->ScriptRecords("NVX_StartRemoteConfig", Cut(data, size, sizeof(NVX_PDC_RESULT)));
    const auto cond = PeriodCondition<tagNVX_PDC_QUERY_COND>(reportType);
    PeopleCountingResultStruct result;
    result.nCameraID = 1;
    CSearchPeopleCountingDataCamera searcher;
    if (!searcher.SearchPeopleCountingData(result.struData, kFuzzLogin, cond))
        return;
    CPeopleCountingDlg page(false);
    ChooseReportType(page, reportType);
    long end = 0;
    int type = 0;
    long begin = 0;
    page.GetSearchTime(begin, end, type, kPeriodStart);
    result.tBegin = begin;
    page.ProcessShowData(result);
    if (static_cast<int>(result.struData.vecRecords.size()) != SlotCount(reportType))
        corvane_fuzz::Fail(QStringLiteral("the people counts are not on the slots of the period"));
}

void ReadFaceCapture(const uint8_t* data, size_t size, int reportType)
{
    simsite::CSite::Instance()->ScriptRecords("NVX_StartRemoteConfig",
                                              Cut(data, size, sizeof(NVX_FACECAPTURE_STATISTICS)));
    tagNVX_FACECAPTURE_STATISTICS_COND cond{};
    cond.dwSize = sizeof cond;
    cond.dwChannel = 1;
    cond.struStartTime = PeriodStart();
    cond.byReportType = static_cast<std::uint8_t>(reportType);
    cond.byStatisticsMask = 0xFF;
    FaceCaptureDataStruct statistics;
    CSearchFaceCaptureDataCamera searcher;
    searcher.SearchFaceCaptureData(statistics, kFuzzLogin, cond);
}

// Every entry below the folder, links not followed.
QStringList EntriesBelow(const QString& folder)
{
    QStringList entries;
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        entries << walk.next();
    return entries;
}

// Each picture of each capture, named and saved as the viewer saves it: as
// files of the folder, nowhere else.
void SavePictures(const std::vector<NVX_FIND_PICTURE>& records)
{
    const QString folder = corvane_fuzz::ScratchDir() + QStringLiteral("/pictures");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QStringList before = EntriesBelow(corvane_fuzz::ScratchDir());
    const std::vector<char> bytes = {'\xFF', '\xD8', '\xFF', '\xD9'};
    for (const std::size_t start : RoadTrafficPictures::CaptureStarts(records)) {
        if (start >= records.size())
            corvane_fuzz::Fail(QStringLiteral("a capture starts past the records"));
        const QString list = RoadTrafficPictures::CapturePictureList(records, start);
        for (const RoadTrafficPictures::PictureEntry& entry : RoadTrafficPictures::ParsePictureList(list))
            RoadTrafficPictures::SavePicture(folder, RoadTrafficPictures::LocalPictureName(entry.strName), bytes);
    }
    for (const QString& entry : EntriesBelow(corvane_fuzz::ScratchDir())) {
        const QFileInfo saved(entry);
        if (!before.contains(entry) && (saved.absolutePath() != folder || !saved.isFile() || saved.isSymLink()))
            corvane_fuzz::Fail(QStringLiteral("a picture was saved outside its folder: ") + entry);
    }
}

void ReadRoadTraffic(const uint8_t* data, size_t size, int /*reportType*/)
{
    simsite::CSite::Instance()->ScriptRecords("NVX_FindPicture", Cut(data, size, sizeof(NVX_FIND_PICTURE)));
    tagNVX_FIND_PICTURE_PARAM condition{};
    condition.dwSize = sizeof condition;
    condition.lChannel = 1;
    condition.byFileType = 27;
    condition.byProvince = 255;
    condition.struStartTime = {2024, 2, 1, 0, 0, 0};
    condition.struStopTime = {2024, 2, 1, 23, 59, 59};
    RoadTrafficDataStruct found;
    CSearchRoadTrafficDataCamera searcher;
    if (!searcher.SearchRoadTrafficData(found, kFuzzLogin, condition))
        return;
    SavePictures(found.vecRecords);
}

using Reader = void (*)(const uint8_t*, size_t, int);
const Reader kReaders[] = {&ReadHeatMap, &ReadPeopleCounting, &ReadFaceCapture, &ReadRoadTraffic};

bool SetUp()
{
    corvane_fuzz::AddSiteDevice(kFuzzLogin, "FUZZ-REPORTS", "Report Camera", {{"FUZZ-REPORTS-1", 1, "Entrance"}});
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = SetUp();
    static_cast<void>(ready);
    if (size == 0)
        return 0;
    const int reportType = (data[0] >> 2) % 4 + 1;
    kReaders[data[0] % 4](data + 1, size - 1, reportType);
    return 0;
}
