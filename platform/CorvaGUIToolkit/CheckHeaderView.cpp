#include "CorvaGUIToolkit/CheckHeaderView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include "CorvaGUIToolkit/ItemDataRole.h"

namespace CorvaGUIToolkit {

namespace {
constexpr int kCheckBoxMargin = 4;
}

CCheckHeaderView::CCheckHeaderView(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    setSectionsClickable(true);
}

bool CCheckHeaderView::IsSectionCheckable(int logicalIndex) const
{
    return model() && model()->headerData(logicalIndex, orientation(), HeaderCheckableRole).toBool();
}

Qt::CheckState CCheckHeaderView::SectionCheckState(int logicalIndex) const
{
    return static_cast<Qt::CheckState>(model()->headerData(logicalIndex, orientation(), Qt::CheckStateRole).toInt());
}

QRect CCheckHeaderView::CheckBoxRect(const QRect& sectionRect) const
{
    QStyleOptionButton box;
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box, this);
    return QRect(sectionRect.left() + kCheckBoxMargin, sectionRect.center().y() - indicator.height() / 2,
                 indicator.width(), indicator.height());
}

void CCheckHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!IsSectionCheckable(logicalIndex)) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    QStyleOptionHeader header;
    initStyleOption(&header);
    header.rect = rect;
    header.section = logicalIndex;
    header.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    header.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    painter->save();
    style()->drawControl(QStyle::CE_HeaderSection, &header, painter, this);

    QStyleOptionButton box;
    box.rect = CheckBoxRect(rect);
    box.state = QStyle::State_Enabled;
    const Qt::CheckState state = SectionCheckState(logicalIndex);
    box.state |= state == Qt::Checked ? QStyle::State_On
                                      : (state == Qt::PartiallyChecked ? QStyle::State_NoChange : QStyle::State_Off);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, this);

    header.rect = rect.adjusted(box.rect.right() + kCheckBoxMargin - rect.left(), 0, 0, 0);
    style()->drawControl(QStyle::CE_HeaderLabel, &header, painter, this);
    painter->restore();
}

void CCheckHeaderView::mousePressEvent(QMouseEvent* event)
{
    const int section = logicalIndexAt(event->pos());
    if (section < 0 || !IsSectionCheckable(section)) {
        QHeaderView::mousePressEvent(event);
        return;
    }
    CheckBoxClicked(section);
    viewport()->update();
    event->accept();
}

void CCheckHeaderView::CheckBoxClicked(int logicalIndex)
{
    const bool checked = SectionCheckState(logicalIndex) == Qt::Checked;
    model()->setHeaderData(logicalIndex, orientation(), checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

}  // namespace CorvaGUIToolkit
