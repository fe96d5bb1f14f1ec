#pragma once

// The base of the pages that keep the client linkage of plug-in objects
// picked from their own tree (access-control objects, alarm panels and their
// zones): the linkage shown and its backup, the copy dialog's choice, and the
// slots of the page's linked-camera combo, sound combo and client-action
// table.

#include <QModelIndex>
#include <QString>

#include "logical/PublicInterface/TriggerActionStruct.h"
#include "ui/EventManagement/SelfLoadingEventConfig.h"

class CCheckTableWidgetEx;
class CGroupComboBox;
class QComboBox;
class QShowEvent;
struct CopyItemStruct;

class CObjectLinkageEventConfig : public CSelfLoadingEventConfig
{
    Q_OBJECT

public:
    // The page's own widgets of the shared form; accessControl: its sound
    // list is the access-control one.
    struct LinkageWidgets
    {
        CGroupComboBox& camera;
        QComboBox& sounds;
        CCheckTableWidgetEx& actions;
        bool accessControl;
    };

    CObjectLinkageEventConfig(Ui::CEventManagement& form, QWidget* parent, const LinkageWidgets& widgets);

protected slots:
    void OnAlrmSoundChanged();
    void OnComboBoxTriggerCameraPressed(QModelIndex miIndex);
    void OnTabWidgetDataChanged(QModelIndex miIndex);

protected:
    // The copy dialog's parts these pages use; bEnable is the event's switch,
    // on the access-control page its event types too.
    struct CopyItems
    {
        bool bEnable = false;
        bool bArmSchedule = false;
        bool bClientAction = false;
        bool bLinkedCamera = false;
    };

    // The page shows what its tree selects, not what the base would do.
    void showEvent(QShowEvent*) override {}
    virtual bool HasObject() const = 0;
    // Where an object is shown and its settings changed, puts the page's
    // question whether to save them: yes saves (OnBtnSave), no drops the
    // edit (Restore) where dropOnNo.
    void OfferToSaveChanges(const QString& title, const QString& question, bool dropOnNo);
    void TakeCopyItems(const CopyItemStruct& items);
    bool Copying() const;

    corvane::TriggerActionStruct m_struLinkage;
    corvane::TriggerActionStruct m_struLinkageBackup;
    QString m_strObjectName;
    bool m_bEMapHidden = false;
    CopyItems m_struCopyItems;

private:
    LinkageWidgets m_widgets;
};
