// One camera event page over the simulated site, as the camera tab hosts it:
// the client controller with its camera tree, an operator with every right,
// and the page on a shared form of its own at its stack page, with its
// client-action rows and sounds filled. Each page's test names its layout and
// its recorders; the record helpers of a page stay with its test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QFrame>
#include <QStringList>

#include "logical/PublicInterface/TriggerActionStruct.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui_EventManagement.h"

class CCameraEventConfigBase;
class CCheckTableWidget;
class CPublicClientController;

namespace Dataloom {
class CEncodeLogicModel;
}

namespace corvane::test {

// Where the camera tab puts a page and what it fills in for it.
struct CameraEventPageLayout
{
    int stackIndex;  // page of m_pStackedWidgetCameraEvent
    int eventType;   // the linkage's corvane::Event::EventType
    CCheckTableWidgetEx* Ui::CEventManagement::*clientActions;
    CorvaGUIToolkit::CComboBox* Ui::CEventManagement::*sound;
    std::vector<std::pair<const char*, int>> sounds;  // text and data of each entry
    // The client controller knows the device plug-ins, as after start-up.
    bool deviceManagers;
};

// A recorder of the site, imported into a group of its name.
struct SiteRecorder
{
    std::string guid;
    std::string name;
    int login;
    std::vector<std::string> channels;  // numbered from firstChannel
    int analog;                         // the first channels are analog, the rest IP
    std::vector<int> outputs;
    std::string abilityKind;  // the capability block holding the page's ability
    std::string ability;
    int firstChannel = 1;  // the number of the first channel; the others follow it
};

class CameraEventPageFixture : public ResourceSiteTest
{
protected:
    explicit CameraEventPageFixture(CameraEventPageLayout layout);
    ~CameraEventPageFixture() override;

    void SetUp() override;
    void TearDown() override;
    // The two halves of TearDown, for a page that must settle in between.
    void ClosePage();
    void CloseClient();

    // The site's recorders (and media), made before the client starts.
    virtual void BuildSite() = 0;
    virtual void MakePage() = 0;
    virtual void DropPage() = 0;
    virtual CCameraEventConfigBase& ShownPage() = 0;

    void AddSiteRecorder(const SiteRecorder& recorder);
    // Every camera's live video at 352 x 288, its render time paced by the
    // test (Livecore::RenderClock driven until the test sets it free).
    static void DriveLiveVideo();
    // A recorder that is an alarm station (an alarm device), numbering its
    // alarm outputs in the two ranges of its basic capability.
    void AddSiteAlarmDevice(const SiteRecorder& recorder, std::pair<int, int> outputs, std::pair<int, int> extended);

    static CPublicClientController* Controller();
    static std::size_t Writes();
    static QStringList Events();
    static QStringList Notices();
    static QStringList RowTexts(const CCheckTableWidget& table);
    static QStringList CheckedRows(const CCheckTableWidget& table);
    // A byte-by-byte difference list, for a readable failure.
    template <class Record>
    static std::vector<std::size_t> Differences(const Record& a, const Record& b)
    {
        std::vector<std::size_t> offsets;
        const auto* x = reinterpret_cast<const std::uint8_t*>(&a);
        const auto* y = reinterpret_cast<const std::uint8_t*>(&b);
        for (std::size_t i = 0; i < sizeof(Record) && offsets.size() < 10; ++i) {
            if (x[i] != y[i])
                offsets.push_back(i);
        }
        return offsets;
    }

    corvane::TriggerActionStruct Linkage(const std::string& camera) const;

    bool Load(const std::string& camera);
    bool Load(unsigned int camera);
    void ClickSave();
    // With CORVANE_SCREENSHOT_DIR set (a run under Xvfb): the page as the
    // client shows it, in its font, with the sound box in its client-action
    // row and the captions fitted, taken as <dir>/<name>.png.
    void ScreenshotAsClient(const QString& name);
    // Ticks the (group, camera) rows in "Copy Settings to", sets each named
    // part box as given and confirms. With offered, first notes the part
    // boxes the dialog shows, by name, with whether each starts checked.
    void ChooseCopyTargets(const std::vector<std::pair<std::string, std::string>>& cameras,
                           const std::vector<std::pair<const char*, bool>>& parts,
                           std::vector<std::pair<std::string, bool>>* offered = nullptr);

    const CameraEventPageLayout m_layout;
    client_controller_site::COperator m_operator;
    client_controller_site::COperatorSystem m_system{m_operator};
    client_controller_site::COperationLog m_log;
    client_controller_site::CLocalRecords m_localData{&m_log};
    std::unique_ptr<Dataloom::CEncodeLogicModel> m_pCameraTree;
    std::unique_ptr<QFrame> m_pFrame;
    Ui::CEventManagement m_form;
};

template <class Page>
class CameraEventPageTest : public CameraEventPageFixture
{
protected:
    using CameraEventPageFixture::CameraEventPageFixture;

    void MakePage() override { m_pPage = std::make_unique<Page>(m_form, m_pFrame.get()); }
    void DropPage() override { m_pPage.reset(); }
    CCameraEventConfigBase& ShownPage() override { return *m_pPage; }

    std::unique_ptr<Page> m_pPage;
};

}  // namespace corvane::test
