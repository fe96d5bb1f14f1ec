#include "ui/EventManagement/EventParamCopy.h"

#include <gtest/gtest.h>

#include <vector>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/LocationViewWidget.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "Dataloom/ExpandTreeView.h"

namespace corvane::test {
namespace event_param_copy_test {

using CorvaGUIToolkit::CDialogScript;

constexpr int kCameraIDRole = 676;

const char* const kBoxes[] = {"m_pCheckBoxEnable",      "m_pCheckBoxArmSchedule",  "m_pCheckBoxArmRegions",
                              "m_pCheckBoxSensitivity", "m_pCheckBoxLocalLinkage", "m_pCheckBoxLinkCamera"};

// One box the operator sees: its caption, whether it starts checked, its place.
struct Shown
{
    QString caption;
    bool checked;
    int row;
    int column;

    bool operator==(const Shown& other) const
    {
        return caption == other.caption && checked == other.checked && row == other.row && column == other.column;
    }
};

std::ostream& operator<<(std::ostream& out, const Shown& box)
{
    return out << '"' << box.caption.toStdString() << "\" " << (box.checked ? "on" : "off") << " (" << box.row << ','
               << box.column << ')';
}

QCheckBox* Box(const CEventParamCopy& dialog, int part)
{
    return dialog.findChild<QCheckBox*>(kBoxes[part]);
}

// The boxes not hidden, in the order of the form's members.
std::vector<Shown> ShownBoxes(const CEventParamCopy& dialog)
{
    auto* grid = dialog.findChild<QGridLayout*>("m_pGridLayout");
    std::vector<Shown> boxes;
    for (int part = 0; part < 6; ++part) {
        QCheckBox* box = Box(dialog, part);
        if (box->isHidden())
            continue;
        int row = -1;
        int column = -1;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(grid->indexOf(box), &row, &column, &rowSpan, &columnSpan);
        boxes.push_back({box->text(), box->isChecked(), row, column});
    }
    return boxes;
}

std::vector<bool> Fields(const CopyItemStruct& items)
{
    return {items.bEnable,     items.bArmSchedule, items.bArmRegions,  items.bSensitivity, items.bLocalLinkage,
            items.bLinkCamera, items.bRegionType,  items.bLinkTrigger, items.bLinkSiren};
}

class EventParamCopyTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        CDialogScript::Clear();
    }
};

TEST_F(EventParamCopyTest, EachKindOffersItsPartsInItsPlaces)
{
    const Shown enable{"Enable", true, 0, 0};
    const Shown schedule{"Arm Schedule", true, 0, 1};
    const std::vector<Shown> all6Off = {
        {"Enable", false, 0, 0},      {"Arm Schedule", false, 0, 1},          {"Arm Regions", false, 0, 2},
        {"Sensitivity", false, 1, 0}, {"Client Action Linkage", false, 1, 1}, {"Linked Camera", false, 1, 2}};
    const std::vector<Shown> enableLinkage = {enable, {"Client Action Linkage", true, 0, 1}};
    const std::vector<Shown> scheduled = {enable, schedule, {"Client Action Linkage", true, 0, 2}};
    const std::vector<Shown> sensitive = {
        enable, schedule, {"Sensitivity", true, 0, 2}, {"Client Action Linkage", true, 1, 0}};
    const std::vector<Shown> ruled = {
        enable, schedule, {"Arm Regions", true, 0, 2}, {"Client Action Linkage", true, 1, 0}};
    const std::vector<Shown> lowerRow = {{"Enable", true, 1, 0}, {"Client Action Linkage", true, 1, 1}};
    const struct
    {
        int type;
        bool schedule;
        std::vector<Shown> shown;
    } cases[] = {
        {1,
         true,
         {enable,
          schedule,
          {"Arm Regions", false, 0, 2},
          {"Sensitivity", false, 1, 0},
          {"Client Action Linkage", true, 1, 1}}},
        {2,
         true,
         {enable,
          schedule,
          {"Arm Regions", false, 0, 2},
          {"Sensitivity", false, 1, 0},
          {"Client Action Linkage", true, 1, 1},
          {"Linked Camera", false, 1, 2}}},
        {3, true, {enable, schedule, {"Client Action Linkage", true, 0, 2}, {"Linked Camera", false, 1, 0}}},
        {4, true, enableLinkage},
        {5, true, scheduled},
        {5, false, enableLinkage},
        {6, true, {enable, schedule, {"Sensitivity", false, 0, 2}, {"Client Action Linkage", true, 1, 0}}},
        {7,
         true,
         {enable, {"Sensitivity", false, 1, 0}, {"Client Action Linkage", true, 0, 1}, {"Linked Camera", false, 0, 2}}},
        {8, true, sensitive},
        {9, true, ruled},
        {10, false, ruled},
        {11, true, sensitive},
        {12, false, scheduled},
        {13, true, all6Off},
        {16, true, all6Off},
        {19, true, all6Off},
        {20, true, all6Off},
        {21, true, {enable, schedule, {"Alarm Status", true, 0, 2}, {"Client Action Linkage", true, 1, 0}}},
        {22, true, lowerRow},
        {23, false, lowerRow},
        {24,
         true,
         {{"Arming Region Type", true, 0, 0},
          {"Linked Trigger", true, 0, 1},
          {"LinkedSiren", true, 0, 2},
          {"Client Action Linkage", true, 1, 0},
          {"Linked Camera", true, 1, 1}}},
        {25, true, {{"Event Type", true, 0, 0}, {"Client Action Linkage", true, 0, 1}, {"Linked Camera", true, 1, 0}}},
        {26, true, {{"Client Action Linkage", true, 0, 0}, {"Linked Camera", true, 0, 1}}},
        {0, true, all6Off},
        {27, true, all6Off},
        {-3, true, all6Off},
    };
    for (const auto& c : cases) {
        CEventParamCopy dialog(CEventParamCopy::Event_Type(c.type), "Gate", nullptr, c.schedule);
        EXPECT_EQ(ShownBoxes(dialog), c.shown) << "kind " << c.type << (c.schedule ? "" : " without schedule");
        const std::vector<bool> fields = Fields(dialog.GetCopyItems());
        for (int part = 0; part < 6; ++part) {
            EXPECT_EQ(fields[part], Box(dialog, part)->isChecked()) << "kind " << c.type << ", field " << part + 1;
            if (Box(dialog, part)->isHidden()) {
                EXPECT_FALSE(fields[part]) << "kind " << c.type << ": a hidden part is never chosen";
            }
        }
    }
}

