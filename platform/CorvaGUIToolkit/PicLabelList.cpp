#include "CorvaGUIToolkit/PicLabelList.h"

#include "CorvaGUIToolkit/PicBaseLabel.h"
#include "CorvaGUIToolkit/PicLabelWidget.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace CorvaGUIToolkit {

namespace {
constexpr int kFileCellSpacing = 6;
// Spare cells kept at most: a few pages' worth.
constexpr int kMostSpareCells = 100;
}  // namespace

unsigned CPicDataModel::Add(const QPixmap& picture)
{
    QList<unsigned>& numbers = m_current[picture.cacheKey()];
    const QList<unsigned> removed = m_removed.value(picture.cacheKey());
    const unsigned id = numbers.size() < removed.size() ? removed.at(numbers.size()) : ++m_uLastId;
    numbers.append(id);
    return id;
}

void CPicDataModel::RemoveAll()
{
    m_removed = std::move(m_current);
    m_current.clear();
}

CMultiPairData CPicDataModel::GetItem(unsigned id) const
{
    const auto found = m_mapItems.constFind(id);
    if (found != m_mapItems.constEnd())
        return *found;
    return m_itemSource ? m_itemSource(id) : CMultiPairData();
}

void CPicDataModel::AddItem(unsigned id, const CMultiPairData& item)
{
    m_mapItems.insert(id, item);
}

CPicLabel::CPicLabel(unsigned id, const QPixmap& picture, const QIcon& pictureButtonIcon, QWidget* parent)
    : QFrame(parent), m_uId(id), m_picture(picture), m_pPicture(new CPicLabelWidget(this)), m_pCaption(new QLabel(this)),
      m_pCheckBox(new QCheckBox(this)), m_pPictureButton(new QToolButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pCheckBox);
    layout->addWidget(m_pPicture);
    layout->addWidget(m_pCaption);
    layout->addWidget(m_pPictureButton, 0, Qt::AlignHCenter);
    m_pCaption->setAlignment(Qt::AlignHCenter);
    // A caption wider than its picture wraps rather than running into the next cell.
    m_pCaption->setWordWrap(true);
    m_pCheckBox->setVisible(false);
    m_pPictureButton->setObjectName(QStringLiteral("PictureButton"));
    m_pPictureButton->setIcon(pictureButtonIcon);
    m_pPictureButton->setAutoRaise(true);
    m_pPictureButton->setVisible(false);
    connect(m_pCheckBox, &QCheckBox::toggled, this, &CPicLabel::SignalCheckStateChanged);
    connect(m_pPictureButton, &QAbstractButton::clicked, this, &CPicLabel::SignalPictureButtonClicked);
    connect(m_pPicture, &CPicLabelWidget::SignalDetailClicked, this, &CPicLabel::SignalHFPDDetailClicked);
    connect(m_pPicture, &CPicLabelWidget::SignalAddFDLibClicked, this, &CPicLabel::SignalHFPDAddFDLibClicked);
}

bool CPicLabel::CanRenew() const
{
    return !m_pPicture->HasLook();
}

void CPicLabel::Renew(unsigned id, const QPixmap& picture)
{
    m_uId = id;
    m_picture = picture;
    m_scaled = QPixmap();
    m_pPicture->clear();
    m_pCaption->clear();
    setToolTip(QString());
    SetSelected(false);
    // Unchecking the cell made anew is no operator's change.
    const QSignalBlocker quiet(m_pCheckBox);
    m_pCheckBox->setChecked(false);
}

void CPicLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit SignalClicked();
    QFrame::mousePressEvent(event);
}

void CPicLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit SignalDoubleClicked();
    QFrame::mouseDoubleClickEvent(event);
}

void CPicLabel::SetSelected(bool selected)
{
    m_bSelected = selected;
    setFrameShape(selected ? QFrame::Box : QFrame::NoFrame);
}

