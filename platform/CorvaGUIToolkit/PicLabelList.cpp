#include "CorvaGUIToolkit/PicLabelList.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace CorvaGUIToolkit {

namespace {
constexpr int kPicLabelListColumns = 5;
}

unsigned CPicDataModel::Add(const QPixmap& picture)
{
    m_mapPictures.insert(++m_uLastId, picture);
    return m_uLastId;
}

CPicLabel::CPicLabel(unsigned id, const QPixmap& picture, QWidget* parent)
    : QFrame(parent), m_uId(id), m_picture(picture), m_pPicture(new QLabel(this)), m_pCaption(new QLabel(this)),
      m_pCheckBox(new QCheckBox(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pCheckBox);
    layout->addWidget(m_pPicture);
    layout->addWidget(m_pCaption);
    m_pCaption->setAlignment(Qt::AlignHCenter);
    m_pCheckBox->setVisible(false);
    connect(m_pCheckBox, &QCheckBox::toggled, this, &CPicLabel::SignalCheckStateChanged);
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
    if (!m_picture.isNull())
        m_pPicture->setPixmap(m_picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void CPicLabel::SetCheckBoxVisible(bool visible)
{
    m_pCheckBox->setVisible(visible);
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

CPicLabelList::~CPicLabelList()
{
    delete m_pModel;
}

void CPicLabelList::DelAllPics()
{
    qDeleteAll(m_listCells);
    m_listCells.clear();
}

void CPicLabelList::SetPictureSize(unsigned width, unsigned height)
{
    m_picSize = QSize(static_cast<int>(width), static_cast<int>(height));
    for (CPicLabel* cell : m_listCells)
        cell->SetPictureSize(m_picSize);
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
    QList<unsigned> ids;
    for (const QPixmap& picture : pictures) {
        auto* cell = new CPicLabel(m_pModel->Add(picture), picture, this);
        cell->SetPictureSize(m_picSize);
        cell->SetCheckBoxVisible(m_bCheckBoxVisible);
        connect(cell, &CPicLabel::SignalCheckStateChanged, this, &CPicLabelList::SignalPicCheckStateChanged);
        m_listCells.append(cell);
        ids.append(cell->GetId());
    }
    Relayout();
    return ids;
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
            m_pGrid->addWidget(cell, onPage / kPicLabelListColumns, onPage % kPicLabelListColumns);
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
    for (CPicLabel* cell : m_listCells) {
        if (cell->GetId() == id)
            return cell;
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

}  // namespace CorvaGUIToolkit
