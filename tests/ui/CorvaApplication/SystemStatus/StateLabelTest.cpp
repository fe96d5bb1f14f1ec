// The status strip's labels as a user sees them: icons by threshold, texts,
// the pop-up, all from usages scripted on the system status monitor.
#include "ui/CorvaApplication/SystemStatus/StateLabel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/SystemStatusMonitor.h"
#include "ui/CorvaApplication/SystemStatus/CPULabel.h"
#include "ui/CorvaApplication/SystemStatus/DispFrame.h"
#include "ui/CorvaApplication/SystemStatus/MemLabel.h"
#include "ui/CorvaApplication/SystemStatus/NetLabel.h"
#include "ui/CorvaApplication/SystemStatus/SystemStatusWidget.h"

namespace corvane::test {
namespace state_label_test {

using Monitor = CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>;

QImage Icon(const QString& name)
{
    return QImage(":/Corvane/Status/Images/System/Status/" + name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Shown(const QLabel* label)
{
    return label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

struct KindCase
{
    const char* objectName;
    const char* icon;  // the normal icon's base name
    const char* caption;
    const char* title;
};

const KindCase kKinds[] = {
    {"pNetStatus", "Network", "Network:", "Network usage:"},
    {"pCPUStatus", "CPU", "CPU:", "CPU usage:"},
    {"pMemStatus", "Memory", "Memory:", "Memory usage:"},
};

// A strip on screen with a monitor whose usages the test scripts.
class StateLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Monitor::Instance()->ScriptUsages(0, 0, 0);
        m_pStrip = std::make_unique<CSystemStatusWidget>();
        m_pStrip->move(100, 100);
        m_pStrip->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pStrip.get()));
    }

    void TearDown() override
    {
        m_pStrip.reset();
        Monitor::ReleaseInstance();
    }

    CStateLabel* Label(const char* objectName) const { return m_pStrip->findChild<CStateLabel*>(objectName); }
    static CDispFrame* Popup(const CStateLabel* label) { return label->findChild<CDispFrame*>(); }
    static QString PopupText(const CStateLabel* label, const char* name)
    {
        return Popup(label)->findChild<QLabel*>(name)->text();
    }

    // One sampling tick of every label, as the timers would run it.
    void Tick(int net, int cpu, int mem)
    {
        Monitor::Instance()->ScriptUsages(net, cpu, mem);
        for (const KindCase& kind : kKinds)
            Label(kind.objectName)->OnProcessState();
    }

    static void Enter(CStateLabel* label)
    {
        const QPoint inside(3, 3);
        QEnterEvent enter(inside, label->mapToGlobal(inside), label->mapToGlobal(inside));
        QApplication::sendEvent(label, &enter);
    }
    static void Leave(CStateLabel* label)
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
    }

    std::unique_ptr<CSystemStatusWidget> m_pStrip;
};

TEST_F(StateLabelTest, TheNineIconsAreThereAndDistinct)
{
    QList<QImage> icons;
    for (const KindCase& kind : kKinds) {
        for (const char* level : {"", "Alarm", "Abnormal"}) {
            const QImage icon = Icon(QString(kind.icon) + level + ".png");
            ASSERT_FALSE(icon.isNull()) << kind.icon << level;
            EXPECT_EQ(icon.size(), QSize(20, 20));
            EXPECT_FALSE(icons.contains(icon)) << kind.icon << level << " looks like another icon";
            icons << icon;
        }
    }
}

TEST_F(StateLabelTest, EachKindShowsTheIconOfItsThreshold)
{
    struct Case
    {
        int usage;
        const char* level;
    };
    const Case cases[] = {
        {0, ""},       {60, ""},          {61, "Alarm"}, {80, "Alarm"},
        {81, "Abnormal"}, {130, "Abnormal"}, {-5, ""},  // a negative usage is no alarm
    };
    for (const Case& c : cases) {
        // Each label shows its own usage: the others lie in another band.
        const int other = c.usage > 60 ? 0 : 90;
        for (int k = 0; k < 3; ++k) {
            int usages[3] = {other, other, other};
            usages[k] = c.usage;
            Tick(usages[0], usages[1], usages[2]);
            const KindCase& kind = kKinds[k];
            EXPECT_EQ(Shown(Label(kind.objectName)), Icon(QString(kind.icon) + c.level + ".png"))
                << kind.objectName << " at " << c.usage << " should show " << kind.icon << c.level;
        }
    }
}

TEST_F(StateLabelTest, AUsageAboveHundredIsShownAsHundredAndANegativeOneAsItIs)
{
    Tick(130, -5, 100);
    CStateLabel* net = Label("pNetStatus");
    EXPECT_EQ(PopupText(net, "m_pValueLbl"), "100%");
    EXPECT_EQ(PopupText(Label("pCPUStatus"), "m_pValueLbl"), "-5%");

    m_pStrip->OpenGraphicStatus(false);
    Tick(130, -5, 100);
    EXPECT_EQ(net->text(), "Network:100%");
    EXPECT_EQ(Label("pCPUStatus")->text(), "CPU:-5%");
    EXPECT_EQ(Label("pMemStatus")->text(), "Memory:100%");
}

