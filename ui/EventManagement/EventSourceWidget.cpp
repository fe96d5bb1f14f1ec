#include "ui/EventManagement/EventSourceWidget.h"

#include <algorithm>
#include <functional>

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QStyle>

#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/StandardItemModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/ACSAlarmDataConvert.h"
#include "logical/ACCEventManage/AlarmLinkAbilityConvert.h"
#include "logical/ACCEventManage/AlarmTypeEnumsStruct.h"
#include "logical/ACCEventManage/EventCardLink/HostAbility.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/ACSLinkageAbilityStruct.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "ui_EventSourceWidget.h"

namespace ACC {

namespace {

const char kMacPattern[] = "([A-Fa-f0-9]{2}:){5}[A-Fa-f0-9]{2}";

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// A host's elements of one kind by number; the first record of a number wins.
std::map<int, std::string> ElementNames(const corvane::IAbstractMarbDevice& device, HostElementKind kind)
{
    std::map<int, std::string> names;
    for (const HostElement& element : ReadHostElements(device, kind))
        names.emplace(element.number, element.name);
    return names;
}

// Long event names read whole in the open list, however narrow the box.
void FitPopupToNames(QComboBox* box)
{
    QAbstractItemView* view = box->view();
    view->setMinimumWidth(view->sizeHintForColumn(0) + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void FillTypes(QStandardItemModel* model, const std::map<int, QString>& types)
{
    for (const auto& type : types)
        SetModelItems(model, type.first, type.second);
}

}  // namespace

CEventSourceWidget::CEventSourceWidget(QWidget* parent)
    : QWidget(parent), m_pUi(std::make_unique<Ui_CEventSourceWidget>()), m_pModeGroup(new QButtonGroup(this)),
      m_pMainTypeModel(new CorvaGUIToolkit::CStandardItemModel(this)),
      m_pDeviceEventModel(new CorvaGUIToolkit::CStandardItemModel(this)),
      m_pAlarmInEventModel(new CorvaGUIToolkit::CStandardItemModel(this)),
      m_pDoorEventModel(new CorvaGUIToolkit::CStandardItemModel(this)),
      m_pCardReaderEventModel(new CorvaGUIToolkit::CStandardItemModel(this)),
      m_pAlarmInModel(new CorvaGUIToolkit::CStandardItemModel(this)),
      m_pCaseAlarmInModel(new CorvaGUIToolkit::CStandardItemModel(this)),
      m_pDoorModel(new CorvaGUIToolkit::CStandardItemModel(this)),
      m_pCardReaderModel(new CorvaGUIToolkit::CStandardItemModel(this))
{
    m_pUi->setupUi(this);
    InitForm();
    connect(m_pUi->m_pCardNoRadio, &QAbstractButton::clicked, this, &CEventSourceWidget::OnCardNumberChecked);
    connect(m_pUi->m_pEventRadio, &QAbstractButton::clicked, this, &CEventSourceWidget::OnEventChecked);
    connect(m_pUi->m_pMacRadio, &QAbstractButton::clicked, this, &CEventSourceWidget::OnMacChecked);
    connect(m_pUi->m_pEventMainTypeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEventSourceWidget::OnEventMainTypeChanged);
    connect(m_pUi->m_pEventSubTypeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEventSourceWidget::OnEventSubTypeChanged);
    m_pDeviceManager = Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetIAbstractMarbDeviceManager();
}

CEventSourceWidget::~CEventSourceWidget() = default;

void CEventSourceWidget::InitForm()
{
    Ui_CEventSourceWidget& ui = *m_pUi;
    ui.m_pEventRadio->setText(tr("Event Linkage"));
    ui.m_pCardNoRadio->setText(tr("Card Linkage"));
    ui.m_pMacRadio->setText(tr("Mac Linkage"));
    ui.m_pHostListLabel->setText(tr("Host List") + tr(":"));
    ui.m_pEventSourceLeftLabel->setText(tr("Event Source") + tr(":"));
    ui.m_pLinkTypeLabel->setText(tr("Link Type") + tr(":"));
    ui.m_pEventTypeLabel->setText(tr("Event Type") + tr(":"));
    ui.m_pCardNoLabel->setText(tr("Card No.") + tr(":"));
    ui.m_pMacAddressLabel->setText(tr("Mac Address") + tr(":"));
    ui.m_pCardNoLabel->hide();
    ui.m_pCardNoEdit->hide();
    ui.m_pMacAddressLabel->hide();
    ui.m_pMacEdit->hide();
    ui.m_pMacEdit->setValidator(new QRegExpValidator(QRegExp(QString::fromLatin1(kMacPattern)), this));
    m_pModeGroup->addButton(ui.m_pEventRadio, 0);
    m_pModeGroup->addButton(ui.m_pCardNoRadio, 1);
    m_pModeGroup->addButton(ui.m_pMacRadio, 2);
    m_pModeGroup->setExclusive(true);

    CACSAlarmDataConvert* dictionary = Foundry::CSingleton<CACSAlarmDataConvert>::Instance();
    FillTypes(m_pMainTypeModel, dictionary->GetMainType());
    QStandardItemModel* const subTypeModels[] = {m_pDeviceEventModel, m_pAlarmInEventModel, m_pDoorEventModel,
                                                 m_pCardReaderEventModel};
    for (int iMainType = 0; iMainType < 4; ++iMainType)
        FillTypes(subTypeModels[iMainType], dictionary->GetLinkSubTypes(iMainType));
    ui.m_pEventMainTypeComboBox->setModel(m_pMainTypeModel);
    ui.m_pEventSubTypeComboBox->setModel(m_pDeviceEventModel);
    ui.m_pEventMainTypeComboBox->setCurrentIndex(0);
    ui.m_pEventSubTypeComboBox->setCurrentIndex(0);
    // The chosen event reads whole; the page's tree panel gives way for it.
    ui.m_pEventMainTypeComboBox->KeepShownTextWhole(kMostEventTypeWidth);
    ui.m_pEventSubTypeComboBox->KeepShownTextWhole(kMostEventTypeWidth);
}

void CEventSourceWidget::SetClientLinkOn(bool on)
{
    m_bClientLinkOn = on;
    Ui_CEventSourceWidget& ui = *m_pUi;
    QWidget* const hostRows[] = {ui.m_pHostListComboBox, ui.m_pHostListLabel, ui.m_pEventSourceLeftLabel,
                                 ui.m_pEventLinkTmpLabel, ui.m_pEventLinkTmpCbx};
    for (QWidget* widget : hostRows)
        widget->setVisible(on);
    OnEventMainTypeChanged(0);
    m_pUi->m_pEventRadio->setChecked(true);
    OnEventChecked();
    if (on)
        connect(m_pUi->m_pHostListComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CEventSourceWidget::OnEventHostIndexChanged, Qt::UniqueConnection);
    m_pUi->m_pMacRadio->setVisible(!on);
}

void CEventSourceWidget::SetHostListModel(CorvaGUIToolkit::CStandardItemModel* model)
{
    m_pHostListModel = model;
    m_pUi->m_pHostListComboBox->setModel(model);
}

void CEventSourceWidget::SetSubDevName(const std::map<int, std::string>& cardReaders,
                                       const std::map<int, std::string>& alarmIns,
                                       const std::map<int, std::string>& caseAlarmIns,
                                       const std::map<int, std::string>& doors)
{
    SetCardReaderNamesAndGuids(cardReaders);
    SetAlarmInNamesAndGuids(alarmIns);
    SetCaseAlarmInNamesAndGuids(caseAlarmIns);
    SetDoorNamesAndGuids(doors);
}

void CEventSourceWidget::SetCardReaderNamesAndGuids(const std::map<int, std::string>& names)
{
    SetModelNames(m_pCardReaderModel, names);
}

void CEventSourceWidget::SetAlarmInNamesAndGuids(const std::map<int, std::string>& names)
{
    SetModelNames(m_pAlarmInModel, names);
}

void CEventSourceWidget::SetCaseAlarmInNamesAndGuids(const std::map<int, std::string>& names)
{
    SetModelNames(m_pCaseAlarmInModel, names);
}

void CEventSourceWidget::SetDoorNamesAndGuids(const std::map<int, std::string>& names)
{
    SetModelNames(m_pDoorModel, names);
}

void CEventSourceWidget::SetLinkageAbility(const std::map<int, QString>& deviceEvents,
                                           const std::map<int, QString>& alarmInEvents,
                                           const std::map<int, QString>& doorEvents,
                                           const std::map<int, QString>& cardReaderEvents)
{
    const std::pair<QStandardItemModel*, const std::map<int, QString>*> lists[] = {
        {m_pDeviceEventModel, &deviceEvents},
        {m_pAlarmInEventModel, &alarmInEvents},
        {m_pDoorEventModel, &doorEvents},
        {m_pCardReaderEventModel, &cardReaderEvents}};
    for (const auto& list : lists) {
        list.first->clear();
        FillTypes(list.first, *list.second);
    }
    FitPopupToNames(m_pUi->m_pEventSubTypeComboBox);
}

void CEventSourceWidget::SetModeAbility(std::vector<std::string> modes)
{
    const auto holds = [&modes](const char* mode) {
        return std::find(modes.begin(), modes.end(), mode) != modes.end();
    };
    m_pUi->m_pEventRadio->setVisible(holds("Event"));
    m_pUi->m_pCardNoRadio->setVisible(holds("CardNo"));
    m_pUi->m_pMacRadio->setVisible(holds("MAC"));
}

void CEventSourceWidget::SetInitLink(const EventCardLinkStruct& link)
{
    m_stEventCardLink = link;
    Ui_CEventSourceWidget& ui = *m_pUi;
    switch (link.model) {
        case 0:
            ShowEventLink(link);
            break;
        case 1:
            OnCardNumberChecked();
            ui.m_pEventMainTypeComboBox->setCurrentIndex(0);
            ui.m_pEventSubTypeComboBox->setCurrentIndex(0);
            ui.m_pMacEdit->clear();
            ui.m_pCardNoRadio->setChecked(true);
            ui.m_pCardNoEdit->setCurrentText(QString::fromStdString(link.cardNo));
            // A stored card reader is found by its place in the list, not by its number.
            ui.m_pSourceComboBox->setCurrentIndex(link.eventSourceID - 1);
            SetEventSourceVisualble(true);
            ui.m_pSourceComboBox->updateGeometry();
            break;
        case 2:
            OnMacChecked();
            ui.m_pEventMainTypeComboBox->setCurrentIndex(0);
            ui.m_pEventSubTypeComboBox->setCurrentIndex(0);
            ui.m_pMacRadio->setChecked(true);
            ui.m_pCardNoEdit->clearEditText();
            ui.m_pMacEdit->setText(QString::fromStdString(link.mac));
            break;
        default:
            ClearCardBox();
            ui.m_pMacEdit->clear();
            ui.m_pEventRadio->setChecked(true);
            ui.m_pEventMainTypeComboBox->setCurrentIndex(0);
            ui.m_pEventSubTypeComboBox->setModel(m_pDeviceEventModel);
            ui.m_pEventSubTypeComboBox->setCurrentIndex(0);
            ui.m_pSourceComboBox->updateGeometry();
            OnEventChecked();
            break;
    }
}

void CEventSourceWidget::ShowEventLink(const EventCardLinkStruct& link)
{
    Ui_CEventSourceWidget& ui = *m_pUi;
    OnEventChecked();
    ui.m_pMacEdit->clear();
    ui.m_pEventRadio->setChecked(true);
    ui.m_pEventMainTypeComboBox->setCurrentIndex(link.mainEventType);
    SelectSubType(link.subType);
    const bool eventInput = link.subType == 4 || link.subType == 5;
    QStandardItemModel* const elements[] = {nullptr, eventInput ? m_pCaseAlarmInModel : m_pAlarmInModel, m_pDoorModel,
                                            m_pCardReaderModel};
    if (link.mainEventType < 1 || link.mainEventType > 3)
        return;
    SelectElement(elements[link.mainEventType], link.eventSourceID);
    ui.m_pEventLinkTmpCbx->updateGeometry();
}

void CEventSourceWidget::SelectSubType(int iSubType)
{
    QComboBox* subTypes = m_pUi->m_pEventSubTypeComboBox;
    const int iRemembered = subTypes->currentIndex();
    const int iRow = subTypes->findData(iSubType, TypeCodeRole);
    if (iRow < 0)
        return;
    subTypes->setCurrentIndex(iRow);
    // The same row again sends no change, so its step is run here.
    if (iRow == iRemembered)
        OnEventSubTypeChanged(iRow);
}

// The element of that number; without one, the element at that place in the
// list (from 1), and none when the list is shorter.
void CEventSourceWidget::SelectElement(QStandardItemModel* elements, int iNumber)
{
    if (elements->rowCount() == 0)
        return;
    const QModelIndexList found =
        elements->match(elements->index(0, 0), SourceNumberRole, iNumber, 1, Qt::MatchExactly);
    m_pUi->m_pEventLinkTmpCbx->setCurrentIndex(found.isEmpty() ? iNumber - 1 : found.first().row());
}

void CEventSourceWidget::SetInitLink(const CORVANE::CrossDeviceLinkCfgSourceStruct& source)
{
    QComboBox* hosts = m_pUi->m_pHostListComboBox;
    hosts->setCurrentIndex(-1);
    if (m_pHostListModel && !source.IdSourceHost.empty()) {
        for (int iRow = 0; iRow < m_pHostListModel->rowCount(); ++iRow) {
            if (Utf8(m_pHostListModel->index(iRow, 0).data(HostIdRole).toString()) == source.IdSourceHost) {
                hosts->setCurrentIndex(iRow);
                break;
            }
        }
    } else if (m_pHostListModel && m_pHostListModel->rowCount() > 0) {
        hosts->setCurrentIndex(0);
    }
    m_stCrossDeviceSource = source;
    EventCardLinkStruct link;
    link.model = source.iProMode;
    link.mainEventType = source.iMainType;
    link.subType = source.iSubType;
    link.cardNo = source.CardNo;
    link.eventSourceID = source.iEventSourceID;
    SetInitLink(link);
}

bool CEventSourceWidget::CheckValid()
{
    m_stEventCardLink = EventCardLinkStruct();
    m_stCrossDeviceSource = CORVANE::CrossDeviceLinkCfgSourceStruct();
    Ui_CEventSourceWidget& ui = *m_pUi;
    QModelIndex element;
    if (ui.m_pCardNoRadio->isChecked()) {
        if (!CheckCardEntry(element))
            return false;
    } else if (ui.m_pEventRadio->isChecked()) {
        if (!CheckEventEntry(element))
            return false;
    } else if (ui.m_pMacRadio->isChecked()) {
        if (!CheckMacEntry())
            return false;
    } else {
        return false;
    }
    if (m_bClientLinkOn) {
        if (!m_pHostListModel || m_pHostListModel->rowCount() == 0)
            return Refuse(ui.m_pHostListComboBox, tr("Select a host controller."));
        m_stCrossDeviceSource.IdSourceHost = Utf8(ui.m_pHostListComboBox->currentData(HostIdRole).toString());
    }
    if (element.isValid()) {
        m_stEventCardLink.eventSourceID = element.data(SourceNumberRole).toInt();
        m_stCrossDeviceSource.iEventSourceID = m_stEventCardLink.eventSourceID;
    }
    return true;
}

bool CEventSourceWidget::CheckCardEntry(QModelIndex& element)
{
    Ui_CEventSourceWidget& ui = *m_pUi;
    const QString cardNo = ui.m_pCardNoEdit->currentText().trimmed();
    if (cardNo.isEmpty())
        return Refuse(ui.m_pCardNoEdit, tr("Card No. cannot be empty."));
    const int iReader = ui.m_pSourceComboBox->currentIndex();
    if (iReader < 0)
        return Refuse(ui.m_pSourceComboBox, tr("Please select one card reader."));
    m_stEventCardLink.model = m_stCrossDeviceSource.iProMode = 1;
    m_stEventCardLink.cardNo = m_stCrossDeviceSource.CardNo = Utf8(cardNo);
    element = m_pCardReaderModel->index(iReader, 0);
    return true;
}

bool CEventSourceWidget::CheckEventEntry(QModelIndex& element)
{
    Ui_CEventSourceWidget& ui = *m_pUi;
    m_stEventCardLink.model = m_stCrossDeviceSource.iProMode = 0;
    const int iMainType = ui.m_pEventMainTypeComboBox->currentIndex();
    m_stEventCardLink.mainEventType = m_stCrossDeviceSource.iMainType = iMainType;
    if (ui.m_pEventSubTypeComboBox->count() == 0) {
        CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("No sub event selected"), this, false,
                                                                             false, false);
        return false;
    }
    const int iSubType = ui.m_pEventSubTypeComboBox->currentData(TypeCodeRole).toInt();
    m_stEventCardLink.subType = m_stCrossDeviceSource.iSubType = iSubType;
    m_stEventCardLink.subEventType = AlarmTypeEnumsStruct::GetEventCodeByMainSubType(iMainType, iSubType);
    if (iMainType == 0)
        return true;
    const int iElement = ui.m_pEventLinkTmpCbx->currentIndex();
    if (iElement < 0) {
        const QString texts[] = {QString(), tr("Please select one alarm input."),
                                 tr("Please choose an access control point."), tr("Please select one card reader.")};
        return Refuse(ui.m_pEventLinkTmpCbx, iMainType >= 1 && iMainType <= 3 ? texts[iMainType] : QString());
    }
    element = ui.m_pEventLinkTmpCbx->model()->index(iElement, 0);
    return true;
}

bool CEventSourceWidget::CheckMacEntry()
{
    QLineEdit* macEdit = m_pUi->m_pMacEdit;
    const QString mac = macEdit->text().trimmed();
    if (mac.isEmpty())
        return Refuse(macEdit, tr("Mac address cannot be empty."));
    if (!QRegExp(QString::fromLatin1(kMacPattern)).exactMatch(mac))
        return Refuse(macEdit, tr("Mac address cannot be match format 00:00:00:00:00:00."));
    m_stEventCardLink.model = m_stCrossDeviceSource.iProMode = 2;
    m_stEventCardLink.mac = Utf8(mac);
    return true;
}

// Points the operator at the field with the reason; always false.
bool CEventSourceWidget::Refuse(QWidget* field, const QString& text)
{
    CorvaGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), text, this);
    return false;
}

