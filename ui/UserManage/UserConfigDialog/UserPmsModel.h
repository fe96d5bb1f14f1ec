#pragma once

#include <string>
#include <vector>

#include <QModelIndex>

#include "CorvaGUIToolkit/StandardItemModel.h"
#include "logical/PublicInterface/Permission.h"
#include "logical/PublicInterface/UserRole.h"
#include "ui/UserManage/UserConfigDialog/PermissionList.h"

class QTreeView;
namespace corvane {
class CUser;
class IAbstractDevice;
class ICamera;
}  // namespace corvane

// The permission types offered to the edited account's role, one checkable
// row each, over the working list (the edited account's records as they are
// edited) and the grantor list (the logged-in user's): a row or resource may
// be granted only when the grantor holds it himself.
class CUserPmsModel : public CorvaGUIToolkit::CStandardItemModel
{
    Q_OBJECT

public:
    CUserPmsModel(QTreeView* parent, bool editable);

    // The logged-in user's records become the grantor list.
    void LoadConfiguration();
    // Whether the type exists in this client: it has a text and its plug-in or device kind is there.
    static bool CheckPermissionIsAvailable(corvane::Permission::Type type);
    static bool GetAvailableStatus(corvane::Permission::Type type);

    // A first number of -1 with an empty GUID asks for any record of the type;
    // the second number takes no part.
    bool CurrentUserHasPerType(corvane::Permission::Type type, std::int32_t iParam, std::int32_t second,
                               const std::string& sParam, const std::string& deviceGUID) const;
    bool ModifyUserHasPerType(corvane::Permission::Type type, std::int32_t iParam, std::int32_t second,
                              const std::string& sParam, const std::string& deviceGUID) const;
    const std::vector<corvane::Permission>& WorkingPermissions() const { return m_working.Records(); }

    // The rows and working list of an existing account; null changes nothing.
    void ReLoad(corvane::CUser* user);
    // The rows of the role's types over the records as working list, the
    // account dialog's edits not yet stored.
    void ReLoadWith(corvane::UserRole::Type role, std::vector<corvane::Permission> records);
    // The rows and working list of a new account of the role: an administrator
    // starts with every resource of every offered type, others with nothing.
    void ReLoad(corvane::UserRole::Type role);
    std::vector<corvane::Permission> GetPermissionByType(corvane::Permission::Type type) const;

    void OnAddUserPermission(corvane::Permission::Type type, std::int32_t iParam, std::int32_t second,
                             const std::string& sParam, const std::string& deviceGUID);
    void OnRemoveUserPermission(corvane::Permission::Type type, std::int32_t iParam, std::int32_t second,
                                const std::string& sParam, const std::string& deviceGUID);
    // Each record brings its own type; the first argument is not read.
    void OnAddAllUserPermission(corvane::Permission::Type type, const std::vector<corvane::Permission>& records);
    void OnRemoveAllUserPermission(corvane::Permission::Type type, const std::vector<corvane::Permission>& records);
    // The records whose type has a row replace the working list; the rows stay as they are.
    void CloneUserPemissionFrom(const std::vector<corvane::Permission>& records);
    // The working list becomes the account's whole stored set; false when that fails or for null.
    bool OnSave(corvane::CUser* user) const;

    static void GetAllCameras(std::vector<corvane::ICamera*>& cameras);
    static void GetAllDevices(std::vector<corvane::IAbstractDevice*>& devices);

signals:
    void SignalDestSelectChanged(corvane::Permission::Type enumType);
    void SignalSelectChanged(QModelIndex miIndex);

private slots:
    void OnDataChanged(const QModelIndex& miIndex);

private:
    void ConnectDataChanged(bool connected);
    void ResetRows();
    // Appends the type's row; false when the type gets none.
    bool AppendTypeRow(corvane::Permission::Type type, bool checked);
    void SetRowCheckState(corvane::Permission::Type type, Qt::CheckState state);
    // The type over every current resource, as far as the grantor holds it.
    std::vector<corvane::Permission> GrantableRecords(corvane::Permission::Type type) const;

    bool m_bEditable;
    CPermissionList m_working;
    CPermissionList m_grantor;
};
