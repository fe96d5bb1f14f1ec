// The stream-key panel: which page a size shows, the key's character test,
// the camera's check and the popup of the small form.
#include "CorvaPlayWindow/ui/PlayWindow/StreamKeyConfigWindow.h"

#include <gtest/gtest.h>

#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolTip>

#include "logical/PublicInterface/ISkyletCamera.h"
#include "platform/Rewindcore/RewindcoreSite.h"
#include "support/LogCapture.h"
#include "support/ShownTip.h"

namespace stream_key_config_window_test {

using CorvaPlayWindow::CStreamKeyConfigWindow;

// A cloud camera whose device takes one key.
class CCloudCamera : public rewindcore_site::CSiteCameraOf<corvane::ISkyletCamera>
{
public:
    CCloudCamera() : CSiteCameraOf(corvane::CameraStruct()) {}

    std::int32_t GetSkyletAccountID() const override { return 1; }
    std::string GetAccountName() const override { return "account"; }
    std::string GetDeviceInfo() const override { return std::string(); }
    std::int64_t GetOpenSkyletUserID() const override { return 1; }
    bool IsEncrypt() const override { return true; }
    bool IsStreamKeyCorrect(const std::string& key) const override
    {
        checked.push_back(key);
        return key == deviceKey;
    }
    bool SetStreamKey(const std::string& key, bool wholeDevice) const override
    {
        stored.push_back(key);
        storedForDevice = wholeDevice;
        return true;
    }
    corvane::SkyletCameraStruct ToSkyletStruct() const override { return {}; }

    void Store(const std::string& key) { m_record.StreamKey = key; }

    std::string deviceKey = "Key42";
    mutable std::vector<std::string> checked;
    mutable std::vector<std::string> stored;
    mutable bool storedForDevice = false;
};

class StreamKeyConfigWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_main.resize(800, 600);
        m_video = new QWidget(&m_main);
        m_video->setGeometry(0, 0, 400, 300);
        m_panel = new CStreamKeyConfigWindow(1, m_video, false);
        m_main.show();
    }

    template <class Widget>
    Widget* Part(CStreamKeyConfigWindow* panel, const char* name) const
    {
        return panel->findChild<Widget*>(QString::fromLatin1(name));
    }
    int Page(CStreamKeyConfigWindow* panel) const
    {
        return Part<QStackedWidget>(panel, "m_pStackedWidget")->currentIndex();
    }
    void Type(const QString& key) { Part<QLineEdit>(m_panel, "m_pLineEditStreamKey")->setText(key); }

    QWidget m_main;
    QWidget* m_video = nullptr;
    CStreamKeyConfigWindow* m_panel = nullptr;
    CCloudCamera m_camera;
};

TEST_F(StreamKeyConfigWindowTest, ThePanelCoversItsWindowAndChoosesItsPageBySize)
{
    struct Case
    {
        const char* what;
        QSize window;
        int page;
    };
    const Case cases[] = {
        {"room for the key entry", QSize(262, 142), 0}, {"one pixel too narrow", QSize(261, 202), 1},
        {"one pixel too low", QSize(302, 141), 1},       {"a large window", QSize(400, 300), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_video->resize(c.window);
        m_panel->AdjustGeometry();
        EXPECT_EQ(m_panel->geometry(), QRect(1, 1, c.window.width() - 2, c.window.height() - 2));
        EXPECT_EQ(Page(m_panel), c.page);
    }
}

TEST_F(StreamKeyConfigWindowTest, OnlyLettersAndDigitsReachTheCamerasCheck)
{
    struct Case
    {
        const char* what;
        const char* key;
        bool checked;
        const char* tip;  // null: accepted, no tip
    };
    const Case cases[] = {
        {"a blank", "Key 42", false, "Only the numeric and letter are valid."},
        {"punctuation", "Key-42", false, "Only the numeric and letter are valid."},
        {"a key the device refuses", "key42", true, "Stream key is not correct."},
        {"an empty key goes to the check", "", true, "Stream key is not correct."},
        {"the device's key, upper and lower case", "Key42", true, nullptr},
    };
    m_panel->SetCamera(&m_camera);
    m_panel->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_camera.checked.clear();
        QToolTip::hideText();
        QSignalSpy accepted(m_panel, &CStreamKeyConfigWindow::SignalStreamKeyCorrect);
        Type(QString::fromLatin1(c.key));
        QTest::mouseClick(Part<QPushButton>(m_panel, "m_pBtnOK"), Qt::LeftButton);
        EXPECT_EQ(!m_camera.checked.empty(), c.checked);
        const QLabel* tip = corvane::test::ShownTip();
        EXPECT_EQ(tip ? tip->text() : QString(), c.tip ? QString::fromLatin1(c.tip) : QString());
        EXPECT_EQ(accepted.size(), c.tip ? 0 : 1);
        EXPECT_EQ(m_panel->isVisible(), c.tip != nullptr) << "an accepted key hides the panel";
    }
    EXPECT_EQ(m_camera.stored, std::vector<std::string>{"Key42"});
    EXPECT_TRUE(m_camera.storedForDevice) << "the key goes to every camera of the device";
}