bool CEventSourceWidget::GetEventSourceInfo(EventCardLinkStruct& link)
{
    if (!CheckValid())
        return false;
    link.model = m_stEventCardLink.model;
    link.mainEventType = m_stEventCardLink.mainEventType;
    link.subType = m_stEventCardLink.subType;
    link.cardNo = m_stEventCardLink.cardNo;
    link.mac = m_stEventCardLink.mac;
    link.subEventType = m_stEventCardLink.subEventType;
    link.eventSourceID = m_stEventCardLink.eventSourceID;
    return true;
}

bool CEventSourceWidget::GetEventSourceInfo(CORVANE::CrossDeviceLinkCfgSourceStruct& source)
{
    if (!CheckValid())
        return false;
    source = m_stCrossDeviceSource;
    return true;
}

void CEventSourceWidget::SetModifyable(bool modifyable)
{
    Ui_CEventSourceWidget& ui = *m_pUi;
    QWidget* const widgets[] = {ui.m_pEventRadio,
                                ui.m_pEventMainTypeComboBox,
                                ui.m_pEventSubTypeComboBox,
                                ui.m_pCardNoRadio,
                                ui.m_pMacRadio,
                                ui.m_pCardNoEdit,
                                ui.m_pHostListComboBox,
                                ui.m_pEventSourceLeftLabel,
                                ui.m_pSourceComboBox,
                                ui.m_pEventLinkTmpLabel,
                                ui.m_pEventLinkTmpCbx};
    for (QWidget* widget : widgets)
        widget->setEnabled(modifyable);
}

