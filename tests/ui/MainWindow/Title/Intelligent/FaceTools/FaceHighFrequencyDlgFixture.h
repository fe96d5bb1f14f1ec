#pragma once

// The frequent-person page over the resource site with three recorders:
// "Frequent Recorder" (F1 to F3) and "Other Recorder" (O1), whose faces are
// matched against a face library and so offer the frequent-person search,
// and "Plain Recorder" (N1), which does not. The playback library's clock is
// driven: every look of a wait moves it by the look's pause, so a search
// task finishes within the looks of its wait.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QDateTimeEdit>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTreeView>

#include <memory>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Rewindcore/LibraryClock.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "support/ShownNotices.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/ReportManagerSiteTest.h"
#include "ui/Public/PublicWidget/ModelRows.h"
#include "ui/Public/PublicWidget/PageController.h"
#include "controller/Plugin/PluginManager.h"
#include "platform/Dataloom/ClientControllerSite.h"

namespace corvane::test {

class FaceHighFrequencyDlgFixture : public ReportManagerSiteTest
{
public:
    static constexpr const char* kFrequentGUID = "REC-F";
    static constexpr const char* kOtherGUID = "REC-O";
    static constexpr const char* kPlainGUID = "REC-N";

    void SetUp() override
    {
        ReportManagerSiteTest::SetUp();
        // An operator with every right, so that exports may ask the device.
        m_users.everyRight = true;
        Controller().InitController(&m_system, nullptr, nullptr, Host().GetIGroupManager());
        Controller().InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                       nullptr);
        AddRecorder(kFrequentGUID, "Frequent Recorder", "F", "192.0.2.81", 3);
        AddRecorder(kOtherGUID, "Other Recorder", "O", "192.0.2.82", 1);
        AddRecorder(kPlainGUID, "Plain Recorder", "N", "192.0.2.83", 1);
        Deliver();
        for (const char* guid : {kFrequentGUID, kOtherGUID, kPlainGUID}) {
            m_logins[guid] = SiteLogIn(guid);
            ASSERT_GE(m_logins[guid], 0) << guid;
        }
        SetLibraryPersons(kFrequentGUID, 12);
        SetLibraryPersons(kOtherGUID, 5);
        Rewindcore::LibraryClock::SetDriven(true);
        CorvaGUIToolkit::CDialogScript::Clear();
        Manager().SetWaitPause([](int ms) { Rewindcore::LibraryClock::Advance(ms); });
        m_begin = QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0));
    }

    void TearDown() override
    {
        m_page.reset();
        Manager().SetWaitPause(nullptr);
        CorvaGUIToolkit::CDialogScript::Clear();
        if (Rewindcore::LibraryClock::IsDriven())
            Rewindcore::LibraryClock::Advance(0);
        Rewindcore::LibraryClock::SetDriven(false);
        Site().ClearJournal();
        ReportManagerSiteTest::TearDown();
    }

    static corvane::CHFPDSearchManager& Manager()
    {
        return *CorvaGUIToolkit::CObjectSingleton<corvane::CHFPDSearchManager>::Instance();
    }

    static void AddRecorder(const std::string& guid, const std::string& name, const std::string& prefix,
                            const std::string& address, int channels)
    {
        simsite::DeviceInfo device;
        device.guid = guid;
        device.name = name;
        device.address = address;
        device.port = 8000;
        device.userName = "admin";
        device.password = "frequent-pass";
        for (int number = 1; number <= channels; ++number) {
            simsite::ElementInfo channel;
            channel.number = number;
            channel.name = prefix + std::to_string(number);
            device.channels.push_back(channel);
        }
        ASSERT_TRUE(Site().AddDevice(device));
        ASSERT_TRUE(ImportMarb(guid));
    }

    // A face a minute on each channel, matched among persons of a library.
    void SetLibraryPersons(const char* guid, int persons)
    {
        simsite::PictureSearchRates rates;
        rates.face = 60;
        rates.seed = 11;
        rates.libraryPersons = persons;
        ASSERT_TRUE(
            Site().SetCapability(m_logins.at(guid), simsite::kPictureSearchKind, simsite::PictureSearchDocument(rates)));
    }

    Corvane::CFaceHighFrequencyDlg& Page()
    {
        m_page = std::make_unique<Corvane::CFaceHighFrequencyDlg>(nullptr);
        m_page->SetWaitPause([](int ms) { Rewindcore::LibraryClock::Advance(ms); });
        m_page->resize(1400, 900);
        m_page->show();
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
    void CheckCameras(const std::vector<std::pair<std::string, std::string>>& cameras)
    {
        auto* proxy = qobject_cast<QSortFilterProxyModel*>(Child<QTreeView>("m_pCameraTreeView")->model());
        ASSERT_NE(proxy, nullptr);
        QAbstractItemModel& model = *proxy->sourceModel();
        for (const auto& camera : cameras) {
            const QModelIndex index = corvane::test::Child(model, camera.first, camera.second + "_" + camera.first);
            ASSERT_TRUE(index.isValid()) << camera.second;
            model.setData(index, int(Qt::Checked), Qt::CheckStateRole);
        }
    }

    // A span of that many seconds from m_begin.
    void SetSeconds(int seconds)
    {
        Child<QDateTimeEdit>("m_pStartDateTime")->setDateTime(m_begin);
        Child<QDateTimeEdit>("m_pEndDateTime")->setDateTime(m_begin.addSecs(seconds));
    }

    void Search()
    {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
        Child<QAbstractButton>("m_pSearchBtn")->click();
        Settle();
    }

    // The folder chooser that opens next is answered with folder.
    static void ChooseFolderWhenAsked(const QString& folder)
    {
        QTimer::singleShot(0, [folder] {
            if (auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                chooser->setDirectory(folder);
                chooser->selectFile(folder);
                static_cast<QDialog*>(chooser)->accept();
            }
        });
    }

    std::vector<CorvaGUIToolkit::CPicLabel*> Cells(const char* grid = "m_pPicResultFrame") const
    {
        std::vector<CorvaGUIToolkit::CPicLabel*> cells;
        for (auto* cell : Child<CorvaGUIToolkit::CPicLabelList>(grid)->findChildren<CorvaGUIToolkit::CPicLabel*>(
                 QString(), Qt::FindDirectChildrenOnly))
            cells.push_back(cell);
        return cells;
    }

    static std::vector<std::vector<std::string>> Calls(const std::string& function) { return LibraryCalls(function); }

    client_controller_site::COperator m_users;
    client_controller_site::COperatorSystem m_system{m_users};
    std::map<std::string, int> m_logins;
    QDateTime m_begin;
    std::unique_ptr<Corvane::CFaceHighFrequencyDlg> m_page;
};

}  // namespace corvane::test
