// The "Card Link" page's editing: the switches, a new linkage's editors, the
// checks of what the operator entered, the saving of a new or changed
// linkage and the deleting of one.

#include "ui/EventManagement/EventCardLink/EventCardLinkWidget.h"

#include <algorithm>
#include <tuple>

#include <QIntValidator>

#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/StandardItemModel.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "libFoundry/Error.h"
#include "libFoundry/StringUtil.h"
#include "logical/ACCEventManage/AlarmLinkAbilityConvert.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui/EventManagement/AlarmLinkSwitchButton.h"
#include "ui/EventManagement/CardReaderLinkCfgWidget.h"
#include "ui/EventManagement/DoorLinkCfgWidget.h"
#include "ui/EventManagement/EventCardLink/EventCardLinkItems.h"
#include "ui/EventManagement/EventSourceWidget.h"
#include "EventManagement/ui_EventManagement.h"

namespace ACC {

using namespace card_link;

namespace {

constexpr int kDoorEvent = 2;

bool ListHolds(const std::string& list, const std::string& number)
{
    for (const std::string& piece : Foundry::StringUtil::SplitString(list, ","))
        if (piece == number)
            return true;
    return false;
}

// The security door events: multiple authentication, remote capture, door bell and security module tamper.
bool IsSecurityDoorEvent(int subType)
{
    return (subType >= 18 && subType <= 28) || subType == 54;
}

}  // namespace

void CEventCardLinkWidget::OnSwitchBtnClicked()
{
    auto* button = qobject_cast<CAlarmLinkSwitchButton*>(sender());
    if (!button)
        return;
    const bool on = button->GetOnorOff();
    if (button == m_ui.m_pHostBeetBtn && on)
        m_ui.m_pHostBeetCloseBtn->SetInitOnorOff(false);
    else if (button == m_ui.m_pHostBeetCloseBtn && on)
        m_ui.m_pHostBeetBtn->SetInitOnorOff(false);
    else if (button == m_ui.m_pAudioPlayBtn) {
        m_ui.m_pAudioPlayIdEdit->setEnabled(on);
        m_ui.m_pAudioPlayModeCmb->setEnabled(on);
        if (!on) {
            m_ui.m_pAudioPlayIdEdit->clear();
            m_ui.m_pAudioPlayModeCmb->setCurrentIndex(0);
        }
    }
}

void CEventCardLinkWidget::OnSubAbilityCount(int nCount)
{
    m_ui.m_pSaveBtnCardLink->setEnabled(nCount > 0 && m_bHasRight);
}

void CEventCardLinkWidget::OnLinkageModeClicked()
{
    if (m_bHasRight)
        m_ui.m_pDoorLinkWidget->setEnabled(true);
    update();
}

void CEventCardLinkWidget::OnAddBtnClicked()
{
    if (!m_bHasRight) {
        SetEditing(false, false, false, false);
        return;
    }
    if (!m_miCurrentIndex.isValid() || KindOf(m_miCurrentIndex) == kLinkKind)
        return;
    corvane::IAbstractMarbDevice* device = FindHost(HostGuidOf(m_miCurrentIndex));
    if (!device)
        return;
    m_ui.m_pAudioPlayIdEdit->setValidator(new QIntValidator(m_iAudioIdMin, m_iAudioIdMax, m_ui.m_pAudioPlayIdEdit));
    m_ui.m_pAudioPlayIdEdit->setToolTip(
        QObject::tr("range %1 to %2").arg(QString::number(m_iAudioIdMin), QString::number(m_iAudioIdMax)));
    const int capacity = AbilityOf(*device).MaxLinkageCount;
    if (Manager().GetMinUsableNo(capacity) == 0 || Manager().GetLinkCount() >= capacity) {
        Notice(tr("Up to %1 linkages can be added.").arg(capacity));
        return;
    }
    std::map<int, QString> deviceEvents, alarmInEvents, doorEvents, cardReaderEvents;
    CAlarmLinkAbilityConvert::GetAbilityMaps(deviceEvents, alarmInEvents, doorEvents, cardReaderEvents,
                                             m_vecSourceAbility);
    CEventSourceWidget& source = *m_ui.m_pEventSourceCardLink;
    source.SetLinkageAbility(deviceEvents, alarmInEvents, doorEvents, cardReaderEvents);
    HostElements elements;
    SetDeviceInfo(elements, device);
    SetEditing(false, true, false, true);
    source.SetModifyable(true);
    source.SetSubDevName(elements.cardReaders, elements.alarmIns, elements.caseAlarmIns, elements.doors);
    m_ui.m_pCardReaderLinkWidget->SetNamesAndInitCfg(elements.cardReaders, "", "");
    m_ui.m_pAlarmOutLinkWidget->SetNamesAndInitCfg(elements.alarmOuts, "", "");
    m_ui.m_pAlarmInLinkWidget->SetNamesAndInitCfg(elements.alarmIns, "", "");
    m_ui.m_pDoorLinkWidget->SetNamesAndInitCfg(elements.doors, "", "", "", "");
    m_bNoPendingAdd = false;
}

// The target part as the widgets show it; the door check's answer.
bool CEventCardLinkWidget::ReadTargetFields(EventCardLinkStruct& link) const
{
    link.mainDevBuzzer = m_ui.m_pHostBeetBtn->GetOnorOff();
    link.mainDevBuzzerClose = m_ui.m_pHostBeetCloseBtn->GetOnorOff();
    link.capturePic = m_ui.m_pPhotoSnapBtn->GetOnorOff();
    link.recordVideo = m_ui.m_pVideoBtn->GetOnorOff();
    link.audioPlayEnable = m_ui.m_pAudioPlayBtn->GetOnorOff();
    link.audioPlayId = m_ui.m_pAudioPlayIdEdit->text().trimmed().toInt();
    link.audioPlayMode = m_ui.m_pAudioPlayModeCmb->currentData(Qt::UserRole).toInt();
    link.readerBuzzers = m_ui.m_pCardReaderLinkWidget->GetFirstCfg();
    link.readerBuzzersClose = m_ui.m_pCardReaderLinkWidget->GetSecondCfg();
    link.alarmOuts = m_ui.m_pAlarmOutLinkWidget->GetFirstCfg();
    link.alarmOutsClose = m_ui.m_pAlarmOutLinkWidget->GetSecondCfg();
    link.alarmIns = m_ui.m_pAlarmInLinkWidget->GetFirstCfg();
    link.alarmInsClose = m_ui.m_pAlarmInLinkWidget->GetSecondCfg();
    return m_ui.m_pDoorLinkWidget->GetCfg(link.openDoors, link.closeDoors, link.normalOpens, link.normalCloses);
}

void CEventCardLinkWidget::GetNewLink()
{
    ReadTargetFields(m_stuEditedLink);
}

bool CEventCardLinkWidget::IsChanged()
{
    if (!m_bNoPendingAdd)
        return true;
    GetNewLink();
    const auto targets = [](const EventCardLinkStruct& l) {
        return std::make_tuple(l.mainDevBuzzer, l.mainDevBuzzerClose, l.capturePic, l.recordVideo, l.readerBuzzers,
                               l.readerBuzzersClose, l.alarmOuts, l.alarmOutsClose, l.alarmIns, l.alarmInsClose,
                               l.openDoors, l.closeDoors, l.normalOpens, l.normalCloses, l.audioPlayEnable,
                               l.audioPlayId, l.audioPlayMode);
    };
    return targets(m_stuLoadedLink) != targets(m_stuEditedLink);
}

void CEventCardLinkWidget::Notice(const QString& text, QWidget* parent) const
{
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, parent ? parent : m_pHostWidget, false,
                                                                         false, false);
}

