#include "CorvaGUIToolkit/TabScene.h"

#include <cmath>
#include <numeric>

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QFontMetrics>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHelpEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

namespace CorvaGUIToolkit {

const char* const CTabScene::kMimeType = "application/x-corvane-tab";

namespace {

constexpr qreal kTabWidth = 160;
constexpr qreal kMinTabWidth = 60;
constexpr qreal kTabHeight = 32;
constexpr qreal kBarMargin = 4;
constexpr qreal kTabSpacing = 2;
constexpr qreal kPadding = 8;
constexpr qreal kIconSize = 16;
constexpr qreal kCloseSize = 14;
constexpr qreal kScrollButtonWidth = 20;
// How far the cursor may stray from the bar before a pressed tab is dragged out.
constexpr qreal kDragOutMargin = 20;

qreal Sum(const QVector<qreal>& values)
{
    return std::accumulate(values.begin(), values.end(), qreal(0));
}

// Shrinks the tabs alike, in proportion to their whole lengths, to fill
// room; a tab that would fall below its least length keeps that, and the
// others share what is left.
void ShrinkAlike(QVector<qreal>& lengths, const QVector<qreal>& whole, const QVector<qreal>& least, qreal room)
{
    QVector<bool> atLeast(lengths.size(), false);
    for (bool settled = false; !settled;) {
        settled = true;
        qreal shared = room;
        qreal shrinking = 0;
        for (int i = 0; i < lengths.size(); ++i) {
            if (atLeast[i])
                shared -= least[i];
            else
                shrinking += whole[i];
        }
        const qreal scale = shrinking > 0 ? qMax<qreal>(0, shared) / shrinking : 0;
        for (int i = 0; i < lengths.size(); ++i) {
            if (atLeast[i])
                continue;
            lengths[i] = whole[i] * scale;
            if (lengths[i] < least[i]) {
                lengths[i] = least[i];
                atLeast[i] = true;
                settled = false;
            }
        }
    }
}

// The length of a row of tabs with the spaces between them.
qreal RowLength(const QVector<qreal>& lengths)
{
    return Sum(lengths) + kTabSpacing * qMax(0, lengths.size() - 1);
}

// Too many tabs for the bar: first the room they have beyond their whole
// texts goes, alike for all; only then do they shrink below their texts,
// which are then elided.
void FitTabsIntoBar(QVector<qreal>& lengths, const QVector<qreal>& whole, const QVector<qreal>& least,
                    qreal available)
{
    const qreal room = available - kTabSpacing * lengths.size();
    const qreal excess = Sum(lengths) - room;
    if (excess <= 0)
        return;
    const qreal slack = Sum(lengths) - Sum(whole);
    if (slack < excess) {
        ShrinkAlike(lengths, whole, least, room);
        return;
    }
    const qreal kept = (slack - excess) / slack;
    for (int i = 0; i < lengths.size(); ++i)
        lengths[i] = whole[i] + (lengths[i] - whole[i]) * kept;
}

const QColor kCurrentTabColor(255, 255, 255, 200);
const QColor kTabColor(255, 255, 255, 60);
const QColor kTextColor(40, 40, 40);
const QColor kIndicatorColor(200, 40, 40);

}  // namespace

CTabScene::CTabScene(QObject* parent, bool closable) : QGraphicsScene(parent), m_bClosable(closable) {}

CTabScene::~CTabScene() = default;

int CTabScene::FirstMovableIndex() const
{
    int first = 0;
    for (int i = 0; i < m_vecTabs.size(); ++i) {
        if (m_vecTabs[i].fixed)
            first = i + 1;
    }
    return first;
}

int CTabScene::InsertTab(int index, const QPixmap& icon, const QString& text, const QVariant& data, bool fixed)
{
    index = qBound(fixed ? 0 : FirstMovableIndex(), index, m_vecTabs.size());
    Tab tab;
    tab.icon = icon;
    tab.text = text;
    tab.toolTip = text;
    tab.data = data;
    tab.fixed = fixed;
    tab.closable = !fixed;
    m_vecTabs.insert(index, tab);
    if (m_nCurrentIndex >= index)
        ++m_nCurrentIndex;
    Relayout();
    return index;
}

CTabScene::Tab CTabScene::TakeTab(int index, bool& currentChanged)
{
    const Tab tab = m_vecTabs.takeAt(index);
    const int oldCurrent = m_nCurrentIndex;
    if (m_vecTabs.isEmpty())
        m_nCurrentIndex = -1;
    else if (index < m_nCurrentIndex)
        --m_nCurrentIndex;
    else if (index == m_nCurrentIndex)
        // The tab that takes the closed one's place, or the last.
        m_nCurrentIndex = qMin(index, m_vecTabs.size() - 1);
    currentChanged = index == oldCurrent || m_nCurrentIndex != oldCurrent;
    if (m_nPressIndex == index)
        ResetPress();
    Relayout();
    EnsureTabVisible(m_nCurrentIndex);
    return tab;
}

void CTabScene::RemoveTab(int index)
{
    if (!IsValidIndex(index))
        return;
    bool currentChanged = false;
    TakeTab(index, currentChanged);
    if (currentChanged)
        emit SignalCurrentChanged(m_nCurrentIndex);
}

void CTabScene::SetCurrentIndex(int index)
{
    EnsureTabVisible(index);
    if (!IsValidIndex(index) || index == m_nCurrentIndex)
        return;
    m_nCurrentIndex = index;
    Repaint();
    emit SignalCurrentChanged(index);
}

QVariant CTabScene::TabData(int index) const
{
    return IsValidIndex(index) ? m_vecTabs[index].data : QVariant();
}

QString CTabScene::TabText(int index) const
{
    return IsValidIndex(index) ? m_vecTabs[index].text : QString();
}

QPixmap CTabScene::TabIcon(int index) const
{
    return IsValidIndex(index) ? m_vecTabs[index].icon : QPixmap();
}

QString CTabScene::TabToolTip(int index) const
{
    return IsValidIndex(index) ? m_vecTabs[index].toolTip : QString();
}

void CTabScene::SetTabToolTip(int index, const QString& toolTip)
{
    if (IsValidIndex(index))
        m_vecTabs[index].toolTip = toolTip;
}

bool CTabScene::IsTabFixed(int index) const
{
    return IsValidIndex(index) && m_vecTabs[index].fixed;
}

void CTabScene::SetTabClosable(int index, bool closable)
{
    if (!IsValidIndex(index) || m_vecTabs[index].closable == closable)
        return;
    m_vecTabs[index].closable = closable;
    Relayout();
}

bool CTabScene::HasCloseButton(int index) const
{
    return m_bClosable && IsValidIndex(index) && m_vecTabs[index].closable;
}

void CTabScene::SetTabMode(int mode)
{
    m_nTabMode = mode;
    Relayout();
}

void CTabScene::SetOrientation(int orientation)
{
    m_nOrientation = orientation;
    Relayout();
}

void CTabScene::SetBarSize(const QSizeF& size)
{
    m_sizeBar = size;
    setSceneRect(QRectF(QPointF(0, 0), size));
    Relayout();
    EnsureTabVisible(m_nCurrentIndex);
}

qreal CTabScene::LengthForText(int index, qreal textWidth) const
{
    const Tab& tab = m_vecTabs[index];
    qreal length = kPadding + textWidth + kPadding;
    if (!tab.icon.isNull())
        length += kIconSize + kPadding;
    if (HasCloseButton(index))
        length += kPadding / 2 + kCloseSize;
    return qMax(kMinTabWidth, length);
}

qreal CTabScene::WholeTextLength(int index) const
{
    // Whole pixels: eliding compares the text's exact width with the room.
    return LengthForText(index, std::ceil(QFontMetricsF(font()).horizontalAdvance(m_vecTabs[index].text)));
}

qreal CTabScene::ReadableTabLength(int index) const
{
    if (!IsValidIndex(index))
        return 0;
    const qreal readable = std::ceil(QFontMetricsF(font()).averageCharWidth() * kReadableCharacters);
    return qMin(WholeTextLength(index), LengthForText(index, readable));
}

QVector<qreal> CTabScene::TabLengths(qreal available) const
{
    QVector<qreal> lengths;
    QVector<qreal> whole;
    QVector<qreal> least;
    for (int i = 0; i < m_vecTabs.size(); ++i) {
        whole.append(WholeTextLength(i));
        least.append(ReadableTabLength(i));
        qreal length = kTabWidth;
        if (m_nTabMode == FitText)
            length = whole.last();
        else if (m_nTabMode == ShareWidth)
            length = qBound(kMinTabWidth, available / m_vecTabs.size() - kTabSpacing, kTabWidth);
        // A mode's width is a minimum: a longer text widens its tab.
        lengths.append(qMax(length, whole.last()));
    }
    FitTabsIntoBar(lengths, whole, least, available);
    return lengths;
}

// The tabs are the scene's background, so the views redraw that layer: an
// update of a scene without items does not always reach them.
void CTabScene::Repaint()
{
    invalidate(sceneRect(), BackgroundLayer);
}

void CTabScene::Relayout()
{
    m_bScrolling = false;
    if (m_nOrientation == Vertical) {
        m_qScrollOffset = 0;
        qreal y = kBarMargin;
        for (Tab& tab : m_vecTabs) {
            tab.rect = QRectF(0, y, m_sizeBar.width(), kTabHeight);
            y += kTabHeight + kTabSpacing;
        }
    } else {
        const qreal available = m_sizeBar.width() - 2 * kBarMargin;
        QVector<qreal> lengths = TabLengths(available);
        // Even at their readable widths the tabs overflow: the scroll buttons take their room.
        m_bScrolling = RowLength(lengths) > available + 0.5;
        if (m_bScrolling)
            lengths = TabLengths(available - 2 * kScrollButtonWidth - kTabSpacing);
        LayoutRow(lengths);
    }
    Repaint();
}

void CTabScene::LayoutRow(const QVector<qreal>& lengths)
{
    const qreal overflow = RowLength(lengths) - TabArea().width();
    m_qScrollOffset = m_bScrolling ? qBound<qreal>(0, m_qScrollOffset, overflow) : 0;
    const qreal height = qMin(kTabHeight, m_sizeBar.height() > 0 ? m_sizeBar.height() : kTabHeight);
    qreal x = kBarMargin - m_qScrollOffset;
    for (int i = 0; i < m_vecTabs.size(); ++i) {
        m_vecTabs[i].rect = QRectF(x, m_sizeBar.height() - height, lengths[i], height);
        x += lengths[i] + kTabSpacing;
    }
}

QRectF CTabScene::TabArea() const
{
    const qreal right = m_bScrolling ? ScrollButtonRect(-1).left() - kTabSpacing : m_sizeBar.width() - kBarMargin;
    return QRectF(kBarMargin, 0, qMax<qreal>(0, right - kBarMargin), m_sizeBar.height());
}

QRectF CTabScene::ScrollButtonRect(int direction) const
{
    if (!m_bScrolling || direction == 0)
        return QRectF();
    const qreal height = qMin(kTabHeight, m_sizeBar.height());
    const qreal right = m_sizeBar.width() - kBarMargin - (direction < 0 ? kScrollButtonWidth : 0);
    return QRectF(right - kScrollButtonWidth, m_sizeBar.height() - height, kScrollButtonWidth, height);
}

bool CTabScene::CanScroll(int direction) const
{
    if (!m_bScrolling || m_vecTabs.isEmpty())
        return false;
    const QRectF area = TabArea();
    return direction < 0 ? m_vecTabs.first().rect.left() < area.left() - 0.5
                         : m_vecTabs.last().rect.right() > area.right() + 0.5;
}

void CTabScene::ScrollTabs(int steps)
{
    if (!m_bScrolling || steps == 0)
        return;
    // The first tab wholly in view moves by the steps and then stands first.
    const qreal left = TabArea().left();
    int first = 0;
    while (first + 1 < m_vecTabs.size() && m_vecTabs[first].rect.left() < left - 0.5)
        ++first;
    const int target = qBound(0, first + steps, m_vecTabs.size() - 1);
    m_qScrollOffset += m_vecTabs[target].rect.left() - left;
    Relayout();
}

void CTabScene::EnsureTabVisible(int index)
{
    if (!m_bScrolling || !IsValidIndex(index))
        return;
    const QRectF area = TabArea();
    const QRectF tab = m_vecTabs[index].rect;
    if (tab.left() < area.left())
        m_qScrollOffset -= area.left() - tab.left();
    else if (tab.right() > area.right())
        m_qScrollOffset += tab.right() - area.right();
    else
        return;
    Relayout();
}

QRectF CTabScene::TabRect(int index) const
{
    return IsValidIndex(index) ? m_vecTabs[index].rect : QRectF();
}

QRectF CTabScene::CloseButtonRect(int index) const
{
    if (!HasCloseButton(index))
        return QRectF();
    const QRectF tab = m_vecTabs[index].rect;
    return QRectF(tab.right() - kPadding - kCloseSize, tab.center().y() - kCloseSize / 2, kCloseSize, kCloseSize);
}

bool CTabScene::IsTabInView(int index) const
{
    if (!IsValidIndex(index))
        return false;
    if (!m_bScrolling)
        return true;
    // A tab partly scrolled away is not shown; the first one in view always is.
    const QRectF area = TabArea();
    const QRectF tab = m_vecTabs[index].rect;
    return tab.left() >= area.left() - 0.5 && (tab.right() <= area.right() + 0.5 || tab.left() <= area.left() + 0.5);
}

int CTabScene::TabAt(const QPointF& pos) const
{
    if (m_bScrolling && !TabArea().contains(pos))
        return -1;
    for (int i = 0; i < m_vecTabs.size(); ++i) {
        if (m_vecTabs[i].rect.contains(pos) && IsTabInView(i))
            return i;
    }
    return -1;
}

int CTabScene::DropIndexAt(const QPointF& pos) const
{
    for (int i = 0; i < m_vecTabs.size(); ++i) {
        const QPointF centre = m_vecTabs[i].rect.center();
        if (m_nOrientation == Vertical ? pos.y() < centre.y() : pos.x() < centre.x())
            return qMax(i, FirstMovableIndex());
    }
    return m_vecTabs.size();
}

void CTabScene::SelectTab(int index)
{
    if (!IsValidIndex(index))
        return;
    if (index == m_nCurrentIndex)
        emit SignalTabDuplicateSelected(index);
    else
        SetCurrentIndex(index);
}

void CTabScene::RequestCloseTab(int index)
{
    if (HasCloseButton(index))
        emit SignalTabAboutToClose(index);
}

bool CTabScene::MoveTab(int from, int to)
{
    if (!IsValidIndex(from) || !IsValidIndex(to) || from == to)
        return false;
    for (int i = qMin(from, to); i <= qMax(from, to); ++i) {
        if (m_vecTabs[i].fixed)
            return false;
    }
    m_vecTabs.move(from, to);
    const int oldCurrent = m_nCurrentIndex;
    if (m_nCurrentIndex == from)
        m_nCurrentIndex = to;
    else if (from < m_nCurrentIndex && m_nCurrentIndex <= to)
        --m_nCurrentIndex;
    else if (to <= m_nCurrentIndex && m_nCurrentIndex < from)
        ++m_nCurrentIndex;
    if (m_nPressIndex == from)
        m_nPressIndex = to;
    Relayout();
    emit SignalTabMoved(from, to);
    // The current tab stayed, at another place: its owner learns the place.
    if (m_nCurrentIndex != oldCurrent)
        emit SignalCurrentChanged(m_nCurrentIndex);
    return true;
}

QMimeData* CTabScene::TakeTabForDrag(int index)
{
    if (!m_bTabDragEnable || !IsValidIndex(index) || m_vecTabs[index].fixed)
        return nullptr;
    bool currentChanged = false;
    const Tab tab = TakeTab(index, currentChanged);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << tab.icon << tab.text << tab.toolTip << tab.data;
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kMimeType), bytes);
    m_vDragOutData = tab.data;
    // The owner takes the page away before another tab shows in its place.
    emit SignalDragLeaveTabBar();
    if (currentChanged)
        emit SignalCurrentChanged(m_nCurrentIndex);
    return mime;
}

