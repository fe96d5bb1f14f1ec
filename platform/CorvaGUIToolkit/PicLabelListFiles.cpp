// The picture-file side of CPicLabelList: entries are cheap records, and only
// the page shown has cells, so the first page of a long list shows at once.
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/PicLabelWidget.h"

#include <algorithm>

#include <QGridLayout>
#include <QLayout>
#include <QResizeEvent>

#include "libFoundry/OutsidePicture.h"

namespace CorvaGUIToolkit {

namespace {

constexpr int kOutline = 2;

}  // namespace

QList<unsigned> CPicLabelList::AddPics(const QList<QString>& paths)
{
    QList<unsigned> ids;
    m_vecFiles.reserve(m_vecFiles.size() + paths.size());
    for (const QString& path : paths) {
        FileEntry entry;
        entry.id = m_pModel->NewId();
        entry.path = path;
        m_vecFiles.append(entry);
        ids.append(entry.id);
    }
    if (!paths.isEmpty())
        OnShowPage(m_uPage);
    return ids;
}

QList<unsigned> CPicLabelList::GetSelectedPics(CPicDataModel* model) const
{
    const QList<unsigned> ids = GetSelectedPics();
    if (model) {
        model->ClearItems();
        for (unsigned id : ids)
            model->AddItem(id, m_pModel->GetItem(id));
    }
    return ids;
}

unsigned CPicLabelList::GetNextPicLsh(unsigned id) const
{
    const FileEntry* entry = FindFile(id);
    if (entry)
        return entry + 1 < m_vecFiles.constEnd() ? (entry + 1)->id : kNoPic;
    for (int i = 0; i + 1 < m_listCells.size(); ++i) {
        if (m_listCells.at(i)->GetId() == id)
            return m_listCells.at(i + 1)->GetId();
    }
    return kNoPic;
}

void CPicLabelList::SetLabelTipSource(std::function<QString(unsigned id)> source)
{
    m_tipSource = std::move(source);
    for (CPicLabel* cell : m_listFileCells) {
        if (cell->toolTip().isEmpty() && m_tipSource)
            cell->setToolTip(m_tipSource(cell->GetId()));
    }
}

void CPicLabelList::SetNoSelectedPic()
{
    for (CPicLabel* cell : m_listCells)
        cell->SetSelected(false);
    for (FileEntry& entry : m_vecFiles)
        entry.selected = false;
    for (CPicLabel* cell : m_listFileCells)
        cell->SetSelected(false);
}

unsigned CPicLabelList::GetPageCount() const
{
    const auto count = static_cast<unsigned>(m_vecFiles.size());
    return (count + m_uPageSize - 1) / m_uPageSize;
}

void CPicLabelList::OnShowPage(unsigned int page)
{
    if (m_bFitPage)
        FitPageToSize();
    m_uPage = std::clamp(page, 1u, std::max(GetPageCount(), 1u));
    ShowFilePage();
    emit SignalSetPageInfo(GetPageCount(), m_uPage);
}

void CPicLabelList::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (!m_bFitPage)
        return;
    const unsigned before = m_uPageSize;
    FitPageToSize();
    if (m_uPageSize != before && !m_vecFiles.isEmpty()) {
        // The first picture shown stays on the page shown.
        const unsigned first = (m_uPage - 1) * before;
        OnShowPage(first / m_uPageSize + 1);
    }
}

void CPicLabelList::FitPageToSize()
{
    const int spacing = m_pGrid->spacing();
    const int columns = std::max(1, (width() + spacing) / (m_picSize.width() + spacing));
    const int rows = std::max(1, (height() + spacing) / (m_picSize.height() + spacing));
    m_iColumns = columns;
    m_uPageSize = static_cast<unsigned>(columns * rows);
}

CPicLabelList::FileEntry* CPicLabelList::FindFile(unsigned id)
{
    return const_cast<FileEntry*>(static_cast<const CPicLabelList*>(this)->FindFile(id));
}

const CPicLabelList::FileEntry* CPicLabelList::FindFile(unsigned id) const
{
    const auto found = std::lower_bound(m_vecFiles.cbegin(), m_vecFiles.cend(), id,
                                        [](const FileEntry& entry, unsigned value) { return entry.id < value; });
    return found != m_vecFiles.cend() && found->id == id ? &*found : nullptr;
}

void CPicLabelList::ShowFilePage()
{
    qDeleteAll(m_listFileCells);
    m_listFileCells.clear();
    const int first = static_cast<int>((m_uPage - 1) * m_uPageSize);
    const int last = std::min(first + static_cast<int>(m_uPageSize), static_cast<int>(m_vecFiles.size()));
    for (int i = first; i < last; ++i) {
        const FileEntry& entry = m_vecFiles.at(i);
        // Read at the cell's size: a JPEG decodes scaled, far cheaper than whole.
        CPicLabel* cell = MakeCell(
            entry.id, QPixmap::fromImage(Foundry::OutsidePicture::ReadFile(entry.path, "CorvaGUIToolkit", m_picSize)));
        cell->setToolTip(entry.tip.isEmpty() && m_tipSource ? m_tipSource(entry.id) : entry.tip);
        cell->SetSelected(entry.selected);
        // A cell keeps its picture's size, so that its selection outlines the picture.
        cell->layout()->setContentsMargins(kOutline, kOutline, kOutline, kOutline);
        cell->GetPicLabelWidget()->setAlignment(Qt::AlignCenter);
        cell->setFixedSize(m_picSize + QSize(2 * kOutline, 2 * kOutline));
        m_pGrid->addWidget(cell, (i - first) / m_iColumns, (i - first) % m_iColumns, Qt::AlignCenter);
        cell->show();
        m_listFileCells.append(cell);
    }
}

}  // namespace CorvaGUIToolkit