void CEventSourceWidget::SetEventRadioEnabled(bool enabled)
{
    m_pUi->m_pEventRadio->setEnabled(enabled);
}

bool CEventSourceWidget::IsEditing() const
{
    return m_pUi->m_pEventRadio->isEnabled();
}

QLineEdit* CEventSourceWidget::GetCardNoEdit() const
{
    return m_pUi->m_pCardNoEdit->lineEdit();
}

void CEventSourceWidget::SetEventSourceVisualble(bool visible)
{
    m_pUi->m_pEventSourceLeftLabel->setVisible(visible);
    m_pUi->m_pSourceComboBox->setVisible(visible);
}

void CEventSourceWidget::SetEventLinkCbxVisuable(bool visible)
{
    ShowElementRow(visible);
}

void CEventSourceWidget::OnEventChecked()
{
    ShowKindRows(true, false, false);
    ClearCardBox();
    OnEventMainTypeChanged(m_pUi->m_pEventMainTypeComboBox->currentIndex());
    emit EventLinkageClicked();
}

void CEventSourceWidget::OnCardNumberChecked()
{
    ShowKindRows(false, true, false);
    ClearCardBox();
    m_pUi->m_pCardNoEdit->setEnabled(true);
    m_pUi->m_pEventSourceLeftLabel->setText(tr("Card Reader") + tr(":"));
    m_pUi->m_pSourceComboBox->setModel(m_pCardReaderModel);
    emit CardLinkageClicked();
}

