// The "Card Link" page's selection: a host's linkages read under a wait and
// listed, one linkage shown in the editors, the targets the host offers, the
// audio play modes and the names of the linkages in the tree.

#include "ui/EventManagement/EventCardLink/EventCardLinkWidget.h"

#include <algorithm>

#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/StandardItemModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/StringUtil.h"
#include "logical/ACCEventManage/ACSAlarmDataConvert.h"
#include "logical/ACCEventManage/AlarmLinkAbilityConvert.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/Permission.h"
#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui/EventManagement/AlarmLinkSwitchButton.h"
#include "ui/EventManagement/CardReaderLinkCfgWidget.h"
#include "ui/EventManagement/DoorLinkCfgWidget.h"
#include "ui/EventManagement/EventCardLink/EventCardLinkItems.h"
#include "ui/EventManagement/EventSourceWidget.h"
#include "EventManagement/ui_EventManagement.h"
#include "ui/Public/WaitAnimation.h"

namespace ACC {

using namespace card_link;

namespace {

// The element names of a kind, keyed by their place in the host's list from 1.
std::map<int, std::string> NamesByPosition(const corvane::IAbstractMarbDevice& device, HostElementKind kind)
{
    std::map<int, std::string> names;
    int position = 0;
    for (const HostElement& element : ReadHostElements(device, kind))
        names[++position] = element.name;
    return names;
}

bool Contains(const std::vector<std::string>& keywords, const char* keyword)
{
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

bool ContainsAny(const std::vector<std::string>& keywords, std::initializer_list<const char*> wanted)
{
    return std::any_of(wanted.begin(), wanted.end(), [&](const char* keyword) { return Contains(keywords, keyword); });
}

// Target numbers the host has no element for are left out, with a log line:
// the host's lists are outside input.
std::string KnownTargets(const std::string& targets, const std::map<int, std::string>& elements,
                         const std::string& host, const char* list)
{
    std::string kept;
    int dropped = 0;
    for (const int number : Foundry::StringUtil::SplitString<int>(targets, ',')) {
        if (elements.count(number) == 0) {
            ++dropped;
            continue;
        }
        kept += (kept.empty() ? "" : ",") + std::to_string(number);
    }
    if (dropped > 0)
        FOUNDRY_LOG_WARN(kCardLinkLogger, "Host %s: %d %s targets without an element left out.", host.c_str(),
                         dropped, list);
    return kept;
}

}  // namespace

void CEventCardLinkWidget::OnDevTreeItemClicked(const QModelIndex& miIndex)
{
    if (!miIndex.isValid())
        return;
    m_miCurrentIndex = miIndex;
    OnDevTreeIndexChanged(miIndex);
}

void CEventCardLinkWidget::OnDevTreeIndexChanged(const QModelIndex& miIndex)
{
    if (!m_pHostWidget || !qobject_cast<QWidget*>(m_pHostWidget->parent()))
        return;
    CPublicClientController* controller = EventPageController();
    m_bHasRight = controller &&
                  controller->CheckOtherOperRight(UserPermission::EventConfig, m_pHostWidget, Dataloom::NoPrivilegeNotice);
    SetConfigable(m_bHasRight);
    if (m_bHasRight) {
        if (!m_pHostWidget->parentWidget()->isVisible())
            return;
        if (miIndex.isValid() && IsChanged()) {
            if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Save new settings?"),
                                                                m_pHostWidget,
                                                                QPixmap(QString::fromLatin1(kInfoPicture))) == 1) {
                m_miCurrentIndex = m_miLastIndex;
                Save();
                if (!m_bSaveDone) {
                    m_ui.m_pDeviceTreeCardLink->SetCurrentIndex(m_miLastIndex);
                    if (m_miLastIndex.isValid() && KindOf(m_miLastIndex) == kHostKind)
                        SetEditing(false, true, false, m_ui.m_pLinkTagetWidget->isEnabled());
                    return;
                }
                m_ui.m_pDeviceTreeCardLink->SetCurrentIndex(miIndex);
            } else {
                m_bNoPendingAdd = true;
            }
        }
    }
    m_bSaveDone = true;
    m_vecSourceAbility.clear();
    m_vecModeAbility.clear();
    m_vecTargetAbility.clear();
    m_miCurrentIndex = miIndex;
    if (!m_miCurrentIndex.isValid()) {
        SetNotLinkState();
        m_stuLoadedLink = EventCardLinkStruct();
        m_ui.m_pAddBtnCardLink->setEnabled(false);
        m_miLastIndex = m_miCurrentIndex;
        return;
    }
    corvane::IAbstractMarbDevice* device = FindHost(HostGuidOf(m_miCurrentIndex));
    if (!device)
        return;
    const corvane::ACSLinkageAbilityStruct ability = AbilityOf(*device);
    m_vecSourceAbility = WithoutEmptyKeywords(ability.SourceAbility);
    m_vecModeAbility = ability.ModeAbility;
    m_vecTargetAbility = ability.TargetAbility;
    m_iAudioIdMin = ability.AudioIdMin;
    m_iAudioIdMax = ability.AudioIdMax;
    if (ability.LadderControl)
        m_ui.m_pDoorLinkWidget->SetLadderHeader();
    else
        m_ui.m_pDoorLinkWidget->SetAlwaysOption(true);
    if (m_vecSourceAbility.empty()) {
        SetEditing(true, false, false, m_ui.m_pLinkTagetWidget->isEnabled());
        return;
    }
    const int kind = KindOf(m_miCurrentIndex);
    const bool loaded = kind == kHostKind   ? LoadHostItem(m_miCurrentIndex)
                        : kind == kLinkKind ? LoadLinkItem(m_miCurrentIndex)
                                            : true;
    if (loaded)
        m_miLastIndex = m_miCurrentIndex;
}

