#include "ui/ResourceManage/AddGroup.h"

#include <algorithm>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/LocationViewWidget.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/TableView.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/ValidateLineEdit.h"
#include "Dataloom/InformationMgr.h"
#include "ui/Public/PublicWidget/CheckState.h"

namespace Corvane {

namespace add_group {

constexpr int kNameLimit = 64;
const QSize kRenameSize(350, 150);
const QSize kAddSize(350, 180);
const QSize kDeviceListSize(600, 480);

// The form's own texts.
QString FormText(const char* text)
{
    return QCoreApplication::translate("CAddGroup", text);
}

}  // namespace add_group

CAddGroup::CAddGroup(QWidget* parent, bool rename) : CBaseDialogWithBottom(parent), m_bRename(rename)
{
    BuildForm();
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOKBtnClicked()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnAbouttoClose()));
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnAbouttoClose()));
    m_pEditName->setValidator(new CorvaGUIToolkit::CRegExpValidator(add_group::kNameLimit, m_pEditName));
    m_pEditName->setFocus(Qt::OtherFocusReason);
    connect(m_pCheckbox, &QCheckBox::stateChanged, this, &CAddGroup::OnCheckStateChanged);
    ShowDeviceList(false);
    m_pLocationViewWidget->SetView(m_pTableView);
    m_pCheckbox->setVisible(!m_bRename);
    setFixedSize(m_bRename ? add_group::kRenameSize : add_group::kAddSize);
}

void CAddGroup::BuildForm()
{
    QWidget* form = GetSetUpUiWidget();
    form->setObjectName(QStringLiteral("CAddGroup"));
    form->setWindowTitle(add_group::FormText("AddGroup"));
    auto* grid = new QGridLayout(form);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setVerticalSpacing(9);
    grid->setContentsMargins(12, 12, 12, 12);

    m_pLabelName = new QLabel(add_group::FormText("Group Name:"), form);
    m_pLabelName->setObjectName(QStringLiteral("labelName"));
    // 90 pixels, or what the translated text needs.
    m_pLabelName->setFixedWidth(std::max(90, m_pLabelName->sizeHint().width()));
    m_pEditName = new CorvaGUIToolkit::CValidateLineEdit(form);
    m_pEditName->setObjectName(QStringLiteral("m_pEditName"));
    m_pEditName->setMinimumWidth(200);
    m_pEditName->setMaximumWidth(300);
    grid->addWidget(m_pLabelName, 0, 0);
    grid->addWidget(m_pEditName, 0, 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);

    m_pCheckbox = new CorvaGUIToolkit::CCheckBox(form);
    m_pCheckbox->setObjectName(QStringLiteral("m_pCheckbox"));
    m_pCheckbox->setFixedHeight(22);
    m_pCheckbox->setText(add_group::FormText("Create Group by Device Name"));
    grid->addWidget(m_pCheckbox, 1, 0, 1, 2);

    auto* list = new QGridLayout;
    list->setObjectName(QStringLiteral("gridLayout"));
    m_pLocationViewWidget = new CorvaGUIToolkit::CLocationViewWidget(form);
    m_pLocationViewWidget->setObjectName(QStringLiteral("m_pLocationViewWidget"));
    m_pLocationViewWidget->setFixedSize(250, 29);
    m_pTableView = new CorvaGUIToolkit::CTableView(form);
    m_pTableView->setObjectName(QStringLiteral("m_pTableView"));
    m_pTableView->setMinimumHeight(280);
    list->addWidget(m_pLocationViewWidget, 1, 0);
    list->addWidget(m_pTableView, 2, 0);
    list->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    grid->addLayout(list, 3, 0, 1, 3);
}

void CAddGroup::SetTableListModel(QAbstractItemModel* model)
{
    m_pTableView->setModel(model);
    // A click on the header's box ticks or unticks every device of the list, whatever filter it is shown through.
    connect(model, &QAbstractItemModel::headerDataChanged, this,
            [model](Qt::Orientation orientation, int first, int last) {
                if (orientation != Qt::Horizontal || first > 0 || last < 0)
                    return;
                const auto state =
                    static_cast<Qt::CheckState>(model->headerData(0, orientation, Qt::CheckStateRole).toInt());
                CheckState::SetTopLevelState(*model, state);
            });
    m_pTableView->setColumnWidth(0, 250);
    m_pTableView->header()->setStretchLastSection(true);
}

QString CAddGroup::GetName() const
{
    return m_pEditName->text().trimmed();
}

void CAddGroup::SetName(const QString& name)
{
    m_pEditName->setText(name);
    m_strName = name;
}

bool CAddGroup::IsCreateGroupByDevice() const
{
    return m_pCheckbox->checkState() == Qt::Checked;
}

void CAddGroup::ShowDeviceList(bool show)
{
    m_pTableView->setVisible(show);
    m_pLocationViewWidget->setVisible(show);
}

void CAddGroup::OnCheckStateChanged(int iState)
{
    const bool byDevice = iState == Qt::Checked;
    if (byDevice)
        m_pEditName->clear();
    m_pEditName->setEnabled(!byDevice);
    ShowDeviceList(byDevice);
    setFixedSize(byDevice ? add_group::kDeviceListSize : add_group::kAddSize);
}

bool CAddGroup::HasCheckedDevice() const
{
    const QAbstractItemModel* model = m_pTableView->model();
    if (!model || model->rowCount() == 0)
        return false;
    return !model->match(model->index(0, 0), Qt::CheckStateRole, Qt::Checked, 1, Qt::MatchStartsWith | Qt::MatchWrap)
                .isEmpty();
}

void CAddGroup::OnOKBtnClicked()
{
    if (IsCreateGroupByDevice()) {
        if (!HasCheckedDevice()) {
            CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
                tr("Please slect at least one device."), this, false, false, false);
            return;
        }
        accept();
        return OnAbouttoClose();
    }
    const QString name = GetName();
    if (name.isEmpty()) {
        CorvaGUIToolkit::CToolTip::ShowText(m_pEditName->mapToGlobal(QPoint(0, 0)), tr("Name cannot be empty."));
        m_pEditName->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (name == m_strName)
        return reject();
    accept();
    OnAbouttoClose();
}

void CAddGroup::OnAbouttoClose()
{
    m_pLocationViewWidget->ClearFilterText();
    if (sender() == GetCloseBtn() || sender() == GetCancelBtn())
        reject();
}

}  // namespace Corvane
