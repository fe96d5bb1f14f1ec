#include "ui/UserManage/UserPms.h"

#include <functional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include "PermissionSiteTest.h"
#include "ui/UserManage/CorvaneUserCom.h"

namespace user_pms_test {

using corvane::Permission;

// Translates two texts of the account vocabulary, so a test sees which are translated.
class CAccountTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) != QLatin1String("CCorvaneUserCom"))
            return QString();
        if (QLatin1String(source) == QLatin1String("No Permission"))
            return QStringLiteral("Keine Berechtigung");
        if (QLatin1String(source) == QLatin1String("Preview"))
            return QStringLiteral("Vorschau");
        return QString();
    }
};

QStringList Texts(const std::vector<Permission>& permissions)
{
    QStringList texts;
    for (const Permission& p : permissions)
        texts << QStringLiteral("%1:%2:%3:%4")
                     .arg(p.type)
                     .arg(p.IParam)
                     .arg(QString::fromStdString(p.SParam), QString::fromStdString(p.DeviceGUID));
    return texts;
}

QStringList Numbers(const std::vector<Permission::Type>& types)
{
    QStringList numbers;
    for (const Permission::Type type : types)
        numbers << QString::number(type);
    return numbers;
}

// The permission site with "super" logged in.
class UserPmsTest : public corvane::test::PermissionSiteTest
{
protected:
    void SetUp() override
    {
        PermissionSiteTest::SetUp();
        ASSERT_TRUE(Login("super"));
    }

    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_translator);
        PermissionSiteTest::TearDown();
    }

public:
    // The expansion of one type over the controller's devices, without cameras.
    QStringList Expand(Permission::Type type)
    {
        UserPms::Resources resources;
        CorvaGUIToolkit::CUiSingleton<CDeviceManager>::Instance()->GetAllDevice(resources.devices);
        resources.manager = &m_marb;
        std::vector<Permission> permissions;
        UserPms::ExpandPermissionType(type, resources, permissions);
        return Texts(permissions);
    }

    QStringList SuperUserPermissions()
    {
        std::vector<Permission> permissions{Permission()};
        UserPms::LoadSuperAdminPermissions(permissions);
        return Texts(permissions);
    }

protected:
    CAccountTranslator m_translator;
};

struct VocabularyCase
{
    const char* shows;
    std::function<QStringList(UserPmsTest&)> actual;
    QStringList expected;
};

const QString kPlugin = QStringLiteral("MarbDevicePlugin");

const VocabularyCase kCases[] = {
    {"the device rights move up by one in the controller's numbering, unassigned numbers give none",
     [](UserPmsTest&) {
         QStringList numbers;
         for (const int type : {100, 101, 412, 6, 202, 999})
             numbers << QString::number(CCorvaneUserCom::PermissionType2UserPermissionType(Permission::Type(type)));
         return numbers;
     },
     {"101", "102", "412", "0", "0", "0"}},
    {"\"No Permission\" is never translated, the other texts are",
     [](UserPmsTest&) {
         return QStringList{CCorvaneUserCom::PermissionTypeToString(Permission::Type(999)),
                            CCorvaneUserCom::PermissionTypeToString(Permission::Type(6)),
                            CCorvaneUserCom::PermissionTypeToString(Permission::Type(0)),
                            CCorvaneUserCom::PermissionTypeToString(Permission::LiveView)};
     },
     {"No Permission", "No Permission", "No Permission", "Vorschau"}},
    {"a text turns back into its type in the active language, exactly",
     [](UserPmsTest&) {
         QStringList numbers;
         for (const char* text : {"Vorschau", "preview", "Set Record Schedule", "Skylet Management",
                                  "Device Device Management", "Marbeck Device Management", "No Permission"})
             numbers << QString::number(CCorvaneUserCom::StringToPermissionType(QString::fromLatin1(text)));
         return numbers;
     },
     {"1", "0", "406", "311", "300", "300", "0"}},
    {"an operator is offered exactly 21 types in order",
     [](UserPmsTest&) { return Numbers(UserPms::LoadDefaultPermisTypes(corvane::UserRole::Operator)); },
     {"1", "2", "3", "4", "5", "7", "8", "9", "10", "12", "13", "14", "100", "101", "200", "201", "204", "400",
      "412", "420", "421"}},
    {"a value that is no role is offered nothing",
     [](UserPmsTest&) { return Numbers(UserPms::LoadDefaultPermisTypes(corvane::UserRole::Type(3))); }, {}},
    {"without a maker-device manager the super user's set is empty",
     [](UserPmsTest& test) { return test.SuperUserPermissions(); }, {}},
    {"access control expands to its ten sub-permissions",
     [](UserPmsTest& test) { return test.Expand(Permission::AccessControllerConfig); },
     {"412:1::", "412:2::", "412:3::", "412:4::", "412:5::", "412:6::", "412:7::", "412:8::", "412:9::",
      "412:10::"}},
    {"the alarm host expands to its two sub-permissions",
     [](UserPmsTest& test) { return test.Expand(Permission::AlarmHostControllerConfig); },
     {"420:1::", "420:2::"}},
    {"a cascading server is followed by the devices behind it for device parameters",
     [](UserPmsTest& test) { return test.Expand(Permission::DeviceParamConfig); },
     {"100:-1:" + kPlugin + ":CAS-1", "100:-1:" + kPlugin + ":NVR-2", "100:-1:" + kPlugin + ":NVR-2",
      "100:-1:" + kPlugin + ":NVR-3"}},
    {"broadcast gives no records for the devices behind a cascading server",
     [](UserPmsTest& test) { return test.Expand(Permission::VoiceBroadcast); },
     {"101:-1:" + kPlugin + ":CAS-1", "101:-1:" + kPlugin + ":NVR-2", "101:-1:" + kPlugin + ":NVR-3"}},
    {"a global type is one record",
     [](UserPmsTest& test) { return test.Expand(Permission::UserManage); }, {"407:-1::"}},
};

TEST_F(UserPmsTest, VocabularyAndDefaults)
{
    QCoreApplication::installTranslator(&m_translator);
    for (const VocabularyCase& c : kCases) {
        SCOPED_TRACE(c.shows);
        EXPECT_EQ(c.actual(*this), c.expected);
    }
}

TEST_F(UserPmsTest, TheSuperUserHoldsEveryTypeExpandedInTypeOrder)
{
    RegisterManager();
    const QStringList permissions = SuperUserPermissions();
    QStringList types;
    for (const QString& permission : permissions) {
        const QString type = permission.section(':', 0, 0);
        if (types.isEmpty() || types.last() != type)
            types << type;
    }
    // No camera is grouped, so the camera types give nothing.
    EXPECT_EQ(types, (QStringList{"100", "101", "200", "201", "204", "300", "301", "302", "420", "307", "311",
                                  "312", "313", "400", "401", "402", "403", "404", "406", "407", "408", "409",
                                  "412", "421"}));
    EXPECT_EQ(permissions.count("412:10::"), 1);
    EXPECT_EQ(permissions.filter(QRegExp("^420:")), (QStringList{"420:1::", "420:2::"}));
}

}  // namespace user_pms_test
