#pragma once

// The vehicle search page over the resource site with the two picture
// recorders of the picture-search tests, "Picture Recorder" (P1, P2) and
// "Other Recorder" (Q1, Q2): each camera takes a vehicle picture every
// second, so a single-camera search of n seconds finds n pictures. The
// client configuration is the test's own (language chosen per test); the
// devices answer and the facade's waits poll at once; notices and the site's
// journal are read back.

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTreeView>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/InformationMgr.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "support/ShownNotices.h"
#include "ui/MainWindow/Title/Intelligent/ReportManagerSiteTest.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWndSiteFixture.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleQVIXDlg.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/PublicWidget/ModelRows.h"
#include "ui/Public/PublicWidget/PageController.h"

namespace Corvane {

// What the tests read of the page beyond its widgets, and the one step they
// drive directly.
class SmartPictureVehicleQVIXDlgTestAccess
{
public:
    explicit SmartPictureVehicleQVIXDlgTestAccess(CSmartPictureVehicleQVIXDlg& page) : m_page(page) {}

    corvane::ICamera* CurrentCamera() const { return m_page.m_pCurCamera; }
    const std::vector<corvane::ICamera*>& SearchCameras() const { return m_page.m_vecSearchCameras; }
    const QVector<corvane::CameraStruct>& CheckedRecords() const { return m_page.m_vecCheckedCameras; }
    const Featrix::VehicleRecognitionSearchDescriptionXML& Condition() const { return m_page.m_searchCond; }
    bool MultiChannel() const { return m_page.m_bMultiChannel; }
    unsigned int ShownPicture() const { return m_page.m_uShownPicID; }
    const QList<unsigned int>& PictureIDs() const { return m_page.m_listPicIDs; }
    // The records of the page on show, in cell order.
    std::vector<Rewindcore::VehicleQVIXImageInfo> Records() const
    {
        std::vector<Rewindcore::VehicleQVIXImageInfo> records;
        for (unsigned int id : m_page.m_listPicIDs)
            records.push_back(m_page.m_mapPicInfo.value(id));
        return records;
    }
    void SetPictureUrl(unsigned int id, const std::string& url) { m_page.m_mapPicInfo[id].strPicUrl = url; }
    // The search's camera step over these records, as if the model had given them.
    void TakeSearchCameras(const QVector<corvane::CameraStruct>& records) { m_page.TakeSearchCameras(records); }

private:
    CSmartPictureVehicleQVIXDlg& m_page;
};

}  // namespace Corvane

namespace corvane::test {

class VehicleSearchSiteFixture : public ReportManagerSiteTest
{
public:
    using Access = Corvane::SmartPictureVehicleQVIXDlgTestAccess;
    static constexpr const char* kPictureGUID = SmartPictureWndSiteFixture::kPictureGUID;
    static constexpr const char* kOtherGUID = SmartPictureWndSiteFixture::kOtherGUID;

