#include "ui/MainWindow/Title/Intelligent/WaitInLine/SearchWaitInLineMgr.h"

#include <algorithm>

#include <QDebug>

#include "Featrix/JsonConfigApp.h"

namespace Corvane {

SearchWaitInLineMgr::SearchWaitInLineMgr(QObject* parent) : QObject(parent) {}

SearchWaitInLineMgr::~SearchWaitInLineMgr() = default;

void SearchWaitInLineMgr::SetParams(const WaitInLineSearchParam& params)
{
    m_params = params;
}

std::string SearchWaitInLineMgr::GetReportType(IntelligentType::IntelligentReportType type)
{
    if (type == IntelligentType::Monthly)
        return "monthly";
    return type == IntelligentType::Weekly ? "weekly" : "daily";
}

void SearchWaitInLineMgr::OnCancelSearch()
{
    m_bCanceled = true;
}

void SearchWaitInLineMgr::Search()
{
    m_bSuccess = true;
    m_bCanceled = false;
    m_nLastError = 0;
    m_vecRegionResult.clear();
    m_vecRankResult.clear();
    m_vecAnswered.clear();
    if (m_params.iStatisticsType == 0)
        Run<Featrix::PersonQueueCountingDescription, Featrix::PersonQueueCountingResult>(
            m_params.vecWaitTimeLevels, "waitTime", 1, &Featrix::JsonConfigApp::SearchPersonQueueCounting,
            "SearchPersonQueueCounting");
    else if (m_params.iStatisticsType == 1)
        Run<Featrix::PersonQueueTimeDescription, Featrix::PersonQueueTimeResult>(
            m_params.vecQueueLengthLevels, "count", 2, &Featrix::JsonConfigApp::SearchPersonQueueTime,
            "SearchPersonQueueTime");
    m_bSuccess = m_nLastError == 0;
}

// One description serves every call, each call its own result: a refused
// region keeps nothing of the region asked before it, and it is left out
// of the results and of the answered regions. A failed call leaves its
// code and the walk goes on, so only the last code counts.
template <class Description, class Result, class Call>
void SearchWaitInLineMgr::Run(const std::vector<Featrix::QueueLevelRange>& levels, const char* regionalType,
                              int rankCompareType, Call call, const char* callName)
{
    Description description;
    description.reportType = GetReportType(m_params.eReportType);
    description.startTime = m_params.strStartTime;
    const auto ask = [&](const WaitInLineCameraRegion& camera, std::vector<WaitInLineSeries>& series) {
        Result result{std::string()};
        if (!call(description, result, m_nLastError, camera.iLoginID, camera.iChannelNo)) {
            qDebug() << callName << "error: " << m_nLastError;
            return false;
        }
        series = std::move(result.vecSeries);
        return true;
    };
    if (m_params.iCompareType == rankCompareType) {
        description.searchType = "rule";
        description.levels = levels;
        for (const WaitInLineCameraRegion& camera : m_params.vecCameraRegions) {
            WaitInLineCameraRegion answered = camera;
            answered.vecRegionIDs.clear();
            for (unsigned int region : camera.vecRegionIDs) {
                description.regionIDs = {region};
                std::vector<WaitInLineSeries> series;
                if (!ask(camera, series))
                    continue;
                m_vecRankResult.push_back(std::move(series));
                answered.vecRegionIDs.push_back(region);
            }
            if (!answered.vecRegionIDs.empty())
                m_vecAnswered.push_back(std::move(answered));
        }
        const bool anySeries = std::any_of(m_vecRankResult.begin(), m_vecRankResult.end(),
                                           [](const std::vector<WaitInLineSeries>& entry) { return !entry.empty(); });
        if (m_nLastError == 0 && !anySeries)
            m_nLastError = kNoData;
    } else if (m_params.iCompareType == 0) {
        description.searchType = regionalType;
        description.levels.assign(levels.begin(), levels.begin() + std::min<std::size_t>(levels.size(), 1));
        for (const WaitInLineCameraRegion& camera : m_params.vecCameraRegions) {
            description.regionIDs = camera.vecRegionIDs;
            std::vector<WaitInLineSeries> series;
            if (!ask(camera, series))
                continue;
            m_vecRegionResult.insert(m_vecRegionResult.end(), series.begin(), series.end());
            m_vecAnswered.push_back(camera);
        }
        if (m_vecRegionResult.empty() && m_nLastError == 0)
            m_nLastError = kNoData;
    }
}

}  // namespace Corvane
