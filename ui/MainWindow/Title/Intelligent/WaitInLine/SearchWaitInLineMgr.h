#pragma once

#include <atomic>
#include <string>
#include <vector>

#include <QObject>

#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineSearchParam.h"

namespace Corvane {

// Runs one queue-length search on a pool worker while the page waits in its
// modal dialog, and keeps the outcome for the page to read afterwards.
class SearchWaitInLineMgr : public QObject
{
    Q_OBJECT

public:
    // Last error of a search that found nothing.
    static constexpr unsigned int kNoData = 100000;

    explicit SearchWaitInLineMgr(QObject* parent);
    ~SearchWaitInLineMgr() override;

    void SetParams(const WaitInLineSearchParam& params);
    // On a pool worker; runs to its end whatever Cancel says.
    void Search();

    static std::string GetReportType(IntelligentType::IntelligentReportType type);
    std::vector<WaitInLineSeries> GetMultiRegionResult() const { return m_vecRegionResult; }
    WaitInLineRankResult GetMultiRegionMultiRankResult() const { return m_vecRankResult; }
    // The asked regions whose device answered, camera by camera: those the
    // results hold, in their order.
    std::vector<WaitInLineCameraRegion> AnsweredRegions() const { return m_vecAnswered; }
    bool Success() const { return m_bSuccess; }
    bool Canceled() const { return m_bCanceled; }
    unsigned int LastError() const { return m_nLastError; }

public slots:
    void OnCancelSearch();

private:
    template <class Description, class Result, class Call>
    void Run(const std::vector<Featrix::QueueLevelRange>& levels, const char* regionalType, int rankCompareType,
             Call call, const char* callName);

    WaitInLineSearchParam m_params;
    std::vector<WaitInLineSeries> m_vecRegionResult;
    WaitInLineRankResult m_vecRankResult;
    std::vector<WaitInLineCameraRegion> m_vecAnswered;
    bool m_bSuccess = true;
    std::atomic<bool> m_bCanceled{false};
    unsigned int m_nLastError = 0;
};

}  // namespace Corvane
