#pragma once

// Searches the people-counting records of one camera for one period on the
// storage server that records it or on the camera's device, on a search
// thread of its own, after checking that the camera counts people.

#include <cstddef>
#include <vector>

#include "NuvexSDK/StatisticsQuery.h"
#include "libFoundry/RefCountedThreadSafe.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchData.h"

namespace Corvane {

struct PeopleCountingDataStruct
{
    // As the device delivered them, in arrival order.
    std::vector<NVX_PDC_RESULT> vecRecords;
};

struct SearchPeopleCountingDataParam : SearchRequestParam
{
    int nReportType = 0;
    // The analysis kind the camera must list: "smart" when set, else
    // "professionalIntelligence".
    bool bSmartCapability = false;
};

struct SearchPeopleCountingDataParamThread : SearchTargetParam
{
    bool bStorageFlag = false;
    int nReportType = 0;
    bool bSmartCapability = false;
};

class CSearchPeopleCountingDataCamera : public CIntelligentSearchData, public Foundry::CNonThreadSafe
{
public:
    // The records a search keeps at most; a device that sends more is cut
    // there (a year of a report has 12).
    static constexpr std::size_t kMostRecords = 100000;

    CSearchPeopleCountingDataCamera();
    ~CSearchPeopleCountingDataCamera() override;

    // GUI thread: ends the previous search, checks the request, starts the thread.
    bool SearchPeopleCountingData(const SearchPeopleCountingDataParam& param);
    void StartSearchEIT(const SearchPeopleCountingDataParamThread& param);
    // One people-counting query on one login.
    bool SearchPeopleCountingData(PeopleCountingDataStruct& data, int userID, const tagNVX_PDC_QUERY_COND& cond);
    void GetPeopleCountingData(PeopleCountingDataStruct& data) const;
    void ClearData() override;

private:
    // Whether the camera counts people the way the request asks; false with
    // the error set (its capability calls' error, or device SDK 23).
    static bool CountsPeople(const SearchPeopleCountingDataParamThread& param);

    PeopleCountingDataStruct m_struPeopleCountingData;
};

}  // namespace Corvane
