#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "ui/SystemOption/SystemOptionWidget/BaseSysOpt.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptHost.h"

namespace Ui {
class CSysOptWidget;
}

namespace Corvane {

// One device's settings over its login, on the option pages the client's own
// dialog does not show: the network (General, DDNS and NTP tabs), the system
// parameters and the server authentication. Each page reads the device the
// first time it is shown; Save writes the page shown. Changing them needs
// the local-parameter right and the right to configure the device; without
// them the pages open read-only. Run modally.
class CDeviceSettingsDlg : public CorvaGUIToolkit::CBaseDialog, public ISysOptHost
{
    Q_OBJECT

public:
    CDeviceSettingsDlg(int loginID, const std::string& deviceGUID, QWidget* parent);
    ~CDeviceSettingsDlg() override;

    bool HasWritePermission() const override { return m_bWritePermission; }
    CBaseSysOpt* CurrentPage() const;
    // The prompt of a successful save.
    static QString SavedPrompt(const CBaseSysOpt::SavedResult& result);

public slots:
    void OnClickPage(int iIndex);
    void OnSave();

private:
    std::unique_ptr<Ui::CSysOptWidget> m_ui;
    std::vector<std::unique_ptr<CBaseSysOpt>> m_vecPages;
    bool m_bWritePermission = false;
};

}  // namespace Corvane