// A page that copies its client linkage alone offers the linkage parts its
// kind offers, on the first row, and never a part of the device's settings,
// not even one the kind starts checked.
TEST_F(EventParamCopyTest, ThePartsOfTheClientLinkageAloneAreOfferedWhereNothingElseIsCopied)
{
    const std::vector<Shown> bothOff = {{"Client Action Linkage", false, 0, 0}, {"Linked Camera", false, 0, 1}};
    const struct
    {
        int type;
        std::vector<Shown> shown;
    } cases[] = {
        {10, {{"Client Action Linkage", true, 0, 0}}},
        {13, bothOff},
        {14, bothOff},
        {15, bothOff},
        {16, bothOff},
        {17, bothOff},
        {18, bothOff},
        {19, bothOff},
        {26, {{"Client Action Linkage", true, 0, 0}, {"Linked Camera", true, 0, 1}}},
    };
    for (const auto& c : cases) {
        CEventParamCopy dialog(CEventParamCopy::Event_Type(c.type), "Gate", nullptr, true);
        dialog.OfferClientPartsOnly();
        EXPECT_EQ(ShownBoxes(dialog), c.shown) << "kind " << c.type;
        const CopyItemStruct items = dialog.GetCopyItems();
        for (bool chosen : {items.bEnable, items.bArmSchedule, items.bArmRegions, items.bSensitivity, items.bRegionType,
                            items.bLinkTrigger, items.bLinkSiren})
            EXPECT_FALSE(chosen) << "kind " << c.type;
    }
}

TEST_F(EventParamCopyTest, TheDialogNamesTheSourceAndKeepsItsSize)
{
    CEventParamCopy dialog(CEventParamCopy::MotionEvent, "Lobby Door", nullptr, true);
    EXPECT_STREQ(dialog.metaObject()->className(), "CEventParamCopy");
    EXPECT_EQ(dialog.GetTitle(), "Copy Settings to");
    EXPECT_EQ(dialog.findChild<QLabel*>("m_pLabelTitle")->text(),
              "This operation will copy settings of Lobby Door to others.");
    EXPECT_EQ(dialog.findChild<QLabel*>("label_2")->text(), "The Copied Settings:");
    EXPECT_EQ(dialog.findChild<QLabel*>("label_3")->text(), "Copy to:");
    EXPECT_EQ(dialog.minimumSize(), QSize(650, 480));
    EXPECT_EQ(dialog.maximumSize(), QSize(650, 480));
    EXPECT_FALSE(dialog.GetCloseBtn()->isHidden());
    auto* tree = dialog.findChild<Dataloom::CExpandTreeView*>("m_pCopyTree");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(dialog.findChild<CorvaGUIToolkit::CLocationViewWidget*>("m_pLocationViewWidget")->GetView(), tree);
    EXPECT_EQ(dialog.GetSetUpUiWidget()->windowTitle(), "EventParamCopy") << "the form is set up on the content";
}

