// Checking cameras in the tree of a picture-search page: the controls follow
// what the first checked camera's device offers (its face attributes, its
// device type, its human search options), and device data that names more
// than the page knows never selects outside its lists.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStackedWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/CheckBox.h"
#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SmartPictureWndChoiceTestAccess.h"
#include "SmartPictureWndSiteFixture.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartSearchCameraModel.h"

namespace corvane::test {
namespace smart_picture_wnd_cameras_test {

using Access = Corvane::SmartPictureWndChoiceTestAccess;
using Corvane::SmartPictureType;

class SmartPictureWndCamerasTest : public SmartPictureWndSiteFixture
{
protected:
    // Checks the cameras and lets the tree report it, as after a click.
    void Choose(const std::vector<std::pair<std::string, std::string>>& cameras)
    {
        CheckCameras(cameras);
        emit Child<Corvane::CCheckBoxHeatMapGroupView>("m_pCameraTreeView")->SignalSendModelIndex(QModelIndex());
    }

    void SetDeviceType(const char* guid, std::uint16_t type)
    {
        NVX_DEVICECFG_V40 record{};
        record.dwSize = sizeof(record);
        record.wProductType = type;
        ASSERT_TRUE(NVX_SetDVRConfig(m_logins.at(guid), 1101, 0, &record, sizeof(record)));
    }

    void SetDocument(const char* guid, const std::string& root, const std::string& body)
    {
        ASSERT_TRUE(Site().SetCapability(m_logins.at(guid), root, "<" + root + ">" + body + "</" + root + ">"));
    }

    bool Hidden(const char* name) { return Child(name)->isHidden(); }