TEST_F(StateLabelTest, TextStyleShowsCaptionAndValueAndNoPopup)
{
    Tick(45, 12, 70);
    m_pStrip->OpenGraphicStatus(false);
    for (const KindCase& kind : kKinds)
        EXPECT_EQ(Label(kind.objectName)->text(), QString(kind.caption) + "0%") << "right after switching";

    Tick(45, 12, 70);
    EXPECT_EQ(Label("pNetStatus")->text(), "Network:45%");
    EXPECT_EQ(Label("pCPUStatus")->text(), "CPU:12%");
    EXPECT_EQ(Label("pMemStatus")->text(), "Memory:70%");
    EXPECT_TRUE(Label("pNetStatus")->pixmap(Qt::ReturnByValue).isNull());

    Enter(Label("pNetStatus"));
    EXPECT_FALSE(Popup(Label("pNetStatus"))->isVisible());

    // Drawn as asked, without clamping.
    Label("pCPUStatus")->ChangeCPUIconByValue(130);
    EXPECT_EQ(Label("pCPUStatus")->text(), "CPU:130%");

    m_pStrip->OpenGraphicStatus(true);
    EXPECT_EQ(Shown(Label("pMemStatus")), Icon("Memory.png")) << "back to icons, redrawn with 0";
}

TEST_F(StateLabelTest, StartsInTextStyleWhenAskedTo)
{
    CSystemStatusWidget strip(nullptr, false);
    EXPECT_EQ(strip.findChild<CStateLabel*>("pNetStatus")->text(), "Network:0%");
    EXPECT_EQ(strip.findChild<CStateLabel*>("pMemStatus")->text(), "Memory:0%");
    EXPECT_TRUE(strip.findChild<CNetLabel*>("pNetStatus"));
    EXPECT_TRUE(strip.findChild<CCPULabel*>("pCPUStatus"));
    EXPECT_TRUE(strip.findChild<CMemLabel*>("pMemStatus"));
}

TEST_F(StateLabelTest, ThePopupShowsNameAndValueCentredBelowAndFollowsTheSamples)
{
    CStateLabel* cpu = Label("pCPUStatus");
    Tick(5, 37, 50);
    CDispFrame* popup = Popup(cpu);
    EXPECT_FALSE(popup->isVisible());

    Enter(cpu);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->windowType(), Qt::ToolTip);
    EXPECT_EQ(popup->objectName(), "DispFrame");
    EXPECT_EQ(PopupText(cpu, "m_pNameLbl"), "CPU usage:");
    EXPECT_EQ(PopupText(cpu, "m_pValueLbl"), "37%");
    const int w = cpu->width();
    const int h = cpu->height();
    EXPECT_EQ(popup->pos(), cpu->mapToGlobal(QPoint((w - 1) / 2 - popup->width() / 2, (h - 1) / 2 + h / 2)));
    EXPECT_GE(popup->width(), popup->findChild<QLabel*>("m_pNameLbl")->sizeHint().width())
        << "the name is not cut off";

    Tick(5, 52, 50);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(PopupText(cpu, "m_pValueLbl"), "52%");

    Leave(cpu);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(StateLabelTest, SwitchingToTextStyleHidesAnOpenPopup)
{
    CStateLabel* net = Label("pNetStatus");
    Enter(net);
    ASSERT_TRUE(Popup(net)->isVisible());
    m_pStrip->OpenGraphicStatus(false);
    EXPECT_FALSE(Popup(net)->isVisible()) << "no leave in text style would hide it";
}

TEST_F(StateLabelTest, WithoutAMonitorTheLabelsKeepWhatTheyShow)
{
    CStateLabel* mem = Label("pMemStatus");
    Tick(0, 0, 85);
    Monitor::ReleaseInstance();
    mem->OnProcessState();
    EXPECT_EQ(Shown(mem), Icon("MemoryAbnormal.png"));
    EXPECT_EQ(PopupText(mem, "m_pValueLbl"), "85%");
    EXPECT_EQ(PopupText(mem, "m_pNameLbl"), "Memory usage:");
}

TEST_F(StateLabelTest, APlainStateLabelShowsNothingOfItsOwn)
{
    CStateLabel plain;
    Monitor::Instance()->ScriptUsages(90, 90, 90);
    plain.OnProcessState();
    EXPECT_TRUE(plain.pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(plain.text(), "");
    EXPECT_EQ(PopupText(&plain, "m_pValueLbl"), "");
}

}  // namespace state_label_test
}  // namespace corvane::test
