#include "CorvaGUIToolkit/CheckHeaderView.h"

#include <algorithm>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include "CorvaGUIToolkit/ItemDataRole.h"

namespace CorvaGUIToolkit {

namespace {
constexpr int kCheckBoxMargin = 4;

// The caption broken at one of its spaces so that its longer line is the
// shortest; the caption itself where it has no space.
QString NarrowestTwoLines(const QString& caption, const QFontMetrics& metrics)
{
    QString narrowest = caption;
    int widest = metrics.horizontalAdvance(caption);
    for (int at = caption.indexOf(QLatin1Char(' ')); at > 0; at = caption.indexOf(QLatin1Char(' '), at + 1)) {
        const QString first = caption.left(at);
        const QString second = caption.mid(at + 1);
        const int width = std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        if (width < widest) {
            widest = width;
            narrowest = first + QLatin1Char('\n') + second;
        }
    }
    return narrowest;
}
}  // namespace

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

void CCheckHeaderView::SetWrapsCaptions(bool wrap)
{
    if (wrap == m_bWrapsCaptions)
        return;
    m_bWrapsCaptions = wrap;
    if (wrap)
        connect(this, &QHeaderView::sectionResized, this, &CCheckHeaderView::OnSectionResized);
    else
        disconnect(this, &QHeaderView::sectionResized, this, &CCheckHeaderView::OnSectionResized);
    if (count() > 0)
        headerDataChanged(orientation(), 0, count() - 1);
}

int CCheckHeaderView::OneLineSectionSize(int logicalIndex) const
{
    return QHeaderView::sectionSizeFromContents(logicalIndex).width();
}

bool CCheckHeaderView::WrapsCaption(int logicalIndex) const
{
    return m_bWrapsCaptions && IsSectionCheckable(logicalIndex);
}

QString CCheckHeaderView::ShownCaption(int logicalIndex, int width) const
{
    const QString caption = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    if (!WrapsCaption(logicalIndex) || width >= OneLineSectionSize(logicalIndex))
        return caption;
    return NarrowestTwoLines(caption, fontMetrics());
}

QSize CCheckHeaderView::CaptionSize(int logicalIndex, const QString& text) const
{
    QStyleOptionHeader header;
    initStyleOption(&header);
    header.section = logicalIndex;
    header.text = text;
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &header, QSize(), this);
}

// A wrapping section asks for the width of its caption on two lines and for
// the height of the lines it shows at its present width.
QSize CCheckHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    const QSize oneLine = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (!WrapsCaption(logicalIndex))
        return oneLine;
    const QString caption = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const QSize shown = CaptionSize(logicalIndex, ShownCaption(logicalIndex, sectionSize(logicalIndex)));
    const QSize twoLines = CaptionSize(logicalIndex, NarrowestTwoLines(caption, fontMetrics()));
    const QSize whole = CaptionSize(logicalIndex, caption);
    return {oneLine.width() + twoLines.width() - whole.width(), oneLine.height() + shown.height() - whole.height()};
}

// A section that passes the width of its caption on one line changes its
// height: the view above lays the header out again.
void CCheckHeaderView::OnSectionResized(int logicalIndex, int oldSize, int newSize)
{
    if (!WrapsCaption(logicalIndex))
        return;
    const int oneLine = OneLineSectionSize(logicalIndex);
    if ((oldSize < oneLine) == (newSize < oneLine))
        return;
    headerDataChanged(orientation(), logicalIndex, logicalIndex);
    QMetaObject::invokeMethod(this, [this] { emit geometriesChanged(); }, Qt::QueuedConnection);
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
    header.text = ShownCaption(logicalIndex, rect.width());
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
