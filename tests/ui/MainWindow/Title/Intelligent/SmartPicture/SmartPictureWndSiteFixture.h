#pragma once

// A picture-search page over the resource site with two more recorders whose
// two cameras each answer every picture search: "Picture Recorder" (P1, P2)
// and "Other Recorder" (Q1, Q2). Pictures are taken every second, so result
// number n of a single-camera search is the n-th second of its range. The
// devices answer at once and waits poll at once; the page's notices and the
// site's journal are read back.

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/ICamera.h"
#include "support/ShownNotices.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraTreeFixture.h"
#include "ui/MainWindow/Title/Intelligent/ReportManagerSiteTest.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"
#include "ui/Public/PublicWidget/ModelRows.h"
#include "ui/Public/PublicWidget/PageController.h"

namespace corvane::test {

// Plain cells for a result list whose records a test sets itself.
inline QList<QPixmap> GrayCells(int count)
{
    QList<QPixmap> cells;
    for (int i = 0; i < count; ++i) {
        QPixmap cell(20, 20);
        cell.fill(Qt::darkGray);
        cells << cell;
    }
    return cells;
}

// A row of a page's camera tree the operator ticks: a camera
// "<channel>_<recorder>" of a group, or the group's own row (camera empty).
struct TreeTick
{
    std::string group;
    std::string camera;
};

inline const TreeTick kTickP1{"Picture Recorder", "P1_Picture Recorder"};
inline const TreeTick kTickP2{"Picture Recorder", "P2_Picture Recorder"};
inline const TreeTick kTickQ1{"Other Recorder", "Q1_Other Recorder"};

// Ticks the row by a click on its box, as the operator does; the page is
// shown and the tree opened first.
inline void TickInTree(QWidget& page, const TreeTick& tick)
{
    auto* view = page.findChild<QTreeView*>(QStringLiteral("m_pCameraTreeView"));
    ASSERT_NE(view, nullptr);
    page.show();
    view->expandAll();
    const QAbstractItemModel& model = *view->model();
    const QModelIndex index = tick.camera.empty() ? RowNamed(model, tick.group) : Child(model, tick.group, tick.camera);
    ASSERT_TRUE(index.isValid()) << tick.group << " " << tick.camera;
    view->scrollTo(index);
    const int before = index.data(Qt::CheckStateRole).toInt();
    ClickCheckBox(*view, index);
    ASSERT_NE(index.data(Qt::CheckStateRole).toInt(), before)
        << "the click ticked " << tick.group << " " << tick.camera;
}

// The IDs of the cameras, in order.
inline std::vector<unsigned int> IDsOf(const std::vector<corvane::ICamera*>& cameras)
{
    std::vector<unsigned int> ids;
    for (const corvane::ICamera* camera : cameras)
        ids.push_back(camera->GetCameraID());
    return ids;
}

// The page with the records of the page on show reachable.
class CSmartPicturePageUnderTest : public Corvane::CSmartPictureWnd
{
public:
    using CSmartPictureWnd::CSmartPictureWnd;
    using CSmartPictureWnd::GetPageRecords;
    using CSmartPictureWnd::GetSearchThread;
};

// Public, so that tables of cases can arrange the page.
class SmartPictureWndSiteFixture : public ReportManagerSiteTest
{
public:
    static constexpr const char* kPictureGUID = "REC-P";
    static constexpr const char* kOtherGUID = "REC-Q";
    // The picture-capture ability of a channel whose pictures can be searched.
    static constexpr const char* kPictureSearchAbility =
        "<JpegCaptureAbility><isSupportPictureSearch>true</isSupportPictureSearch></JpegCaptureAbility>";