int CTabScene::DropTab(const QMimeData* mime, int index)
{
    if (!mime || !mime->hasFormat(QString::fromLatin1(kMimeType)))
        return -1;
    QDataStream stream(mime->data(QString::fromLatin1(kMimeType)));
    QPixmap icon;
    QString text;
    QString toolTip;
    QVariant data;
    stream >> icon >> text >> toolTip >> data;
    if (stream.status() != QDataStream::Ok)
        return -1;
    index = InsertTab(index, icon, text, data, false);
    SetTabToolTip(index, toolTip);
    emit SignalTabDragAdded(index);
    SetCurrentIndex(index);
    return index;
}

void CTabScene::FinishDrag(bool droppedOnBar)
{
    if (!droppedOnBar && m_vDragOutData.isValid())
        emit SignalDragOutTabBar();
    m_vDragOutData = QVariant();
    m_pixDrag = QPixmap();
}

QRectF CTabScene::TextRect(int index) const
{
    const Tab& tab = m_vecTabs[index];
    qreal left = tab.rect.left() + kPadding;
    if (!tab.icon.isNull())
        left += kIconSize + kPadding;
    const QRectF close = CloseButtonRect(index);
    const qreal right = close.isNull() ? tab.rect.right() - kPadding : close.left() - kPadding / 2;
    return QRectF(left, tab.rect.top(), qMax<qreal>(0, right - left), tab.rect.height());
}

