#pragma once

// An event page this client does not configure yet: it loads nothing, never
// reports a change, saves nothing and keeps the part of the shared form it
// works on disabled, so the event-management page and the camera-event tab
// can host it like any other page.

#include "ui/EventManagement/BaseEventConfig.h"

class CUnconfigurableEventConfig : public CBaseEventConfig
{
public:
    bool Load(unsigned int id) override;
    bool IsChanged() override { return false; }
    bool Save() override { return false; }
    bool CheckInputValid() const override { return true; }
    void Update() override {}
    void Clear() override {}
    void Restore() override {}
    // Whatever is asked, the page's part of the form stays disabled.
    void SetConfigable(bool configable) override;
    void OnBtnSave() override {}
    void OnCopyto() override {}
    void GetRemoteParameters() override {}
    void SaveRemoteParameters() override {}
    bool SaveDVRRemoteParameters(const ParameterStruct&) override { return false; }

protected:
    // formPage: the stacked page or tab page of the form the page works on.
    CUnconfigurableEventConfig(Ui::CEventManagement& form, QWidget* parent, QWidget* formPage);

    // Keeps the page disabled and refuses the load.
    bool RefuseLoad();

private:
    QWidget* const m_pFormPage;
};
