#include "ui/UserManage/UserManagement/UserMgrModel.h"

#include <algorithm>

#include <QCoreApplication>
#include <QList>
#include <QStandardItem>

#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/EncryptLevel.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/CorvaneUserCom.h"

namespace usermgrmodel {

corvane::CUserConfig* UserConfig()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
}

QStandardItem* Item(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

// Whether the logged-in user's list leaves the account out.
bool Skipped(const corvane::CUser& account, const corvane::CUser& login)
{
    using corvane::UserRole::Administrator;
    using corvane::UserRole::SuperUser;
    if (account.GetName().empty())
        return true;
    if (account.GetRole() == SuperUser && login.GetRole() != SuperUser)
        return true;
    return login.GetRole() == Administrator && account.GetRole() == Administrator &&
           account.GetID() != login.GetID();
}

}  // namespace usermgrmodel

CUserMgrModel::CUserMgrModel(QObject* parent) : QStandardItemModel(0, 4, parent)
{
    const char* const headers[] = {QT_TRANSLATE_NOOP("CUserMgrModel", "No."),
                                   QT_TRANSLATE_NOOP("CUserMgrModel", "User Name"),
                                   QT_TRANSLATE_NOOP("CUserMgrModel", "Type"),
                                   QT_TRANSLATE_NOOP("CUserMgrModel", "Safe Status")};
    for (int column = 0; column < 4; ++column) {
        setHeaderData(column, Qt::Horizontal, QCoreApplication::translate("CUserMgrModel", headers[column]));
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
}

void CUserMgrModel::ReLoad()
{
    m_users.clear();
    removeRows(0, rowCount());
    corvane::CUserConfig* config = usermgrmodel::UserConfig();
    corvane::CUser* login = config ? config->GetLoginUser() : nullptr;
    if (!login)
        return;
    if (login->GetRole() != corvane::UserRole::SuperUser && login->GetRole() != corvane::UserRole::Administrator) {
        m_users.push_back(login);
        AppendRow(QStringLiteral("1"), *login);
        return;
    }
    QStandardItem* allUser = usermgrmodel::Item(QCoreApplication::translate("CUserMgrModel", "All User"));
    allUser->setData(-1, kUserIDRole);
    appendRow({usermgrmodel::Item(QStringLiteral("0")), allUser, usermgrmodel::Item(QString()),
               usermgrmodel::Item(QString())});
    config->GetAllUsers(m_users);
    for (corvane::CUser* account : m_users) {
        if (!usermgrmodel::Skipped(*account, *login))
            AppendRow(QString::number(rowCount()), *account);
    }
}

QString CUserMgrModel::GetSafeString(const std::string& name, const std::string& password)
{
    const char* const texts[] = {
        QT_TRANSLATE_NOOP("CUserMgrModel", "Risk"), QT_TRANSLATE_NOOP("CUserMgrModel", "Weak"),
        QT_TRANSLATE_NOOP("CUserMgrModel", "Medium"), QT_TRANSLATE_NOOP("CUserMgrModel", "Strong")};
    const int level = Foundry::EncryptLevel::GetEnCryptLevel(name, password);
    return level >= 0 && level <= 3 ? QCoreApplication::translate("CUserMgrModel", texts[level]) : QString();
}

void CUserMgrModel::AddUser(corvane::CUser* user)
{
    AppendRow(QString::number(rowCount()), *user);
    m_users.push_back(user);
}

bool CUserMgrModel::CanCopyPermissionToOther(const QString& name) const
{
    const corvane::CUserConfig* config = usermgrmodel::UserConfig();
    const corvane::CUser* login = config ? config->GetLoginUser() : nullptr;
    const corvane::CUser* source = config ? config->FindUserByName(CorvaGUIToolkit::ConvertFromUnicode(name)) : nullptr;
    if (!source || !login)
        return false;
    return std::any_of(m_users.begin(), m_users.end(), [&](const corvane::CUser* other) {
        return other != source && other->GetRole() > login->GetRole();
    });
}

void CUserMgrModel::AppendRow(const QString& number, const corvane::CUser& user)
{
    QStandardItem* name = usermgrmodel::Item(CorvaGUIToolkit::ConvertToUnicode(user.GetName()));
    name->setData(user.GetID(), kUserIDRole);
    appendRow({usermgrmodel::Item(number), name,
               usermgrmodel::Item(CCorvaneUserCom::UserLevelToString(user.GetRole())),
               usermgrmodel::Item(GetSafeString(user.GetName(), user.GetPassword()))});
}
