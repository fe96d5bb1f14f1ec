#pragma once

// The channel-controller event-link page (key 7 of the event pages): a tree
// of the access-control devices and, for the chosen one, which master and
// slave alarm outputs each lane event of its channel controller switches.
// The linkage lives on the device only: read when a device is chosen, written
// whole on Save. A device whose linkage could not be read is not saved to, so
// a failed read never wipes the device's own linkage.

#include <string>

#include <QModelIndex>

#include "Linkbay/DeviceManagement/Config/ChanCtrlEventLinkConfig.h"
#include "ui/EventManagement/SelfLoadingEventConfig.h"

class QLabel;

namespace Dataloom {
class CIMarbDeviceManagerModel;
}
namespace corvane {
class IAbstractMarbDeviceManager;
}

namespace ACC {

// True exactly when the two lists differ (length, order or any field).
bool IsDataChanged(const lbx::ChanCtrlEventLinkParameters& first, const lbx::ChanCtrlEventLinkParameters& second);

class CChanCtrlEventConfig : public CSelfLoadingEventConfig
{
    Q_OBJECT

public:
    CChanCtrlEventConfig(Ui::CEventManagement& form, QWidget* parent);
    ~CChanCtrlEventConfig() override;

    // Whether the editor's list differs from the one last read or written.
    bool IsChanged() override;
    bool Save() override { return true; }
    void Update() override {}
    void Clear() override {}
    // Drops the edit and reads the shown device again.
    void Restore() override;
    void SetConfigable(bool configable) override;

    // Without the right the editor shows an empty list and Save is off.
    void SetPermissionFlag(bool editable);
    QModelIndex GetCurrentIndex() const { return m_currentIndex; }

public slots:
    void OnBtnSave() override;
    void OnSaveBtnClicked();
    void OnDevTreeIndexChanged(const QModelIndex& index);
    void OnModelInserted();

private:
    void Init();
    void GetNewLink();
    bool IsValidIndex(const QModelIndex& index) const;
    std::string GuidOf(const QModelIndex& index) const;
    // Whether the host page and its window show: only then is the operator asked.
    bool IsShown() const;
    // Asks to save an unsaved edit; false when the save failed and the shown
    // device is selected again.
    bool KeepOrSaveEdit();
    void ReadDevice(const std::string& guid);
    void ShowReadFailure(const QString& reason);
    void UpdateSaveButton();
    void SelectInTree(const QModelIndex& index);

    QModelIndex m_currentIndex;
    Dataloom::CIMarbDeviceManagerModel* m_pDeviceModel = nullptr;
    bool m_bEditable = true;
    bool m_bSaveSucceeded = true;
    lbx::ChanCtrlEventLinkParameters m_struSavedLink;
    lbx::ChanCtrlEventLinkParameters m_struEditedLink;
    corvane::IAbstractMarbDeviceManager* m_pDeviceManager = nullptr;
    // The shown device's linkage could not be read: Save stays refused for it.
    bool m_bReadFailed = false;
    QLabel* m_pReadFailure = nullptr;
};

}  // namespace ACC
