// The frequent-person page's result grids: a page of 15 persons asked of the
// device, their pictures downloaded and decoded off the GUI thread, captions,
// pager and the rebuild after a resize from the pictures held.
#include <memory>

#include <QFontMetrics>
#include <QGridLayout>
#include <QPushButton>
#include <QResizeEvent>

#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/PicLabelWidget.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "libFoundry/OutsidePicture.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Common/Loggers.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractDevice.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/PageDecoder.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"
#include "ui/Public/PublicWidget/PageController.h"

namespace Corvane {

namespace {

using PageDecoding::CellJob;
using PageDecoding::DecodedCell;
using PageDecoding::DecodedPage;

// Persons to a row where the grid is wide enough for their counts.
constexpr int kMostColumns = 5;

// The grid's columns and the size of each picture in it.
struct HfpdCells
{
    int columns = kMostColumns;
    QSize picture;
};

// As many columns as fit cells that hold the widest count line whole, up to
// five; the rows share the grid's height, each keeping room for its caption
// (the count and the name, a line each), which would otherwise lie over the
// picture and its buttons.
HfpdCells HfpdCellsIn(const CorvaGUIToolkit::CPicLabelList& grid, int countWidth, int persons)
{
    const QRect inside = grid.contentsRect();
    const auto* layout = qobject_cast<const QGridLayout*>(grid.layout());
    const int across = layout ? qMax(0, layout->horizontalSpacing()) : 0;
    const int down = layout ? qMax(0, layout->verticalSpacing()) : 0;
    const int caption =
        grid.fontMetrics().boundingRect(QRect(), Qt::AlignHCenter, QStringLiteral("0\n0")).height();
    HfpdCells cells;
    cells.columns = qBound(1, (inside.width() + across) / qMax(1, countWidth + across), kMostColumns);
    const int rows = (persons + cells.columns - 1) / cells.columns;
    cells.picture = QSize(qMax(0, (inside.width() - (cells.columns - 1) * across) / cells.columns),
                          qMax(0, (inside.height() - (rows - 1) * down) / rows - caption));
    return cells;
}

// The bytes a result page's work downloaded, one entry per person.
using HfpdPageBytes = std::vector<QByteArray>;

CellJob HfpdDecodeJob(const QByteArray& bytes)
{
    return [bytes] {
        DecodedCell cell;
        if (!bytes.isEmpty())
            cell.image = Foundry::OutsidePicture::Decode(bytes, corvane::loggers::kMainWindow);
        cell.bDecoded = !cell.image.isNull();
        if (!cell.bDecoded && !bytes.isEmpty())
            qDebug("Failed to load image");
        return cell;
    };
}

}  // namespace

CFaceHighFrequencyDlg::ResultView CFaceHighFrequencyDlg::View(int tab)
{
    if (tab == 0)
        return {m_ui.m_pPicResultFrame, m_ui.m_pPageController, m_ui.m_pHFPDSearchFrameBigPicture,
                m_ui.m_pHFPDSearchFrame_BigPicture, m_ui.m_pLabelDetail, &m_vecSearchResults, &m_listSearchPictures,
                &m_listSearchLabels, &m_mapSearchLabels, &m_vecSearchBytes, &m_uSearchTotal, &m_iSearchCurrentPage,
                &m_bSearchNewSearch, &m_uSearchSelected, m_pSearchDecoder.get()};
    return {m_ui.m_pHumanConflictPicResult, m_ui.m_pPageController_2, m_ui.m_pHFPDConfFrameBigPicture,
            m_ui.m_pHFPDConfFrame_BigPicture, m_ui.m_pConfLabelDetail, &m_vecTaskResults, &m_listTaskPictures,
            &m_listTaskLabels, &m_mapTaskLabels, &m_vecTaskBytes, &m_uTaskTotal, &m_iTaskCurrentPage,
            &m_bTaskNewSearch, &m_uTaskSelected, m_pTaskDecoder.get()};
}

void CFaceHighFrequencyDlg::EnableExports(int tab, bool enabled)
{
    if (tab == 0) {
        m_ui.m_pPbtExportCurrent->setEnabled(enabled);
        m_ui.m_pExportBtnAlarm->setEnabled(enabled);
    } else {
        m_ui.m_pExportBtnConflict->setEnabled(enabled);
    }
}

void CFaceHighFrequencyDlg::LinkPager(int tab, bool linked)
{
    CPageController* pager = View(tab).pager;
    disconnect(pager, QOverload<uint>::of(&CPageController::SignalPageChanged), this,
               &CFaceHighFrequencyDlg::OnChangePage);
    if (linked)
        connect(pager, QOverload<uint>::of(&CPageController::SignalPageChanged), this,
                &CFaceHighFrequencyDlg::OnChangePage);
}

void CFaceHighFrequencyDlg::ClearDetails(int tab)
{
    const ResultView view = View(tab);
    view.picture->SetPictureRect(0, 0, 0, 0);
    view.picture->SetPixmap(QPixmap(), QPixmap());
    view.clip->InitControls();
}

// What a page request and a removed camera empty alike; pictures still
// on their way are dropped.
void CFaceHighFrequencyDlg::ClearResults(int tab)
{
    const ResultView view = View(tab);
    view.decoder->Drop();
    view.detail->clear();
    view.grid->DelAllPics();
    ClearDetails(tab);
    view.pictures->clear();
    view.labels->clear();
    view.labelMap->clear();
    view.bytes->clear();
    LinkPager(tab, false);
}

void CFaceHighFrequencyDlg::ResetResultView(int tab)
{
    ClearResults(tab);
    View(tab).clip->SetCamera(nullptr);
    EnableExports(tab, false);
    View(tab).pager->InitPageInfo(1, 0);
}

void CFaceHighFrequencyDlg::SearchPictures(int page)
{
    m_pManager->SetParentWidget(this);
    ClearResults(m_iCurrentTab);
    const Rewindcore::HFPDSearchTask task{m_iCurrentTab == 0 ? m_strSearchTaskID : m_strCurrentTaskID,
                                          (page - 1) * kPageSize, kPageSize};
    if (m_iCurrentTab == 0)
        m_pManager->SearchTaskHFPDResult(task, m_pSearchedCamera, nullptr);
    else if (m_pTaskDevice)
        m_pManager->SearchTaskHFPDResult(task, nullptr, m_pTaskDevice);
}

void CFaceHighFrequencyDlg::OnChangePage(uint page)
{
    *View(m_iCurrentTab).currentPage = static_cast<int>(page);
    ClearDetails(m_iCurrentTab);
    SearchPictures(static_cast<int>(page));
}

// The login of the device holding the tab's pictures, from its stored record.
corvane::LoginParam CFaceHighFrequencyDlg::PictureLogin(int tab) const
{
    std::string guid;
    if (tab == 1)
        guid = m_pTaskDevice ? m_strTaskDeviceGUID : std::string();
    else if (!m_vecSearchedCameras.empty() && m_vecSearchedCameras.front())
        guid = m_vecSearchedCameras.front()->GetDeviceGUID();
    corvane::AbstractMarbDeviceStruct device;
    if (!guid.empty())
        corvane::CInterfaceSet::Instance()->GetAbstractDeviceStructByDeviceGUID(device, guid);
    return device.LoginParam;
}

void CFaceHighFrequencyDlg::OnSearchFileComplete()
{
    const int tab = m_iCurrentTab;
    const ResultView view = View(tab);
    if (*view.newSearch) {
        LinkPager(tab, false);
        *view.total = m_pManager->GetSearchTaskHFPDTotal();
        const int pages = static_cast<int>((*view.total + kPageSize - 1) / kPageSize);
        if (pages == 0)
            ShowNotice(tr("No file found."));
        *view.currentPage = 1;
        if (tab == 0)
            m_iSearchPageCount = pages;
        *view.newSearch = false;
        view.pager->InitPageInfo(pages, static_cast<int>(*view.total));
    }
    LinkPager(tab, true);
    view.grid->DelAllPics();
    *view.results = m_pManager->GetSearchTaskHFPDData(1, kPageSize);
    if (view.results->empty()) {
        EnableExports(tab, false);
        return;
    }
    // The cells show at once, captioned; their pictures follow.
    view.pictures->clear();
    for (std::size_t i = 0; i < view.results->size(); ++i)
        view.pictures->append(QPixmap());
    view.bytes->assign(view.results->size(), QByteArray());
    AddKeptPictures(tab);
    EnableExports(tab, true);
    FetchPictures(tab);
}

void CFaceHighFrequencyDlg::FetchPictures(int tab)
{
    const ResultView view = View(tab);
    std::vector<std::string> urls;
    for (const Rewindcore::SearchTaskHFPDData& record : *view.results)
        urls.push_back(record.strPicUrl);
    auto bytes = std::make_shared<HfpdPageBytes>(urls.size());
    corvane::CHFPDSearchManager* manager = m_pManager;
    const corvane::LoginParam login = PictureLogin(tab);
    auto work = [manager, login, urls, bytes] {
        return PageDecoding::RunEach(urls.size(), [&](std::size_t i) {
            unsigned char* data = nullptr;
            unsigned int length = 0;
            if (!urls[i].empty() && manager->DownLoadDataByurl(data, length, login, urls[i]) && data)
                (*bytes)[i] = QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(length));
            delete[] data;
            return HfpdDecodeJob((*bytes)[i]);
        });
    };
    view.decoder->Start(std::move(work), [this, tab, bytes](const DecodedPage& cells) { ShowPictures(tab, cells, *bytes); });
}