QString CEventCardLinkWidget::LastErrorText() const
{
    const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
    CPublicClientController* controller = EventPageController();
    return controller ? controller->GetErrorInfoByCode(error.source, error.code) : QString();
}

bool CEventCardLinkWidget::ReadTargets(EventCardLinkStruct& link)
{
    const bool doorsValid = ReadTargetFields(link);
    if (link.audioPlayEnable) {
        if (m_ui.m_pAudioPlayIdEdit->text().trimmed().isEmpty()) {
            Notice(tr("Audio ID cannot be empty."));
            return false;
        }
        if (link.audioPlayId < m_iAudioIdMin || link.audioPlayId > m_iAudioIdMax) {
            Notice(QObject::tr("range %1 to %2").arg(QString::number(m_iAudioIdMin), QString::number(m_iAudioIdMax)));
            return false;
        }
    } else {
        link.audioPlayId = 0;
    }
    if (!doorsValid) {
        Notice(tr("Door switch can not be associated with together"));
        return false;
    }
    return CheckDoorSource(link);
}

bool CEventCardLinkWidget::CheckDoorSource(const EventCardLinkStruct& link)
{
    if (link.mainEventType != kDoorEvent || link.eventSourceID <= 0)
        return true;
    const std::string door = std::to_string(link.eventSourceID);
    if (IsSecurityDoorEvent(link.subType)) {
        if (ListHolds(link.openDoors, door) || ListHolds(link.normalOpens, door)) {
            Notice(tr("For security reasons, the event does not allow the open or normal operation of the linkage "
                      "gate."),
                   this);
            return false;
        }
        return true;
    }
    for (const std::string* list : {&link.openDoors, &link.closeDoors, &link.normalOpens, &link.normalCloses}) {
        if (ListHolds(*list, door)) {
            Notice(tr("Event Door Source And Link Target cann't not be same"), this);
            return false;
        }
    }
    return true;
}

bool CEventCardLinkWidget::Save()
{
    if (!m_bHasRight) {
        SetEditing(false, false, false, false);
        return false;
    }
    m_bSaveDone = false;
    if (!m_miCurrentIndex.isValid())
        return false;
    EventCardLinkStruct link;
    if (!m_ui.m_pEventSourceCardLink->GetEventSourceInfo(link) || !ReadTargets(link))
        return false;
    switch (KindOf(m_miCurrentIndex)) {
        case kLinkKind:
            return SaveEditedLink(link, m_miCurrentIndex);
        case kHostKind: {
            const std::string host = HostGuidOf(m_miCurrentIndex);
            if (host.empty())
                return false;
            if (!m_bNoPendingAdd && IsLinkageEmpty(link)) {
                Notice(tr("Linkage cannot be empty."));
                return false;
            }
            return SaveNewLink(link, host);
        }
        default:
            return true;
    }
}

