// The picture-search window as a whole: its form, the objects it owns and
// their lifetime. A window closed during a search stops the search thread
// before anything the thread reports to is gone.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"

#include <QAbstractButton>
#include <QDate>
#include <QDateTime>
#include <QTimer>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "libFoundry/Log.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ConditionColumn.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ResultColumn.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/WrappedLine.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureResources.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartSearchCameraModel.h"
#include "ui/MainWindow/Title/Intelligent/Vocabulary/DataTransPublic.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"
#include "ui_SmartPictureWnd.h"

namespace Corvane {

namespace {

const char kSmartPictureWndLogger[] = "SmartPictureWnd";

// Data roles of the camera model the proxy filters on, and what passes.
constexpr int kSmartPictureFilterRole = 670;
constexpr int kSmartPictureSecondaryFilterRole = 719;

// The width the form gives the condition column.
constexpr int kSmartPictureConditionWidth = 220;

// Left and vertically centred.
constexpr int kSmartPictureHeaderAlignment = 129;

}  // namespace

CSmartPictureWnd::CSmartPictureWnd(SmartPictureType type, QWidget* parent)
    : QFrame(parent), ui(std::make_unique<Ui::CSmartPictureWnd>()), m_iPageType(type)
{
    InitSmartPictureResources();
    ui->setupUi(this);
    FitResultColumn(ui->horizontalLayout_Buttons, ui->m_pFrame_PictureResult);
    WrappedLine::Follow(ui->m_pLabelHumanMode);
    InitControls();
    InitControlsWithType(type);
    FitConditionColumn(ui->widget, kSmartPictureConditionWidth);
    ConnectConditions();
    InitPager();
    InitCameraTree(type);
    m_pSearchController = new corvane::CSmartImageSearchController(this);
    ConnectSearch();
    InitSearchTimes();
    m_pImportTimer = new QTimer(this);
    ui->m_pFrame_PictureResult->SetPictureShowType(true);
    ui->m_pFrame_PictureFace->SetSupportMultiSel(false);
    CorvaGUIToolkit::CObjectSingleton<CDataTransPublic>::InstanceWith(this);
    ConnectPictureDetails();
    ConnectCameraChoice();
    ConnectResultSelection();
    ConnectPictureExport();
    ConnectSearchPicture();
    ConnectPackageExport();
}

CSmartPictureWnd::~CSmartPictureWnd()
{
    ReleasePictureBuffers();
    StopSearchThread();
}

void CSmartPictureWnd::ConnectConditions()
{
    connect(ui->m_pCheckBoxByPicture, &QAbstractButton::clicked, this, &CSmartPictureWnd::OnCheckBoxByFaceClicked);
    connect(ui->m_pCheckBoxHumanMode, &QAbstractButton::clicked, this, &CSmartPictureWnd::OnCheckBoxHumanModeClicked);
}

void CSmartPictureWnd::InitPager()
{
    ui->m_pPageController->InitPageInfo(1, 0);
}

void CSmartPictureWnd::InitCameraTree(SmartPictureType type)
{
    ui->m_pLocationViewWidget->SetView(ui->m_pCameraTreeView);
    ui->m_pCameraTreeView->setHeaderHidden(true);

    m_pCameraModel = new CSmartSearchCameraModel(ResourceTreeParam::GroupManager(), this, type);
    m_pCameraProxyModel = new CorvaGUIToolkit::CSecondarySortFilterModel(this);
    m_pCameraProxyModel->setDynamicSortFilter(true);
    m_pCameraProxyModel->setFilterRole(kSmartPictureFilterRole);
    m_pCameraProxyModel->setFilterRegExp(QStringLiteral("0"));
    m_pCameraProxyModel->SetSecondaryFilterRole(kSmartPictureSecondaryFilterRole);
    m_pCameraProxyModel->SetSecondaryFilterRegExp(QStringLiteral("0|1"));
    m_pCameraProxyModel->setSourceModel(m_pCameraModel);
    ui->m_pCameraTreeView->setModel(m_pCameraProxyModel);
    m_pCameraModel->setHeaderData(0, Qt::Horizontal, kSmartPictureHeaderAlignment, Qt::TextAlignmentRole);
}

void CSmartPictureWnd::InitSearchTimes()
{
    const QDate today = QDate::currentDate();
    ui->m_pStartTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->m_pEndTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

void CSmartPictureWnd::ReleasePictureBuffers()
{
    for (unsigned char** buffer : {&m_pPictureBuffer, &m_pFaceCompareBuffer, &m_pFaceLibBuffer}) {
        delete[] * buffer;
        *buffer = nullptr;
    }
    m_uPictureBufferLen = 0;
}

void CSmartPictureWnd::StopSearchThread()
{
    CSearchThread* thread = &m_searchThread;
    // Nothing the thread still reports may reach a window being taken apart.
    disconnect(thread, nullptr, this, nullptr);
    thread->setCancel();
    thread->StopRun();
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (thread->isRunning()) {
        FOUNDRY_LOG_INFO(kSmartPictureWndLogger, "The picture search closes; its device search ends on its own.");
        return;
    }
    // Idle, or in the last steps of its end: the wait covers only those.
    thread->wait();
    delete thread;
}

}  // namespace Corvane