QString CTabScene::TabShownText(int index) const
{
    if (!IsValidIndex(index))
        return QString();
    return QFontMetrics(font()).elidedText(m_vecTabs[index].text, Qt::ElideRight, int(TextRect(index).width()));
}

void CTabScene::PaintTab(QPainter& painter, int index) const
{
    const Tab& tab = m_vecTabs[index];
    painter.setPen(Qt::NoPen);
    painter.setBrush(index == m_nCurrentIndex ? kCurrentTabColor : kTabColor);
    painter.drawRoundedRect(tab.rect.adjusted(0, 0, 0, 4), 4, 4);
    if (!tab.icon.isNull()) {
        const QRectF iconRect(tab.rect.left() + kPadding, tab.rect.center().y() - kIconSize / 2, kIconSize, kIconSize);
        painter.drawPixmap(iconRect, tab.icon, QRectF(tab.icon.rect()));
    }
    painter.setPen(kTextColor);
    painter.drawText(TextRect(index), Qt::AlignLeft | Qt::AlignVCenter, TabShownText(index));
    const QRectF close = CloseButtonRect(index);
    if (!close.isNull()) {
        const QRectF cross = close.adjusted(3, 3, -3, -3);
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
    }
}

void CTabScene::PaintScrollButton(QPainter& painter, int direction) const
{
    const QRectF button = ScrollButtonRect(direction);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTabColor);
    painter.drawRoundedRect(button.adjusted(1, 0, -1, 4), 4, 4);
    // An arrow pointing the way the tabs scroll; faint at the end of the row.
    QColor arrow = kTextColor;
    if (!CanScroll(direction))
        arrow.setAlpha(70);
    painter.setBrush(arrow);
    const QPointF centre = button.center();
    const qreal reach = direction < 0 ? -4 : 4;
    const QPointF tip[] = {centre + QPointF(reach, 0), centre + QPointF(-reach, -5), centre + QPointF(-reach, 5)};
    painter.drawPolygon(tip, 3);
}

void CTabScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    Q_UNUSED(rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->save();
    if (m_bScrolling)
        painter->setClipRect(TabArea());
    for (int i = 0; i < m_vecTabs.size(); ++i) {
        if (IsTabInView(i))
            PaintTab(*painter, i);
    }
    painter->restore();
    if (m_bScrolling) {
        PaintScrollButton(*painter, -1);
        PaintScrollButton(*painter, 1);
    }
    if (m_nDropIndicator >= 0) {
        const QRectF last = m_vecTabs.isEmpty() ? QRectF(kBarMargin, 0, 0, m_sizeBar.height())
                                                : m_vecTabs.last().rect;
        const qreal x = m_nDropIndicator < m_vecTabs.size() ? m_vecTabs[m_nDropIndicator].rect.left() - 1
                                                            : last.right() + 1;
        painter->setPen(QPen(kIndicatorColor, 2));
        painter->drawLine(QPointF(x, last.top()), QPointF(x, last.bottom()));
    }
    painter->restore();
}

void CTabScene::helpEvent(QGraphicsSceneHelpEvent* event)
{
    const int index = TabAt(event->scenePos());
    if (index < 0) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(event->screenPos(), m_vecTabs[index].toolTip, event->widget());
    event->accept();
}

void CTabScene::ResetPress()
{
    m_nPressIndex = -1;
    m_bPressOnClose = false;
}

void CTabScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    ResetPress();
    if (event->button() != Qt::LeftButton)
        return;
    for (int direction : {-1, 1}) {
        if (ScrollButtonRect(direction).contains(event->scenePos())) {
            event->accept();
            ScrollTabs(direction);
            return;
        }
    }
    const int index = TabAt(event->scenePos());
    if (index < 0)
        return;
    event->accept();
    m_nPressIndex = index;
    m_ptPress = event->scenePos();
    m_bPressOnClose = CloseButtonRect(index).contains(event->scenePos());
    if (!m_bPressOnClose)
        SelectTab(index);
}

bool CTabScene::IsInsideBar(const QPointF& pos) const
{
    return QRectF(QPointF(0, 0), m_sizeBar).adjusted(-kDragOutMargin, -kDragOutMargin, kDragOutMargin, kDragOutMargin)
        .contains(pos);
}

void CTabScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_nPressIndex < 0 || m_bPressOnClose || !(event->buttons() & Qt::LeftButton))
        return;
    if ((event->scenePos() - m_ptPress).manhattanLength() < QApplication::startDragDistance())
        return;
    event->accept();
    if (!IsInsideBar(event->scenePos())) {
        DragOut(m_nPressIndex);
        return;
    }
    const int target = TabAt(event->scenePos());
    if (target >= 0 && target != m_nPressIndex)
        MoveTab(m_nPressIndex, target);
}

