#pragma once

#include <memory>

#include "CorvaGUIToolkit/BaseDialog.h"

class CBaseDisplayCtrl;

namespace Ui {
class CExplorer;
}

// The dialog of the snapshot and clip browsers: the camera tree with the
// time range and "Search" on the left; the tool bar, the display and the
// page bar on the right. The display does the work; the four buttons go to
// it through the slots below, the same for both browsers.
class CExplorer : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CExplorer(QWidget* parent);
    ~CExplorer() override;

    // Null until the browser sets it.
    CBaseDisplayCtrl* GetDisplayCtrl() const { return m_pDisplayCtrl; }

protected slots:
    virtual void OnSaveBtnClicked();
    virtual void OnRemoveBtnClicked();
    // Mail needs the "Send Email" right; the controller tells a refusal.
    virtual void OnSendEmailBtnClicked();
    virtual void OnSearch();

protected:
    Ui::CExplorer& Form() const { return *m_pUi; }
    // Puts the display, a child of this dialog, into the form and readies it;
    // the Print button stays hidden.
    void SetDisplayCtrl(CBaseDisplayCtrl* display);

private:
    std::unique_ptr<Ui::CExplorer> m_pUi;
    CBaseDisplayCtrl* m_pDisplayCtrl = nullptr;
};
