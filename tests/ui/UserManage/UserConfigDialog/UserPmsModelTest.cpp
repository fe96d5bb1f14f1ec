#include "ui/UserManage/UserConfigDialog/UserPmsModel.h"

#include <string>
#include <vector>

#include <QStringList>
#include <QTreeView>

#include <gtest/gtest.h>

#include "../PermissionSiteTest.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "ui/UserManage/CorvaneUserCom.h"
#include "ui/UserManage/UserConfigDialog/UserPmsDestModel.h"
#include "ui/UserManage/UserPms.h"

namespace user_pms_model_test {

using corvane::Permission;
using corvane::UserRole::Administrator;
using corvane::UserRole::Operator;

Permission Record(Permission::Type type, std::int32_t iParam)
{
    return UserPms::Record(type, iParam);
}

QStringList Texts(const std::vector<Permission>& permissions)
{
    QStringList texts;
    for (const Permission& p : permissions)
        texts << QStringLiteral("%1:%2:%3").arg(p.type).arg(p.IParam).arg(QString::fromStdString(p.DeviceGUID));
    return texts;
}

// Each row as "type" with "+" when checked and "!" when it cannot be used.
QStringList Rows(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        QString text = index.data().toString();
        const int type = CCorvaneUserCom::StringToPermissionType(text);
        if (type != 0)
            text = QString::number(type);
        const int state = index.data(Qt::CheckStateRole).toInt();
        text += state == Qt::Checked ? "+" : state == Qt::PartiallyChecked ? "~" : "";
        if (!(model.flags(index) & Qt::ItemIsEnabled) || !(model.flags(index) & Qt::ItemIsUserCheckable))
            text += "!";
        rows << text;
    }
    return rows;
}

// Two groups sharing four cameras (1 and 3 in "Group 1", 2 and 4 in "Group 2").
class UserPmsModelTest : public corvane::test::PermissionSiteTest
{
protected:
    void SetUp() override
    {
        PermissionSiteTest::SetUp();
        RegisterManager();
        AddCameras(2, 4);
    }

    void Grant(const std::string& name, const std::vector<Permission>& permissions)
    {
        ASSERT_TRUE(Users()->FindUserByName(name)->SetAllPermissions(permissions));
    }

    static void Click(CUserPmsModel& model, Permission::Type type, Qt::CheckState state)
    {
        const QModelIndexList rows = model.match(model.index(0, 0), Qt::DisplayRole,
                                                 CCorvaneUserCom::PermissionTypeToString(type), 1, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1) << type;
        model.setData(rows.first(), int(state), Qt::CheckStateRole);
    }

    QTreeView m_view;
};

TEST_F(UserPmsModelTest, ANewOperatorIsOfferedHisTypesUncheckedWithNothingGranted)
{
    ASSERT_TRUE(Login("super"));
    CUserPmsModel model(&m_view, true);
    model.ReLoad(Operator);
    // No video wall, access control, alarm host or panel plug-in is there.
    EXPECT_EQ(Rows(model), (QStringList{"1", "2", "3", "4", "5", "7", "8", "9", "10", "12", "13", "14", "100", "101",
                                        "200", "204", "400"}));
    EXPECT_TRUE(model.WorkingPermissions().empty());
}

TEST_F(UserPmsModelTest, ANewAdministratorStartsWithEveryResourceWhateverTheGrantorHolds)
{
    Grant("admin", {Record(Permission::UserManage, -1)});
    ASSERT_TRUE(Login("admin"));
    CUserPmsModel model(&m_view, true);
    model.ReLoad(Administrator);
    const QStringList working = Texts(model.WorkingPermissions());
    EXPECT_EQ(working.filter(QRegExp("^1:")), (QStringList{"1:1:", "1:3:", "1:2:", "1:4:"}));
    EXPECT_TRUE(working.contains("300:-1:"));
    EXPECT_EQ(working.filter(QRegExp("^100:")).size(), 4) << "the server, the device behind it and both recorders";
    const QStringList rows = Rows(model);
    EXPECT_EQ(rows.first(), "1+!") << "checked, but not the grantor's to change";
    EXPECT_TRUE(rows.contains("407+")) << "the one type the grantor holds";
}

TEST_F(UserPmsModelTest, CheckingATypeGrantsOnlyWhatTheGrantorHoldsAndUncheckingTakesOnlyThat)
{
    Grant("admin", {Record(Permission::LiveView, 1), Record(Permission::LiveView, 3)});
    Grant("guard", {Record(Permission::LiveView, 2)});
    ASSERT_TRUE(Login("admin"));
    CUserPmsModel model(&m_view, true);
    model.ReLoad(Users()->FindUserByName("guard"));
    ASSERT_EQ(Rows(model).mid(0, 2), (QStringList{"1+", "2!"}));

    Click(model, Permission::LiveView, Qt::Unchecked);
    EXPECT_EQ(Texts(model.WorkingPermissions()), QStringList{"1:2:"}) << "camera 2 is not the grantor's";
    Click(model, Permission::LiveView, Qt::Checked);
    EXPECT_EQ(Texts(model.WorkingPermissions()), (QStringList{"1:2:", "1:1:", "1:3:"}));
    Click(model, Permission::LiveView, Qt::Unchecked);
    EXPECT_EQ(Texts(model.WorkingPermissions()), QStringList{"1:2:"});
}

