#include "CorvaGUIToolkit/PicFrameList.h"

#include <algorithm>

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/PicBaseLabel.h"
#include "CorvaGUIToolkit/PicLabelList.h"

namespace CorvaGUIToolkit {

namespace pic_frame_list {

constexpr unsigned kFramesPerPage = CPicFrameList::kColumns * CPicFrameList::kRows;
constexpr int kTextRowHeight = 20;

}  // namespace pic_frame_list

// One frame of the list: title, picture and text rows.
class CPicFrame : public QFrame
{
public:
    CPicFrame(unsigned id, const QString& path, const QSize& picture, unsigned textHeight, QWidget* parent)
        : QFrame(parent), m_pTitle(new QLabel(this)), m_pPicture(new CPicBaseLabel(id, id, path, picture, this)),
          m_pRows(new QVBoxLayout)
    {
        setObjectName(QStringLiteral("PicFrame"));
        setFixedSize(picture.width() + 2, picture.height() + int(textHeight));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(1, 0, 1, 0);
        layout->setSpacing(0);
        m_pTitle->setObjectName(QStringLiteral("PicTitle"));
        m_pTitle->setFixedHeight(pic_frame_list::kTextRowHeight);
        layout->addWidget(m_pTitle);
        layout->addWidget(m_pPicture);
        m_pRows->setSpacing(0);
        layout->addLayout(m_pRows);
        layout->addStretch(1);
    }

    CPicBaseLabel* Picture() const { return m_pPicture; }
    QLabel* Title() const { return m_pTitle; }
    void AddRow(const QString& label, const QString& value)
    {
        auto* row = new QLabel(label + QLatin1Char(' ') + value, this);
        row->setFixedHeight(pic_frame_list::kTextRowHeight);
        m_pRows->addWidget(row);
        m_listRows << row->text();
    }
    const QStringList& Rows() const { return m_listRows; }

private:
    QLabel* m_pTitle;
    CPicBaseLabel* m_pPicture;
    QVBoxLayout* m_pRows;
    QStringList m_listRows;
};

CPicFrameList::CPicFrameList(unsigned frameWidth, unsigned textHeight, QWidget* parent)
    : QFrame(parent), m_pGrid(new QGridLayout(this)), m_pModel(new CPicDataModel),
      m_picSize(int(frameWidth) - 2, (int(frameWidth) - 2) * 9 / 16), m_uTextHeight(textHeight)
{
    m_pGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

CPicFrameList::~CPicFrameList()
{
    delete m_pModel;
}

void CPicFrameList::SetModel(CPicDataModel* model)
{
    if (model == m_pModel)
        return;
    delete m_pModel;
    m_pModel = model;
}

unsigned CPicFrameList::InsertPic(int position, const QString& path)
{
    const unsigned id = m_uNextId++;
    auto* frame = new CPicFrame(id, path, m_picSize, m_uTextHeight, this);
    connect(frame->Picture(), &CPicBaseLabel::SignalPressed, this, [this, frame] {
        frame->Picture()->SetSelected(!frame->Picture()->IsSelected());
        emit SignalPicFrameSelected(frame->Picture()->GetLsh(), frame->Picture()->IsSelected());
    });
    m_listFrames.insert(std::clamp(position, 0, int(m_listFrames.size())), frame);
    Relayout();
    return id;
}

CPicFrame* CPicFrameList::Find(unsigned id) const
{
    const auto found = std::find_if(m_listFrames.begin(), m_listFrames.end(),
                                    [id](const CPicFrame* frame) { return frame->Picture()->GetLsh() == id; });
    return found == m_listFrames.end() ? nullptr : *found;
}

void CPicFrameList::SetPicTitle(unsigned id, const QString& title)
{
    if (CPicFrame* frame = Find(id))
        frame->Title()->setText(title);
}

QString CPicFrameList::GetPicTitle(unsigned id) const
{
    const CPicFrame* frame = Find(id);
    return frame ? frame->Title()->text() : QString();
}

void CPicFrameList::AddRowTexts(unsigned id, const QStringList& labels, const QStringList& values)
{
    CPicFrame* frame = Find(id);
    for (int i = 0; frame && i < std::min(labels.size(), values.size()); ++i)
        frame->AddRow(labels.at(i), values.at(i));
}

QStringList CPicFrameList::GetRowTexts(unsigned id) const
{
    const CPicFrame* frame = Find(id);
    return frame ? frame->Rows() : QStringList();
}

void CPicFrameList::UpdatePic(unsigned id, const QString& path)
{
    if (CPicFrame* frame = Find(id))
        frame->Picture()->SetPicture(id, path);
}

void CPicFrameList::DelPics(unsigned id)
{
    CPicFrame* frame = Find(id);
    if (!frame)
        return;
    m_listFrames.removeOne(frame);
    m_pModel->RemoveItem(id);
    delete frame;
    Relayout();
}

void CPicFrameList::GetPicLabels(QList<CPicBaseLabel*>& labels) const
{
    labels.clear();
    for (const CPicFrame* frame : m_listFrames)
        labels << frame->Picture();
}

QList<unsigned> CPicFrameList::GetSelectedPics() const
{
    QList<unsigned> ids;
    for (const CPicFrame* frame : m_listFrames) {
        if (frame->Picture()->IsSelected())
            ids << frame->Picture()->GetLsh();
    }
    return ids;
}

int CPicFrameList::GetSelectedPicCount() const
{
    return GetSelectedPics().size();
}

bool CPicFrameList::IsContain(unsigned id) const
{
    return Find(id) != nullptr;
}

unsigned CPicFrameList::GetPageCount() const
{
    return std::max(1u, unsigned((m_listFrames.size() + pic_frame_list::kFramesPerPage - 1) / pic_frame_list::kFramesPerPage));
}

void CPicFrameList::ShowPage(unsigned page)
{
    m_uPage = std::clamp(page, 1u, GetPageCount());
    Relayout();
}

void CPicFrameList::OnShowPage(unsigned page)
{
    ShowPage(page);
}

void CPicFrameList::Relayout()
{
    m_uPage = std::min(m_uPage, GetPageCount());
    const int first = int((m_uPage - 1) * pic_frame_list::kFramesPerPage);
    for (int i = 0; i < m_listFrames.size(); ++i) {
        CPicFrame* frame = m_listFrames.at(i);
        const int onPage = i - first;
        const bool shown = onPage >= 0 && onPage < int(pic_frame_list::kFramesPerPage);
        m_pGrid->removeWidget(frame);
        if (shown)
            m_pGrid->addWidget(frame, onPage / kColumns, onPage % kColumns);
        frame->setVisible(shown);
    }
    emit SignalSetPageInfo(GetPageCount(), m_uPage);
}

}  // namespace CorvaGUIToolkit
