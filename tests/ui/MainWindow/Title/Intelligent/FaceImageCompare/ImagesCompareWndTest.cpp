// One side of the one-to-one comparison over the Roof Recorder: a picture's
// faces found by the device behind a wait, one chosen, its model handed on.
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/ImagesCompareWnd.h"

#include <gtest/gtest.h>

#include <future>
#include <sstream>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QThreadPool>
#include <QImage>
#include <QToolButton>

#include "NuvexSDK/NuvexSDK.h"
#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/ToolButton.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "SimulatedSite/Site.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmPageFixture.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/CmpPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/MultiFacePictureDlg.h"
#include "ui/Public/PublicWidget/OutsideFile.h"

namespace images_compare_wnd_test {

using CorvaGUIToolkit::CDialogScript;

class ImagesCompareWndTest : public face_contrast_page_test::CFaceContrastPageFixture
{
protected:
    void SetUp() override
    {
        CFaceContrastPageFixture::SetUp();
        corvane::test::CloseToolkitNotices();
        m_client->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
        m_window = std::make_unique<CImagesCompareWnd>(nullptr);
        m_window->SetDetectionPause([](int) {});
        m_window->SetDevice(m_client->GetIDeviceByGUID("REC-9"));
        m_window->show();
    }
    void TearDown() override
    {
        Site().SetCallDelay(nullptr);
        m_window.reset();
        CFaceContrastPageFixture::TearDown();
    }

    // A picture file of the data directory under that name.
    QString Picture(const QString& name)
    {
        const QString path = DataDir() + name;
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }

    // The device finds this many faces in any picture, face i at x = i / 10.
    void FacesFound(int count)
    {
        std::ostringstream list;
        list << "<TargetList>";
        for (int i = 0; i < count; ++i)
            list << "<Target><x>" << i / 10.0 << "</x><y>0.2</y><width>0.05</width><height>0.1</height><modelData>face-"
                 << i << "</modelData></Target>";
        list << "</TargetList>";
        ASSERT_TRUE(Site().SetCapability(face_contrast_page_test::kRoofLogin, "TargetAnalysis", list.str()));
    }

    // The picker's answer: the face of that 1-based number.
    static void ChooseFace(unsigned number)
    {
        CDialogScript::Answer answer;
        answer.Key = QStringLiteral("CMultiFacePictureDlg");
        answer.Fill = [number](CorvaGUIToolkit::CBaseDialog& dialog) {
            corvane::test::Screenshot(QStringLiteral("face-compare-target-picker"), &dialog);
            dialog.findChild<CorvaGUIToolkit::CPicLabelList*>(QStringLiteral("m_pPictureFrame"))
                ->SetPicChecked(number, true);
            static_cast<CMultiFacePictureDlg&>(dialog).GetConfirmBtn()->click();
        };
        CDialogScript::Push(answer);
    }

    std::string Model() const
    {
        std::string model = "unchanged";
        m_window->GetCompareData(model);
        return model;
    }

    // The faces the three thumbnails show, -1 for none, as their pictures say.
    std::vector<bool> Marks() const
    {
        return {m_window->ui.m_pFrame1Local->m_bSelected, m_window->ui.m_pFrame2Local->m_bSelected,
                m_window->ui.m_pFrame3Local->m_bSelected};
    }