void CEventSourceWidget::OnMacChecked()
{
    ShowKindRows(false, false, true);
    ClearCardBox();
    emit MacLinkageCliked();
}

// The rows of one kind shown, those of the other two hidden; the element row
// is the main type's to show, so only the card and MAC kinds hide it.
void CEventSourceWidget::ShowKindRows(bool event, bool card, bool mac)
{
    Ui_CEventSourceWidget& ui = *m_pUi;
    ui.m_pEventTypeLabel->setVisible(event);
    ui.m_pEventMainTypeComboBox->setVisible(event);
    ui.m_pEventSubTypeComboBox->setVisible(event);
    ui.m_pCardNoLabel->setVisible(card);
    ui.m_pCardNoEdit->setVisible(card);
    ui.m_pMacAddressLabel->setVisible(mac);
    ui.m_pMacEdit->setVisible(mac);
    SetEventSourceVisualble(card);
    if (!event)
        ShowElementRow(false);
}

void CEventSourceWidget::ShowElementRow(bool visible)
{
    m_pUi->m_pEventLinkTmpLabel->setVisible(visible);
    m_pUi->m_pEventLinkTmpCbx->setVisible(visible);
}

void CEventSourceWidget::ShowElements(const QString& caption, QStandardItemModel* elements)
{
    m_pUi->m_pEventLinkTmpLabel->setText(caption + tr(":"));
    m_pUi->m_pEventLinkTmpCbx->setModel(elements);
}

