#pragma once

#include <vector>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "logical/PublicInterface/Permission.h"

namespace Ui {
class PermissionCopyUi;
}
namespace corvane {
class CUser;
}
class CUserListModel;

// Copies one account's permissions to the checked accounts, replacing theirs:
// the source's records, or for the super user as source the whole default
// set of each receiver's role. Only accounts the logged-in user outranks
// receive, and only what he holds himself.
class CPermissionCopyDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CPermissionCopyDialog(corvane::CUser* source, QWidget* parent);
    ~CPermissionCopyDialog() override;

    // Null, or an account the logged-in user does not outrank, is left as it is.
    void SetDefaultPermission(corvane::CUser* target) const;
    void ClonePermission(corvane::CUser* target, const std::vector<corvane::Permission>& source) const;

private slots:
    void OnOkBtnClicked();

private:
    // The records of the target role's types that the logged-in user holds; someone is logged in.
    static std::vector<corvane::Permission> Grantable(const corvane::CUser& target,
                                                      const std::vector<corvane::Permission>& records);

    Ui::PermissionCopyUi* m_pUi;
    CUserListModel* m_pModel;
    corvane::CUser* m_pSource;
};
