#pragma once

// Runs the people-counting search of one camera for a search manager, on the
// GUI thread: owns its searcher for life and remembers what it searched,
// the group included.

#include <memory>

#include "ui/MainWindow/Title/Intelligent/AbstractSearchIntelligentController.h"

namespace corvane {
class ICamera;
}

namespace Corvane {

class CSearchPeopleCountingDataCamera;
struct PeopleCountingDataStruct;

class CSearchPeopleCountingDataController : public CAbstractSearchIntelligentController
{
    Q_OBJECT

public:
    explicit CSearchPeopleCountingDataController(QObject* parent = nullptr);
    ~CSearchPeopleCountingDataController() override;

    QString GetSearchFailedUiInfo() const override;

    // False when the search did not start; a camera that cannot be searched
    // is reported here at once (message, then start, failed, complete).
    bool SearchPeopleCountingData(const corvane::ICamera* camera, long tBegin, long tEnd, int nReportType,
                                  unsigned int nGroupID, bool bSmartCapability);

    // The group of the last search; Clear keeps it.
    unsigned int GetGroupID() const { return m_nGroupID; }
    // Empty while a search runs, so the GUI thread never waits for its lock.
    void GetPeopleCountingData(PeopleCountingDataStruct& data) const;

private:
    std::unique_ptr<CSearchPeopleCountingDataCamera> m_pSearcher;
    unsigned int m_nGroupID = static_cast<unsigned int>(-1);
};

}  // namespace Corvane
