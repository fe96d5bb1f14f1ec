#pragma once

#include <QFrame>
#include <QItemSelection>
#include <QModelIndex>

#include "logical/System/UserConfigObserver.h"

namespace Ui {
class pUserMgrWidget;
}
class CUserMgrModel;

// The account-management page: the accounts the logged-in user may see, and
// their removal by one who holds the user-management right. It follows the
// accounts as they are created or deleted, on the GUI thread.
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
    void OnRemoveUser();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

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
