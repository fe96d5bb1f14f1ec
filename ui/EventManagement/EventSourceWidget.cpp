#include "ui/EventManagement/EventSourceWidget.h"

#include <algorithm>

#include <QButtonGroup>
#include <QLineEdit>
#include <QRegExpValidator>

#include "CorvaGUIToolkit/StandardItemModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/Singleton.h"
#include "logical/ACCEventManage/ACSAlarmDataConvert.h"
#include "logical/Common/InterfaceSet.h"
#include "ui_EventSourceWidget.h"

namespace ACC {

namespace {

const char kMacPattern[] = "([A-Fa-f0-9]{2}:){5}[A-Fa-f0-9]{2}";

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
