#pragma once

#include <map>
#include <memory>
#include <string>

#include <QVector>
#include <QWidget>

namespace CorvaGUIToolkit {
class CTreeViewModel;
}
namespace Ui {
class CLinkCfgWidget;
}

namespace ACC {

class CAlarmLinkSwitchButton;

// The alarm-output linkage table: one row per alarm output of a device, one
// switch per row. Its target text is each chosen number followed by ",".
class CAlarmOutLinkCfgWidget : public QWidget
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
    int m_nCount = 0;
    std::unique_ptr<Ui::CLinkCfgWidget> m_pUi;
    CorvaGUIToolkit::CTreeViewModel* m_pModel;
    // Longer than the rows when an earlier load had more; the spare ones wait hidden.
    QVector<CAlarmLinkSwitchButton*> m_vecSwitchBtn;
};

}  // namespace ACC