void CPicLabel::SetPictureButtonVisible(bool visible)
{
    m_pPictureButton->setVisible(visible);
}

void CPicLabel::SetText(const QString& text)
{
    m_pCaption->setText(text);
}

QString CPicLabel::GetText() const
{
    return m_pCaption->text();
}

void CPicLabel::SetPictureSize(const QSize& size)
{
    m_pPicture->setFixedSize(size);
    if (m_picture.isNull())
        return;
    QSize shown = m_picture.size().scaled(size, Qt::KeepAspectRatio);
    shown = QSize(std::max(shown.width(), 1), std::max(shown.height(), 1));
    // Scaled from the same picture to the same size, it holds the same pixels.
    if (!m_scaled.isNull() && m_scaled.size() == shown)
        m_pPicture->setPixmap(m_scaled);
    else
        m_pPicture->setPixmap(m_picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QImage CPicLabel::ShownAt(const QImage& picture, const QSize& size)
{
    return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void CPicLabel::SetPicture(const QPixmap& picture)
{
    SetPicture(picture, QPixmap());
}

void CPicLabel::SetPicture(const QPixmap& picture, const QPixmap& scaled)
{
    m_picture = picture;
    m_scaled = scaled;
    SetPictureSize(m_pPicture->size());
}

void CPicLabel::SetCheckBoxVisible(bool visible)
{
    m_pCheckBox->setVisible(visible);
}

void CPicLabel::SetCaptionVisible(bool visible)
{
    m_pCaption->setVisible(visible);
}

bool CPicLabel::IsChecked() const
{
    return m_pCheckBox->isChecked();
}

void CPicLabel::SetChecked(bool checked)
{
    m_pCheckBox->setChecked(checked);
}

CPicLabelList::CPicLabelList(QWidget* parent)
    : QFrame(parent), m_pGrid(new QGridLayout(this)), m_pModel(new CPicDataModel)
{
    m_pGrid->setContentsMargins(0, 0, 0, 0);
    m_pGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

CPicLabelList::CPicLabelList(unsigned width, unsigned height, QWidget* parent) : CPicLabelList(parent)
{
    m_picSize = QSize(static_cast<int>(width), static_cast<int>(height));
    m_pGrid->setSpacing(kFileCellSpacing);
    m_bPictureOnly = true;
    m_bFitPage = true;
}

CPicLabelList::~CPicLabelList()
{
    qDeleteAll(m_listSpareCells);
    delete m_pModel;
}

void CPicLabelList::DelAllPics()
{
    for (CPicLabel* cell : m_listCells) {
        if (!cell->CanRenew() || m_listSpareCells.size() >= kMostSpareCells) {
            delete cell;
            continue;
        }
        m_pGrid->removeWidget(cell);
        // Hidden first: a shown widget taken off its parent is shown again,
        // later, as a window of its own.
        cell->hide();
        cell->setParent(nullptr);
        m_listSpareCells.append(cell);
    }
    m_listCells.clear();
    m_pModel->RemoveAll();
    if (!m_vecFiles.isEmpty()) {
        m_vecFiles.clear();
        OnShowPage(1);
    }
}

void CPicLabelList::SetPictureSize(unsigned width, unsigned height)
{
    m_picSize = QSize(static_cast<int>(width), static_cast<int>(height));
    for (CPicLabel* cell : m_listCells)
        cell->SetPictureSize(m_picSize);
    if (!m_vecFiles.isEmpty())
        OnShowPage(m_uPage);
}

void CPicLabelList::SetModel(CPicDataModel* model)
{
    if (model == m_pModel)
        return;
    delete m_pModel;
    m_pModel = model ? model : new CPicDataModel;
}

QList<unsigned> CPicLabelList::AddPics(const QList<QPixmap>& pictures)
{
    return AddPics(pictures, {});
}

QList<unsigned> CPicLabelList::AddPics(const QList<QPixmap>& pictures, const QList<QPixmap>& scaled)
{
    return AppendPics(pictures, scaled, {});
}

QList<unsigned> CPicLabelList::ReplaceAllPics(const QSize& pictureSize, const QList<QPixmap>& pictures,
                                              const QList<QPixmap>& scaled)
{
    // Taking a cell off the list and putting it back costs more than all
    // else of a page: the cells that can be made anew stay where they are.
    QList<CPicLabel*> inPlace;
    QList<CPicLabel*> others;
    for (CPicLabel* cell : m_listCells)
        (cell->CanRenew() && inPlace.size() < pictures.size() ? inPlace : others).append(cell);
    m_listCells = others;
    DelAllPics();
    SetPictureSize(static_cast<unsigned>(pictureSize.width()), static_cast<unsigned>(pictureSize.height()));
    return AppendPics(pictures, scaled, inPlace);
}

QList<unsigned> CPicLabelList::AppendPics(const QList<QPixmap>& pictures, const QList<QPixmap>& scaled,
                                          const QList<CPicLabel*>& inPlace)
{
    QList<unsigned> ids;
    for (int i = 0; i < pictures.size(); ++i) {
        const QPixmap& picture = pictures.at(i);
        const unsigned id = m_pModel->Add(picture);
        CPicLabel* cell = i < inPlace.size() ? inPlace.at(i) : nullptr;
        if (cell)
            Renew(cell, id, picture, scaled.value(i));
        else
            cell = PictureCell(id, picture, scaled.value(i));
        m_listCells.append(cell);
        ids.append(cell->GetId());
    }
    Relayout();
    return ids;
}

CPicLabel* CPicLabelList::MakeCell(unsigned id, const QPixmap& picture, const QPixmap& scaled)
{
    auto* cell = new CPicLabel(id, picture, PictureButtonIcon(), this);
    FitCell(cell, scaled);
    connect(cell, &CPicLabel::SignalCheckStateChanged, this, &CPicLabelList::SignalPicCheckStateChanged);
    connect(cell, &CPicLabel::SignalClicked, this, [this, cell] { OnCellClicked(cell); });
    connect(cell, &CPicLabel::SignalDoubleClicked, this, [this, cell] { emit SignalLabelDbClicked(cell->GetId()); });
    connect(cell, &CPicLabel::SignalPictureButtonClicked, this, [this, cell] {
        NoteButtonClicked(cell);
        SetPicSelected(cell->GetId(), true);
        emit SignalPicButtonPushed();
    });
    connect(cell, &CPicLabel::SignalHFPDDetailClicked, this, [this, cell] {
        NoteButtonClicked(cell);
        emit SignalHFPDDetailClicked();
    });
    connect(cell, &CPicLabel::SignalHFPDAddFDLibClicked, this, [this, cell] {
        NoteButtonClicked(cell);
        emit SignalHFPDAddFDLibClicked();
    });
    return cell;
}

CPicLabel* CPicLabelList::PictureCell(unsigned id, const QPixmap& picture, const QPixmap& scaled)
{
    if (m_listSpareCells.isEmpty())
        return MakeCell(id, picture, scaled);
    CPicLabel* cell = m_listSpareCells.takeFirst();
    cell->setParent(this);
    Renew(cell, id, picture, scaled);
    return cell;
}

void CPicLabelList::Renew(CPicLabel* cell, unsigned id, const QPixmap& picture, const QPixmap& scaled)
{
    cell->Renew(id, picture);
    FitCell(cell, scaled);
}

void CPicLabelList::FitCell(CPicLabel* cell, const QPixmap& scaled)
{
    cell->SetScaledPicture(scaled);
    cell->SetPictureSize(m_picSize);
    cell->SetCheckBoxVisible(m_bCheckBoxVisible);
    cell->SetCaptionVisible(!m_bPictureOnly);
    cell->SetPictureButtonVisible(m_bPictureButtonShow);
}

void CPicLabelList::OnCellClicked(CPicLabel* cell)
{
    const unsigned id = cell->GetId();
    emit SignalLabelClicked();
    emit SignalPicLabelClickedWithLsh(id);
    // A file cell clicked is selected; the owner heard of the click first and
    // may have cleared the others.
    if (FindFile(id))
        SetPicSelected(id, true);
}

const QIcon& CPicLabelList::PictureButtonIcon()
{
    if (m_pictureButtonIcon.isNull())
        m_pictureButtonIcon = style()->standardIcon(QStyle::SP_FileDialogContentsView);
    return m_pictureButtonIcon;
}

void CPicLabelList::NoteButtonClicked(const CPicLabel* cell)
{
    const int first = static_cast<int>((m_uPage - 1) * m_uPageSize);
    m_iButClickedPic = static_cast<int>(m_listCells.indexOf(const_cast<CPicLabel*>(cell))) - first;
}

void CPicLabelList::ShowPage(unsigned page)
{
    m_uPage = page > 0 ? page : 1;
    Relayout();
}

void CPicLabelList::Relayout()
{
    const int first = static_cast<int>((m_uPage - 1) * m_uPageSize);
    for (int i = 0; i < m_listCells.size(); ++i) {
        CPicLabel* cell = m_listCells.at(i);
        const int onPage = i - first;
        const bool shown = onPage >= 0 && onPage < static_cast<int>(m_uPageSize);
        m_pGrid->removeWidget(cell);
        if (shown)
            m_pGrid->addWidget(cell, onPage / m_iColumns, onPage % m_iColumns);
        cell->setVisible(shown);
    }
}

void CPicLabelList::SetCheckBoxVisible(bool visible)
{
    m_bCheckBoxVisible = visible;
    for (CPicLabel* cell : m_listCells)
        cell->SetCheckBoxVisible(visible);
}

QWidget* CPicLabelList::GetPicLabel(unsigned id) const
{
    for (const QList<CPicLabel*>* cells : {&m_listCells, &m_listFileCells}) {
        for (CPicLabel* cell : *cells) {
            if (cell->GetId() == id)
                return cell;
        }
    }
    return nullptr;
}

int CPicLabelList::GetCheckedPicCount() const
{
    return GetCheckedPics(nullptr).size();
}

QList<unsigned> CPicLabelList::GetCheckedPics(int* count) const
{
    QList<unsigned> ids;
    for (CPicLabel* cell : m_listCells) {
        if (cell->IsChecked())
            ids.append(cell->GetId());
    }
    if (count)
        *count = ids.size();
    return ids;
}

void CPicLabelList::SetPicChecked(unsigned id, bool checked)
{
    if (auto* cell = static_cast<CPicLabel*>(GetPicLabel(id)))
        cell->SetChecked(checked);
}

void CPicLabelList::SetPictureShowType(bool pictureOnly)
{
    m_bPictureOnly = pictureOnly;
    for (CPicLabel* cell : m_listCells)
        cell->SetCaptionVisible(!pictureOnly);
}

void CPicLabelList::SetSupportMultiSel(bool support)
{
    m_bMultiSel = support;
    if (support)
        return;
    // Only the first selected cell keeps its selection.
    const QList<unsigned> selected = GetSelectedPics();
    for (int i = 1; i < selected.size(); ++i)
        SetPicSelected(selected.at(i), false);
}

bool CPicLabelList::IsAllChecked() const
{
    return !m_listCells.isEmpty() && GetCheckedPicCount() == m_listCells.size();
}

void CPicLabelList::SetAllCheckBoxState(bool checked)
{
    for (CPicLabel* cell : m_listCells)
        cell->SetChecked(checked);
}

void CPicLabelList::DelPics(const QList<unsigned>& ids)
{
    // One pass over each list: a search replaces many thousand files at once.
    const QSet<unsigned> gone(ids.cbegin(), ids.cend());
    const int files = m_vecFiles.size();
    m_vecFiles.erase(std::remove_if(m_vecFiles.begin(), m_vecFiles.end(),
                                    [&gone](const FileEntry& entry) { return gone.contains(entry.id); }),
                     m_vecFiles.end());
    for (auto cell = m_listCells.begin(); cell != m_listCells.end();) {
        if (gone.contains((*cell)->GetId())) {
            delete *cell;
            cell = m_listCells.erase(cell);
        } else {
            ++cell;
        }
    }
    Relayout();
    if (m_vecFiles.size() != files)
        OnShowPage(m_uPage);
}

void CPicLabelList::SetLabelTips(const QList<QString>& tips)
{
    for (int i = 0; i < m_listCells.size(); ++i)
        m_listCells.at(i)->setToolTip(i < tips.size() ? tips.at(i) : QString());
    for (int i = 0; i < m_vecFiles.size(); ++i)
        m_vecFiles[i].tip = i < tips.size() ? tips.at(i) : QString();
    for (CPicLabel* cell : m_listFileCells)
        cell->setToolTip(FindFile(cell->GetId())->tip);
}

void CPicLabelList::SetPicSelected(unsigned id, bool selected)
{
    // One picture is selected at a time unless the list allows more.
    for (CPicLabel* cell : m_listCells) {
        if (cell->GetId() == id)
            cell->SetSelected(selected);
        else if (selected && !m_bMultiSel)
            cell->SetSelected(false);
    }
    for (FileEntry& entry : m_vecFiles) {
        if (entry.id == id)
            entry.selected = selected;
        else if (selected && !m_bMultiSel)
            entry.selected = false;
    }
    for (CPicLabel* cell : m_listFileCells)
        cell->SetSelected(FindFile(cell->GetId())->selected);
}

QList<unsigned> CPicLabelList::GetSelectedPics() const
{
    QList<unsigned> ids;
    for (CPicLabel* cell : m_listCells) {
        if (cell->IsSelected())
            ids.append(cell->GetId());
    }
    for (const FileEntry& entry : m_vecFiles) {
        if (entry.selected)
            ids.append(entry.id);
    }
    return ids;
}

unsigned CPicLabelList::GetFirstPicLsh() const
{
    if (!m_listCells.isEmpty())
        return m_listCells.first()->GetId();
    return m_vecFiles.isEmpty() ? kNoPic : m_vecFiles.first().id;
}

void CPicLabelList::SetPictureButtonShow(bool show)
{
    m_bPictureButtonShow = show;
    for (CPicLabel* cell : m_listCells)
        cell->SetPictureButtonVisible(show);
}

void CPicLabelList::AddPicLabel(CPicBaseLabel* label)
{
    label->setParent(this);
    m_listPicLabels.append(label);
    RelayoutPicLabels(m_listPicLabels.size() - 1);
    label->show();
}

void CPicLabelList::TruncatePicLabels(int count)
{
    while (m_listPicLabels.size() > std::max(count, 0))
        delete m_listPicLabels.takeLast();
}

void CPicLabelList::SetColumnCount(int columns)
{
    columns = std::max(columns, 1);
    if (columns == m_iColumns)
        return;
    m_iColumns = columns;
    Relayout();
    RelayoutPicLabels(0);
}

// Thumbnails stand below the rows of the pixmap cells.
void CPicLabelList::RelayoutPicLabels(int from)
{
    const int firstRow = (static_cast<int>(m_listCells.size()) + m_iColumns - 1) / m_iColumns;
    for (int i = from; i < m_listPicLabels.size(); ++i) {
        m_pGrid->removeWidget(m_listPicLabels.at(i));
        m_pGrid->addWidget(m_listPicLabels.at(i), firstRow + i / m_iColumns, i % m_iColumns);
    }
}

}  // namespace CorvaGUIToolkit