TEST_F(EventParamCopyTest, TheLastThreeFieldsRepeatTheFirstThree)
{
    CEventParamCopy dialog(CEventParamCopy::ArmingRegionEvent, "Zone 1", nullptr, true);
    EXPECT_EQ(Fields(dialog.GetCopyItems()),
              std::vector<bool>({true, true, true, false, true, true, true, true, true}));
    // The operator unticks "Linked Trigger" and ticks nothing else.
    QTest::mouseClick(Box(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(Fields(dialog.GetCopyItems()),
              std::vector<bool>({true, false, true, false, true, true, true, false, true}));

    CEventParamCopy plain(CEventParamCopy::ParkingEvent, "Gate", nullptr, true);
    EXPECT_EQ(Fields(plain.GetCopyItems()), std::vector<bool>(9, false));
    QTest::mouseClick(Box(plain, 0), Qt::LeftButton);
    QTest::mouseClick(Box(plain, 2), Qt::LeftButton);
    EXPECT_EQ(Fields(plain.GetCopyItems()),
              std::vector<bool>({true, false, true, false, false, false, true, false, true}));
}

// Groups without an identifier, cameras with theirs, as the camera tree holds them.
class Cameras : public QStandardItemModel
{
public:
    Cameras()
    {
        auto* group = new QStandardItem("Lobby");
        for (const auto& camera :
             {std::make_pair("Door", 12), std::make_pair("Desk", 120), std::make_pair("Hall", 1)}) {
            auto* row = new QStandardItem(camera.first);
            row->setData(camera.second, kCameraIDRole);
            group->appendRow(row);
        }
        appendRow(group);
    }
};

QStringList CamerasIn(const QAbstractItemModel* model)
{
    QStringList names;
    const QModelIndex group = model->index(0, 0);
    for (int row = 0; row < model->rowCount(group); ++row)
        names << model->index(row, 0, group).data().toString();
    return names;
}

TEST_F(EventParamCopyTest, TheCopyTreeLeavesOutExactlyTheSourceCamera)
{
    Cameras cameras;
    CEventParamCopy dialog(CEventParamCopy::MotionEvent, "Door", nullptr, true);
    auto* tree = dialog.findChild<Dataloom::CExpandTreeView*>("m_pCopyTree");
    dialog.SetCopyTreeModel(&cameras, kCameraIDRole, QRegExp("^12$", Qt::CaseSensitive, QRegExp::RegExp));
    EXPECT_EQ(CamerasIn(tree->model()), QStringList({"Desk", "Hall"})) << "camera 120 stays";
    QAbstractItemModel* filter = tree->model();
    EXPECT_EQ(filter->parent(), &dialog);

    dialog.SetCopyTreeModel(&cameras, kCameraIDRole, QRegExp("^1$"));
    EXPECT_EQ(tree->model(), filter) << "the filter is reused";
    EXPECT_EQ(CamerasIn(tree->model()), QStringList({"Door", "Desk"}));

    dialog.SetCopyTreeModel(nullptr, kCameraIDRole, QRegExp("^1$"));
    EXPECT_EQ(tree->model(), filter) << "a null model changes nothing";
    dialog.SetCopyTreeModel(&cameras, -1, QRegExp("^1$"));
    EXPECT_EQ(tree->model(), &cameras) << "role -1 shows the model itself";

    CorvaGUIToolkit::CSortFilterModel own;
    own.setSourceModel(&cameras);
    dialog.SetModel(nullptr);
    EXPECT_EQ(tree->model(), &cameras);
    dialog.SetModel(&own);
    EXPECT_EQ(tree->model(), &own);
    dialog.SetCopyTreeModel(&cameras, kCameraIDRole, QRegExp("^12$"));
    EXPECT_NE(tree->model(), &own);
    EXPECT_EQ(own.filterRole(), Qt::DisplayRole) << "the caller's filter is not re-aimed";
}

TEST_F(EventParamCopyTest, OnlyTheConfirmButtonAccepts)
{
    const struct
    {
        const char* what;
        QPushButton* (CEventParamCopy::*button)() const;
        int result;
    } cases[] = {
        {"confirm", &CEventParamCopy::GetConfirmBtn, QDialog::Accepted},
        {"cancel", &CEventParamCopy::GetCancelBtn, QDialog::Rejected},
        {"close", &CEventParamCopy::GetCloseBtn, QDialog::Rejected},
    };
    for (const auto& c : cases) {
        CEventParamCopy dialog(CEventParamCopy::TamperEvent, "Door", nullptr, true);
        CDialogScript::Push({QString(), QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog&) {
                                 QTest::mouseClick((dialog.*c.button)(), Qt::LeftButton);
                             }});
        EXPECT_EQ(dialog.exec(), c.result) << c.what;
    }
}

}  // namespace event_param_copy_test
}  // namespace corvane::test
