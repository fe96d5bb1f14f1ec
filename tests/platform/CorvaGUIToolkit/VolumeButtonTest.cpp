// The player bar's sound button asks for the sound and shows only what its
// owner confirmed; the volume slider pops up once the sound is on.
#include "CorvaGUIToolkit/VolumeButton.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QWidget>

namespace volume_button_test {

using CorvaGUIToolkit::CVolumeButton;

class VolumeButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_holder.resize(200, 200);
        m_button = new CVolumeButton(&m_holder);
        m_button->setGeometry(80, 150, 35, 24);
        m_holder.show();
    }

    QSlider* Slider() const { return m_button->findChild<QSlider*>("VolumeSlider"); }

    QWidget m_holder;
    CVolumeButton* m_button = nullptr;
};

TEST_F(VolumeButtonTest, APressAsksAndTheLookWaitsForTheOwner)
{
    QSignalSpy asked(m_button, &CVolumeButton::SignalSoundOpened);
    QTest::mouseClick(m_button, Qt::LeftButton);
    ASSERT_EQ(1, asked.count());
    EXPECT_TRUE(asked.takeFirst().at(0).toBool()) << "closed: asks to open";
    EXPECT_FALSE(m_button->IsSoundOpen()) << "nobody opened it";
    EXPECT_FALSE(m_button->IsSliderShown());

    // An owner that opens the sound when asked.
    QObject::connect(m_button, &CVolumeButton::SignalSoundOpened, m_button,
                     [this](bool open) { open ? m_button->OpenSound() : m_button->CloseSound(); });
    QTest::mouseClick(m_button, Qt::LeftButton);
    EXPECT_TRUE(m_button->IsSoundOpen());
    EXPECT_TRUE(m_button->IsSliderShown()) << "an open sound offers its volume";
    EXPECT_TRUE(Slider()->isEnabled());

    m_button->HideSlider();
    QTest::mouseClick(m_button, Qt::LeftButton);
    EXPECT_FALSE(asked.takeLast().at(0).toBool()) << "open: asks to close";
    EXPECT_FALSE(m_button->IsSoundOpen());
    EXPECT_FALSE(m_button->IsSliderShown());
}

TEST_F(VolumeButtonTest, TheSliderTellsMovesButNotTheOwnersSettings)
{
    QSignalSpy changed(m_button, &CVolumeButton::SignalVolumeValueChanged);
    m_button->SetVolumeValue(30);
    EXPECT_EQ(30, m_button->GetVolumeValue());
    EXPECT_EQ(0, changed.count());

    Slider()->setValue(64);
    ASSERT_EQ(1, changed.count());
    EXPECT_EQ(64, changed.first().at(0).toInt());
    Slider()->setValue(CVolumeButton::kMaxVolume + 20);
    EXPECT_EQ(CVolumeButton::kMaxVolume, m_button->GetVolumeValue());
}

TEST_F(VolumeButtonTest, ARangeBoundsTheSliderWithoutTellingAndKeepsTheValueInside)
{
    QSignalSpy changed(m_button, &CVolumeButton::SignalVolumeValueChanged);
    m_button->SetVolumeValue(64);
    m_button->SetVolumnRange(0, 10);
    EXPECT_EQ(0, m_button->GetVolumeMinimum());
    EXPECT_EQ(10, m_button->GetVolumeMaximum());
    EXPECT_EQ(10, m_button->GetVolumeValue()) << "the old value is brought inside the range";
    EXPECT_EQ(0, changed.count()) << "the range is the owner's setting, not a move";
    Slider()->setValue(7);
    ASSERT_EQ(1, changed.count());
    EXPECT_EQ(7, changed.first().at(0).toInt());
}

TEST_F(VolumeButtonTest, AStyleSheetReplacesBothLooks)
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    m_button->setProperty("m_iconOpen", QIcon(red));
    m_button->OpenSound();
    EXPECT_EQ(m_button->icon().pixmap(16, 16).toImage().pixel(4, 4), QColor(Qt::red).rgb());
    QPixmap blue(16, 16);
    blue.fill(Qt::blue);
    m_button->setProperty("m_iconClose", QIcon(blue));
    m_button->CloseSound();
    EXPECT_EQ(m_button->icon().pixmap(16, 16).toImage().pixel(4, 4), QColor(Qt::blue).rgb());
}

}  // namespace volume_button_test
