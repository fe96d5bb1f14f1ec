#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFilterCameraModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTranslator>

#include <functional>
#include <vector>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "logical/Entity/GroupManager.h"
#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraTreeFixture.h"

namespace corvane::test {
namespace alarm_filter_camera_model_test {

using Corvane::CAlarmFilterCameraModel;
using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAreArray;

// Marks the texts of the model's own context.
class CAlarmFilterModelTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QString::fromUtf8(context) == "Corvane::CAlarmFilterCameraModel" ? "<" + QString::fromUtf8(source) + ">"
                                                                                : QString();
    }
};

// The resource site ("Lobby Recorder" with Door, Desk and Yard, "Yard
// Recorder" with Gate, the camera-less "Warehouse Panel") and the 70
// cameras of "Hall Recorder".
class AlarmFilterCameraModelTest : public ReportCameraTreeFixture
{
protected:
    static std::vector<unsigned int> Announced(const QSignalSpy& spy)
    {
        std::vector<unsigned int> ids;
        for (const QList<QVariant>& call : spy)
            ids.push_back(call.at(0).toUInt());
        return ids;
    }
};

TEST_F(AlarmFilterCameraModelTest, HeaderIsACheckableAllOfItsOwnContextWithTheTreeLimit)
{
    CAlarmFilterModelTranslator translator;
    QCoreApplication::installTranslator(&translator);
    CAlarmFilterCameraModel model(Host().GetIGroupManager(), nullptr);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("<All>"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_TRUE(model.headerData(0, Qt::Horizontal, CorvaGUIToolkit::HeaderCheckableRole).toBool());
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, CorvaGUIToolkit::CheckLimitRole), QVariant(1024));
    // A row the operator never touched reads unchecked, not empty.
    EXPECT_EQ(model.data(Child(model, "Lobby Recorder", "Door_Lobby Recorder"), Qt::CheckStateRole),
              QVariant(int(Qt::Unchecked)));
}

// Every camera leaving the tree must be announced, however many go in one
// change: the alarm page would otherwise keep showing and filtering on them.
TEST_F(AlarmFilterCameraModelTest, EveryCameraOfOneRemovalIsAnnounced)
{
    struct RemovalCase
    {
        const char* name;
        std::function<void(CAlarmFilterCameraModel&)> remove;
        std::function<std::vector<unsigned int>()> expected;
    };
    const RemovalCase cases[] = {
        {"a group with three cameras",
         [](CAlarmFilterCameraModel&) {
             ASSERT_TRUE(Tree().DeleteGroup(GroupID("Lobby Recorder")));
             Deliver();
         },
         [] {
             return std::vector<unsigned int>{CameraID("Door_Lobby Recorder"), CameraID("Desk_Lobby Recorder"),
                                              CameraID("Yard_Lobby Recorder")};
         }},
        {"three camera rows of one group at once",
         [](CAlarmFilterCameraModel& model) {
             ASSERT_TRUE(QMetaObject::invokeMethod(&model, "OnRowsAboutToBeRemoved",
                                                   Q_ARG(QModelIndex, RowNamed(model, "Hall Recorder")), Q_ARG(int, 4),
                                                   Q_ARG(int, 6)));
         },
         [] {
             return std::vector<unsigned int>{CameraID(Hall(5)), CameraID(Hall(6)), CameraID(Hall(7))};
         }},
        {"one camera row",
         [](CAlarmFilterCameraModel& model) {
             const QModelIndex gate = Child(model, "Yard Recorder", "Gate_Yard Recorder");
             ASSERT_TRUE(model.RemoveItem(model.ItemFromIndex(gate.parent()), gate.row()));
         },
         [] { return std::vector<unsigned int>{CameraID("Gate_Yard Recorder")}; }},
        {"a group without cameras",
         [](CAlarmFilterCameraModel&) {
             ASSERT_TRUE(Tree().DeleteGroup(GroupID("Warehouse Panel")));
             Deliver();
         },
         [] { return std::vector<unsigned int>{}; }},
    };
    for (const RemovalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned int> expected = c.expected();
        CAlarmFilterCameraModel model(Host().GetIGroupManager(), nullptr);
        QSignalSpy removed(&model, &CAlarmFilterCameraModel::SignalCameraRemoved);
        c.remove(model);
        EXPECT_THAT(Announced(removed), UnorderedElementsAreArray(expected));
    }
}

// The operator clicks the box of a group of 70 cameras; the tree stops at
// the number the model's header allows.
TEST_F(AlarmFilterCameraModelTest, TheTreeViewChecksNoMoreCamerasThanTheHeaderAllows)
{
    struct CapCase
    {
        const char* name;
        int limit;
        int expectedChecked;
    };
    const CapCase cases[] = {
        {"the model's own limit is above the group", 0, kHallCameras},
        {"a lower limit stops the walk", 5, 5},
        {"a limit of one", 1, 1},
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.name);
        CAlarmFilterCameraModel model(Host().GetIGroupManager(), nullptr);
        if (c.limit > 0)
            model.setHeaderData(0, Qt::Horizontal, c.limit, CorvaGUIToolkit::CheckLimitRole);
        Corvane::CCheckBoxHeatMapGroupView view;
        view.setModel(&model);
        view.resize(400, 600);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        ClickBox(view, RowNamed(model, "Hall Recorder"));

        std::vector<unsigned int> expected;
        for (int number = 1; number <= c.expectedChecked; ++number)
            expected.push_back(CameraID(Hall(number)));
        QVector<unsigned int> checked;
        model.GetCheckedCameraIDs(checked, QModelIndex());
        EXPECT_THAT(checked, ElementsAreArray(expected)) << "the first cameras in row order";
    }
}

}  // namespace alarm_filter_camera_model_test
}  // namespace corvane::test
