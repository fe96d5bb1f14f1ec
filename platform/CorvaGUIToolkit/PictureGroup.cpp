#include "CorvaGUIToolkit/PictureGroup.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/PicBaseLabel.h"
#include "CorvaGUIToolkit/PicLabelList.h"

namespace CorvaGUIToolkit {

// One group: its title bar over its thumbnails.
class CPictureGroup::CGroupFrame : public QFrame
{
public:
    CGroupFrame(CPictureGroup& owner, unsigned int id, const QString& title)
        : QFrame(owner.m_pContent), m_pList(new CPicLabelList(this))
    {
        setObjectName(QStringLiteral("CPictureGroupFrame"));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 4);
        column->setSpacing(2);
        auto* bar = new QFrame(this);
        bar->setObjectName(QStringLiteral("CPictureGroupTitle"));
        bar->setFixedHeight(owner.m_iTitleHeight);
        bar->setFrameShape(QFrame::StyledPanel);
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(2, 0, 2, 0);
        m_pFold = new QToolButton(bar);
        m_pFold->setArrowType(Qt::DownArrow);
        m_pFold->setAutoRaise(true);
        connect(m_pFold, &QToolButton::clicked, this, [this] { SetFolded(m_pList->isVisible()); });
        m_pTitle = new QLabel(title, bar);
        row->addWidget(m_pFold);
        row->addWidget(m_pTitle, 1);
        for (const tagTitleBtnInfo& info : owner.m_listButtons) {
            auto* button = new QToolButton(bar);
            button->setIcon(QIcon(info.strIcon));
            button->setText(info.strText);
            button->setToolTip(info.strToolTip);
            button->setAutoRaise(true);
            button->setVisible(info.bShow);
            connect(button, &QToolButton::clicked, &owner,
                    [&owner, buttonID = info.iID, id] { emit owner.SignalTitleBtnClicked(buttonID, id); });
            m_mapButtons.insert(info.iID, button);
            row->addWidget(button);
        }
        m_pList->SetColumnCount(owner.Columns());
        auto* grid = m_pList->findChild<QGridLayout*>();
        if (grid)
            grid->setSpacing(owner.m_iSpacing);
        column->addWidget(bar);
        column->addWidget(m_pList);
    }

    void SetFolded(bool folded)
    {
        m_pList->setVisible(!folded);
        m_pFold->setArrowType(folded ? Qt::RightArrow : Qt::DownArrow);
    }

    CPicLabelList* m_pList;
    QToolButton* m_pFold = nullptr;
    QLabel* m_pTitle = nullptr;
    QMap<int, QToolButton*> m_mapButtons;
};

