#pragma once

#include <string>

#include "CorvaGUIToolkit/StandardItemModel.h"
#include "logical/PublicInterface/Permission.h"

class CUserPmsModel;
class QTreeView;

// The resources of the permission type chosen in the permission-type tree:
// cameras under their groups, devices (a cascading server followed by the
// devices behind it) or sub-permissions. A row shows whether the edited
// account holds its record and may be ticked only when the grantor holds it.
// The account dialog handles the ticks.
class CUserPmsDestModel : public CorvaGUIToolkit::CStandardItemModel
{
    Q_OBJECT

public:
    CUserPmsDestModel(QTreeView* parent, bool editable);

    // Before any reload.
    void SetControlModel(CUserPmsModel* model) { m_pControlModel = model; }

    void ReLoadStreams(corvane::Permission::Type type);
    void ReLoadDevices(corvane::Permission::Type type);
    void ReloadAccessCtroller();
    void ReloadAlarmHostCtroller();
    void ReLoadOthers();

public slots:
    void OnUiSelectChanged(corvane::Permission::Type enumType);

private:
    CorvaGUIToolkit::CStandardItem* ResourceItem(const QString& text, corvane::Permission::Type type,
                                                 std::int32_t iParam, const std::string& sParam,
                                                 const std::string& deviceGUID) const;
    void AppendSubPermissions(corvane::Permission::Type type, int count, QString (*text)(int));

    bool m_bEditable;
    CUserPmsModel* m_pControlModel = nullptr;
};
