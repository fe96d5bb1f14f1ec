// What the operator does with the result list once it is filled: ticks for
// export, Select All, cells that follow the page's size, an enlarged detail
// area or clip window, and the clearing of the results whose camera left the
// site. The page's pictures and records are only re-added, never fetched.
#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>
#include <cstring>

#include "CorvaGUIToolkit/PicLabelList.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartSearchCameraModel.h"
#include "ui/Public/PublicWidget/PageController.h"
#include "ui_SmartPictureWnd.h"

namespace Corvane {

namespace {

const QRgb kSmartSelectionBand = qRgb(57, 57, 57);

// The tool tips on show, in cell order, so that re-added cells keep them.
QStringList SmartSelectionTips(const CorvaGUIToolkit::CPicLabelList& list, const QList<unsigned int>& ids)
{
    QStringList tips;
    for (unsigned int id : ids) {
        const QWidget* cell = list.GetPicLabel(id);
        tips.append(cell ? cell->toolTip() : QString());
    }
    return tips;
}

}  // namespace

void CSmartPictureWnd::ConnectResultSelection()
{
    connect(ui->m_pBtn_SelectAll, &QAbstractButton::clicked, this, &CSmartPictureWnd::OnSelectAllBtnClicked);
    connect(ui->m_pFrame_PictureResult, &CorvaGUIToolkit::CPicLabelList::SignalPicCheckStateChanged, this,
            &CSmartPictureWnd::OnSignalPicCheckStateChanged);
    connect(ui->m_pFrame_BigPicture, &CSmartPicturePlayWnd::SignalMaxBtnClicked, this,
            &CSmartPictureWnd::OnSignalDoubleClicked);
    connect(ui->m_pFrameBigPicture, &CBigPictureFrame::SignalMaxBtnClicked, this,
            &CSmartPictureWnd::OnSignalDoubleClicked);
    // The model announces every camera of the rows going, also of a whole
    // group; the guard ends the connection before the page's children go.
    connect(m_pCameraModel, &CSmartSearchCameraModel::SignalCameraRemoved, &m_cameraRemovalGuard,
            [this](uint cameraID) { OnCameraRemoved(cameraID); });
}

void CSmartPictureWnd::OnSignalPicCheckStateChanged()
{
    const int checked = ui->m_pFrame_PictureResult->GetCheckedPicCount();
    ui->m_pBtn_Export->setEnabled(checked > 0);
    ui->m_pBtn_Export->setText(checked > 0 ? tr("Export") + QStringLiteral("(%1)").arg(checked) : tr("Export"));
}

void CSmartPictureWnd::OnSelectAllBtnClicked()
{
    const bool allChecked = ui->m_pFrame_PictureResult->IsAllChecked();
    ui->m_pBtn_SelectAll->setText(allChecked ? tr("Select All") : tr("Deselect All"));
    ui->m_pFrame_PictureResult->SetAllCheckBoxState(!allChecked);
}

void CSmartPictureWnd::resizeEvent(QResizeEvent* event)
{
    ChangePictureSize();
    QFrame::resizeEvent(event);
}

void CSmartPictureWnd::showEvent(QShowEvent* event)
{
    ChangePictureSize();
    QFrame::showEvent(event);
}

void CSmartPictureWnd::ChangePictureSize()
{
    if (m_iFaceSearchType != kFaceComparison)
        m_pixSecondPicture = QPixmap();
    CorvaGUIToolkit::CPicLabelList* list = ui->m_pFrame_PictureResult;
    if (!m_listPagePixmaps.isEmpty()) {
        const QList<unsigned int> checked = m_bSelectMode ? list->GetCheckedPics(nullptr) : QList<unsigned int>();
        const QStringList tips = SmartSelectionTips(*list, m_listResultPicIds);
        list->DelAllPics();
        const QSize cell = ResultCellSize();
        list->SetPictureSize(static_cast<unsigned>(std::max(0, cell.width())),
                             static_cast<unsigned>(std::max(0, cell.height())));
        // The list gives the same pictures their old IDs again: the stores
        // keyed by them stay valid.
        m_listResultPicIds = list->AddPics(m_listPagePixmaps);
        m_mapPictureRecords.clear();
        for (int i = 0; i < m_listResultPicIds.size() && static_cast<std::size_t>(i) < m_vecPageRecords.size(); ++i)
            m_mapPictureRecords.insert(m_listResultPicIds.at(i), m_vecPageRecords[static_cast<std::size_t>(i)]);
        list->SetLabelTips(tips);
        list->ShowPage(1);
        list->SetCheckBoxVisible(m_bSelectMode);
        for (unsigned int id : checked)
            list->SetPicChecked(id, true);
    }
    if (m_iSelectedIndex >= 0)
        list->SetPicSelected(static_cast<unsigned int>(m_iSelectedIndex), true);
}

void CSmartPictureWnd::OnSignalDoubleClicked()
{
    if (m_iFaceSearchType != kFaceComparison)
        m_pixSecondPicture = QPixmap();
    if (sender() == ui->m_pFrameBigPicture) {
        m_bBigPictureMax = !m_bBigPictureMax;
        ui->widget_2->setVisible(!m_bBigPictureMax);
        ui->m_pFrame_BigPicture->setVisible(!m_bBigPictureMax);
        if (m_bBigPictureMax)
            ShowBigPictureEnlarged();
        else
            ChangePictureSize();
        ui->m_pFrameBigPicture->SetMaxBtnStyle(m_bBigPictureMax);
        return;
    }
    m_bPlayWndMax = !m_bPlayWndMax;
    ui->widget_2->setVisible(!m_bPlayWndMax);
    ui->widget_3->setVisible(!m_bPlayWndMax);
    if (!m_bPlayWndMax)
        ChangePictureSize();
    ui->m_pFrame_BigPicture->SetMaxBtnStyle(m_bPlayWndMax);
}

// A pair side by side over the whole right part; a single picture only
// grows with its frame.
void CSmartPictureWnd::ShowBigPictureEnlarged()
{
    if (m_pixBigPicture.isNull() || m_pixSecondPicture.isNull())
        return;
    const QSize half(ui->widget_4->width() / 2, ui->widget_4->height() - ui->label_10->height());
    ui->m_pFrameBigPicture->SetPixmap(m_pixBigPicture.scaled(half, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                                      m_pixSecondPicture.scaled(half, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

bool CSmartPictureWnd::IsSearchedCamera(unsigned int cameraID) const
{
    if (m_pCurrentCamera && m_pCurrentCamera->GetCameraID() == cameraID)
        return true;
    return std::any_of(
        m_vecSearchCameras.begin(), m_vecSearchCameras.end(),
        [cameraID](const corvane::ICamera* camera) { return camera && camera->GetCameraID() == cameraID; });
}

void CSmartPictureWnd::OnCameraRemoved(unsigned int cameraID)
{
    if (IsSearchedCamera(cameraID))
        ClearRemovedCameraResults();
}

// The camera object goes once its row has gone: nothing may keep it, and
// what still searches with it is called off and its results dropped.
void CSmartPictureWnd::ClearRemovedCameraResults()
{
    if (m_searchThread.isRunning()) {
        m_bDiscardSearch = true;
        m_searchThread.requestInterruption();
    }
    if (m_pSearchController->IsSearching())
        m_pSearchController->Interrupt();

    m_pageDecoder.Drop();
    ui->m_pFrame_PictureResult->DelAllPics();
    m_listResultPicIds.clear();
    ui->m_pFrameBigPicture->SetPictureRect(0, 0, 0, 0);
    ui->m_pFrameBigPicture->SetPixmap(QPixmap(), QPixmap());
    SetAttributeLine(QString());
    DropChosenPictures();
    disconnect(ui->m_pPageController, QOverload<uint>::of(&CPageController::SignalPageChanged), this,
               &CSmartPictureWnd::OnChangePage);
    ui->m_pPageController->InitPageInfo(0, 0);
    ui->m_pFrame_BigPicture->InitControls();
    m_listPagePixmaps.clear();
    m_uShownPictureId = 0;
    m_pixBigPicture = QPixmap();
    m_pCurrentCamera = nullptr;
    m_vecSearchCameras.clear();
    ui->m_pFrame_BigPicture->SetCamera(nullptr);
    SetResultButtons();
}

void CSmartPictureWnd::ReInitControls()
{
    DropChosenPictures();
    ui->m_pFrame_PictureResult->DelAllPics();
    // Emptied with the list, or the next resize would bring the cells back.
    m_listResultPicIds.clear();
    m_listPagePixmaps.clear();
    ui->m_pFrameBigPicture->SetPixmap(QPixmap(), QPixmap());
    ui->m_pPageController->InitPageInfo(1, 0);
    ui->m_pLineEdit_Plate->clear();
    ui->m_pFrame_BigPicture->InitControls();
    m_uShownPictureId = 0;
    InitSearchTimes();
    ui->m_pFrame_PictureFace->resize(ui->m_pFrame_PictureFace->width(), ui->scrollArea->height());
    ui->m_pLineEdit_PicSimilarity->setText(QStringLiteral("40"));
}

QImage CSmartPictureWnd::GetImageWithBackground(const QImage& image, int top, int bottom)
{
    top = std::max(0, top);
    bottom = std::max(0, bottom);
    // Rows are copied byte for byte, so the picture first takes the result's format.
    const QImage picture = image.convertToFormat(QImage::Format_RGB32);
    QImage result(picture.width(), top + picture.height() + bottom, QImage::Format_RGB32);
    if (result.isNull())
        return result;
    result.fill(kSmartSelectionBand);
    const auto rowBytes = static_cast<std::size_t>(picture.width()) * 4;
    for (int row = 0; row < picture.height(); ++row)
        std::memcpy(result.scanLine(top + row), picture.constScanLine(row), rowBytes);
    return result;
}

}  // namespace Corvane
