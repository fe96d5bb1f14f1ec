#include "ui/UserManage/UserManagement/UserListModel.h"

#include <vector>

#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "logical/System/UserStruct.h"

namespace userlistmodel {

const corvane::CUserConfig* UserConfig()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
}

QStandardItem* NameItem(const std::string& name)
{
    auto* item = new QStandardItem(CorvaGUIToolkit::ConvertToUnicode(name));
    item->setEditable(false);
    return item;
}

}  // namespace userlistmodel

CUserListModel::CUserListModel(QObject* parent) : CorvaGUIToolkit::CStandardItemModel(parent) {}

void CUserListModel::LoadCopyFromUsers()
{
    removeRows(0, rowCount());
    appendRow(userlistmodel::NameItem(std::string()));
    const corvane::CUserConfig* config = userlistmodel::UserConfig();
    const corvane::CUser* login = config ? config->GetLoginUser() : nullptr;
    if (!login)
        return;
    std::vector<corvane::UserStruct> users;
    config->GetAllUserStructs(users);
    for (const corvane::UserStruct& user : users) {
        if (user.Role > login->GetRole() || user.ID == login->GetID())
            appendRow(userlistmodel::NameItem(user.Name));
    }
}

void CUserListModel::LoadCopyToUsers(const corvane::CUser* source)
{
    const corvane::CUserConfig* config = userlistmodel::UserConfig();
    const corvane::CUser* login = config ? config->GetLoginUser() : nullptr;
    if (!source || !login)
        return;
    removeRows(0, rowCount());
    std::vector<corvane::UserStruct> users;
    config->GetAllUserStructs(users);
    for (const corvane::UserStruct& user : users) {
        // A user may change the permissions only of accounts he outranks.
        if (user.Name == source->GetName() || user.Role <= login->GetRole())
            continue;
        QStandardItem* item = userlistmodel::NameItem(user.Name);
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
        appendRow(item);
    }
}
