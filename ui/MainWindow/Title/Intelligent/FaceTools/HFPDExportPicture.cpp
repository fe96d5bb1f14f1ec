#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDExportPicture.h"

#include <QDateTime>
#include <QPushButton>

#include "CorvaGUIToolkit/FileDialogs.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/Progress.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDExportRight.h"

namespace {

constexpr int kDownloadColumn = 2;

}  // namespace

CHFPDExportPicture::CHFPDExportPicture(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    m_ui.setupUi(GetSetUpUiWidget());
    setFixedSize(460, 400);
    CorvaGUIToolkit::CTableWidget& table = *m_ui.m_pExportTable;
    Corvane::SetUpExportRangeColumns(table, {tr("Number"), tr("Data Range"), tr("DownLoad")});
    SetCloseBtnVisible(true);
    GetConfirmBtn()->hide();
    connect(&table, &QAbstractItemView::clicked, this, &CHFPDExportPicture::OnTableClicked);
    connect(GetCancelBtn(), &QPushButton::clicked, this, &CHFPDExportPicture::OnCancelExport);
    connect(&m_thread, &QThread::finished, this, &CHFPDExportPicture::OnSearchFinished);
    m_pProgress = new CorvaGUIToolkit::CProgress(this);
}

CHFPDExportPicture::~CHFPDExportPicture()
{
    m_thread.stop();
    m_thread.wait();
}

void CHFPDExportPicture::SetParama(std::string taskID, int total, const corvane::ICamera* camera,
                                   const corvane::IAbstractDevice* device)
{
    if (!camera && !device)
        return;
    m_strTaskID = std::move(taskID);
    m_iTotal = qMax(0, total);
    m_pCamera = camera;
    m_pDevice = device;
}

void CHFPDExportPicture::SetExportUI()
{
    Corvane::FillExportRanges(*m_ui.m_pExportTable, m_iTotal, kRange);
}

Rewindcore::HFPDSearchTask CHFPDExportPicture::SliceOfRow(int row) const
{
    const bool partialLast = row == m_iTotal / kRange;
    return {m_strTaskID, row * kRange, partialLast ? m_iTotal % kRange : kRange};
}

void CHFPDExportPicture::OnTableClicked(QModelIndex miIndex)
{
    if (miIndex.column() != kDownloadColumn || m_thread.isRunning() || !Corvane::MayExportHFPD(this, m_pCamera, m_pDevice))
        return;
    const QString folder = CorvaGUIToolkit::FileDialogs::GetExistingDirectory(this, tr("Export Pictures"));
    if (folder.isEmpty())
        return;
    m_strPath = Corvane::CHFPDDownloadThread::FreeExportPath(
        folder, QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")));
    const Rewindcore::HFPDSearchTask slice = SliceOfRow(miIndex.row());
    delete m_pProgress;
    m_pProgress = new CorvaGUIToolkit::CProgress(this);
    connect(&m_thread, &Corvane::CHFPDDownloadThread::SignalsProcess, m_pProgress,
            &CorvaGUIToolkit::CProgress::OnProgressChanged);
    connect(m_pProgress, &CorvaGUIToolkit::CProgress::SignalCancel, this,
            &CHFPDExportPicture::OnCancelDownloadPicture);
    m_thread.SetDownloadParma(slice.iStart, slice.iStart + kRange, m_strPath, slice, m_pCamera, m_pDevice);
    m_thread.start();
    m_pProgress->exec();
}

void CHFPDExportPicture::OnCancelExport()
{
    close();
}

void CHFPDExportPicture::OnCancelDownloadPicture()
{
    // The thread deletes its package task on the device as it stops.
    m_thread.stop();
    m_thread.wait();
}

void CHFPDExportPicture::OnSearchFinished()
{
    if (m_pProgress)
        m_pProgress->close();
    QString text = tr("Exporting failed.");
    if (m_thread.GetDownloadResult() == 1)
        text = tr("Exported.");
    else if (m_thread.GetDownloadResult() == 2)
        text = tr("Cancelled.");
    else if (m_thread.GetWriteData())
        text = tr("Exporting failed.No right to write data into the path.");
    else if (m_thread.GetResourceError())
        text = tr("Exporting failed.Hard disk space is not enough.");
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, this, false, false, false);
}
