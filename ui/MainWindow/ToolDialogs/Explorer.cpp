#include "ui/MainWindow/ToolDialogs/Explorer.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "ui/MainWindow/ToolDialogs/BaseDisplayCtrl.h"
#include "ui/ResourceManage/GroupMgr.h"
#include "ui_Explorer.h"

// Outside any namespace, as Qt's resource initialisation requires.
static void InitExplorerResources()
{
    Q_INIT_RESOURCE(Explorer);
    Q_INIT_RESOURCE(LocalLog);
    Q_INIT_RESOURCE(ResourceTree);
    Q_INIT_RESOURCE(CSVParser);
}

CExplorer::CExplorer(QWidget* parent) : CBaseDialog(parent), m_pUi(std::make_unique<Ui::CExplorer>())
{
    InitExplorerResources();
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    if (QAbstractItemModel* cameras = CorvaGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetEncodeGroupMgrModel()) {
        cameras->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
        m_pUi->m_pGroupTreeViewWidget->SetModel(cameras);
    }
    m_pUi->m_pGroupTreeViewWidget->SetTitle(tr("Camera Group"));
    m_pUi->m_pSearchBtn->setDefault(true);
    connect(m_pUi->m_pBtnSave, &QPushButton::clicked, this, &CExplorer::OnSaveBtnClicked);
    connect(m_pUi->m_pBtnRemove, &QPushButton::clicked, this, &CExplorer::OnRemoveBtnClicked);
    connect(m_pUi->m_pBtnSendEmail, &QPushButton::clicked, this, &CExplorer::OnSendEmailBtnClicked);
    connect(m_pUi->m_pSearchBtn, &QPushButton::clicked, this, &CExplorer::OnSearch);
    resize(1180, 720);
}

CExplorer::~CExplorer() = default;

void CExplorer::SetDisplayCtrl(CBaseDisplayCtrl* display)
{
    m_pDisplayCtrl = display;
    m_pUi->m_pGridLayout->addWidget(display);
    display->SetPictureGroup();
    m_pUi->m_pPrintBtn->setVisible(false);
}

void CExplorer::OnSaveBtnClicked()
{
    m_pDisplayCtrl->SaveAs();
}

void CExplorer::OnRemoveBtnClicked()
{
    m_pDisplayCtrl->RemovePicture();
}

void CExplorer::OnSendEmailBtnClicked()
{
    const CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (controller && controller->CheckOtherOperRight(UserPermission::SendEmail, this, Dataloom::NoPrivilegeNotice))
        m_pDisplayCtrl->SendEmailWithFile();
}

void CExplorer::OnSearch()
{
    m_pDisplayCtrl->SearchPicture();
}
