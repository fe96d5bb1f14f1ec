#pragma once

// What the report benchmarks share: the report tests' site (the plug-in host
// with the device plug-ins, the client controller) with one more recorder of
// 256 cameras imported into its group, and the time its devices spent
// answering the report queries.

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include <QVector>

#include "logical/PublicInterface/CameraStruct.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportManagerSiteTest.h"
#include "ui/MainWindow/Title/Intelligent/ReportSearchWait.h"

namespace corvane {
class IGroupManager;
}

namespace corvane_bench {

class CReportBenchSite : public corvane::test::ReportManagerSiteTest
{
public:
    static constexpr int kCameras = 256;
    // The month every report bench asks for: March 2026, whole.
    static constexpr long kMonthBegin = 1772323200;
    static constexpr long kMonthEnd = 1775001599;

    // capability: a BasicCapability document for the recorder's login, or null.
    bool Start(const char* capability);
    void Stop();

    const QVector<corvane::CameraStruct>& Cameras() const { return m_vecCameras; }
    // The plug-in host's, which the report trees are built over.
    static corvane::IGroupManager* GroupManager();

    // The wall time during which at least one remote-configuration query
    // (start to stop) was with a device, since the last reset.
    void ResetDeviceTime();
    double DeviceMs() const;
    // What a report over the site may take at most: 1.2 times the devices'
    // own answering time and one 500 ms waiting step.
    static double GoalMs(double deviceMs) { return 1.2 * deviceMs + Corvane::CReportSearchWait::kDefaultPollMs; }

private:
    using Clock = std::chrono::steady_clock;

    void TestBody() override {}
    void NoteCall(const std::string& function);

    QVector<corvane::CameraStruct> m_vecCameras;
    mutable std::mutex m_mutex;
    std::vector<std::pair<Clock::time_point, Clock::time_point>> m_vecQueries;
};

}  // namespace corvane_bench