TEST_F(StreamKeyConfigWindowTest, TheKeyIsNeverLogged)
{
    corvane::test::LogCapture log;
    m_panel->SetCamera(&m_camera);
    Type("Key42");
    QTest::mouseClick(Part<QPushButton>(m_panel, "m_pBtnOK"), Qt::LeftButton);
    EXPECT_EQ(log.Text().find("Key42"), std::string::npos);
}

TEST_F(StreamKeyConfigWindowTest, TheButtonOpensOnePopupBesideItAndItsKeyHidesBoth)
{
    m_camera.Store("Old1");
    m_video->resize(200, 120);
    m_panel->SetCamera(&m_camera);
    m_panel->show();
    m_panel->AdjustGeometry();
    ASSERT_EQ(Page(m_panel), 1);
    QPushButton* button = Part<QPushButton>(m_panel, "m_pBtnStreamKey");
    QTest::mouseClick(button, Qt::LeftButton);
    CStreamKeyConfigWindow* popup = m_panel->GetPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->size(), QSize(280, 160));
    EXPECT_EQ(popup->pos(), button->mapToGlobal(QPoint(button->width() + 6, 0)));
    EXPECT_EQ(Part<QLineEdit>(popup, "m_pLineEditStreamKey")->text(), "Old1");

    m_camera.Store("Old2");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(m_panel->GetPopup(), popup) << "one popup only";
    EXPECT_EQ(Part<QLineEdit>(popup, "m_pLineEditStreamKey")->text(), "Old2");

    QSignalSpy accepted(m_panel, &CStreamKeyConfigWindow::SignalStreamKeyCorrect);
    Part<QLineEdit>(popup, "m_pLineEditStreamKey")->setText("Key42");
    QTest::mouseClick(Part<QPushButton>(popup, "m_pBtnOK"), Qt::LeftButton);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(m_panel->isVisible());
    EXPECT_EQ(accepted.size(), 1);
}

TEST_F(StreamKeyConfigWindowTest, NearTheWindowsEdgesThePopupTurnsInward)
{
    struct Case
    {
        const char* what;
        QPoint video;
        bool left;
        bool up;
    };
    const Case cases[] = {
        {"room on both sides", QPoint(0, 0), false, false},
        {"near the right edge", QPoint(620, 0), true, false},
        {"near the bottom edge", QPoint(0, 500), false, true},
    };
    m_panel->SetCamera(&m_camera);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_video->setGeometry(QRect(c.video, QSize(180, 100)));
        m_panel->show();
        m_panel->AdjustGeometry();
        QPushButton* button = Part<QPushButton>(m_panel, "m_pBtnStreamKey");
        QTest::mouseClick(button, Qt::LeftButton);
        const QPoint buttonAt = button->mapToGlobal(QPoint(0, 0));
        const QPoint popupAt = m_panel->GetPopup()->pos();
        EXPECT_EQ(popupAt.x(), c.left ? buttonAt.x() - 287 : buttonAt.x() + button->width() + 6);
        EXPECT_EQ(popupAt.y(), c.up ? buttonAt.y() + button->height() - 160 : buttonAt.y());
        m_panel->GetPopup()->hide();
    }
}

TEST_F(StreamKeyConfigWindowTest, WithoutACameraBothButtonsDoNothing)
{
    Type("Key42");
    QTest::mouseClick(Part<QPushButton>(m_panel, "m_pBtnOK"), Qt::LeftButton);
    QTest::mouseClick(Part<QPushButton>(m_panel, "m_pBtnStreamKey"), Qt::LeftButton);
    EXPECT_EQ(m_panel->GetPopup(), nullptr);
    EXPECT_TRUE(m_camera.checked.empty());
}

}  // namespace stream_key_config_window_test
