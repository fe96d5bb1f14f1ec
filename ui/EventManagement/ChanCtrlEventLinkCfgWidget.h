#pragma once

// The channel-controller linkage form: one row per lane event the device
// reported, its name and which master and which slave alarm output it
// switches. Rows are never added or removed by the user; GetCfg writes every
// row back with its event type unchanged.

#include <QVector>
#include <QWidget>

namespace CorvaGUIToolkit {
class CTableView;
class CTreeViewModel;
}  // namespace CorvaGUIToolkit
namespace lbx {
struct ChanCtrlEventLinkParameters;
}

namespace ACC {

class CChanCtrlAlarmOutWidget;

class CChanCtrlEventLinkCfgWidget : public QWidget
{
    Q_OBJECT

public:
    // The row's event type, on its column-0 item.
    static constexpr int LinkKeyRole = 1456;
    // A header role: the column's width in pixels.
    static constexpr int HeaderWidthRole = 388;

    explicit CChanCtrlEventLinkCfgWidget(QWidget* parent = nullptr);

    // Headers and column widths; once, before the first SetCfg.
    void Init();
    void SetCfg(lbx::ChanCtrlEventLinkParameters& params);
    // Replaces the entries of params with the table's rows; true.
    bool GetCfg(lbx::ChanCtrlEventLinkParameters& params);
    void Clear();
    QString GetEventName(int type) const;
    void SetTreeEditable(bool editable);

private:
    void FitColumns();
    CChanCtrlAlarmOutWidget* NewCell(int row, const std::string& text);

    int m_nLinkCount = 0;
    CorvaGUIToolkit::CTreeViewModel* m_pModel;
    CorvaGUIToolkit::CTableView* m_pTreeView;
    QVector<CChanCtrlAlarmOutWidget*> m_vecMasterAlarmOut;
    QVector<CChanCtrlAlarmOutWidget*> m_vecSlaveAlarmOut;
};

}  // namespace ACC
