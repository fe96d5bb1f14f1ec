#include "CorvaPlayWindow/ui/PlayWindow/LinkageAccessPoint.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPushButton>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaPlayWindow/ui/PublicWidget/CombinationModelWithClearItem.h"
#include "Dataloom/LogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "ui_LinkageAccessPoint.h"

namespace CorvaPlayWindow {

namespace {

constexpr int kDoorIDRole = CorvaGUIToolkit::DoorIDRole;
const QString kClear = QStringLiteral("Clear");

}  // namespace

CLinkageAccessPoint::CLinkageAccessPoint(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_CLinkageAccessPointDialog>())
{
    SetTitle(tr("Linkage Access Point Configure"));
    setWindowTitle(tr("Linkage Access Point Configure"));
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    m_pUi->label->setText(tr("Linkage Access Point") + QLatin1Char(':'));
    // The label keeps its whole text beside the combo box's least width; the
    // dialog grows when 400 pixels do not hold both.
    m_pUi->label->setMinimumWidth(m_pUi->label->sizeHint().width());
    setFixedSize(std::max(400, minimumSizeHint().width()), 200);
    m_pUi->m_pEnableCheckBox->setChecked(false);
    m_pUi->label->setEnabled(false);
    m_pUi->m_pLinkageAccessPoint->setEnabled(false);
    connect(m_pUi->m_pEnableCheckBox, &QCheckBox::stateChanged, this, &CLinkageAccessPoint::OnEnableLinkageAccessPoint);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOKBtnClicked()));

    CPublicClientController* client = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    m_pDoorGroupModel = client ? client->GetDoorGroupMgrModel() : nullptr;
    if (!m_pDoorGroupModel)
        return;
    auto* doors = new CCombinationModelWithClearItem(this);
    doors->AddModel(m_pDoorGroupModel);
    m_pUi->m_pLinkageAccessPoint->SetLocationModel(doors);
    m_pUi->m_pLinkageAccessPoint->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_pUi->m_pLinkageAccessPoint, &CGroupComboBox::SignalPressed, this,
            &CLinkageAccessPoint::OnComboBoxTriggerAccessPointPressed);
}

CLinkageAccessPoint::~CLinkageAccessPoint() = default;

void CLinkageAccessPoint::SetAccessPoint(std::uint32_t uDoorID)
{
    m_uDoorID = uDoorID;
    QAbstractItemModel* model = m_pUi->m_pLinkageAccessPoint->LocationModel();
    if (uDoorID == kNoDoor || !model)
        return;
    m_pUi->m_pEnableCheckBox->setChecked(true);
    const QModelIndexList found = model->match(model->index(0, 0), kDoorIDRole, QVariant(uDoorID), 1,
                                               Qt::MatchExactly | Qt::MatchRecursive);
    if (!found.isEmpty())
        m_pUi->m_pLinkageAccessPoint->SetCurrentIndex(found.front());
}

void CLinkageAccessPoint::OnEnableLinkageAccessPoint()
{
    const bool enabled = m_pUi->m_pEnableCheckBox->isChecked();
    m_pUi->label->setEnabled(enabled);
    m_pUi->m_pLinkageAccessPoint->setEnabled(enabled);
}

void CLinkageAccessPoint::OnComboBoxTriggerAccessPointPressed(QModelIndex miIndex)
{
    if (!miIndex.isValid() || !miIndex.model())
        return;
    if (miIndex.data(CorvaGUIToolkit::ClearItemRole).toString() == kClear) {
        m_pUi->m_pLinkageAccessPoint->ClearCurrentIndex();
        m_pUi->m_pLinkageAccessPoint->HidePupup();
    }
}

void CLinkageAccessPoint::OnOKBtnClicked()
{
    const QModelIndex current = m_pUi->m_pLinkageAccessPoint->GetCurrentIndex();
    const QVariant door = current.isValid() ? current.data(kDoorIDRole) : QVariant();
    const bool chosen = m_pUi->m_pEnableCheckBox->isChecked() && current.row() >= 0 && current.column() >= 0 &&
                        current.model() && door.isValid();
    m_uDoorID = chosen ? door.toUInt() : kNoDoor;
    accept();
}

void CLinkageAccessPoint::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            OnOKBtnClicked();
            return;
        default:
            CBaseDialogWithBottom::keyPressEvent(event);
    }
}

}  // namespace CorvaPlayWindow
