#include "ui/MainWindow/Title/Intelligent/SearchFailureNotice.h"

#include <gtest/gtest.h>

#include <vector>

#include <QStringList>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"

namespace search_failure_notice_test {

using Corvane::CSearchFailureNotice;

constexpr char kFailed[] = "Failed to search data.";
constexpr char kTimeout[] = "The device did not answer in time.";
constexpr char kNotSupported[] = "The device does not support this function.";

struct Failure
{
    QString errorText;
    QString cameraName;
    QString failedText;
};

class SearchFailureNoticeTest : public ::testing::Test
{
protected:
    void SetUp() override { Information()->ClearEventList(); }
    void TearDown() override
    {
        Information()->CloseAllNotices();
        Information()->ClearEventList();
    }

    static Dataloom::CInformationMgr* Information()
    {
        return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    }
    static void Show(const Failure& failure)
    {
        CSearchFailureNotice::Show(failure.errorText, failure.cameraName, failure.failedText, nullptr);
    }
};

TEST_F(SearchFailureNoticeTest, TheFailuresOfOneSearchAreToldInOneNoticePerFailedText)
{
    std::vector<Failure> tenCameras;
    for (int i = 1; i <= 10; ++i)
        tenCameras.push_back({kTimeout, QStringLiteral("Hall%1").arg(i, 2, 10, QLatin1Char('0')), kFailed});
    const struct
    {
        const char* what;
        std::vector<Failure> failures;
        QStringList notices;
    } cases[] = {
        {"one camera, as it always was",
         {{kTimeout, "Door", kFailed}},
         {"Door Failed to search data. " + QString(kTimeout)}},
        {"cameras failing alike are named together, by name",
         {{kTimeout, "Yard", kFailed}, {kTimeout, "Door", kFailed}},
         {"Door, Yard Failed to search data. " + QString(kTimeout)}},
        {"a camera failing in two periods is named once",
         {{kTimeout, "Door", kFailed}, {kTimeout, "Door", kFailed}},
         {"Door Failed to search data. " + QString(kTimeout)}},
        {"each error names its cameras, the first error first",
         {{kTimeout, "Yard", kFailed}, {kNotSupported, "Desk", kFailed}, {kTimeout, "Door", kFailed}},
         {"Failed to search data.\nDoor, Yard: " + QString(kTimeout) + "\nDesk: " + kNotSupported}},
        {"beyond eight names the others are counted",
         tenCameras,
         {"Hall01, Hall02, Hall03, Hall04, Hall05, Hall06, Hall07, Hall08 and 2 more Failed to search data. " +
          QString(kTimeout)}},
        {"a failure without a camera's name",
         {{kTimeout, "", kFailed}},
         {"Failed to search data. " + QString(kTimeout)}},
        {"another failed text has its own notice",
         {{kTimeout, "Door", kFailed}, {kTimeout, "Door", "Failed to search file."}},
         {"Door Failed to search data. " + QString(kTimeout), "Door Failed to search file. " + QString(kTimeout)}},
    };
    for (const auto& c : cases) {
        Information()->ClearEventList();
        {
            CSearchFailureNotice::Gathering gathering;
            for (const Failure& failure : c.failures)
                Show(failure);
            EXPECT_TRUE(Information()->GetEventList().isEmpty()) << c.what << ": nothing told while the search runs";
        }
        EXPECT_EQ(c.notices.join(" | ").toStdString(), Information()->GetEventList().join(" | ").toStdString())
            << c.what;
        Information()->CloseAllNotices();
    }
}

TEST_F(SearchFailureNoticeTest, OutsideASearchAFailureIsToldAtOnceAndANestedGatheringWaitsForTheOuterOne)
{
    Show({kTimeout, "Door", kFailed});
    Show({kTimeout, "Door", kFailed});
    EXPECT_EQ(2, Information()->GetEventList().size()) << "each told at once";

    Information()->ClearEventList();
    {
        CSearchFailureNotice::Gathering outer;
        {
            CSearchFailureNotice::Gathering inner;
            Show({kTimeout, "Door", kFailed});
        }
        EXPECT_TRUE(Information()->GetEventList().isEmpty());
        Show({kTimeout, "Yard", kFailed});
    }
    EXPECT_EQ(("Door, Yard Failed to search data. " + QString(kTimeout)).toStdString(),
              Information()->GetEventList().join(" | ").toStdString());

    Information()->ClearEventList();
    Show({kTimeout, "Desk", kFailed});
    EXPECT_EQ(1, Information()->GetEventList().size()) << "a later failure is told at once again";
}

}  // namespace search_failure_notice_test