    std::unique_ptr<CImagesCompareWnd> m_window;
};

TEST_F(ImagesCompareWndTest, AFileNameOf64CharactersIsRefusedAndOf63Taken)
{
    FacesFound(1);
    m_window->PickLocalPicture(Picture(QString(60, 'n') + ".jpg"));
    EXPECT_EQ(corvane::test::ShownToolkitNotices(),
              QStringList{"The picture name should contain less than 64 characters.Selecting the picture failed."});
    EXPECT_EQ(Model(), "unchanged");
    m_window->PickLocalPicture(Picture(QString(59, 'n') + ".jpg"));
    EXPECT_EQ(Model(), "face-0");
}

TEST_F(ImagesCompareWndTest, OneFaceIsTakenAsItIsWithoutStrip)
{
    FacesFound(1);
    EXPECT_TRUE(m_window->GetFaceData(Picture("one.jpg"), QPixmap(400, 300)));
    EXPECT_EQ(Model(), "face-0");
    EXPECT_FALSE(m_window->ui.m_pMulPicWidgetLocal->isVisible());
    EXPECT_TRUE(CDialogScript::Journal().size() == 1u) << "only the wait came up";
}

TEST_F(ImagesCompareWndTest, TheStripShowsTheChosenFaceAndSlidesWithinTheFaces)
{
    FacesFound(5);
    ChooseFace(5);
    ASSERT_TRUE(m_window->GetFaceData(Picture("five.jpg"), QPixmap(400, 300)));
    EXPECT_EQ(Model(), "face-4");
    EXPECT_TRUE(m_window->ui.m_pMulPicWidgetLocal->isVisible());
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true})) << "faces 2, 3 and 4, the last chosen";
    EXPECT_TRUE(m_window->ui.m_pBtnPreLocal->isEnabled());
    EXPECT_FALSE(m_window->ui.m_pBtnNextLocal->isEnabled());

    m_window->ui.m_pBtnPreLocal->click();
    m_window->ui.m_pBtnPreLocal->click();
    EXPECT_FALSE(m_window->ui.m_pBtnPreLocal->isEnabled()) << "the first frame shows face 0";
    EXPECT_TRUE(m_window->ui.m_pBtnNextLocal->isEnabled());
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false})) << "face 4 is out of sight";
    emit m_window->ui.m_pFrame2Local->SignalClicked();
    EXPECT_EQ(Model(), "face-1");
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false}));
    m_window->ui.m_pBtnNextLocal->click();
    m_window->ui.m_pBtnNextLocal->click();
    EXPECT_FALSE(m_window->ui.m_pBtnNextLocal->isEnabled()) << "the third frame shows the last face";

    FacesFound(2);
    ChooseFace(1);
    ASSERT_TRUE(m_window->GetFaceData(Picture("two.jpg"), QPixmap(400, 300)));
    EXPECT_FALSE(m_window->ui.m_pBtnPreLocal->isEnabled());
    EXPECT_FALSE(m_window->ui.m_pBtnNextLocal->isEnabled());
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false}));
}

TEST_F(ImagesCompareWndTest, ACaptureSideOutlinesTheChosenFaceWithoutStrip)
{
    m_window->m_bHideMulPic = true;
    FacesFound(3);
    ChooseFace(2);
    ASSERT_TRUE(m_window->GetFaceData(Picture("three.jpg"), QPixmap(400, 300)));
    EXPECT_EQ(Model(), "face-1");
    EXPECT_FALSE(m_window->ui.m_pMulPicWidgetLocal->isVisible());
}

TEST_F(ImagesCompareWndTest, EveryWayALoadFailsLeavesTheModelAsItWas)
{
    FacesFound(3);
    CDialogScript::Push(QDialog::Rejected, QStringLiteral("CMultiFacePictureDlg"));
    EXPECT_FALSE(m_window->GetFaceData(Picture("cancelled.jpg"), QPixmap(400, 300)));
    EXPECT_EQ(Model(), "unchanged") << "the picker cancelled";

    FacesFound(0);
    EXPECT_FALSE(m_window->GetFaceData(Picture("nobody.jpg"), QPixmap(400, 300)));
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{"No human face recognized."});

    Site().ScriptOutcome("Featrix.GetFCRecognitionTargetsList", simsite::Outcome::Failure(NVX_ERR_NOT_CONNECTED));
    EXPECT_FALSE(m_window->GetFaceData(Picture("refused.jpg"), QPixmap(400, 300)));
    EXPECT_EQ(corvane::test::ShownNotices().size(), 2);
    EXPECT_TRUE(corvane::test::ShownNotices().contains(
        "Selecting picture failed." + m_client->GetErrorInfoByCode(1, NVX_ERR_NOT_CONNECTED)));

    m_window->SetDevice(nullptr);
    EXPECT_FALSE(m_window->GetFaceData(Picture("no-device.jpg"), QPixmap(400, 300)));
    EXPECT_TRUE(corvane::test::ShownNotices().contains("Select Device."));
    EXPECT_FALSE(m_window->GetFaceData(DataDir() + "missing.jpg", QPixmap()));
    EXPECT_EQ(Model(), "unchanged");
}

