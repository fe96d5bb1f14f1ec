#pragma once

#include <map>
#include <string>

#include <QStringList>
#include <QVector>

#include "ui/EventManagement/LinkCfgTable.h"

namespace ACC {

class CAlarmLinkSwitchButton;

// A linkage target table with two opposite actions per target (a reader's
// buzzer sounds or stops, an output opens or closes, an input is armed or
// disarmed): switching one on switches the other of its row off. Its target
// texts are the chosen numbers joined by ",".
class CCardReaderLinkCfgWidget : public CLinkCfgTable
{
    Q_OBJECT

public:
    explicit CCardReaderLinkCfgWidget(QWidget* parent = nullptr);
    ~CCardReaderLinkCfgWidget() override;

    // Replaces the rows (number to name) and switches on the numbers of the texts.
    void SetNamesAndInitCfg(const std::map<int, std::string>& names, const std::string& first,
                            const std::string& second);
    std::string GetFirstCfg() const;
    std::string GetSecondCfg() const;
    void Clear();
    // Exactly three texts, for columns 0 to 2; any other list changes nothing.
    void SetHeaderData(const QStringList& headers);
    // The name column always stays.
    void setColumnHidden(int column, bool hide);
    void SetTreeEditalbe(bool editable);
    void SetAllLinkOff();

private slots:
    void OnSwitchBtnClicked();

private:
    QVector<CAlarmLinkSwitchButton*> m_vecFirstSwitchBtn;
    QVector<CAlarmLinkSwitchButton*> m_vecSecondSwitchBtn;
};

}  // namespace ACC
