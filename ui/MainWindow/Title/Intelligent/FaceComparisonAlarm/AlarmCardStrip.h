#pragma once

// One picture strip of the face-comparison alarm page: the real-time cards
// laid over the place-holders of their page, the slide that moves them one
// slot on when the strip is full, and the history list of the last 100 cards
// on the history page. The cards are made once (history cards up to 100) and
// then reused; the page shows the alarms on them. GUI thread only.
#include <functional>

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QVector>

class QBoxLayout;
class QFrame;
class QParallelAnimationGroup;
class QSpacerItem;
class QWidget;

namespace Corvane {

class CAlarmCardStrip : public QObject
{
    Q_OBJECT

public:
    static constexpr int kHistoryCap = 100;

    enum Orientation
    {
        Horizontal,  // newest on the right
        Vertical,    // newest at the bottom
    };

    // How history cards are sized from their page. Along the strip a card
    // takes (page extent - spanMargin) / perPage; a vertical strip's cards
    // are as wide as the page less crossMargin, less barMargin once the list
    // holds barAt cards and the scroll bar shows.
    struct HistoryRule
    {
        int spanMargin;
        int perPage;
        int crossMargin;
        int barMargin;
        int barAt;
        QSize initialCard;
        int layoutMargin;
        int layoutSpacing = 3;
        // A vertical strip's history cards: only their height is fixed, the
        // layout gives the width.
        bool crossFollowsLayout = false;
    };

    struct Shape
    {
        Orientation orientation;
        int slideMs;
        HistoryRule history;
    };

    // Makes one card with the given parent (null for history cards) and
    // connects it; the strip owns what it returns.
    using CardMaker = std::function<QFrame*(QWidget* parent)>;

    // One real-time card per place-holder and one more that slides in.
    CAlarmCardStrip(const Shape& shape, QWidget* realPage, const QVector<QWidget*>& holders, QWidget* historyPage,
                    QWidget* historyContents, CardMaker makeCard, QObject* parent);
    ~CAlarmCardStrip() override;
    CAlarmCardStrip(const CAlarmCardStrip&) = delete;
    CAlarmCardStrip& operator=(const CAlarmCardStrip&) = delete;

    // The card the next alarm goes on: the next empty slot while filling,
    // else the card waiting at the fly-in point. Marked with the alarm's
    // camera and shown.
    QFrame* TakeRealCard(int alarmCameraID);
    // After the alarm is on that card: counts a slot filled, or slides.
    void Advance();
    bool IsSliding() const;
    QParallelAnimationGroup* Slide() const { return m_pSlide; }
    // The slide ended: the newest card settles on the last slot and the one
    // that flew out waits at the fly-in point.
    void FinishSlide();

    // A card for the history, marked with the alarm's camera: a new one up
    // to the cap, then the oldest, taken out of the list.
    QFrame* TakeHistoryCard(int alarmCameraID);
    // Puts the card, its alarm shown, last in the history.
    void AppendHistory(QFrame* card);

    // The page's size changed: cards, slots and slide follow.
    void OnRealPageResized();
    void OnHistoryPageResized();

    // Cards of an alarm of that camera go: real-time ones are hidden until
    // their next alarm, history ones are deleted.
    void RemoveCamera(int cameraID);

    int Filled() const { return m_nFilled; }
    const QVector<QFrame*>& RealCards() const { return m_vecCards; }
    const QVector<QFrame*>& HistoryCards() const { return m_vecHistory; }
    QPoint FlyInPoint() const { return m_flyIn; }
    QVector<QPoint> SlotPositions() const { return m_vecSlots; }

private:
    void ReadSlots();
    void SetSlideValues();
    void SizeHistoryCard(QFrame* card) const;
    void ResizeAllHistoryCards();
    // A vertical strip's history card width for the page's current width.
    int HistoryCardWidth() const;

    const Shape m_shape;
    QWidget* m_pRealPage;
    QVector<QWidget*> m_vecHolders;
    QWidget* m_pHistoryContents;
    CardMaker m_makeCard;
    QVector<QFrame*> m_vecCards;
    QVector<QPoint> m_vecSlots;
    QPoint m_flyOut;
    QPoint m_flyIn;
    int m_nFilled = 0;
    QParallelAnimationGroup* m_pSlide = nullptr;
    QVector<QFrame*> m_vecHistory;
    QBoxLayout* m_pHistoryLayout = nullptr;
    QSpacerItem* m_pHistorySpacer = nullptr;
    QWidget* m_pHistoryPage;
    QSize m_historyCardSize;
};

}  // namespace Corvane
