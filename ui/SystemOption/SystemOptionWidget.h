#pragma once

#include <memory>
#include <vector>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "ui/SystemOption/SystemOptionType.h"
#include "ui/SystemOption/SystemOptionWidget/BaseSysOpt.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptHost.h"

class QSound;

namespace Ui {
class CSysOptWidget;
}

// The client's options dialog: the list of setting pages, the selected page,
// and Default and Save below. Each page loads the first time it is shown;
// leaving or closing a changed page offers to save it first. Run modally.
class CSystemOptionWidget : public CorvaGUIToolkit::CBaseDialog, public Corvane::ISysOptHost
{
    Q_OBJECT

public:
    CSystemOptionWidget(QWidget* parent, SystemOptionType::Type mode);
    ~CSystemOptionWidget() override;

    SystemOptionType::Type GetOptionType() const { return m_eType; }
    bool HasWritePermission() const override { return m_bWritePermission; }

    // Saves one page and tells the operator what its report asks for.
    void SaveAndPrompt(Corvane::CBaseSysOpt* page);
    // The prompt of a successful save: "Save successful." and the notes of the report.
    QString SavedPrompt(const Corvane::CBaseSysOpt::SavedResult& result) const;
    // Ends the preview playing, then plays the file once; one preview at a time.
    void PlaySound(const QString& path);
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
    // A sound row asks for its file to be heard.
    void OnAlarmSoundPlay(const QString& strSound);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Where a preview starts and ends; tests listen here instead.
    virtual void StartSound(const QString& path);
    virtual void StopSound();

private:
    void LoadSystemCfg();
    void SetPageHeaders();
    // Asks to save a changed page; false when the operator agreed yet the input is refused.
    bool OfferToSave(Corvane::CBaseSysOpt* page);
    bool LeavePage(QEvent* event);

    std::unique_ptr<Ui::CSysOptWidget> m_ui;
    std::vector<std::unique_ptr<Corvane::CBaseSysOpt>> m_vecSysOpt;
    std::vector<SystemOptionType::Type> m_vecPageTypes;  // of each page, in list order
    std::unique_ptr<QSound> m_pSound;
    bool m_bWritePermission = false;
    const int m_lLoginID = -1;
    const SystemOptionType::Type m_eType;
};
