// The slots and the copy choice the object-linkage pages share.

#include "ui/EventManagement/ObjectLinkageEventConfig.h"

#include "CorvaGUIToolkit/WarningDlg.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/EventManagement/ObjectLinkage.h"

CObjectLinkageEventConfig::CObjectLinkageEventConfig(Ui::CEventManagement& form, QWidget* parent,
                                                     const LinkageWidgets& widgets)
    : CSelfLoadingEventConfig(form, parent), m_widgets(widgets)
{
}

void CObjectLinkageEventConfig::OnAlrmSoundChanged()
{
    Corvane::FillObjectSounds(m_widgets.sounds, m_widgets.accessControl, m_struLinkage.AlarmSoundID);
}

void CObjectLinkageEventConfig::OnComboBoxTriggerCameraPressed(QModelIndex miIndex)
{
    Corvane::ClearOnClearEntry(m_widgets.camera, miIndex);
}

void CObjectLinkageEventConfig::OnTabWidgetDataChanged(QModelIndex miIndex)
{
    Corvane::ShowSoundWithAudio(m_widgets.actions, miIndex);
}

void CObjectLinkageEventConfig::OfferToSaveChanges(const QString& title, const QString& question, bool dropOnNo)
{
    if (!IsChanged() || !HasObject())
        return;
    const int answer = CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(title, question, m_pParent);
    if (answer == 1)
        OnBtnSave();
    else if (dropOnNo)
        Restore();
}

void CObjectLinkageEventConfig::TakeCopyItems(const CopyItemStruct& items)
{
    m_struCopyItems = CopyItems{items.bEnable, items.bArmSchedule, items.bLocalLinkage, items.bLinkCamera};
}

bool CObjectLinkageEventConfig::Copying() const
{
    return m_struCopyItems.bEnable || m_struCopyItems.bArmSchedule || m_struCopyItems.bClientAction ||
           m_struCopyItems.bLinkedCamera;
}