void CEventSourceWidget::ClearCardBox()
{
    m_pUi->m_pCardNoEdit->clear();
    m_pUi->m_pCardNoEdit->clearEditText();
}

int CEventSourceWidget::CurrentMainType() const
{
    const QVariant code = m_pUi->m_pEventMainTypeComboBox->currentData(TypeCodeRole);
    return code.isValid() ? code.toInt() : -1;
}

void CEventSourceWidget::OnEventMainTypeChanged(int iIndex)
{
    if (iIndex < 0 || iIndex >= m_pMainTypeModel->rowCount())
        return;
    const int iMainType = m_pMainTypeModel->index(iIndex, 0).data(TypeCodeRole).toInt();
    QComboBox* subTypes = m_pUi->m_pEventSubTypeComboBox;
    switch (iMainType) {
        case 0:
            emit EventLinkageClicked();
            ShowElementRow(false);
            subTypes->setModel(m_pDeviceEventModel);
            break;
        case 1:
            emit EventLinkageClicked();
            ShowElementRow(true);
            if (!m_bClientLinkOn)
                m_pUi->m_pEventLinkTmpCbx->setModel(m_pAlarmInModel);
            subTypes->setModel(m_pAlarmInEventModel);
            // An empty list makes no row current, so its step would not run.
            if (m_bClientLinkOn && m_pAlarmInEventModel->rowCount() == 0)
                OnEventSubTypeChanged(0);
            break;
        case 2:
        case 3: {
            const bool door = iMainType == 2;
            if (!m_bClientLinkOn)
                emit CardLinkageClicked();
            ShowElementRow(true);
            ShowElements(door ? tr("Door") : tr("Card Reader"), door ? m_pDoorModel : m_pCardReaderModel);
            subTypes->setModel(door ? m_pDoorEventModel : m_pCardReaderEventModel);
            if (m_bClientLinkOn)
                emit CardLinkageClicked();
            break;
        }
        default:
            return;
    }
    if (m_bClientLinkOn)
        emit SignalSubAbilityCount(subTypes->model()->rowCount());
}

