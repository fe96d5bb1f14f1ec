#pragma once

#include <memory>
#include <string>

#include <QModelIndex>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "logical/PublicInterface/Permission.h"

namespace Ui {
class CUserConfigWidget;
}
namespace corvane {
class CUser;
}
class CBaseAddUserDlg;
class CUserPmsDestModel;
class CUserPmsModel;
class QStandardItem;

// Adds an account or modifies one, with its permissions per type and per
// resource. Nothing is stored before Save: a new account exists only once
// its fields pass, and its permissions are stored with it.
class CUserConfigDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    enum OptType
    {
        Add = 0,
        Modify = 1,
    };

    // The user is the account to modify; ignored when adding.
    CUserConfigDlg(OptType type, corvane::CUser* user, QWidget* parent);
    ~CUserConfigDlg() override;

    void CloneUserPemissionFrom(const QString& name);
    // Every page applies the logged-in user's rights again.
    static void InitGUiPermission();

public slots:
    void OnSaveBtnClicked();
    void OnDefaultBtnClicked();
    // The new account's name once a Save added it; empty otherwise.
    std::string GetAddUserName() const { return m_strAddedName; }

protected slots:
    void OnPerItemChanged(const QModelIndex& index);
    void OnLeftTreeHeaderChecked(Qt::CheckState state);
    void OnGroupDataChanged(const QModelIndex& index);
    void OnPermissionChanged(const QString& unused);
    void OnRightTreeExpand(const QModelIndex& unused);
    void OnDefaultPmsChanged(int index);
    void OnCloneUserChanged(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildTrees(bool modify);
    void ConnectResourceChanges(bool connected);
    QModelIndex FirstType() const;
    // An area's box from its cameras'.
    void UpdateAreaState(QStandardItem& area);
    // The record of a resource row; false when the logged-in user may not
    // change it, as the data controller answers, or the device is gone.
    bool AllowedRecord(const QModelIndex& index, corvane::Permission::Type type, corvane::Permission& record);

    std::unique_ptr<Ui::CUserConfigWidget> m_pUi;
    CBaseAddUserDlg* m_pController = nullptr;
    CUserPmsModel* m_pPmsModel = nullptr;
    CUserPmsDestModel* m_pDestModel = nullptr;
    OptType m_eType;
    corvane::CUser* m_pUser;
    std::string m_strAddedName;
    bool m_bPermissionEditable = false;
};
