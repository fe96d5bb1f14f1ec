#include <gtest/gtest.h>

#include <QPushButton>

#include "AlarmEvent/AlarmPictureDownloads.h"
#include "AlarmPreviewDlgFixture.h"
#include "support/Screenshot.h"
#include "ui/AlarmEvent/AlarmPicDisplayFrame.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"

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
    CAlarmPictureWnd* Large(const char* frame) const
    {
        return Pictures()->findChild<QFrame*>(frame)->findChild<CAlarmPictureWnd*>();
    }
    // The URLs the two large views were handed, as far as they show.
    Urls ShownUrls() const
    {
        Urls urls;
        for (const char* frame : {"m_pFrameAlarmPicture", "m_pFrameAlarmPicture_2"}) {
            const std::string url = Large(frame)->GetAlarmImageUrl();
            if (!url.empty() && !Pictures()->findChild<QFrame*>(frame)->isHidden())
                urls.append(QString::fromStdString(url));
        }
        return urls;
    }
    int ShownUserID() const { return Large("m_pFrameAlarmPicture")->m_iLoginID; }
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
        // Whose pictures the area asked for, and which ones.
        EXPECT_EQ(ShownUserID(), c.userID) << c.name;
        corvane::test::WaitForPictures(*Pictures());
        QStringList fetched;
        for (const simsite::SdkCall& call : Site().GetCalls("NVX_GetPicture_V30"))
            fetched.append(QString::fromStdString(call.arguments.at(1)));
        fetched.removeDuplicates();
        fetched.sort();  // the windows download side by side
        if (c.urlType == 1) {
            EXPECT_EQ(fetched.toVector(), c.urls) << c.name;
        }
        Site().ClearJournal();
        const QStringList notices = VisibleNotices();
        if (c.notice) {
            EXPECT_TRUE(notices.contains(c.notice)) << c.name;
        }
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
    ASSERT_TRUE(ShownUrls().isEmpty());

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
        // Door is recorded by no storage server and is no cloud camera.
        {"the pulse on show, of a camera no server records", 30, 4, {}},
    };
    for (const auto& c : cases) {
        Dialog().UpdateAlarmUrl(c.alarmID, c.pulseNo);
        EXPECT_EQ(ShownUrls(), c.urls) << c.name;
    }
}

// A camera that a storage server records has its pictures downloaded from
// that server with the server's login, in every view they are laid out in.
TEST_F(AlarmPreviewDlgPictureTest, ARecordedCamerasPicturesComeFromItsStorageServer)
{
    std::vector<std::string> names;
    for (int i = 1; i <= 8; ++i)
        names.push_back("http://ss9/alarm/" + std::to_string(i));
    RecordRoofOnServer(names);
    const struct
    {
        const char* name;
        int count;
    } cases[] = {{"alarm-preview-pictures-1", 1}, {"alarm-preview-pictures-2", 2}, {"alarm-preview-pictures-4", 4},
                 {"alarm-preview-pictures-8", 8}};
    unsigned int index = 0;
    for (const auto& c : cases) {
        QStringList urls;
        for (int i = 0; i < c.count; ++i)
            urls.append(QString::fromStdString(names[std::size_t(i)]));
        AlarmRow row;
        row.index = ++index;
        row.linkCamera = Cam("Roof");
        row.url = urls.join("##");
        AddRow(row);
        Preview(index);
        EXPECT_EQ(ShownUserID(), kServerLogin) << c.name;
        corvane::test::WaitForPictures(*Pictures());
        EXPECT_FALSE(Large("m_pFrameAlarmPicture")->GetShownImage().isNull()) << c.name;
        if (c.count > 1) {
            EXPECT_FALSE(Large("m_pFrameAlarmPicture_2")->GetShownImage().isNull()) << c.name;
        }
        corvane::test::Screenshot(c.name, &Dialog());
    }
    QTest::mouseDClick(Large("m_pFrameAlarmPicture")->findChild<QLabel*>("m_pLabelAlarmPicture"), Qt::LeftButton);
    EXPECT_TRUE(Pictures()->IsFullScreen());
    corvane::test::Screenshot("alarm-preview-pictures-full-frame", &Dialog());
}

TEST_F(AlarmPreviewDlgPictureTest, ALateUrlOfARecordedCameraReloadsItsPictures)
{
    RecordRoofOnServer({"late1", "late2"});
    AlarmRow row;
    row.index = 1;
    row.alarmID = 40;
    row.linkCamera = Cam("Roof");
    AddRow(row);
    Preview(1);
    ASSERT_TRUE(ShownUrls().isEmpty());
    m_model->item(0, Corvane::AlarmColumnPreview)->setData("late1##late2", Corvane::AlarmRolePictureUrl);
    Dialog().UpdateAlarmUrl(40, 0);
    EXPECT_EQ(ShownUrls(), Urls({"late1", "late2"}));
    EXPECT_EQ(ShownUserID(), kServerLogin);
}

}  // namespace alarm_preview_picture_test
