#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmCardStrip.h"

#include <QBoxLayout>
#include <QFrame>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSpacerItem>
#include <QVariant>

#include "libFoundry/Log.h"

namespace Corvane {

namespace {

// The camera of the alarm a card shows, kept on the card itself.
const char kCardStripCameraProperty[] = "alarmCameraID";
// How far beyond its end slot a card starts or ends a slide.
constexpr int kCardStripFlyGap = 50;

int CardCamera(const QFrame* card)
{
    const QVariant camera = card->property(kCardStripCameraProperty);
    return camera.isValid() ? camera.toInt() : -1;
}

}  // namespace

CAlarmCardStrip::CAlarmCardStrip(const Shape& shape, QWidget* realPage, const QVector<QWidget*>& holders,
                                 QWidget* historyPage, QWidget* historyContents, CardMaker makeCard, QObject* parent)
    : QObject(parent), m_shape(shape), m_pRealPage(realPage), m_vecHolders(holders),
      m_pHistoryContents(historyContents), m_makeCard(std::move(makeCard)), m_pHistoryPage(historyPage),
      m_historyCardSize(shape.history.initialCard)
{
    m_pSlide = new QParallelAnimationGroup(this);
    const QSize cardSize = m_vecHolders.isEmpty() ? QSize() : m_vecHolders.first()->size();
    for (int i = 0; i <= m_vecHolders.size(); ++i) {
        auto* animation = new QPropertyAnimation(m_pSlide);
        animation->setPropertyName("pos");
        animation->setDuration(m_shape.slideMs);
        m_pSlide->addAnimation(animation);
        QFrame* card = m_makeCard(m_pRealPage);
        card->setFixedSize(cardSize);
        m_vecCards.append(card);
    }
    ReadSlots();

    const bool horizontal = m_shape.orientation == Horizontal;
    m_pHistoryLayout =
        new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, m_pHistoryContents);
    const int margin = m_shape.history.layoutMargin;
    m_pHistoryLayout->setContentsMargins(margin, margin, margin, margin);
    m_pHistoryLayout->setSpacing(m_shape.history.layoutSpacing);
    m_pHistorySpacer = horizontal ? new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum)
                                  : new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_pHistoryLayout->addItem(m_pHistorySpacer);
}

// The history cards sit in the page's layout; they go before the page's
// widget tree does.
CAlarmCardStrip::~CAlarmCardStrip()
{
    qDeleteAll(m_vecHistory);
}

QFrame* CAlarmCardStrip::TakeRealCard(int alarmCameraID)
{
    QFrame* card = m_nFilled < m_vecSlots.size() ? m_vecCards.value(m_nFilled) : m_vecCards.last();
    card->setProperty(kCardStripCameraProperty, alarmCameraID);
    card->show();
    return card;
}

void CAlarmCardStrip::Advance()
{
    if (m_nFilled < m_vecSlots.size()) {
        ++m_nFilled;
        return;
    }
    if (m_pSlide->animationCount() > m_vecCards.size() || IsSliding())
        return;
    for (int i = 0; i < m_pSlide->animationCount(); ++i)
        static_cast<QPropertyAnimation*>(m_pSlide->animationAt(i))->setTargetObject(m_vecCards.at(i));
    m_pSlide->start();
}

bool CAlarmCardStrip::IsSliding() const
{
    return m_pSlide->state() == QAbstractAnimation::Running;
}

void CAlarmCardStrip::FinishSlide()
{
    if (m_vecSlots.isEmpty())
        return;
    QFrame* newest = m_vecCards.last();
    newest->move(m_vecSlots.last());
    newest->show();
    m_vecCards.append(m_vecCards.takeFirst());
    m_vecCards.last()->move(m_flyIn);
}

QFrame* CAlarmCardStrip::TakeHistoryCard(int alarmCameraID)
{
    QFrame* card = nullptr;
    if (m_vecHistory.size() < kHistoryCap) {
        card = m_makeCard(nullptr);
    } else {
        card = m_vecHistory.takeFirst();
        m_pHistoryLayout->removeWidget(card);
    }
    card->setProperty(kCardStripCameraProperty, alarmCameraID);
    return card;
}