void CFaceHighFrequencyDlg::ShowPictures(int tab, const DecodedPage& cells, const std::vector<QByteArray>& bytes)
{
    const ResultView view = View(tab);
    for (std::size_t i = 0; i < cells.size() && static_cast<int>(i) < view.pictures->size(); ++i) {
        (*view.bytes)[i] = bytes[i];
        if (!cells[i].bDecoded)
            continue;
        const QPixmap picture = QPixmap::fromImage(cells[i].image);
        (*view.pictures)[static_cast<int>(i)] = picture;
        if (auto* cell = qobject_cast<CorvaGUIToolkit::CPicLabel*>(view.grid->GetPicLabel(view.labels->value(int(i)))))
            cell->SetPicture(picture);
    }
}

void CFaceHighFrequencyDlg::AddKeptPictures(int tab)
{
    const ResultView view = View(tab);
    int countWidth = 0;
    for (const Rewindcore::SearchTaskHFPDData& record : *view.results)
        countWidth = qMax(countWidth, view.grid->fontMetrics().horizontalAdvance(CountLine(record)));
    const HfpdCells cells = HfpdCellsIn(*view.grid, countWidth, kPageSize);
    view.grid->SetColumnCount(cells.columns);
    view.grid->SetPictureSize(static_cast<unsigned>(cells.picture.width()),
                              static_cast<unsigned>(cells.picture.height()));
    *view.labels = view.grid->AddPics(*view.pictures);
    view.labelMap->clear();
    for (int i = 0; i < view.labels->size() && i < static_cast<int>(view.results->size()); ++i)
        view.labelMap->insert(view.labels->at(i), (*view.results)[static_cast<std::size_t>(i)]);
    view.grid->ShowPage(1);
    view.grid->SetCheckBoxVisible(false);
    CaptionLabels(tab);
}