bool CEventCardLinkWidget::SaveEditedLink(EventCardLinkStruct& link, const QModelIndex& item)
{
    link.hostId = HostGuidOf(item.parent());
    link.id = LinkIdOf(item);
    if (link.hostId.empty())
        return false;
    if (IsLinkageEmpty(link)) {
        Notice(tr("Linkage cannot be empty."));
        return false;
    }
    if (!Manager().ModifyLink(link)) {
        Notice(tr("Saving configuration failed.") + LastErrorText());
        return false;
    }
    Saved(link, *m_pTreeModel->itemFromIndex(item), false);
    return true;
}

bool CEventCardLinkWidget::SaveNewLink(EventCardLinkStruct& link, const std::string& host)
{
    link.hostId = host;
    QStandardItem* hostItem = m_pTreeModel->itemFromIndex(m_miCurrentIndex);
    int existing = 0;
    if (!Manager().CheckUnique(existing, link)) {
        if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"),
                                                            tr("Overwrite the current configuration?"), m_pHostWidget,
                                                            QPixmap(QString::fromLatin1(kInfoPicture))) != 1)
            return false;
        for (int row = 0; hostItem && row < hostItem->rowCount(); ++row) {
            QStandardItem* child = hostItem->child(row);
            if (child->data(LinkIdRole).toInt() != existing)
                continue;
            if (!Manager().ModifyLink(link)) {
                Notice(tr("Saving configuration failed.") + LastErrorText());
                return false;
            }
            Saved(link, *child, true);
            return true;
        }
    }
    corvane::IAbstractMarbDevice* device = FindHost(host);
    if (!device)
        return false;
    const int capacity = AbilityOf(*device).MaxLinkageCount;
    link.id = Manager().GetMinUsableNo(capacity);
    if (link.id == 0) {
        Notice(tr("Up to %1 linkages can be added.").arg(capacity));
        return false;
    }
    if (IsLinkageEmpty(link)) {
        Notice(tr("Linkage cannot be empty."));
        return false;
    }
    if (!Manager().AddLink(link)) {
        Notice(tr("Saving configuration failed.") + LastErrorText());
        return false;
    }
    if (!hostItem)
        return false;
    Saved(link, *AppendLinkItem(*hostItem, link), true);
    return true;
}

void CEventCardLinkWidget::Saved(const EventCardLinkStruct& link, QStandardItem& item, bool select)
{
    item.setText(MakeLinkName(link));
    Notice(tr("Event /card linkage configuration saved.") + QStringLiteral("\n"));
    m_stuLoadedLink = link;
    m_bSaveDone = true;
    m_bNoPendingAdd = true;
    if (!select)
        return;
    m_ui.m_pEventSourceCardLink->SetEventRadioEnabled(false);
    SelectAndLoad(item.index());
}

void CEventCardLinkWidget::SelectAndLoad(const QModelIndex& index)
{
    m_miCurrentIndex = index;
    m_ui.m_pDeviceTreeCardLink->SetCurrentIndex(index);
    OnDevTreeIndexChanged(index);
}

void CEventCardLinkWidget::OnDelBtnClicked()
{
    if (!m_bHasRight) {
        SetEditing(false, false, false, false);
        return;
    }
    if (!m_miCurrentIndex.isValid())
        return;
    if (KindOf(m_miCurrentIndex) == kHostKind) {
        m_ui.m_pDelBtnCardLink->setEnabled(false);
        return;
    }
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"),
                                                        tr("The selected event card linkage will be deleted"),
                                                        m_pHostWidget, QPixmap(QString::fromLatin1(kInfoPicture))) != 1)
        return;
    const int id = LinkIdOf(m_miCurrentIndex);
    const std::string guid = HostGuidOf(m_miCurrentIndex);
    QStandardItem* host = FindHostItem(guid);
    int row = -1;
    for (int r = 0; host && r < host->rowCount() && row < 0; ++r)
        if (host->child(r)->data(LinkIdRole).toInt() == id)
            row = r;
    if (row < 0)
        return;
    if (Manager().DeleteLinkByLinkId(guid, static_cast<unsigned int>(id))) {
        GetNewLink();
        m_stuLoadedLink = m_stuEditedLink;
        host->removeRow(row);
        Notice(tr("Event or card linkage deleted.") + QStringLiteral("\n"));
    } else {
        Notice(tr("Deleting event or card linkage failed.") + LastErrorText());
    }
    if (host->rowCount() == 0)
        SelectAndLoad(host->index());
    else
        SelectAndLoad(host->child(std::min(row, host->rowCount() - 1))->index());
}

}  // namespace ACC
