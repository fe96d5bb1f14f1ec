// A picture strip as the face-comparison page drives it: cards fill the
// place-holders in order, then each alarm slides in at the end while the
// oldest slides out; the history keeps the last 100 cards, sized from its page.
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmCardStrip.h"

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QParallelAnimationGroup>
#include <QScrollArea>

namespace alarm_card_strip_test {

using Corvane::CAlarmCardStrip;

const char kShownAlarm[] = "shownAlarm";

// A strip over five place-holders with the page's history rules, its pages shown.
class CStripBench
{
public:
    explicit CStripBench(const CAlarmCardStrip::Shape& shape) : m_shape(shape)
    {
        const bool horizontal = shape.orientation == CAlarmCardStrip::Horizontal;
        m_window.resize(900, 700);
        auto* column = new QVBoxLayout(&m_window);
        m_realPage = new QWidget;
        m_realPage->setFixedSize(horizontal ? QSize(560, 140) : QSize(320, 560));
        auto* holders = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, m_realPage);
        for (int i = 0; i < kHolders; ++i) {
            auto* holder = new QWidget;
            holders->addWidget(holder);
            m_holders.append(holder);
        }
        m_historyPage = new QWidget;
        m_historyPage->setFixedSize(306, 409);
        auto* scroll = new QScrollArea(m_historyPage);
        scroll->setWidgetResizable(true);
        auto* contents = new QWidget;
        scroll->setWidget(contents);
        column->addWidget(m_realPage);
        column->addWidget(m_historyPage);
        m_window.show();
        QApplication::processEvents();
        m_strip = std::make_unique<CAlarmCardStrip>(
            shape, m_realPage, m_holders, m_historyPage, contents, [](QWidget* parent) { return new QFrame(parent); },
            nullptr);
        QObject::connect(m_strip->Slide(), &QAbstractAnimation::finished, m_strip.get(), &CAlarmCardStrip::FinishSlide);
        m_strip->OnRealPageResized();
    }

    CAlarmCardStrip& Strip() { return *m_strip; }

    // What the page does for one alarm on the real-time strip.
    QFrame* ShowAlarm(int alarm, int camera = 1)
    {
        QFrame* card = m_strip->TakeRealCard(camera);
        card->setProperty(kShownAlarm, alarm);
        m_strip->Advance();
        return card;
    }

    // The slide runs to its end, as its clock would take it.
    void EndSlide()
    {
        QParallelAnimationGroup* slide = m_strip->Slide();
        slide->setCurrentTime(slide->duration());
    }

    QFrame* AddHistory(int alarm, int camera = 1)
    {
        QFrame* card = m_strip->TakeHistoryCard(camera);
        card->setProperty(kShownAlarm, alarm);
        m_strip->AppendHistory(card);
        return card;
    }

    // The alarms on the visible slots, in slot order.
    std::vector<int> SlotAlarms() const
    {
        std::vector<int> alarms;
        for (const QPoint& slot : m_strip->SlotPositions()) {
            int shown = -1;
            for (const QFrame* card : m_strip->RealCards()) {
                const QVariant alarm = card->property(kShownAlarm);
                if (card->pos() == slot && card->isVisibleTo(m_realPage) && alarm.isValid())
                    shown = alarm.toInt();
            }
            alarms.push_back(shown);
        }
        return alarms;
    }

    static constexpr int kHolders = 5;
    QWidget m_window;
    QWidget* m_realPage = nullptr;
    QWidget* m_historyPage = nullptr;
    QVector<QWidget*> m_holders;
    CAlarmCardStrip::Shape m_shape;
    std::unique_ptr<CAlarmCardStrip> m_strip;
};

const CAlarmCardStrip::Shape kHorizontal{CAlarmCardStrip::Horizontal, 150, {18, 5, 0, 0, 1000, {100, 0}, 3}};
const CAlarmCardStrip::Shape kVertical{CAlarmCardStrip::Vertical, 150, {36, 5, 6, 20, 6, {200, 100}, 0}};