bool CFaceHighFrequencyDlg::CaptionLabels(int tab)
{
    const ResultView view = View(tab);
    for (int n = 0; n < view.labels->size() && n < static_cast<int>(view.results->size()); ++n) {
        auto* cell = qobject_cast<CorvaGUIToolkit::CPicLabel*>(view.grid->GetPicLabel(view.labels->at(n)));
        if (!cell)
            return false;
        const Rewindcore::SearchTaskHFPDData& record = (*view.results)[static_cast<std::size_t>(n)];
        cell->GetPicLabelWidget()->SetHFPDOrDetail(true);
        // A name wider than the picture is cut short; the cell's tip tells it whole.
        const QString name = QString::fromStdString(record.strDescription);
        const QString shown =
            cell->fontMetrics().elidedText(name, Qt::ElideRight, cell->GetPicLabelWidget()->width());
        cell->SetText(CountLine(record) + QLatin1Char('\n') + shown);
        cell->setToolTip(shown == name ? QString() : name);
    }
    return true;
}

QString CFaceHighFrequencyDlg::CountLine(const Rewindcore::SearchTaskHFPDData& record) const
{
    return tr("Frequency: ") + QString::number(record.uCount);
}

void CFaceHighFrequencyDlg::ChangePictureSize()
{
    const ResultView view = View(m_iCurrentTab);
    if (!view.pictures->isEmpty()) {
        const int selected = view.labels->indexOf(*view.selected);
        view.grid->DelAllPics();
        AddKeptPictures(m_iCurrentTab);
        if (selected >= 0)
            *view.selected = view.labels->value(selected);
    }
    view.grid->SetPicSelected(*view.selected, true);
}

void CFaceHighFrequencyDlg::resizeEvent(QResizeEvent* event)
{
    ChangePictureSize();
    QWidget::resizeEvent(event);
    CaptionLabels(m_iCurrentTab);
}

void CFaceHighFrequencyDlg::showEvent(QShowEvent* event)
{
    ChangePictureSize();
    QWidget::showEvent(event);
    CaptionLabels(m_iCurrentTab);
}

}  // namespace Corvane