    void SetUp() override
    {
        ReportManagerSiteTest::SetUp();
        AnswerAtOnce();
        AddRecorder(kPictureGUID, "Picture Recorder", "P", "192.0.2.61");
        AddRecorder(kOtherGUID, "Other Recorder", "Q", "192.0.2.62");
        Deliver();
        for (const char* guid : {kPictureGUID, kOtherGUID}) {
            const int login = SiteLogIn(guid);
            ASSERT_GE(login, 0) << guid;
            m_logins[guid] = login;
            simsite::PictureSearchRates rates;
            rates.face = rates.human = rates.vehicle = rates.behavior = simsite::kMostPicturesAnHour;
            rates.seed = 7;
            rates.libraryPersons = 5;
            ASSERT_TRUE(
                Site().SetCapability(login, simsite::kPictureSearchKind, simsite::PictureSearchDocument(rates)));
            ASSERT_TRUE(Site().SetCapability(login, "JpegCaptureAbility", kPictureSearchAbility));
        }
        m_begin = QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0));
    }

    void TearDown() override
    {
        m_page.reset();
        Site().ClearJournal();
        ReportManagerSiteTest::TearDown();
    }

    // The site's channels answer searches and open their streams without
    // the connection time a real device takes.
    static void AnswerAtOnce()
    {
        simsite::ChannelMedia media = Site().Media().GetDefault();
        media.connectDelayMs = 0;
        Site().Media().SetDefault(media);
    }

    static void AddRecorder(const std::string& guid, const std::string& name, const std::string& prefix,
                            const std::string& address)
    {
        simsite::DeviceInfo device;
        device.guid = guid;
        device.name = name;
        device.address = address;
        device.port = 8000;
        device.userName = "admin";
        device.password = "picture-pass";
        for (int number = 1; number <= 2; ++number) {
            simsite::ElementInfo channel;
            channel.number = number;
            channel.name = prefix + std::to_string(number);
            device.channels.push_back(channel);
        }
        ASSERT_TRUE(Site().AddDevice(device));
        ASSERT_TRUE(ImportMarb(guid));
    }

    // "Roadside Recorder" (R1, R2), whose group also takes in Q2 of the other
    // recorder: a group of the cameras of two devices.
    static void AddGroupOfTwoDevices()
    {
        AddRecorder("REC-R", "Roadside Recorder", "R", "192.0.2.63");
        Deliver();
        ASSERT_TRUE(Tree().CameraMoveTo(CameraID("Q2_Other Recorder"), GroupID("Other Recorder"),
                                        GroupID("Roadside Recorder"), CGroupManager::kEnd));
        Deliver();
    }

    // Makes the device answer a capability document of root with these flags
    // set to true.
    void SetCapability(const char* guid, const std::string& root, const std::vector<std::string>& flags)
    {
        std::string document = "<" + root + ">";
        for (const std::string& flag : flags)
            document += "<" + flag + ">true</" + flag + ">";
        document += "</" + root + ">";
        ASSERT_TRUE(Site().SetCapability(m_logins.at(guid), root, document));
    }

    // The device no longer answers for that capability.
    void RemoveCapability(const char* guid, const std::string& root)
    {
        ASSERT_TRUE(Site().SetCapability(m_logins.at(guid), root, std::string()));
    }

    CSmartPicturePageUnderTest& Page(Corvane::SmartPictureType type)
    {
        m_page = std::make_unique<CSmartPicturePageUnderTest>(type, nullptr);
        m_page->resize(1248, 791);
        m_page->SetPageWaitPoll(1);
        auto* facade = m_page->findChild<corvane::CSmartImageSearchController*>();
        facade->SetPollInterval(1);
        Deliver();
        return *m_page;
    }

    template <class T = QWidget>
    T* Child(const char* name) const
    {
        T* child = m_page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Checks the cameras, named "<channel>_<recorder>", as the operator does.
    void CheckCameras(const std::vector<std::pair<std::string, std::string>>& cameras, bool checked = true)
    {
        auto* proxy = qobject_cast<QSortFilterProxyModel*>(Child<QTreeView>("m_pCameraTreeView")->model());
        ASSERT_NE(proxy, nullptr);
        QAbstractItemModel& model = *proxy->sourceModel();
        for (const auto& camera : cameras) {
            const QModelIndex index = corvane::test::Child(model, camera.first, camera.second + "_" + camera.first);
            ASSERT_TRUE(index.isValid()) << camera.second;
            model.setData(index, int(checked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
        }
    }

    // A range of that many seconds, both ends included.
    void SetSeconds(int seconds)
    {
        Child<QDateTimeEdit>("m_pStartTime")->setDateTime(m_begin);
        Child<QDateTimeEdit>("m_pEndTime")->setDateTime(m_begin.addSecs(seconds - 1));
    }

    static void SelectData(QComboBox* box, const char* data)
    {
        const int index = box->findData(QString::fromLatin1(data));
        ASSERT_GE(index, 0) << data;
        box->setCurrentIndex(index);
    }

    // Lets the page take what comes from the library's threads until ready
    // holds; false when it does not within a bound far above any search here.
    static bool WaitFor(const std::function<bool()>& ready) { return QTest::qWaitFor(ready, 10000); }

    void Search()
    {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
        Child<QAbstractButton>("m_pSearchBtn")->click();
        Settle();
    }

    void GoToPage(int page)
    {
        auto* pager = Child<Corvane::CPageController>("m_pPageController");
        pager->findChild<QLineEdit*>(QStringLiteral("pPageEdit"))->setText(QString::number(page));
        pager->findChild<QAbstractButton*>(QStringLiteral("pJumpBtn"))->click();
        Settle();
    }

    void NextPage()
    {
        Child<Corvane::CPageController>("m_pPageController")
            ->findChild<QAbstractButton*>(QStringLiteral("pNextBtn"))
            ->click();
        Settle();
    }

    void PreviousPage()
    {
        Child<Corvane::CPageController>("m_pPageController")
            ->findChild<QAbstractButton*>(QStringLiteral("pPreviousBtn"))
            ->click();
        Settle();
    }

    // The cells of the result list, in order.
    std::vector<CorvaGUIToolkit::CPicLabel*> Cells() const
    {
        std::vector<CorvaGUIToolkit::CPicLabel*> cells;
        for (auto* cell : Child<CorvaGUIToolkit::CPicLabelList>("m_pFrame_PictureResult")
                              ->findChildren<CorvaGUIToolkit::CPicLabel*>(QString(), Qt::FindDirectChildrenOnly))
            cells.push_back(cell);
        return cells;
    }

    // The numbers of the pictures of the page on show, in cell order.
    std::vector<std::int64_t> ShownSlots() const
    {
        std::vector<std::int64_t> numbers;
        for (const auto& record : m_page->GetPageRecords()) {
            const auto name = simsite::ParsePictureName(record.szFileName.data());
            numbers.push_back(name ? name->number : -1);
        }
        return numbers;
    }

    static std::vector<std::vector<std::string>> Calls(const std::string& function) { return LibraryCalls(function); }

    static QStringList Notices() { return ShownNotices(); }

    std::unique_ptr<CSmartPicturePageUnderTest> m_page;
    std::map<std::string, int> m_logins;
    QDateTime m_begin;
};

}  // namespace corvane::test