bool CEventCardLinkWidget::LoadHostItem(const QModelIndex& index)
{
    ClearTargets();
    m_ui.m_pAudioPlayIdEdit->clear();
    m_ui.m_pAudioPlayModeCmb->setCurrentIndex(0);
    SetEditing(m_bHasRight, false, false, false);
    m_stuLoadedLink = EventCardLinkStruct();
    m_strCurHostGuid = HostGuidOf(index);
    corvane::IAbstractMarbDevice* device = FindHost(m_strCurHostGuid);
    if (!device || device->GetDeviceCategory() != corvane::Device::AccessControlDevice)
        return true;
    const corvane::ACSLinkageAbilityStruct ability = AbilityOf(*device);
    SetLinkageTargetVisible(ability.TargetAbility);
    m_ui.m_pEventSourceCardLink->SetModeAbility(ability.ModeAbility);
    FillPlayModes(ability.AudioPlayModes);
    // Coming back from one of this host's linkages, or clicking it again, keeps the list read.
    if (index == m_miLastIndex || m_miLastIndex.parent() == index)
        return true;
    ClearSubItem();
    if (!WithoutEmptyKeywords(ability.SourceAbility).empty() &&
        !ReadHostLinks(m_strCurHostGuid, ability.MaxLinkageCount)) {
        // Called off: the host shows no list and takes no linkage over numbers
        // unseen; the next click reads it again. The rows the last index
        // named are gone.
        m_ui.m_pAddBtnCardLink->setEnabled(false);
        m_miLastIndex = QModelIndex();
        return false;
    }
    QStandardItem* host = m_pTreeModel->itemFromIndex(index);
    if (!host)
        return true;
    std::vector<EventCardLinkStruct> links;
    Manager().GetCurHostLinks(links);
    host->removeRows(0, host->rowCount());
    // The host's names once, and the rows in one insertion: a host may hold hundreds.
    const HostNames names = ReadHostNames(m_strCurHostGuid);
    QList<QStandardItem*> rows;
    for (const EventCardLinkStruct& link : links)
        rows << MakeLinkItem(link, names);
    host->appendRows(rows);
    m_ui.m_pDeviceTreeCardLink->ExpandAll(QModelIndex());
    return true;
}

