#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/CameraSelect.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLayout>
#include <QPushButton>

#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/InformationMgr.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmPageParts.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"
#include "ui/ResourceManage/GroupMgr.h"

void Ui_CCameraSelect::setupUi(QWidget* content)
{
    if (content->objectName().isEmpty())
        content->setObjectName(QStringLiteral("CCameraSelect"));
    content->resize(271, 203);
    gridLayout = new QGridLayout(content);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_pCameraTreeViewWidget = new CTreeViewWidget(content);
    m_pCameraTreeViewWidget->setObjectName(QStringLiteral("m_pCameraTreeViewWidget"));
    m_pCameraTreeViewWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_pCameraTreeViewWidget->setMinimumHeight(150);
    gridLayout->addWidget(m_pCameraTreeViewWidget, 0, 0);
    retranslateUi(content);
}

void Ui_CCameraSelect::retranslateUi(QWidget* content)
{
    content->setWindowTitle(QCoreApplication::translate("CCameraSelect", "CCameraSelect"));
}

CCameraSelect::CCameraSelect(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    ui.setupUi(GetSetUpUiWidget());
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    SetConfirmBtnVisible(true);
    SetCancelBtnVisible(false);
    SetCloseBtnVisible(true);
    m_pCameraModel = CorvaGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetEncodeGroupMgrModel();
    if (m_pCameraModel) {
        m_pFilter = Corvane::MakeAlarmTreeFilter(*m_pCameraModel, this);
        ui.m_pCameraTreeViewWidget->SetModel(m_pFilter);
    }
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnApplyBtn()), Qt::AutoConnection);
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnCloseBtn()), Qt::AutoConnection);
}

CCameraSelect::~CCameraSelect() = default;

void CCameraSelect::OnApplyBtn()
{
    const QModelIndex current = ui.m_pCameraTreeViewWidget->CurrentGroupViewIndex();
    const QModelIndex source = current.model() == m_pFilter ? m_pFilter->mapToSource(current) : current;
    m_pCamera = m_pCameraModel ? m_pCameraModel->FindCameraByCameraIndex(source) : nullptr;
    if (!m_pCamera) {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("Please select a camera."), this, false, false, false);
        return;
    }
    ui.m_pCameraTreeViewWidget->ClearLocationView();
    accept();
}

void CCameraSelect::OnCloseBtn()
{
    ui.m_pCameraTreeViewWidget->ClearLocationView();
    done(0);
}
