#pragma once

#include <map>
#include <string>

#include <QVector>

#include "ui/EventManagement/LinkCfgTable.h"

namespace ACC {

class CAlarmLinkSwitchButton;

// The door linkage table: per door an open and a close switch and, with the
// always option, keep-open and keep-closed ones. At most one action per door
// may be chosen: clicking one on turns the others of its door off, and
// GetCfg refuses a door with two. Texts are the chosen numbers joined by ",".
class CDoorLinkCfgWidget : public CLinkCfgTable
{
    Q_OBJECT

public:
    explicit CDoorLinkCfgWidget(QWidget* parent = nullptr);
    ~CDoorLinkCfgWidget() override;

    // Headers for the four actions or for open and close only; then shows the rows.
    void SetAlwaysOption(bool option);
    // The elevator captions of the four actions; the texts keep their meaning.
    void SetLadderHeader();
    void SetNamesAndInitCfg(const std::map<int, std::string>& names, const std::string& open, const std::string& close);
    void SetNamesAndInitCfg(const std::map<int, std::string>& names, const std::string& open, const std::string& close,
                            const std::string& alwaysOpen, const std::string& alwaysClose);
    // The texts are filled also when the choice is refused (false).
    bool GetCfg(std::string& open, std::string& close) const;
    bool GetCfg(std::string& open, std::string& close, std::string& alwaysOpen, std::string& alwaysClose) const;
    // No door has more than one action on.
    bool CheckValid() const;
    void Clear();
    void SetTreeEditable(bool editable);
    void SetAllLinkageOff();

private slots:
    void OnSwitchBtnClicked();

private:
    void LoadSwitchColumn(QVector<CAlarmLinkSwitchButton*>& column, int viewColumn, const std::string& text,
                          const char* what);

    bool m_bAlwaysOption = false;
    QVector<CAlarmLinkSwitchButton*> m_vecOpenBtn;
    QVector<CAlarmLinkSwitchButton*> m_vecAlwaysOpenBtn;
    QVector<CAlarmLinkSwitchButton*> m_vecCloseBtn;
    QVector<CAlarmLinkSwitchButton*> m_vecAlwaysCloseBtn;
};

}  // namespace ACC