void CTabScene::DragOut(int index)
{
    ResetPress();
    QPointer<CTabScene> self(this);
    QMimeData* mime = TakeTabForDrag(index);
    if (!mime)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    if (!m_pixDrag.isNull()) {
        drag->setPixmap(m_pixDrag);
        drag->setHotSpot(QPoint(m_pixDrag.width() / 2, 0));
    }
    const Qt::DropAction action = drag->exec(Qt::MoveAction);
    // The bar's owner may have closed while the drag ran.
    if (self)
        FinishDrag(action == Qt::MoveAction);
}

void CTabScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const int index = m_nPressIndex;
    const bool onClose = m_bPressOnClose;
    ResetPress();
    if (event->button() == Qt::LeftButton && onClose && CloseButtonRect(index).contains(event->scenePos()))
        RequestCloseTab(index);
}

void CTabScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (!m_bScrolling || event->delta() == 0)
        return;
    event->accept();
    ScrollTabs(event->delta() > 0 ? -1 : 1);
}

void CTabScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    dragMoveEvent(event);
}

void CTabScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!event->mimeData()->hasFormat(QString::fromLatin1(kMimeType))) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    m_nDropIndicator = DropIndexAt(event->scenePos());
    Repaint();
}

void CTabScene::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    Q_UNUSED(event);
    m_nDropIndicator = -1;
    Repaint();
}

void CTabScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    m_nDropIndicator = -1;
    if (DropTab(event->mimeData(), DropIndexAt(event->scenePos())) < 0) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

}  // namespace CorvaGUIToolkit