bool CEventCardLinkWidget::ReadHostLinks(const std::string& guid, int capacity)
{
    m_strCurHostGuid = guid;
    m_nCurHostCapacity = capacity;
    m_bStopRead = false;
    // A host answers one link number at a time: calling off stops before the next.
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        m_pHostWidget, QString::fromLatin1(Corvane::kWaitAnimationPath), tr("Processing..."), [this] { SearchEventCardLink(); },
        [this] { m_bStopRead = true; });
    return !m_bStopRead;
}

void CEventCardLinkWidget::SearchEventCardLink()
{
    Manager().FinkLinkByHostId(m_strCurHostGuid, m_nCurHostCapacity, &m_bStopRead);
}

bool CEventCardLinkWidget::LoadLinkItem(const QModelIndex& index)
{
    std::map<int, QString> deviceEvents, alarmInEvents, doorEvents, cardReaderEvents;
    CAlarmLinkAbilityConvert::GetAbilityMaps(deviceEvents, alarmInEvents, doorEvents, cardReaderEvents,
                                             m_vecSourceAbility);
    m_ui.m_pEventSourceCardLink->SetLinkageAbility(deviceEvents, alarmInEvents, doorEvents, cardReaderEvents);
    const std::string guid = HostGuidOf(index);
    corvane::IAbstractMarbDevice* device = FindHost(guid);
    if (!device)
        return false;
    FillPlayModes(AbilityOf(*device).AudioPlayModes);
    HostElements elements;
    SetDeviceInfo(elements, device);
    const int id = LinkIdOf(index);
    if (id == 0)
        return false;
    EventCardLinkStruct link;
    if (Manager().FinkLinkByLinkId(guid, static_cast<unsigned int>(id), link))
        ShowLink(link, elements);
    SetEditing(false, m_bHasRight, m_bHasRight, m_bHasRight);
    SetLinkageTargetVisible(m_vecTargetAbility);
    return true;
}

