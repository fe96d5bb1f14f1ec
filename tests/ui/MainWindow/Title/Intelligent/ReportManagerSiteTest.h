#pragma once

// The resource site with the client controller and the camera tree a report
// search manager looks cameras up in; every wait polls at once, and a
// device gate holds chosen SDK calls until the test opens it.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <QVector>

#include "logical/PublicInterface/CameraStruct.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"

class CPublicClientController;

namespace Dataloom {
class CEncodeLogicModel;
}

namespace corvane::test {

// Holds every call of one SDK function, as a device that does not answer.
class CDeviceGate
{
public:
    explicit CDeviceGate(std::string function) : m_strFunction(std::move(function)) {}
    void Hold(const std::string& function);
    int Held() const;
    void Open();

private:
    const std::string m_strFunction;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_nHeld = 0;
    bool m_bOpen = false;
};

class ReportManagerSiteTest : public ResourceSiteTest
{
protected:
    ReportManagerSiteTest();
    ~ReportManagerSiteTest() override;

    void SetUp() override;
    void TearDown() override;

    CPublicClientController& Controller() const { return *m_pController; }
    corvane::CameraStruct Camera(const std::string& name) const;
    QVector<corvane::CameraStruct> Cameras(std::initializer_list<const char*> names) const;
    static int LoginOf(const std::string& guid);
    // Logs the device in on the site, as the client will find it, and gives its login.
    static int SiteLogIn(const std::string& guid);
    // Holds the calls of function until the gate opens (or the test ends).
    void HoldCalls(const std::string& function);
    CDeviceGate& Gate() { return *m_pGate; }
    // Lets held calls go; a derived fixture does so before its manager goes.
    void OpenGate();
    // Presses Escape on the wait dialog once it is up and the gate holds count calls.
    void CancelWhenHeld(int count = 1);
    // Lets the searches' last states, and the pictures the result pages
    // decoded, reach the GUI thread.
    static void Settle();
    // The arguments of the calls of the playback library's function since
    // the site's journal was cleared.
    static std::vector<std::vector<std::string>> LibraryCalls(const std::string& function);

private:
    CPublicClientController* m_pController = nullptr;
    std::unique_ptr<Dataloom::CEncodeLogicModel> m_pCameras;
    std::unique_ptr<CDeviceGate> m_pGate;
};

}  // namespace corvane::test