TEST_F(UserPmsModelTest, SingleRecordsAreAddedOnceAndRemovedOneAtATime)
{
    ASSERT_TRUE(Login("super"));
    CUserPmsModel model(&m_view, true);
    model.ReLoad(Operator);
    model.OnAddUserPermission(Permission::DeviceParamConfig, -1, 7, "MarbDevicePlugin", "NVR-2");
    model.OnAddUserPermission(Permission::DeviceParamConfig, -1, -1, "MarbDevicePlugin", "NVR-2");
    model.OnAddUserPermission(Permission::DeviceParamConfig, -1, -1, "MarbDevicePlugin", "NVR-3");
    EXPECT_EQ(Texts(model.WorkingPermissions()), (QStringList{"100:-1:NVR-2", "100:-1:NVR-3"}))
        << "the second number never counts";
    EXPECT_TRUE(Rows(model).contains("100+"));
    model.OnRemoveUserPermission(Permission::DeviceParamConfig, -1, -1, "MarbDevicePlugin", "NVR-2");
    EXPECT_EQ(Texts(model.WorkingPermissions()), QStringList{"100:-1:NVR-3"}) << "the other device stays";
    EXPECT_TRUE(Rows(model).contains("100+"));
    model.OnRemoveUserPermission(Permission::DeviceParamConfig, -1, -1, "MarbDevicePlugin", "NVR-3");
    EXPECT_TRUE(Rows(model).contains("100")) << "unchecked once none of the type is left";
}

TEST_F(UserPmsModelTest, RecordsOfTypesWithoutARowAreKeptAndSavedBack)
{
    Grant("guard", {Record(Permission::DeviceManage, -1), Record(Permission::Capture, 4)});
    ASSERT_TRUE(Login("super"));
    CUserPmsModel model(&m_view, true);
    model.ReLoad(Users()->FindUserByName("guard"));
    EXPECT_FALSE(Rows(model).contains("300")) << "an operator is not offered device management";
    model.OnAddUserPermission(Permission::LiveView, 1, -1, {}, {});
    ASSERT_TRUE(model.OnSave(Users()->FindUserByName("guard")));
    std::vector<Permission> stored;
    Users()->FindUserByName("guard")->GetAllPermissions(stored);
    EXPECT_EQ(Texts(stored), (QStringList{"300:-1:", "3:4:", "1:1:"}));

    model.CloneUserPemissionFrom({Record(Permission::UserManage, -1), Record(Permission::PTZControl, 2)});
    EXPECT_EQ(Texts(model.WorkingPermissions()), QStringList{"2:2:"}) << "only types with a row are taken";
}

struct ResourceCase
{
    const char* shows;
    Permission::Type type;
    QStringList rows;
};

const ResourceCase kResourceCases[] = {
    {"cameras under their groups; a group of held and unheld cameras shows partly checked",
     Permission::LiveView,
     {"Group 1~", "Group 2!"}},
    {"broadcast lists the recorders, not the cascading server", Permission::VoiceBroadcast, {"NVR-2!", "NVR-3!"}},
    {"device parameters list the server followed by the device behind it",
     Permission::DeviceParamConfig,
     {"CAS-1!", "NVR-2!", "NVR-2!", "NVR-3!"}},
    {"the alarm host has two sub-permissions",
     Permission::AlarmHostControllerConfig,
     {"Alarm Host Visual!", "Current Deal Alarm!"}},
    {"a global type has no resources", Permission::DeviceManage, {}},
};

class UserPmsDestModelTest : public UserPmsModelTest, public ::testing::WithParamInterface<ResourceCase>
{
};

TEST_P(UserPmsDestModelTest, ResourcesShowWhatTheAccountHoldsAndWhatTheGrantorMayGive)
{
    const ResourceCase& c = GetParam();
    SCOPED_TRACE(c.shows);
    Grant("admin", {Record(Permission::LiveView, 1), Record(Permission::LiveView, 3)});
    Grant("guard", {Record(Permission::LiveView, 1)});
    ASSERT_TRUE(Login("admin"));
    QTreeView resources;
    CUserPmsModel types(&m_view, true);
    CUserPmsDestModel model(&resources, true);
    model.SetControlModel(&types);
    types.ReLoad(Users()->FindUserByName("guard"));
    model.OnUiSelectChanged(c.type);
    EXPECT_EQ(Rows(model), c.rows);
    if (c.type == Permission::LiveView) {
        EXPECT_EQ(Rows(model, model.index(0, 0)), (QStringList{"Camera 1+", "Camera 3"}));
        EXPECT_EQ(model.index(0, 0, model.index(0, 0)).data(CorvaGUIToolkit::CameraIDRole).toUInt(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, UserPmsDestModelTest, ::testing::ValuesIn(kResourceCases));

TEST_F(UserPmsModelTest, NotEditableEveryRowIsDisabledButShowsTheWorkingList)
{
    Grant("guard", {Record(Permission::LiveView, 1)});
    ASSERT_TRUE(Login("super"));
    QTreeView resources;
    CUserPmsModel types(&m_view, false);
    CUserPmsDestModel model(&resources, false);
    model.SetControlModel(&types);
    types.ReLoad(Users()->FindUserByName("guard"));
    model.OnUiSelectChanged(Permission::LiveView);
    EXPECT_EQ(Rows(types).first(), "1+!");
    EXPECT_EQ(Rows(model, model.index(0, 0)), (QStringList{"Camera 1+!", "Camera 3!"}));
}

}  // namespace user_pms_model_test