CPictureGroup::CPictureGroup(QWidget* parent) : QScrollArea(parent), m_pContent(new QWidget)
{
    setObjectName(QStringLiteral("CPictureGroup"));
    m_pLayout = new QVBoxLayout(m_pContent);
    m_pLayout->setContentsMargins(2, 2, 2, 2);
    m_pLayout->addStretch(1);
    setWidget(m_pContent);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CPictureGroup::~CPictureGroup() = default;

void CPictureGroup::Init(int titleHeight, int picWidth, int picHeight, int spacing)
{
    m_iTitleHeight = std::max(titleHeight, 16);
    m_picSize = QSize(std::max(picWidth, 8), std::max(picHeight, 8));
    m_iSpacing = std::max(spacing, 0);
}

void CPictureGroup::AddButtoninTitle(const QList<tagTitleBtnInfo>& buttons)
{
    m_listButtons = buttons;
}

CPicBaseLabel* CPictureGroup::MakeLabel(unsigned int number, const QString& path)
{
    auto* label = new CPicBaseLabel(m_uNextLsh++, number, path, m_picSize);
    connect(label, &CPicBaseLabel::SignalPressed, this,
            [this, label](Qt::KeyboardModifiers modifiers) { OnLabelPressed(label, modifiers); });
    connect(label, &CPicBaseLabel::SignalDoubleClicked, this, [this, label] {
        if (!label->IsSelected())
            OnLabelPressed(label, Qt::NoModifier);
        emit SignalPicDbClicked(label->GetLsh());
    });
    return label;
}

unsigned int CPictureGroup::AddPicGroup(const QString& title, const QStringList& paths)
{
    const unsigned int id = m_uNextGroup++;
    auto* group = new CGroupFrame(*this, id, title);
    for (int i = 0; i < paths.size(); ++i)
        group->m_pList->AddPicLabel(MakeLabel(static_cast<unsigned int>(i + 1), paths.at(i)));
    m_pLayout->insertWidget(m_pLayout->count() - 1, group);
    m_mapGroups.insert(id, group);
    return id;
}

bool CPictureGroup::ModifyPicGroup(unsigned int id, const QString& title, const QStringList& paths)
{
    CGroupFrame* group = m_mapGroups.value(id);
    if (!group)
        return false;
    group->m_pTitle->setText(title);
    const QList<CPicBaseLabel*> labels = group->m_pList->GetPicLabels();
    for (int i = 0; i < paths.size(); ++i) {
        if (i >= labels.size()) {
            group->m_pList->AddPicLabel(MakeLabel(static_cast<unsigned int>(i + 1), paths.at(i)));
            continue;
        }
        labels.at(i)->SetPicture(labels.at(i)->GetPicNum(), paths.at(i));
        labels.at(i)->SetWaiting(0);
    }
    group->m_pList->TruncatePicLabels(paths.size());
    return true;
}

bool CPictureGroup::DelPicGroup(unsigned int id)
{
    CGroupFrame* group = m_mapGroups.take(id);
    delete group;
    return group != nullptr;
}

void CPictureGroup::ShowCurGroup(unsigned int id)
{
    for (auto it = m_mapGroups.cbegin(); it != m_mapGroups.cend(); ++it)
        it.value()->setVisible(id == 0 || it.key() == id);
}

bool CPictureGroup::GetPicListbyLsh(unsigned int id, CPicLabelList** list) const
{
    CGroupFrame* group = m_mapGroups.value(id);
    if (!group || !list)
        return false;
    *list = group->m_pList;
    return true;
}

bool CPictureGroup::GetSelectedPics(QMap<unsigned int, QList<unsigned int>>* selected) const
{
    if (!selected)
        return false;
    for (auto it = m_mapGroups.cbegin(); it != m_mapGroups.cend(); ++it) {
        QList<unsigned int> numbers;
        for (const CPicBaseLabel* label : it.value()->m_pList->GetPicLabels()) {
            if (label->IsSelected())
                numbers.append(label->GetPicNum());
        }
        if (!numbers.isEmpty())
            selected->insert(it.key(), numbers);
    }
    return true;
}

bool CPictureGroup::GetSelectedPics(QList<CPicBaseLabel*>* selected) const
{
    if (!selected)
        return false;
    for (CPicBaseLabel* label : AllLabels()) {
        if (label->IsSelected())
            selected->append(label);
    }
    return true;
}

void CPictureGroup::UpdateTitleBtn(int buttonID, bool enabled, unsigned int id)
{
    for (auto it = m_mapGroups.cbegin(); it != m_mapGroups.cend(); ++it) {
        if (id != 0 && it.key() != id)
            continue;
        if (QToolButton* button = it.value()->m_mapButtons.value(buttonID))
            button->setEnabled(enabled);
    }
}

void CPictureGroup::FoldAllPicList()
{
    for (CGroupFrame* group : m_mapGroups)
        group->SetFolded(true);
}

void CPictureGroup::ExpandAllPicList()
{
    for (CGroupFrame* group : m_mapGroups)
        group->SetFolded(false);
}

QString CPictureGroup::GroupTitle(unsigned int id) const
{
    CGroupFrame* group = m_mapGroups.value(id);
    return group ? group->m_pTitle->text() : QString();
}

bool CPictureGroup::IsGroupShown(unsigned int id) const
{
    CGroupFrame* group = m_mapGroups.value(id);
    return group && !group->isHidden();
}

void CPictureGroup::OnMoveToNext()
{
    const QList<CPicBaseLabel*> labels = AllLabels();
    int last = -1;
    for (int i = 0; i < labels.size(); ++i) {
        if (labels.at(i)->IsSelected())
            last = i;
    }
    if (last < 0)
        return;
    ClearSelection();
    const int next = last + 1 < labels.size() ? last + 1 : last;
    labels.at(next)->SetSelected(true);
    ensureWidgetVisible(labels.at(next));
}

void CPictureGroup::OnLabelPressed(CPicBaseLabel* label, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ControlModifier) {
        label->SetSelected(!label->IsSelected());
        return;
    }
    ClearSelection();
    label->SetSelected(true);
}

void CPictureGroup::ClearSelection()
{
    for (CPicBaseLabel* label : AllLabels())
        label->SetSelected(false);
}

// In group order, then picture order.
QList<CPicBaseLabel*> CPictureGroup::AllLabels() const
{
    QList<CPicBaseLabel*> labels;
    for (const CGroupFrame* group : m_mapGroups)
        labels.append(group->m_pList->GetPicLabels());
    return labels;
}

int CPictureGroup::Columns() const
{
    const int cell = m_picSize.width() + std::max(m_iSpacing, 2);
    return std::max(1, (viewport()->width() - 8) / cell);
}

void CPictureGroup::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    const int columns = Columns();
    for (CGroupFrame* group : m_mapGroups)
        group->m_pList->SetColumnCount(columns);
}

}  // namespace CorvaGUIToolkit