TEST_F(ImagesCompareWndTest, ADeviceThatKeepsTheWaitIsLeftOnCancelOrAtTheLimit)
{
    FacesFound(1);
    const struct
    {
        const char* shows;
        bool cancel;
        QStringList notices;
    } cases[] = {
        {"Cancel", true, {}},
        {"the limit", false, {"Selecting picture failed." + m_client->GetErrorInfoByCode(1, NVX_ERR_TIMEOUT)}},
    };
    for (const auto& c : cases) {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
        auto gate = std::make_shared<std::promise<void>>();
        std::shared_future<void> opened = gate->get_future().share();
        Site().SetCallDelay([opened](const std::string& function) {
            if (function == "Featrix.GetFCRecognitionTargetsList")
                opened.wait();
        });
        m_window->SetDetectionLimit(c.cancel ? 60000 : 20);
        if (c.cancel) {
            CDialogScript::Answer answer;
            answer.Key = QStringLiteral("CorvaGUIToolkit::CChaseDialog");
            answer.Fill = [](CorvaGUIToolkit::CBaseDialog& dialog) { dialog.reject(); };
            CDialogScript::Push(answer);
        }
        EXPECT_FALSE(m_window->GetFaceData(Picture("slow.jpg"), QPixmap(400, 300))) << c.shows;
        EXPECT_EQ(Model(), "unchanged") << c.shows;
        EXPECT_EQ(corvane::test::ShownNotices(), c.notices) << c.shows;
        gate->set_value();
        QThreadPool::globalInstance()->waitForDone();
        Site().SetCallDelay(nullptr);
    }
}

// A picture is read whole and sent to the device as it is: up to the bound;
// one past it is not read and goes nowhere.
TEST_F(ImagesCompareWndTest, APictureUpToTheBoundIsSentAndALargerOneRefused)
{
    FacesFound(1);
    const qint64 bound = Corvane::OutsideFile::kMaxBytes;
    const QString path = Picture("padded.jpg");
    const qint64 written = QFileInfo(path).size();
    const struct
    {
        const char* what;
        qint64 size;
        bool sent;
    } cases[] = {
        {"the picture as it is", written, true},
        {"the picture padded to the bound", bound, true},
        {"the picture padded a byte past it", bound + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
        ASSERT_TRUE(QFile::resize(path, c.size));
        Site().ClearJournal();
        corvane::test::LogCapture log;
        m_window->PickLocalPicture(path);
        const auto calls = Site().GetCalls("Featrix.GetFCRecognitionTargetsList");
        ASSERT_EQ(calls.size(), c.sent ? 1u : 0u);
        EXPECT_EQ(log.Contains("is larger than 67108864 bytes; not read."), !c.sent) << log.Text();
        if (c.sent) {
            EXPECT_EQ(calls.front().arguments.at(1), std::to_string(c.size)) << "the whole file";
            continue;
        }
        EXPECT_EQ(corvane::test::ShownNotices(), QStringList{"Selecting picture failed."});
        EXPECT_FALSE(m_window->GetFaceData(path, QPixmap(400, 300)));
        EXPECT_TRUE(Site().GetCalls("Featrix.GetFCRecognitionTargetsList").empty()) << "nor when handed in directly";
    }
}

}  // namespace images_compare_wnd_test