void CAlarmCardStrip::AppendHistory(QFrame* card)
{
    m_vecHistory.append(card);
    m_pHistoryLayout->removeItem(m_pHistorySpacer);
    if (m_shape.orientation == Horizontal) {
        card->setFixedWidth(m_historyCardSize.width());
    } else if (m_shape.history.crossFollowsLayout) {
        card->setFixedHeight(m_historyCardSize.height());
    } else if (m_vecHistory.size() == m_shape.history.barAt) {
        // The scroll bar comes with this card: every card narrows for it.
        m_historyCardSize.setWidth(m_pHistoryPage->width() - m_shape.history.barMargin);
        ResizeAllHistoryCards();
    } else {
        card->setFixedSize(m_historyCardSize);
    }
    m_pHistoryLayout->addWidget(card);
    m_pHistoryLayout->addItem(m_pHistorySpacer);
    card->show();
    FOUNDRY_LOG_DEBUG("FaceContrastAlarm", "History list size: %d.", static_cast<int>(m_vecHistory.size()));
}

void CAlarmCardStrip::OnRealPageResized()
{
    if (m_vecHolders.isEmpty())
        return;
    const QSize cardSize = m_vecHolders.first()->size();
    for (QFrame* card : m_vecCards)
        card->setFixedSize(cardSize);
    ReadSlots();
    for (int i = 0; i < m_vecSlots.size(); ++i)
        m_vecCards.at(i)->move(m_vecSlots.at(i));
    const QPoint first = m_vecSlots.first();
    const QPoint last = m_vecSlots.last();
    const int gapX = cardSize.width() + kCardStripFlyGap;
    const int gapY = cardSize.height() + kCardStripFlyGap;
    if (m_shape.orientation == Horizontal) {
        m_flyOut = QPoint(first.x() - gapX, first.y());
        m_flyIn = QPoint(last.x() + gapX, last.y());
    } else {
        m_flyOut = QPoint(first.x(), first.y() - gapY);
        m_flyIn = QPoint(last.x(), last.y() + gapY);
    }
    m_vecCards.last()->move(m_flyIn);
    SetSlideValues();
}

void CAlarmCardStrip::OnHistoryPageResized()
{
    const HistoryRule& rule = m_shape.history;
    const QSize page = m_pHistoryPage->size();
    if (m_shape.orientation == Horizontal) {
        m_historyCardSize.setWidth((page.width() - rule.spanMargin) / rule.perPage);
        for (QFrame* card : m_vecHistory)
            card->setFixedWidth(m_historyCardSize.width());
        return;
    }
    const int height = (page.height() - rule.spanMargin) / rule.perPage;
    if (rule.crossFollowsLayout) {
        m_historyCardSize.setHeight(height);
        for (QFrame* card : m_vecHistory)
            card->setFixedHeight(height);
        return;
    }
    m_historyCardSize = QSize(HistoryCardWidth(), height);
    ResizeAllHistoryCards();
}

void CAlarmCardStrip::RemoveCamera(int cameraID)
{
    for (QFrame* card : m_vecCards) {
        if (CardCamera(card) != cameraID)
            continue;
        card->setProperty(kCardStripCameraProperty, QVariant());
        card->hide();
    }
    for (int i = m_vecHistory.size() - 1; i >= 0; --i) {
        QFrame* card = m_vecHistory.at(i);
        if (CardCamera(card) != cameraID)
            continue;
        m_vecHistory.removeAt(i);
        m_pHistoryLayout->removeWidget(card);
        delete card;
    }
}

void CAlarmCardStrip::ReadSlots()
{
    m_vecSlots.clear();
    for (const QWidget* holder : m_vecHolders)
        m_vecSlots.append(holder->pos());
}

void CAlarmCardStrip::SetSlideValues()
{
    const int count = m_pSlide->animationCount();
    if (count < 2 || m_vecSlots.size() < count - 1)
        return;
    for (int i = 0; i < count; ++i) {
        auto* animation = static_cast<QPropertyAnimation*>(m_pSlide->animationAt(i));
        const QPoint from = i == count - 1 ? m_flyIn : m_vecSlots.at(i);
        const QPoint to = i == 0 ? m_flyOut : m_vecSlots.at(i - 1);
        animation->setStartValue(from);
        animation->setEndValue(to);
    }
}

void CAlarmCardStrip::ResizeAllHistoryCards()
{
    for (QFrame* card : m_vecHistory)
        card->setFixedSize(m_historyCardSize);
}

int CAlarmCardStrip::HistoryCardWidth() const
{
    const HistoryRule& rule = m_shape.history;
    const bool bar = m_vecHistory.size() >= rule.barAt;
    return m_pHistoryPage->width() - (bar ? rule.barMargin : rule.crossMargin);
}

}  // namespace Corvane
