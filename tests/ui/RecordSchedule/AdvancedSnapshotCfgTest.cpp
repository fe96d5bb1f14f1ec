#include "ui/RecordSchedule/AdvancedSnapshotCfg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "CorvaGUIToolkit/RankButton.h"
#include "NuvexSDK/DeviceConfig.h"

#include "RecordScheduleSite.h"
#include "support/Screenshot.h"

namespace advanced_snapshot_cfg_test {

using namespace record_schedule_site;
using Corvane::CAdvancedSnapshotCfg;
using Corvane::CaptureAdvanceParam;

QStringList Texts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// The device's answer to the resolution query: lists of (type, nodes).
std::vector<std::uint8_t> ResolutionReply(const std::vector<std::pair<int, std::vector<std::pair<int, const char*>>>>& lists,
                                          int reportedLists)
{
    std::vector<std::uint8_t> reply(160232, 0);
    std::memcpy(reply.data() + 4, &reportedLists, 4);
    for (std::size_t l = 0; l < lists.size(); ++l) {
        std::uint8_t* list = reply.data() + 8 + 13352 * l;
        std::memcpy(list, &lists[l].first, 4);
        const int count = static_cast<int>(lists[l].second.size());
        std::memcpy(list + 36, &count, 4);
        for (std::size_t n = 0; n < lists[l].second.size(); ++n) {
            std::uint8_t* node = list + 40 + 52 * n;
            std::memcpy(node, &lists[l].second[n].first, 4);
            std::memcpy(node + 4, lists[l].second[n].second, std::strlen(lists[l].second[n].second));
        }
    }
    return reply;
}

class AdvancedSnapshotCfgTest : public ::testing::Test
{
protected:
    void SetUp() override { AddCamera(); }
    void TearDown() override { Site()->Reset(); }

    template <class Widget>
    Widget* Find(const char* name)
    {
        return m_dialog.findChild<Widget*>(QString::fromLatin1(name));
    }

    void Open(const std::string& capability, const CaptureAdvanceParam& param, bool showResolution = true)
    {
        m_dialog.m_jpegCaptureAbility =
            Featrix::JpegCaptureAbility("<JpegCaptureAbility>" + capability + "</JpegCaptureAbility>");
        m_dialog.SetSnapshotParam(kLogin, 1, param, true, showResolution);
    }

    CaptureAdvanceParam Accept()
    {
        QTest::mouseClick(m_dialog.GetConfirmBtn(), Qt::LeftButton);
        CaptureAdvanceParam param;
        m_dialog.GetSnapshotParam(param);
        return param;
    }

    CAdvancedSnapshotCfg m_dialog{nullptr};
};

TEST_F(AdvancedSnapshotCfgTest, AnIntervalListWithCodeZeroOffersTheSwitch)
{
    Open("<ContinuousInterval><min>1</min><max>1</max><list>0,1,6,8</list></ContinuousInterval>", {});
    EXPECT_FALSE(Find<QCheckBox>("m_pCheckBoxContinuous")->isHidden());
    EXPECT_TRUE(Find<QWidget>("m_plabelContinuous")->isHidden());
    EXPECT_EQ(Texts(Find<QComboBox>("m_pTimeIntervalCmb")),
              (QStringList{"0", "1s", "10 min", "1hour"}));
    EXPECT_FALSE(Find<QCheckBox>("m_pCheckBoxEvent")->isVisibleTo(&m_dialog)) << "no code 0 for events";
}

TEST_F(AdvancedSnapshotCfgTest, ATypedIntervalOutOfRangeKeepsTheDialogOpen)
{
    CaptureAdvanceParam stored;
    stored.iContinuousInterval = 200;
    Open("<ContinuousInterval><unit>ms</unit><min>100</min><max>900</max></ContinuousInterval>", stored);
    auto* edit = Find<QLineEdit>("m_plineEditInterval_Continuous");
    EXPECT_EQ(edit->text(), "200");
    corvane::test::Screenshot(QStringLiteral("advanced-snapshot-settings"), &m_dialog);
    EXPECT_EQ(Find<QLabel>("m_label_Continuous_ms")->text(), "ms");
    edit->setText("50");
    Accept();
    EXPECT_NE(m_dialog.result(), QDialog::Accepted);
    edit->setText("300");
    EXPECT_EQ(Accept().iContinuousInterval, 300);
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
}

// A stored code no entry carries goes back as it was instead of as 0.
TEST_F(AdvancedSnapshotCfgTest, AStoredCodeNoEntryCarriesIsKept)
{
    CaptureAdvanceParam stored;
    stored.iContinuousResolution = 27;
    stored.iEventInterval = 9;
    Open("<Resolution><Continuous><Entry><name>1080P</name><value>3</value></Entry></Continuous></Resolution>"
         "<EventInterval><min>1</min><max>1</max><list>1,2</list></EventInterval>",
         stored);
    const CaptureAdvanceParam accepted = Accept();
    EXPECT_EQ(accepted.iContinuousResolution, 27);
    EXPECT_EQ(accepted.iEventInterval, 9);
}

TEST_F(AdvancedSnapshotCfgTest, ResolutionsComeFromTheDevicesTypeOneListsElseTheFixedOnes)
{
    Site()->Config().SetAbility(kGuid, NVX_ABILITY_PICTURE_RESOLUTION, 1,
                                ResolutionReply({{1, {{5, "720P"}, {6, "1080P"}}}, {2, {{9, "other"}}}}, 40));
    Open("", {});
    EXPECT_EQ(Texts(Find<QComboBox>("m_pTimeResolutionCmb")), (QStringList{"720P", "1080P"}))
        << "12 lists at most are read";
    EXPECT_EQ(Texts(Find<QComboBox>("m_pEventResolutionCmb")), (QStringList{"720P", "1080P"}));

    Site()->Config().Reset();
    CaptureAdvanceParam stored;
    stored.iEventResolution = 2;
    Open("", stored);
    EXPECT_EQ(Texts(Find<QComboBox>("m_pTimeResolutionCmb")), (QStringList{"QCIF", "CIF", "4CIF"}));
    EXPECT_EQ(Find<QComboBox>("m_pEventResolutionCmb")->currentText(), "4CIF");
}

TEST_F(AdvancedSnapshotCfgTest, QualityRanksMirrorTheStoredQuality)
{
    struct Case
    {
        int stored;
        int rank;
        int back;
    };
    for (const Case c : {Case{0, 3, 0}, Case{1, 2, 1}, Case{2, 1, 2}, Case{7, 3, 0}}) {
        CaptureAdvanceParam stored;
        stored.iEventQuality = c.stored;
        Open("", stored);
        EXPECT_EQ(Find<CorvaGUIToolkit::CRankButton>("m_pEventQualityRank")->GetRank(), c.rank) << c.stored;
        EXPECT_EQ(Accept().iEventQuality, c.back) << c.stored;
    }
}

}  // namespace advanced_snapshot_cfg_test
