#pragma once

#include <cstdint>
#include <map>
#include <set>

#include <QStringList>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class CCheckedEncodeGroupModel;
namespace CorvaGUIToolkit {
class CSecondarySortFilterModel;
}
namespace Dataloom {
class CExpandTreeView;
}

// "Stream Media Server Config": which cameras take their streams through one
// stream media server. Only cameras the operator may configure are listed
// and written; a group gone while the dialog was open is skipped and told.
class CSMSConfigDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CSMSConfigDlg(unsigned int serverId, QWidget* parent);

    void SetCamerasSelectStatu();
    void GetGroupChannel();
    bool IsChanged();

private slots:
    void OnSignalClickedOKBtn();

private:
    void BuildForm();

    unsigned int m_uServerID = 0;
    // Camera ID -> streams through this server.
    std::map<std::uint32_t, bool> m_mapChoices;
    // The cameras the operator may configure (right 5).
    std::set<std::uint32_t> m_setAllowed;
    // Names of the groups the last walk found gone.
    QStringList m_listVanishedGroups;
    CCheckedEncodeGroupModel* m_pTreeModel = nullptr;
    CorvaGUIToolkit::CSecondarySortFilterModel* m_pFilter = nullptr;
    Dataloom::CExpandTreeView* m_pCopyTree = nullptr;
};
