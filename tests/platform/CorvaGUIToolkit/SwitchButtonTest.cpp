// The toolkit's on/off switch: a click or the space key turns it over and
// reports the new state; setting it from code reports nothing.
#include "CorvaGUIToolkit/SwitchButton.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace switch_button_test {

using CorvaGUIToolkit::CSwitchButton;

QPixmap Filled(const QColor& color)
{
    QPixmap pixmap(30, 17);
    pixmap.fill(color);
    return pixmap;
}

class SwitchButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_on = m_dir.filePath("on.png");
        m_off = m_dir.filePath("off.png");
        ASSERT_TRUE(Filled(Qt::blue).save(m_on));
        ASSERT_TRUE(Filled(Qt::gray).save(m_off));
        m_button.SetPixmapAndText(m_on, QString(), m_off, QString(), false);
        m_button.show();
    }

    QRgb Middle() { return m_button.grab().toImage().pixel(15, 8); }

    QTemporaryDir m_dir;
    QString m_on;
    QString m_off;
    CSwitchButton m_button;
};

TEST_F(SwitchButtonTest, ClicksAndTheSpaceKeyTurnItOverAndReportTheNewState)
{
    QSignalSpy clicks(&m_button, &CSwitchButton::SignalClicked);
    QTest::mouseClick(&m_button, Qt::LeftButton);
    QTest::keyClick(&m_button, Qt::Key_Space);
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_TRUE(clicks[0][0].toBool());
    EXPECT_FALSE(clicks[1][0].toBool());
    EXPECT_FALSE(m_button.GetOnorOff());
}

TEST_F(SwitchButtonTest, SettingTheStateIsNoClick)
{
    QSignalSpy clicks(&m_button, &CSwitchButton::SignalClicked);
    m_button.SetInitOnorOff(true);
    EXPECT_TRUE(m_button.GetOnorOff());
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(SwitchButtonTest, ShowsThePictureOfItsState)
{
    m_button.resize(30, 17);
    EXPECT_EQ(QColor(Middle()), QColor(Qt::gray));
    m_button.SetInitOnorOff(true);
    EXPECT_EQ(QColor(Middle()), QColor(Qt::blue));
    EXPECT_EQ(m_button.sizeHint(), QSize(30, 17));
}

}  // namespace switch_button_test