void CEventSourceWidget::OnEventSubTypeChanged(int iIndex)
{
    if (iIndex < 0 || CurrentMainType() != 1)
        return;
    const QAbstractItemModel* subTypes = m_pUi->m_pEventSubTypeComboBox->model();
    const int iSubType = subTypes->index(iIndex, 0).data(TypeCodeRole).toInt();
    const bool eventInput = iSubType == 4 || iSubType == 5;
    ShowElements(eventInput ? tr("Alarm Input") : tr("Zone"), eventInput ? m_pCaseAlarmInModel : m_pAlarmInModel);
}

void CEventSourceWidget::OnEventHostIndexChanged(int iIndex)
{
    if (!m_pHostListModel || m_pUi->m_pHostListComboBox->currentIndex() < 0)
        return;
    m_vecLinkAbility.clear();
    for (QStandardItemModel* elements : {m_pDoorModel, m_pAlarmInModel, m_pCardReaderModel})
        elements->removeRows(0, elements->rowCount());
    const std::string hostId = Utf8(m_pHostListModel->index(iIndex, 0).data(HostIdRole).toString());
    if (!hostId.empty())
        LoadHost(hostId);
}

void CEventSourceWidget::LoadHost(const std::string& hostId)
{
    // A manager registered after the editor was built is found here.
    if (!m_pDeviceManager)
        m_pDeviceManager = Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetIAbstractMarbDeviceManager();
    if (!m_pDeviceManager)
        return;
    corvane::IAbstractMarbDeviceManager* manager = m_pDeviceManager;
    const std::unique_ptr<corvane::IAbstractMarbDevice, std::function<void(corvane::IAbstractMarbDevice*)>> device(
        manager->CreateAbstractMarbDeviceCopy(hostId),
        [manager](corvane::IAbstractMarbDevice* copy) { manager->DestroyAbstractMarbDeviceCopy(copy); });
    if (!device)
        return;
    QStandardItemModel* const subTypeModels[] = {m_pDeviceEventModel, m_pAlarmInEventModel, m_pDoorEventModel,
                                                 m_pCardReaderEventModel};
    for (QStandardItemModel* model : subTypeModels)
        model->clear();
    corvane::ACSLinkageAbilityStruct ability;
    ReadHostAbility(*device, ability);
    m_vecLinkAbility = WithoutEmptyKeywords(ability.SourceAbility);
    if (m_vecLinkAbility.empty())
        return;
    SetModelNames(m_pAlarmInModel, ElementNames(*device, HostElementKind::AlarmInput));
    SetModelNames(m_pCaseAlarmInModel, ElementNames(*device, HostElementKind::CaseAlarmInput));
    SetModelNames(m_pDoorModel, ElementNames(*device, HostElementKind::Door));
    SetModelNames(m_pCardReaderModel, ElementNames(*device, HostElementKind::CardReader));
    std::map<int, QString> subTypes[4];
    CAlarmLinkAbilityConvert::GetAbilityMaps(subTypes[0], subTypes[1], subTypes[2], subTypes[3], m_vecLinkAbility);
    for (int iMainType = 0; iMainType < 4; ++iMainType)
        FillTypes(subTypeModels[iMainType], subTypes[iMainType]);
    FitPopupToNames(m_pUi->m_pEventSubTypeComboBox);
}

void CEventSourceWidget::OnSelectCardBtnClicked() {}

void SetModelItems(QStandardItemModel* model, int code, const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setData(code, TypeCodeRole);
    model->appendRow(item);
}

void SetModelNames(CorvaGUIToolkit::CStandardItemModel* model, const std::map<int, std::string>& names)
{
    model->removeRows(0, model->rowCount());
    for (const auto& name : names) {
        auto* item = new QStandardItem(CorvaGUIToolkit::ConvertToUnicode(name.second));
        item->setData(name.first, SourceNumberRole);
        model->appendRow(item);
    }
}

}  // namespace ACC