void CEventCardLinkWidget::ShowLink(const EventCardLinkStruct& stored, const HostElements& elements)
{
    EventCardLinkStruct link = stored;
    CEventSourceWidget& source = *m_ui.m_pEventSourceCardLink;
    source.SetSubDevName(elements.cardReaders, elements.alarmIns, elements.caseAlarmIns, elements.doors);
    source.SetInitLink(link);
    m_ui.m_pHostBeetBtn->SetInitOnorOff(link.mainDevBuzzer);
    m_ui.m_pHostBeetCloseBtn->SetInitOnorOff(link.mainDevBuzzerClose);
    m_ui.m_pPhotoSnapBtn->SetInitOnorOff(link.capturePic);
    m_ui.m_pVideoBtn->SetInitOnorOff(link.recordVideo);
    link.audioPlayEnable = link.audioPlayId != 0;
    if (link.audioPlayEnable)
        m_ui.m_pAudioPlayIdEdit->setText(QString::number(link.audioPlayId));
    else
        m_ui.m_pAudioPlayIdEdit->clear();
    m_ui.m_pAudioPlayIdEdit->setEnabled(link.audioPlayEnable);
    m_ui.m_pAudioPlayModeCmb->setEnabled(link.audioPlayEnable);
    m_ui.m_pAudioPlayBtn->SetInitOnorOff(link.audioPlayEnable);
    m_ui.m_pAudioPlayModeCmb->setCurrentIndex(
        m_ui.m_pAudioPlayModeCmb->findData(link.audioPlayMode, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    const std::string& host = link.hostId;
    const auto keep = [&](std::string& targets, const std::map<int, std::string>& names, const char* list) {
        targets = KnownTargets(targets, names, host, list);
    };
    keep(link.readerBuzzers, elements.cardReaders, "reader buzzer");
    keep(link.readerBuzzersClose, elements.cardReaders, "reader buzzer");
    keep(link.alarmOuts, elements.alarmOuts, "alarm output");
    keep(link.alarmOutsClose, elements.alarmOuts, "alarm output");
    keep(link.alarmIns, elements.alarmIns, "alarm input");
    keep(link.alarmInsClose, elements.alarmIns, "alarm input");
    for (std::string* doors : {&link.openDoors, &link.closeDoors, &link.normalOpens, &link.normalCloses})
        keep(*doors, elements.doors, "door");
    m_ui.m_pCardReaderLinkWidget->SetNamesAndInitCfg(elements.cardReaders, link.readerBuzzers, link.readerBuzzersClose);
    m_ui.m_pAlarmOutLinkWidget->SetNamesAndInitCfg(elements.alarmOuts, link.alarmOuts, link.alarmOutsClose);
    m_ui.m_pAlarmInLinkWidget->SetNamesAndInitCfg(elements.alarmIns, link.alarmIns, link.alarmInsClose);
    m_ui.m_pDoorLinkWidget->SetNamesAndInitCfg(elements.doors, link.openDoors, link.closeDoors, link.normalOpens,
                                               link.normalCloses);
    source.SetModifyable(m_bHasRight);
    m_stuLoadedLink = link;
}

void CEventCardLinkWidget::SetDeviceInfo(HostElements& elements, const corvane::IAbstractMarbDevice* device) const
{
    elements = HostElements();
    if (!device)
        return;
    elements.alarmIns = NamesByPosition(*device, HostElementKind::AlarmInput);
    elements.caseAlarmIns = NamesByPosition(*device, HostElementKind::CaseAlarmInput);
    elements.doors = NamesByPosition(*device, HostElementKind::Door);
    elements.cardReaders = NamesByPosition(*device, HostElementKind::CardReader);
    const int outputs = ReadHostAlarmOutputCount(*device);
    for (int n = 1; n <= outputs; ++n)
        elements.alarmOuts[n] = CorvaGUIToolkit::ConvertFromUnicode(tr("Alarm Output") + QStringLiteral(" ") +
                                                                    QString::number(n));
}

void CEventCardLinkWidget::SetLinkageTargetVisible(const std::vector<std::string>& keywords)
{
    QTabWidget& tabs = *m_ui.m_pTabWidgetTarget;
    const auto enable = [&](QWidget* tab, std::initializer_list<const char*> wanted) {
        const bool on = ContainsAny(keywords, wanted);
        tabs.setTabEnabled(tabs.indexOf(tab), on);
        return on;
    };
    if (enable(m_ui.m_pTabWidgetBuzzer, {"deviceBuzzer", "mainDevStopBuzzer", "readerBuzzer", "readerStopBuzzer"})) {
        m_ui.m_pHostBeetBtn->setVisible(Contains(keywords, "deviceBuzzer"));
        m_ui.m_pHostBeetCloseBtn->setVisible(Contains(keywords, "mainDevStopBuzzer"));
        m_ui.m_pCardReaderLinkWidget->setColumnHidden(1, !Contains(keywords, "readerBuzzer"));
        m_ui.m_pCardReaderLinkWidget->setColumnHidden(2, !Contains(keywords, "readerStopBuzzer"));
    }
    if (enable(m_ui.m_pTabWidgetVideo, {"capture", "recordVideo"})) {
        m_ui.captureWidget->setVisible(Contains(keywords, "capture"));
        m_ui.videoWidget->setVisible(Contains(keywords, "recordVideo"));
    }
    if (enable(m_ui.m_pTabWidgetAlarmOut, {"alarmOut", "alarmOutClose"})) {
        m_ui.m_pAlarmOutLinkWidget->setColumnHidden(1, !Contains(keywords, "alarmOut"));
        m_ui.m_pAlarmOutLinkWidget->setColumnHidden(2, !Contains(keywords, "alarmOutClose"));
    }
    if (enable(m_ui.m_pTabWidgetAlarmIn, {"alarmInSetup", "alarmInClose"})) {
        m_ui.m_pAlarmInLinkWidget->setColumnHidden(1, !Contains(keywords, "alarmInSetup"));
        m_ui.m_pAlarmInLinkWidget->setColumnHidden(2, !Contains(keywords, "alarmInClose"));
    }
    if (enable(m_ui.m_pTabWidgetDoor, {"door"}))
        m_ui.doorWidget->setVisible(true);
    if (enable(m_ui.m_pTabWidgetAudio, {"audioPlay"})) {
        m_ui.audioWidget->setVisible(true);
        m_ui.audioCfgWidget->setVisible(true);
    }
}

QString CEventCardLinkWidget::GetAudioPlayModeDesc(const std::string& mode)
{
    if (mode == "Close")
        return tr("Close");
    if (mode == "SinglePlay")
        return tr("Single Play");
    if (mode == "CyclePlay")
        return tr("Cycle Play");
    return tr("Unknown");
}

int CEventCardLinkWidget::GetAudioPlayModeValue(const std::string& mode)
{
    if (mode == "SinglePlay")
        return 1;
    if (mode == "CyclePlay")
        return 2;
    return 0;
}

void CEventCardLinkWidget::FillPlayModes(const std::string& modes)
{
    CorvaGUIToolkit::CComboBox& combo = *m_ui.m_pAudioPlayModeCmb;
    combo.clear();
    for (const std::string& mode : Foundry::StringUtil::SplitString(modes, ",")) {
        if (mode.empty())
            continue;
        combo.AddItem(GetAudioPlayModeDesc(mode), GetAudioPlayModeDesc(mode), QVariant(GetAudioPlayModeValue(mode)));
    }
}

CEventCardLinkWidget::HostNames CEventCardLinkWidget::ReadHostNames(const std::string& guid)
{
    HostNames names;
    corvane::IAbstractMarbDevice* host = FindHost(guid);
    names.found = host != nullptr;
    if (!host)
        return names;
    names.zones = ReadHostElements(*host, HostElementKind::Zone);
    names.caseAlarmIns = ReadHostElements(*host, HostElementKind::CaseAlarmInput);
    names.doors = ReadHostElements(*host, HostElementKind::Door);
    names.cardReaders = ReadHostElements(*host, HostElementKind::CardReader);
    return names;
}

QString CEventCardLinkWidget::MakeLinkName(const EventCardLinkStruct& link) const
{
    return MakeLinkName(link, ReadHostNames(link.hostId));
}

QString CEventCardLinkWidget::MakeLinkName(const EventCardLinkStruct& link, const HostNames& host) const
{
    const auto named = [](const std::vector<HostElement>& elements, int number) -> QString {
        for (const HostElement& element : elements)
            if (element.number == number)
                return QStringLiteral("_") + CorvaGUIToolkit::ConvertToUnicode(element.name);
        return QStringLiteral("_");
    };
    switch (link.model) {
        case 2:
            return tr("Mac Linkage") + QStringLiteral("_") + QString::fromStdString(link.mac);
        case 1:
            return tr("Card Linkage") + QStringLiteral("_") + QString::fromStdString(link.cardNo) +
                   (host.found ? named(host.cardReaders, link.eventSourceID) : QString());
        case 0:
            break;
        default:
            return QString();
    }
    const QString name =
        tr("Event Linkage") + QStringLiteral("_") +
        Foundry::CSingleton<CACSAlarmDataConvert>::Instance()->GetAlarmName(link.mainEventType, link.subType);
    if (!host.found)
        return name;
    if (link.mainEventType == 1 && link.subType >= 0 && link.subType <= 3) {
        const int position = link.eventSourceID - 1;
        if (position >= 0 && position < static_cast<int>(host.zones.size()))
            return name + QStringLiteral("_") + CorvaGUIToolkit::ConvertToUnicode(host.zones[position].name);
        return name + QStringLiteral("_");
    }
    if (link.mainEventType == 1 && (link.subType == 4 || link.subType == 5))
        return name + named(host.caseAlarmIns, link.eventSourceID);
    if (link.mainEventType == 2)
        return name + named(host.doors, link.eventSourceID);
    if (link.mainEventType == 3)
        return name + named(host.cardReaders, link.eventSourceID);
    return name;
}

void CEventCardLinkWidget::ClearSubItem()
{
    if (!m_miLastIndex.isValid())
        return;
    QStandardItem* item = m_pTreeModel->itemFromIndex(m_miLastIndex);
    QStandardItem* parent = item ? item->parent() : nullptr;
    if (item && item->rowCount() > 0)
        item->removeRows(0, item->rowCount());
    else if (parent && parent->rowCount() > 0)
        parent->removeRows(0, parent->rowCount());
}

}  // namespace ACC
