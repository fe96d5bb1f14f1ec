#pragma once

#include <map>
#include <string>

#include <QVector>

#include "ui/EventManagement/LinkCfgTable.h"

namespace ACC {

class CAlarmLinkSwitchButton;

// The alarm-output linkage table: one row per alarm output of a device, one
// switch per row. Its target text is each chosen number followed by ",".
class CAlarmOutLinkCfgWidget : public CLinkCfgTable
{
    Q_OBJECT

public:
    explicit CAlarmOutLinkCfgWidget(QWidget* parent = nullptr);
    ~CAlarmOutLinkCfgWidget() override;

    // Replaces the rows (number to name) and switches on the numbers of cfg.
    void SetNamesAndInitCfg(const std::map<int, std::string>& names, const std::string& cfg);
    std::string GetCfg() const;
    void Clear();
    void SetTreeEditalbe(bool editable);
    void SetAllLinkOff();

private:
    // Longer than the rows when an earlier load had more; the spare ones wait hidden.
    QVector<CAlarmLinkSwitchButton*> m_vecSwitchBtn;
};

}  // namespace ACC
