#pragma once

#include <string>
#include <vector>

#include "Featrix/QueueStatistics.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentType.h"
#include "ui/MainWindow/Title/Intelligent/WaitInLineCameraRegion.h"

namespace Corvane {

// One queue-length search as the page sets it up and the export writes it.
struct WaitInLineSearchParam
{
    IntelligentType::IntelligentReportType eReportType = IntelligentType::Daily;
    // 0 queuing-up time, 1 queue status.
    int iStatisticsType = 0;
    // 0 regional; 1 multi-level of queuing-up time; 2 multi-level of queue status.
    int iCompareType = 0;
    // "yyyy-MM-ddT00:00:00.000Z", the period's first day.
    std::string strStartTime;
    std::vector<WaitInLineCameraRegion> vecCameraRegions;
    // Seconds (queuing-up time).
    std::vector<Featrix::QueueLevelRange> vecWaitTimeLevels;
    // Persons (queue status).
    std::vector<Featrix::QueueLevelRange> vecQueueLengthLevels;
};

// One value per time slot of the report period.
using WaitInLineSeries = std::vector<unsigned int>;
// Per region, one series per level.
using WaitInLineRankResult = std::vector<std::vector<WaitInLineSeries>>;

}  // namespace Corvane