    QStringList ItemData(const char* name)
    {
        QStringList data;
        const auto* box = Child<QComboBox>(name);
        for (int i = 0; i < box->count(); ++i)
            data << box->itemData(i).toString();
        return data;
    }
};

struct AttributeCase
{
    const char* shows;
    bool attributeSearch;
    std::string lists;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
    bool features;
};

TEST_F(SmartPictureWndCamerasTest, FaceAttributesAndTheFeaturesItemFollowTheDevice)
{
    const AttributeCase cases[] = {
        {"ages and smiles offered",
         true,
         "<ageGroup>young,old</ageGroup><smile>yes,no</smile>",
         {"m_pLabelFaceAge", "m_pComboBoxFaceAge", "m_pSmilelabel", "m_pSmileComboBox"},
         {"m_pLabelFaceGender", "m_pComboBoxFaceGender", "m_pLabelFaceGlass", "m_pComboBoxFaceGlass"},
         true},
        {"nothing offered",
         true,
         "",
         {},
         {"m_pLabelFaceAge", "m_pComboBoxFaceAge", "m_pLabelFaceGender", "m_pComboBoxFaceGender", "m_pLabelFaceGlass",
          "m_pComboBoxFaceGlass", "m_pSmilelabel", "m_pSmileComboBox"},
         false},
        {"only a mask list, which has no pair here", true, "<mask>yes</mask>", {}, {"m_pLabelFaceAge"}, false},
    };
    Page(Corvane::SmartPictureFace);
    const QStringList base{"EventType", "Picture", "Name"};
    for (const AttributeCase& c : cases) {
        SCOPED_TRACE(c.shows);
        SetDocument(kPictureGUID, "JpegCaptureAbility",
                    c.attributeSearch ? "<isSupportFaceAttributeSearch>true</isSupportFaceAttributeSearch>" : "");
        SetDocument(kPictureGUID, "CaptureSearchCap", c.lists);
        // Twice: a second check change never adds a second item.
        for (int round = 0; round < 2; ++round) {
            Choose({{"Picture Recorder", "P1"}});
            for (const char* name : c.shown)
                EXPECT_FALSE(Hidden(name)) << name;
            for (const char* name : c.hidden)
                EXPECT_TRUE(Hidden(name)) << name;
            EXPECT_EQ(ItemData("m_pSearchTypeCmb"), c.features ? base + QStringList{"Facial Features"} : base);
        }
    }
}

// A device record that cannot be read leaves the controls as the attribute
// step set them, and the capture flag as it was.
TEST_F(SmartPictureWndCamerasTest, AnUnreadDeviceRecordChangesNothingAfterTheAttributes)
{
    Page(Corvane::SmartPictureFace);
    Access access(*m_page);
    SetDocument(kPictureGUID, "CaptureSearchCap", "<ageGroup>young</ageGroup>");
    SetDocument(kPictureGUID, "JpegCaptureAbility",
                "<isSupportFaceAttributeSearch>true</isSupportFaceAttributeSearch>");
    SelectData(Child<QComboBox>("m_pSearchTypeCmb"), "Name");
    Site().Config().SetFault(kPictureGUID, 1100, simsite::ConfigFault{23, 0});
    Choose({{"Picture Recorder", "P1"}});
    EXPECT_FALSE(Hidden("stackedWidget")) << "shown by the attribute step";
    EXPECT_EQ(Child<QComboBox>("m_pSearchTypeCmb")->currentData().toString(), QStringLiteral("Name"));
    EXPECT_FALSE(access.CaptureDevice());

    RemoveCapability(kPictureGUID, "JpegCaptureAbility");
    Choose({{"Picture Recorder", "P1"}});
    EXPECT_TRUE(Hidden("stackedWidget")) << "no attribute search";
    Site().Config().ClearFault(kPictureGUID, 1100);
}

struct DeviceTypeCase
{
    std::uint16_t type;
    bool capture;
};

TEST_F(SmartPictureWndCamerasTest, CaptureDevicesAreTypes151To200)
{
    const DeviceTypeCase cases[] = {{150, false}, {151, true}, {200, true}, {201, false}, {0, false}};
    Page(Corvane::SmartPictureFace);
    Access access(*m_page);
    for (const DeviceTypeCase& c : cases) {
        SCOPED_TRACE(c.type);
        SelectData(Child<QComboBox>("m_pSearchTypeCmb"), "Name");
        SetDeviceType(kPictureGUID, c.type);
        Choose({{"Picture Recorder", "P1"}});
        EXPECT_EQ(access.CaptureDevice(), c.capture);
        for (const char* name : {"m_pSearchTypeLabel", "m_pSearchTypeCmb", "m_pSearchNumLabel", "m_pSearchNumLineEdit"})
            EXPECT_EQ(Hidden(name), c.capture) << name;
        // Searching by event type again, or not choosing at all.
        for (const char* name : {"m_pLabelEventType", "m_pComboBoxEventType"})
            EXPECT_EQ(Hidden(name), c.capture) << name;
        EXPECT_TRUE(Hidden("stackedWidget"));
        if (c.capture) {
            EXPECT_EQ(access.FaceSearchType(), 2) << "comparison alarms";
            EXPECT_TRUE(Hidden("m_pBtn_PicExport"));
            EXPECT_TRUE(Hidden("m_pNameLineEdit"));
        } else {
            EXPECT_EQ(Child<QComboBox>("m_pSearchTypeCmb")->currentIndex(), 0) << "back to the event types";
            EXPECT_TRUE(Hidden("m_pNameLineEdit"));
        }
    }
}

TEST_F(SmartPictureWndCamerasTest, UncheckingEveryCameraKeepsTheLastDevice)
{
    Page(Corvane::SmartPictureFace);
    Access access(*m_page);
    SetDeviceType(kPictureGUID, 160);
    Choose({{"Picture Recorder", "P1"}});
    ASSERT_TRUE(access.CaptureDevice());
    corvane::ICamera* const chosen = access.CurrentCamera();
    ASSERT_NE(chosen, nullptr);

    CheckCameras({{"Picture Recorder", "P1"}}, false);
    emit Child<Corvane::CCheckBoxHeatMapGroupView>("m_pCameraTreeView")->SignalSendModelIndex(QModelIndex());
    EXPECT_EQ(access.CurrentCamera(), chosen);
    EXPECT_TRUE(access.CaptureDevice());

    // The first checked camera's device decides, not the one chosen before.
    Choose({{"Other Recorder", "Q1"}});
    EXPECT_FALSE(access.CaptureDevice());
    EXPECT_NE(access.CurrentCamera(), chosen);
}

TEST_F(SmartPictureWndCamerasTest, VehicleAndBehaviourPagesHideThePictureConditions)
{
    for (SmartPictureType type : {Corvane::SmartPictureVehicle, Corvane::SmartPictureBehavior}) {
        SCOPED_TRACE(int(type));
        Page(type);
        for (const char* name : {"m_pCheckBoxByPicture", "m_pFrame_PictureFace", "m_pBtn_SelectPicture", "label_11",
                                 "m_pLineEdit_PicSimilarity", "m_pLabelEventType", "m_pComboBoxEventType"})
            Child(name)->show();
        Choose({{"Picture Recorder", "P1"}});
        for (const char* name :
             {"m_pCheckBoxByPicture", "stackedWidget", "m_pFrame_PictureFace", "m_pBtn_SelectPicture", "label_11",
              "m_pLineEdit_PicSimilarity", "m_pLabelEventType", "m_pComboBoxEventType"})
            EXPECT_TRUE(Hidden(name)) << name;
    }
}

struct HumanCase
{
    const char* shows;
    std::string document;
    bool appearance;
    QStringList events;
    bool eventsShown;
    int selected;
    bool pageEnabled;
    bool ageShown;
};

TEST_F(SmartPictureWndCamerasTest, HumanPageTakesTheDevicesEventsAndAttributes)
{
    const std::string recognition = "<HumanRecognition><isSupport>true</isSupport></HumanRecognition>";
    const std::string events =
        "<EventTypes><isSupport>true</isSupport><keywords>unlimit,humanRecognition,vehicle"
        "</keywords></EventTypes>";
    const std::string ages =
        "<Attributes><isSupport>true</isSupport><keywords>gender,age_group</keywords></Attributes>";
    const HumanCase cases[] = {
        {"both event items, with Appearance", events + ages + recognition, true,
         QStringList{"unlimit", "humanRecognition"}, true, 1, true, true},
        {"without Appearance the items are kept but hidden", events + ages + recognition, false,
         QStringList{"unlimit", "humanRecognition"}, false, 0, true, true},
        {"only other keywords: an empty list",
         "<EventTypes><isSupport>true</isSupport><keywords>vehicle,face</keywords></EventTypes>" + recognition, true,
         QStringList{}, true, -1, false, true},
        {"one event item: it is the one selected",
         "<EventTypes><isSupport>true</isSupport><keywords>unlimit</keywords></EventTypes>" + recognition, true,
         QStringList{"unlimit"}, true, 0, false, true},
        {"without human recognition the events hide again", events + ages, true,
         QStringList{"unlimit", "humanRecognition"}, false, 1, true, true},
        {"attributes without age groups",
         events + recognition + "<Attributes><isSupport>true</isSupport><keywords>gender</keywords></Attributes>", true,
         QStringList{"unlimit", "humanRecognition"}, true, 1, true, false},
    };
    for (const HumanCase& c : cases) {
        SCOPED_TRACE(c.shows);
        Page(Corvane::SmartPictureHuman);
        Access access(*m_page);
        SetDocument(kPictureGUID, "IntelliCap", c.document);
        Child<CorvaGUIToolkit::CCheckBox>("m_pCheckBoxHumanMode")->setChecked(c.appearance);
        Choose({{"Picture Recorder", "P1"}});
        EXPECT_EQ(ItemData("m_pComboBoxEventType"), c.events);
        EXPECT_EQ(Hidden("m_pComboBoxEventType"), !c.eventsShown);
        EXPECT_EQ(Hidden("m_pLabelEventType"), !c.eventsShown);
        EXPECT_EQ(access.HumanEventTypes(), c.eventsShown || !c.appearance);
        if (c.appearance && c.eventsShown) {
            EXPECT_EQ(Child<QComboBox>("m_pComboBoxEventType")->currentIndex(), c.selected);
        }
        EXPECT_EQ(Child("m_pPage_Human")->isEnabled(), c.pageEnabled);
        if (c.pageEnabled) {
            for (const char* name : {"m_pLabelAge", "m_pComboBoxAge", "m_pLabelGlass", "m_pComboBoxGlass",
                                     "m_pLabelGender", "m_pComboBoxGender"})
                EXPECT_EQ(Hidden(name), !c.ageShown) << name;
        }
    }
}

// The page leaves cloud cameras out of its tree; a group holding one still
// unticks on a click once every camera it shows is ticked, and a click with
// a shown camera unticked ticks them all.
TEST_F(SmartPictureWndCamerasTest, AGroupWithACameraTheTreeLeavesOutUnticksOnASecondClick)
{
    ASSERT_TRUE(
        Tree().ImportDevice2Group(kCloudDeviceID, "", "SkyletDevicePlugin", corvane::Device::CloudDevice, false));
    Deliver();
    ASSERT_TRUE(Tree().CameraMoveTo(CameraID("Front_Cloud 41"), GroupID("Cloud 41"), GroupID("Picture Recorder"),
                                    CGroupManager::kEnd));
    Deliver();
    Page(Corvane::SmartPictureFace);
    auto* view = Child<QTreeView>("m_pCameraTreeView");
    m_page->show();
    view->expandAll();
    const QAbstractItemModel& shown = *view->model();
    const QModelIndex group = RowNamed(shown, "Picture Recorder");
    ASSERT_EQ(ModelRows(shown, group), (std::vector<std::string>{"P1_Picture Recorder", "P2_Picture Recorder"}))
        << "the cloud camera is left out";
    const auto states = [&] {
        std::vector<int> all;
        for (const QModelIndex& index : {group, shown.index(0, 0, group), shown.index(1, 0, group)})
            all.push_back(index.data(Qt::CheckStateRole).toInt());
        return all;
    };
    const std::vector<int> unticked{Qt::Unchecked, Qt::Unchecked, Qt::Unchecked};

    ClickCheckBox(*view, group);
    EXPECT_EQ(states(), (std::vector<int>{Qt::PartiallyChecked, Qt::Checked, Qt::Checked}))
        << "the cloud camera stays unticked";
    ClickCheckBox(*view, group);
    EXPECT_EQ(states(), unticked);
    const auto* proxy = qobject_cast<const QSortFilterProxyModel*>(&shown);
    ASSERT_NE(proxy, nullptr);
    EXPECT_TRUE(
        static_cast<const Corvane::CSmartSearchCameraModel*>(proxy->sourceModel())->GetCheckedCameras().isEmpty());

    ClickCheckBox(*view, shown.index(1, 0, group));
    ClickCheckBox(*view, group);
    EXPECT_EQ(states(), (std::vector<int>{Qt::PartiallyChecked, Qt::Checked, Qt::Checked}))
        << "a shown camera was unticked";
}

}  // namespace smart_picture_wnd_cameras_test
}  // namespace corvane::test
