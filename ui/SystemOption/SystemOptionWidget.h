#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "ui/Public/SoundPlayback.h"
#include "ui/SystemOption/SystemOptionType.h"
#include "ui/SystemOption/SystemOptionWidget/BaseSysOpt.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptHost.h"

struct tagNVX_UTILS_SMTP_PARAM;
struct tagSMTP_MAIL_BODY;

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
    // One mail through one SMTP client, closed whatever happens; 0 or the
    // library's error code. Runs on a worker thread.
    static int SendTestEmail(const tagNVX_UTILS_SMTP_PARAM& param, const tagSMTP_MAIL_BODY& body,
                             const std::vector<std::string>& receivers);
    // The SMTP time-outs of the test mail, 30,000 ms each; tests shorten them.
    void SetSmtpTimeout(std::uint32_t milliseconds) { m_uSmtpTimeoutMs = milliseconds; }

signals:
    void SignalDisplayScaleChanged();

public slots:
    void OnClickSytemOption(int iIndex);
    void OnSave();
    void OnDefault();
    void OnClose();
    void OnChkAutoSyncTime();
    void OnBtnTestEmailClicked();
    void OnBtnCallRingClicked();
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
    void SetEmailValidators();
    // The test mail's record and receivers from the Email page; false, told at the field, when it cannot go.
    bool TestEmailParam(tagNVX_UTILS_SMTP_PARAM& param, std::vector<std::string>& receivers) const;
    void PlayIfExists(const QString& file, const std::function<void(const QString&)>& tell);
    void SetPageHeaders();
    // Whether the page's input may be saved; a refused Alarm Sound page is told here.
    bool CheckPage(const Corvane::CBaseSysOpt& page);
    // Asks to save a changed page; false when the operator agreed yet the input is refused.
    bool OfferToSave(Corvane::CBaseSysOpt* page);
    bool LeavePage(QEvent* event);

    std::unique_ptr<Ui::CSysOptWidget> m_ui;
    std::vector<std::unique_ptr<Corvane::CBaseSysOpt>> m_vecSysOpt;
    std::vector<SystemOptionType::Type> m_vecPageTypes;  // of each page, in list order
    Corvane::CSoundPlayback m_sound;
    bool m_bWritePermission = false;
    std::uint32_t m_uSmtpTimeoutMs = 30000;
    const int m_lLoginID = -1;
    const SystemOptionType::Type m_eType;
};