    void SetUp() override
    {
        ReportManagerSiteTest::SetUp();
        QFile setup(DataDir() + "Setup.xml");
        ASSERT_TRUE(setup.open(QIODevice::WriteOnly | QIODevice::Truncate));
        setup.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config/>");
        setup.close();
        ASSERT_TRUE(Corvane::ClientConfig()->LoadConfigXml(DataDir() + "Setup.xml"));
        SmartPictureWndSiteFixture::AnswerAtOnce();
        SmartPictureWndSiteFixture::AddRecorder(kPictureGUID, "Picture Recorder", "P", "192.0.2.61");
        SmartPictureWndSiteFixture::AddRecorder(kOtherGUID, "Other Recorder", "Q", "192.0.2.62");
        Deliver();
        for (const char* guid : {kPictureGUID, kOtherGUID}) {
            const int login = SiteLogIn(guid);
            ASSERT_GE(login, 0) << guid;
            m_logins[guid] = login;
            simsite::PictureSearchRates rates;
            rates.vehicle = simsite::kMostPicturesAnHour;
            rates.seed = 7;
            ASSERT_TRUE(
                Site().SetCapability(login, simsite::kPictureSearchKind, simsite::PictureSearchDocument(rates)));
            ASSERT_TRUE(
                Site().SetCapability(login, "JpegCaptureAbility", SmartPictureWndSiteFixture::kPictureSearchAbility));
        }
        m_begin = QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0));
    }

    void TearDown() override
    {
        m_page.reset();
        Site().ClearJournal();
        CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::ReleaseInstance();
        ReportManagerSiteTest::TearDown();
    }

    static void SetLanguage(const char* language)
    {
        ASSERT_TRUE(Corvane::ClientConfig()->SaveConfigXml(Dataloom::CClientConfigManager::Language, language, true));
    }

    // The device's intelligent capability: event types offered, and the
    // multi-channel flag.
    void SetIntelliCap(const char* guid, const std::string& eventTypes, bool multiChannel)
    {
        const std::string document = "<IntelliCap><EventTypes><isSupport>" +
                                     std::string(eventTypes.empty() ? "false" : "true") + "</isSupport><keywords>" +
                                     eventTypes + "</keywords></EventTypes><isSupportHumanMultiChannel>" +
                                     (multiChannel ? "true" : "false") + "</isSupportHumanMultiChannel></IntelliCap>";
        ASSERT_TRUE(Site().SetCapability(m_logins.at(guid), "IntelliCap", document));
    }

    Corvane::CSmartPictureVehicleQVIXDlg& Page()
    {
        m_page = std::make_unique<Corvane::CSmartPictureVehicleQVIXDlg>(nullptr);
        m_page->resize(1248, 791);
        m_page->findChild<corvane::CSmartImageSearchController*>()->SetPollInterval(1);
        Deliver();
        return *m_page;
    }

    Access Inside() const { return Access(*m_page); }

    template <class T = QWidget>
    T* Child(const char* name) const
    {
        T* child = m_page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    QAbstractItemModel& CameraModel() const
    {
        return *qobject_cast<QSortFilterProxyModel*>(Child<QTreeView>("m_pCameraTreeView")->model())->sourceModel();
    }

    // Checks the cameras, named "<channel>_<recorder>", and lets the page
    // read the first one's device as the tree's click does.
    void CheckCameras(const std::vector<std::pair<std::string, std::string>>& cameras)
    {
        QAbstractItemModel& model = CameraModel();
        QModelIndex last;
        for (const auto& camera : cameras) {
            last = corvane::test::Child(model, camera.first, camera.second + "_" + camera.first);
            ASSERT_TRUE(last.isValid()) << camera.second;
            model.setData(last, int(Qt::Checked), Qt::CheckStateRole);
        }
        ASSERT_TRUE(QMetaObject::invokeMethod(m_page.get(), "OnCameraTreeIndexSelected", Q_ARG(QModelIndex, last)));
    }

    // A range of that many seconds, both ends included.
    void SetSeconds(int seconds)
    {
        Child<QDateTimeEdit>("m_pStartDateTime")->setDateTime(m_begin);
        Child<QDateTimeEdit>("m_pEndDateTime")->setDateTime(m_begin.addSecs(seconds - 1));
    }

    void Search()
    {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
        Site().ClearJournal();
        Child<QAbstractButton>("m_pSearchBtn")->click();
        Settle();
    }

    Corvane::CPageController* Pager() const { return Child<Corvane::CPageController>("m_pPageController"); }

    void NextPage()
    {
        Pager()->findChild<QAbstractButton*>(QStringLiteral("pNextBtn"))->click();
        Settle();
    }

    void GoToPage(int page)
    {
        Pager()->findChild<QLineEdit*>(QStringLiteral("pPageEdit"))->setText(QString::number(page));
        Pager()->findChild<QAbstractButton*>(QStringLiteral("pJumpBtn"))->click();
        Settle();
    }

    // The cells of the result list, in order.
    std::vector<CorvaGUIToolkit::CPicLabel*> Cells() const
    {
        std::vector<CorvaGUIToolkit::CPicLabel*> cells;
        for (auto* cell : Child<CorvaGUIToolkit::CPicLabelList>("m_pPicResultFrame")
                              ->findChildren<CorvaGUIToolkit::CPicLabel*>(QString(), Qt::FindDirectChildrenOnly))
            cells.push_back(cell);
        return cells;
    }

    // The slot numbers (seconds into the day's hour) of the pictures on show.
    std::vector<std::int64_t> ShownSlots() const
    {
        std::vector<std::int64_t> numbers;
        for (const auto& record : Inside().Records()) {
            const auto name = simsite::ParsePictureName(record.strPicName);
            numbers.push_back(name ? name->number : -1);
        }
        return numbers;
    }

    // Position and count of every vehicle search the device was asked.
    static std::vector<std::pair<std::string, std::string>> Windows()
    {
        std::vector<std::pair<std::string, std::string>> windows;
        for (const auto& arguments : SmartPictureWndSiteFixture::Calls("SearchVehicleQVIXImages"))
            windows.emplace_back(arguments[arguments.size() - 2], arguments.back());
        return windows;
    }

    static QStringList Notices() { return ShownNotices(); }

    std::unique_ptr<Corvane::CSmartPictureVehicleQVIXDlg> m_page;
    std::map<std::string, int> m_logins;
    QDateTime m_begin;
};

}  // namespace corvane::test
