#include <gtest/gtest.h>

#include <QPushButton>

#include "AlarmPreviewDlgFixture.h"
#include "ui/AlarmEvent/AlarmPicDisplayFrame.h"

namespace alarm_preview_picture_test {

using alarm_preview_test::AlarmRow;
using alarm_preview_test::kNone;
using Urls = QVector<QString>;

class AlarmPreviewDlgPictureTest : public alarm_preview_test::CPreviewFixture
{
protected:
    Corvane::CAlarmPicDisplayFrame* Pictures() const
    {
        return Part<Corvane::CAlarmPicDisplayFrame>("m_pPictureWidget");
    }
};

TEST_F(AlarmPreviewDlgPictureTest, TheUrlTextSplitsOnItsSeparatorWithoutEmptyUrls)
{
    const struct
    {
        const char* text;
        Urls urls;
    } cases[] = {
        {"", {"kept"}},  // an empty text leaves the list as it was
        {"a", {"a"}},   {"a##b", {"a", "b"}}, {"a####b", {"a", "b"}}, {"a##b##", {"a", "b"}},
        {"##", {""}},   {"####", {""}},       {"a#b", {"a#b"}},
    };
    for (const auto& c : cases) {
        Urls urls = {"kept"};
        Dialog(false).ParsePicUrl(c.text, urls);
        EXPECT_EQ(urls, c.urls) << "\"" << c.text << "\"";
    }
}

TEST_F(AlarmPreviewDlgPictureTest, TheFirstTwoUrlsComeOnlyFromATextWithTwoParts)
{
    const struct
    {
        const char* text;
        bool two;
        const char* first;
        const char* second;
    } cases[] = {
        {"", false, "-", "-"},
        {"a", false, "-", "-"},
        {"a##b", true, "a", "b"},
        {"##b##c", true, "", "b"},
    };
    for (const auto& c : cases) {
        QString first = "-";
        QString second = "-";
        EXPECT_EQ(Dialog(false).IsUrlSupport2Pic(c.text, first, second), c.two) << c.text;
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(second, c.second) << c.text;
    }
}

TEST_F(AlarmPreviewDlgPictureTest, TheAlarmsPicturesGoToThePictureAreaWithWhoHoldsThem)
{
    const struct
    {
        const char* name;
        unsigned int camera;
        int urlType;
        const char* url;
        Urls urls;
        int userID;
        bool config;
        const char* notice;
    } cases[] = {
        {"no URL yet", Cam("Door"), 1, "", {}, -1, true, nullptr},
        {"two URLs on the storage server", Cam("Door"), 1, "u1##u2", {"u1", "u2"}, -1, true, nullptr},
        {"URLs on the logged-in device", Cam("Roof"), 2, "u1", {"u1"}, alarm_preview_test::kRoofLogin, true, nullptr},
        {"URLs on a device not logged in", Cam("Door"), 2, "u1", {}, -1, true, "Camera is offline."},
    };
    unsigned int index = 0;
    for (const auto& c : cases) {
        AlarmRow row;
        row.index = ++index;
        row.linkCamera = c.camera;
        row.urlType = c.urlType;
        row.url = c.url;
        AddRow(row);
        Dataloom::CInformationMgr().CloseAllNotices();
        Preview(index);
        QStringList notices = VisibleNotices();
        notices.removeDuplicates();
        EXPECT_EQ(notices, c.notice ? QStringList(c.notice) : QStringList()) << c.name;
        EXPECT_EQ(Pictures()->GetPictureUrls(), c.urls) << c.name;
        EXPECT_EQ(Pictures()->GetPictureUserID(), c.userID) << c.name;
        EXPECT_EQ(Pictures()->GetCloudChannelID(), kNone) << c.name;
        EXPECT_EQ(!Part<QPushButton>("m_pBtnConfig")->isHidden(), c.config) << c.name;
    }
}

TEST_F(AlarmPreviewDlgPictureTest, ALateUrlReachesThePicturesOnlyForTheAlarmAndPulseOnShow)
{
    AlarmRow pulse;
    pulse.index = 1;
    pulse.kind = 2;
    pulse.alarmID = 30;
    pulse.pulseNo = 4;
    pulse.linkCamera = Cam("Door");
    AddRow(pulse);
    Preview(1);
    ASSERT_TRUE(Pictures()->GetPictureUrls().isEmpty());

    // The model writes the URL into the row before it tells the dialog.
    m_model->item(0, Corvane::AlarmColumnPreview)->setData("late1##late2", Corvane::AlarmRolePictureUrl);
    const struct
    {
        const char* name;
        unsigned int alarmID;
        unsigned int pulseNo;
        Urls urls;
    } cases[] = {
        {"no alarm", kNone, 4, {}},
        {"another alarm", 31, 4, {}},
        {"another pulse of the alarm", 30, 5, {}},
        {"the pulse on show", 30, 4, {"late1", "late2"}},
    };
    for (const auto& c : cases) {
        Dialog().UpdateAlarmUrl(c.alarmID, c.pulseNo);
        EXPECT_EQ(Pictures()->GetPictureUrls(), c.urls) << c.name;
    }
}

}  // namespace alarm_preview_picture_test