TEST(AlarmCardStripTest, CardsFillTheSlotsInOrderThenEachAlarmSlidesInAndTheOldestOut)
{
    for (const auto& shape : {kHorizontal, kVertical}) {
        SCOPED_TRACE(shape.orientation == CAlarmCardStrip::Horizontal ? "horizontal" : "vertical");
        CStripBench bench(shape);
        for (int alarm = 1; alarm <= 5; ++alarm) {
            bench.ShowAlarm(alarm);
            EXPECT_FALSE(bench.Strip().IsSliding()) << "no slide while the strip fills";
        }
        EXPECT_EQ(bench.Strip().Filled(), 5);
        EXPECT_EQ(bench.SlotAlarms(), std::vector<int>({1, 2, 3, 4, 5}));

        QFrame* sixth = bench.ShowAlarm(6);
        EXPECT_EQ(sixth->pos(), bench.Strip().FlyInPoint()) << "the new card comes from beyond the end";
        EXPECT_TRUE(bench.Strip().IsSliding());
        bench.EndSlide();
        EXPECT_FALSE(bench.Strip().IsSliding());
        EXPECT_EQ(bench.SlotAlarms(), std::vector<int>({2, 3, 4, 5, 6}));
        EXPECT_EQ(bench.Strip().RealCards().last()->pos(), bench.Strip().FlyInPoint())
            << "the card that flew out waits for the next alarm";

        bench.ShowAlarm(7);
        bench.EndSlide();
        EXPECT_EQ(bench.SlotAlarms(), std::vector<int>({3, 4, 5, 6, 7}));
        EXPECT_EQ(bench.Strip().Filled(), 5) << "the filled count never goes back";
    }
}

TEST(AlarmCardStripTest, TheHistoryKeepsTheLastHundredCardsReusingTheOldest)
{
    CStripBench bench(kVertical);
    QFrame* first = nullptr;
    for (int alarm = 1; alarm <= CAlarmCardStrip::kHistoryCap; ++alarm) {
        QFrame* card = bench.AddHistory(alarm);
        if (alarm == 1)
            first = card;
    }
    QFrame* reused = bench.AddHistory(101);

    const QVector<QFrame*>& history = bench.Strip().HistoryCards();
    ASSERT_EQ(history.size(), CAlarmCardStrip::kHistoryCap);
    EXPECT_EQ(reused, first) << "the 101st alarm takes the oldest card";
    EXPECT_EQ(history.last(), reused);
    EXPECT_EQ(history.first()->property(kShownAlarm).toInt(), 2);
    auto* layout = qobject_cast<QBoxLayout*>(reused->parentWidget()->layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->count(), CAlarmCardStrip::kHistoryCap + 1) << "the cards and the spacer";
    EXPECT_EQ(layout->indexOf(reused), CAlarmCardStrip::kHistoryCap - 1) << "newest last, before the spacer";
}

TEST(AlarmCardStripTest, HistoryCardsTakeTheirSizeFromThePage)
{
    // Page 306 x 409: a vertical card is (409 - 36) / 5 high and 306 - 6
    // wide, 306 - 20 once six cards show the scroll bar; a horizontal card
    // is (306 - 18) / 5 wide.
    struct Case
    {
        const char* what;
        CAlarmCardStrip::Shape shape;
        bool resized;
        int cards;
        QSize lastCard;
    } cases[] = {
        {"before the page's first resize", kVertical, false, 1, {200, 100}},
        {"after a resize", kVertical, true, 1, {300, 74}},
        {"the scroll bar's card narrows all", kVertical, true, 6, {286, 74}},
        {"horizontal before a resize", kHorizontal, false, 1, {100, -1}},
        {"horizontal after a resize", kHorizontal, true, 1, {57, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CStripBench bench(c.shape);
        if (c.resized)
            bench.Strip().OnHistoryPageResized();
        for (int alarm = 1; alarm <= c.cards; ++alarm)
            bench.AddHistory(alarm);
        for (const QFrame* card : bench.Strip().HistoryCards()) {
            EXPECT_EQ(card->minimumWidth(), c.lastCard.width());
            EXPECT_EQ(card->maximumWidth(), c.lastCard.width());
            if (c.lastCard.height() >= 0) {
                EXPECT_EQ(card->maximumHeight(), c.lastCard.height());
            }
        }
    }
}

TEST(AlarmCardStripTest, ACameraThatGoesTakesItsCardsAlong)
{
    CStripBench bench(kHorizontal);
    bench.ShowAlarm(1, 7);
    bench.ShowAlarm(2, 8);
    bench.ShowAlarm(3, 7);
    for (int alarm = 1; alarm <= 4; ++alarm)
        bench.AddHistory(alarm, alarm % 2 == 0 ? 8 : 7);

    bench.Strip().RemoveCamera(7);

    EXPECT_EQ(bench.SlotAlarms(), std::vector<int>({-1, 2, -1, -1, -1}));
    ASSERT_EQ(bench.Strip().HistoryCards().size(), 2);
    for (const QFrame* card : bench.Strip().HistoryCards())
        EXPECT_EQ(card->property(kShownAlarm).toInt() % 2, 0);

    QFrame* next = bench.ShowAlarm(4, 9);
    EXPECT_TRUE(next->isVisibleTo(bench.m_realPage)) << "a card shows again with its next alarm";
}

}  // namespace alarm_card_strip_test
