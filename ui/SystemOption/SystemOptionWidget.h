#pragma once

#include <memory>
#include <vector>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "ui/SystemOption/SystemOptionType.h"
#include "ui/SystemOption/SystemOptionWidget/BaseSysOpt.h"

namespace Ui {
class CSysOptWidget;
}

// The client's options dialog: the list of setting pages, the selected page,
// and Default and Save below. Each page loads the first time it is shown;
// leaving or closing a changed page offers to save it first. Run modally.
class CSystemOptionWidget : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    CSystemOptionWidget(QWidget* parent, SystemOptionType::Type mode);
    ~CSystemOptionWidget() override;

    SystemOptionType::Type GetOptionType() const { return m_eType; }
    bool HasWritePermission() const { return m_bWritePermission; }

    // Saves one page and tells the operator what its report asks for.
    void SaveAndPrompt(Corvane::CBaseSysOpt* page);
    // The prompt of a successful save: "Save successful." and the notes of the report.
    QString SavedPrompt(const Corvane::CBaseSysOpt::SavedResult& result) const;
    // The page shown, which alone may hold edits.
    Corvane::CBaseSysOpt* CurrentPage() const;

signals:
    void SignalDisplayScaleChanged();

public slots:
    void OnClickSytemOption(int iIndex);
    void OnSave();
    void OnDefault();
    void OnClose();
    void OnChkAutoSyncTime();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LoadSystemCfg();
    void SetPageHeaders();
    // Asks to save a changed page; false when the operator agreed yet the input is refused.
    bool OfferToSave(Corvane::CBaseSysOpt* page);
    bool LeavePage(QEvent* event);

    std::unique_ptr<Ui::CSysOptWidget> m_ui;
    std::vector<std::unique_ptr<Corvane::CBaseSysOpt>> m_vecSysOpt;
    std::vector<SystemOptionType::Type> m_vecPageTypes;  // of each page, in list order
    bool m_bWritePermission = false;
    const int m_lLoginID = -1;
    const SystemOptionType::Type m_eType;
};
