#pragma once

#include <QFrame>
#include <QItemSelection>
#include <QModelIndex>

#include "logical/System/UserConfigObserver.h"

namespace Ui {
class pUserMgrWidget;
}
class CUserMgrModel;

// The account-management page: the accounts the logged-in user may see,
// added, modified, removed and given permissions by one who holds the
// user-management right. It follows the accounts as they are created or
// deleted, on the GUI thread, and grants the administrators the management
// of a device kind once the kind is supported.
class CUserManagement : public QFrame, public corvane::CUserConfigObserver
{
    Q_OBJECT

public:
    explicit CUserManagement(QWidget* parent = nullptr);
    ~CUserManagement() override;

    // Recomputes the right, the rows, the hidden rows, the current row and the buttons.
    void OnUpdate();
    // Any thread: only passes the change on to the GUI thread.
    void UpdateUserConfigState(const Param& param) override;

signals:
    void SignalUpdateUserConfigState(corvane::CUserConfigObserver::State state);

public slots:
    void OnAddUser();
    void OnRemoveUser();
    void OnModifyUser();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);
    void OnPermissionCopy();
    // The supported device kinds changed, or were found at start-up; the
    // kinds granted for are kept in the client configuration.
    void OnUpdateUserPermission();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnUpdateUserConfigState(corvane::CUserConfigObserver::State state);

private:
    void HideRowsFor(const QString& loginName, int loginRole);
    void PlaceCurrentAfterRemoval(int firstRow, bool single);

    Ui::pUserMgrWidget* m_pUi;
    CUserMgrModel* m_pModel;
    bool m_bManageRight = false;
};
