// The one-to-one comparison page over the Roof Recorder: what it asks of the
// operator, the device's similarity in the dial per mode, the pictures it
// takes by drop and from its own video window only.
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompare.h"

#include <gtest/gtest.h>

#include <future>
#include <sstream>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QPainter>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QThreadPool>
#include <QUrl>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include <QTreeView>
#include "NuvexSDK/NuvexSDK.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmPageFixture.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/ImagesCompareWnd.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/RoundCompareWgt.h"
#include "ui/Public/PublicWidget/OutsideFile.h"

namespace face_image_compare_test {

using CorvaGUIToolkit::CDialogScript;
using face_contrast_page_test::kRoofLogin;

TEST(SimilarityTextTest, TwoDecimalsCutNotRounded)
{
    const struct
    {
        float similarity;
        const char* shown;
    } cases[] = {{0.87654F, "87.65%"}, {0.5F, "50%"}, {1.0F, "100%"}, {0.123456F, "12.34%"}, {0.0F, "0%"}};
    for (const auto& c : cases)
        EXPECT_EQ(Corvane::SimilarityText(c.similarity), QString::fromLatin1(c.shown)) << c.similarity;
}

class FaceImageCompareTest : public face_contrast_page_test::CFaceContrastPageFixture
{
protected:
    void SetUp() override
    {
        CFaceContrastPageFixture::SetUp();
        m_client->InitAlarmListener(Host().GetIAbstractMarbDeviceManager(), nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
        m_compare = std::make_unique<CFaceImageCompare>(nullptr);
        m_compare->InitUI();
        m_compare->show();
        for (CImagesCompareWnd* side : Sides())
            side->SetDetectionPause([](int) {});
    }
    void TearDown() override
    {
        Site().SetCallDelay(nullptr);
        m_compare.reset();
        CFaceContrastPageFixture::TearDown();
    }

    std::vector<CImagesCompareWnd*> Sides() const
    {
        return {m_compare->ui.m_pFrameLocal1, m_compare->ui.m_pFrameLocal2, m_compare->ui.m_pCameraInnerWgt};
    }

    // The operator chooses the Roof Recorder in the device selector.
    void ChooseRoof()
    {
        CDialogScript::Answer answer;
        answer.Key = QStringLiteral("CSelectDevice");
        answer.Fill = [](CorvaGUIToolkit::CBaseDialog& dialog) { SelectRoofIn(dialog); };
        CDialogScript::Push(answer);
        m_compare->ui.m_pPBtDeviceConfig->click();
    }

    static void SelectRoofIn(CorvaGUIToolkit::CBaseDialog& dialog)
    {
        auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("m_pServerView"));
        const QAbstractItemModel* model = tree->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data(CorvaGUIToolkit::DeviceGUIDRole).toString() == QLatin1String("REC-9"))
                tree->setCurrentIndex(index);
        }
        static_cast<CorvaGUIToolkit::CBaseDialogWithBottom&>(dialog).GetConfirmBtn()->click();
    }

    // The device finds one face of that model in any picture.
    void Face(const std::string& model)
    {
        ASSERT_TRUE(Site().SetCapability(
            kRoofLogin, "TargetAnalysis",
            "<TargetList><Target><x>0.3</x><y>0.2</y><width>0.2</width><height>0.3</height><modelData>" + model +
                "</modelData></Target></TargetList>"));
    }

    QString Picture(const QString& name)
    {
        const QString path = DataDir() + name;
        QImage image(300, 300, QImage::Format_RGB32);
        image.fill(QColor(214, 200, 180));
        QPainter painter(&image);
        painter.setBrush(QColor(150, 110, 90));
        painter.drawEllipse(QRect(95, 65, 80, 100));
        painter.end();
        EXPECT_TRUE(image.save(path));
        return path;
    }

    void LoadBothSides(const std::string& left, const std::string& right)
    {
        Face(left);
        const QString leftPath = Picture("left.png");
        ASSERT_TRUE(m_compare->ui.m_pFrameLocal1->GetFaceData(leftPath, QPixmap(leftPath)));
        Face(right);
        const QString rightPath = Picture("right.png");
        ASSERT_TRUE(m_compare->ui.m_pFrameLocal2->GetFaceData(rightPath, QPixmap(rightPath)));
    }

    QString Dial() const
    {
        return m_compare->ui.m_pLocalResultWgt->isVisibleTo(m_compare.get())
                   ? m_compare->ui.m_pLocalResultWgt->m_labelValue->text()
                   : QStringLiteral("VS");
    }

    void Compare() { m_compare->ui.m_pPbnStart->click(); }

    std::unique_ptr<CFaceImageCompare> m_compare;
};

TEST_F(FaceImageCompareTest, WhatTheOperatorIsAskedForBeforeAComparison)
{
    Compare();
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{"Select a device."}) << "mode 0";
    m_compare->ui.m_pBnByLocal->click();
    Compare();
    EXPECT_EQ(corvane::test::ShownNotices().count("Select a device."), 2) << "mode 1";

    ChooseRoof();
    EXPECT_EQ(m_compare->ui.m_pLabelDevice->text(), QStringLiteral("Selected Device: Roof Recorder"));
    m_compare->ui.m_pBnByDevice->click();
    Compare();
    EXPECT_TRUE(corvane::test::ShownNotices().contains("Card Reader Init Failed."));

    m_compare->ui.m_pBnByLocal->click();
    Face("model-left");
    ASSERT_TRUE(m_compare->ui.m_pFrameLocal1->GetFaceData(Picture("left.png"), QPixmap(300, 300)));
    Compare();
    EXPECT_TRUE(corvane::test::ShownNotices().contains("Select picture."));
    EXPECT_EQ(Dial(), "VS");
}

TEST_F(FaceImageCompareTest, EachModeShowsItsOwnLastResultAndAFailureKeepsIt)
{
    ChooseRoof();
    m_compare->ui.m_pBnByLocal->click();
    LoadBothSides("model-a", "model-b");
    Compare();
    const QString first = Corvane::SimilarityText(simsite::SimilarityOfModels("model-a", "model-b"));
    EXPECT_EQ(Dial(), first);

    Site().ScriptOutcome("Featrix.GetImagesComparision", simsite::Outcome::Failure(NVX_ERR_NOT_CONNECTED));
    LoadBothSides("model-a", "model-a");
    Compare();
    EXPECT_EQ(Dial(), first) << "a failed comparison leaves the dial";
    EXPECT_TRUE(corvane::test::ShownNotices().contains(m_client->GetErrorInfoByCode(1, NVX_ERR_NOT_CONNECTED)));
    Compare();
    EXPECT_EQ(Dial(), "100%");
    corvane::test::Screenshot(QStringLiteral("face-compare-result"), m_compare.get());

    m_compare->ui.m_pBnByDevice->click();
    EXPECT_EQ(Dial(), "VS") << "mode 0 has no result of its own";
    m_compare->ui.m_pBnByLocal->click();
    EXPECT_EQ(Dial(), "100%");
}

TEST_F(FaceImageCompareTest, AComparisonTheDeviceKeepsIsLeftAtTheLimit)
{
    ChooseRoof();
    m_compare->ui.m_pBnByLocal->click();
    LoadBothSides("model-a", "model-b");
    auto gate = std::make_shared<std::promise<void>>();
    std::shared_future<void> opened = gate->get_future().share();
    Site().SetCallDelay([opened](const std::string& function) {
        if (function == "Featrix.GetImagesComparision")
            opened.wait();
    });
    m_compare->SetCompareLimit(20);
    Compare();
    EXPECT_EQ(Dial(), "VS");
    EXPECT_TRUE(corvane::test::ShownNotices().contains(m_client->GetErrorInfoByCode(1, NVX_ERR_TIMEOUT)));
    gate->set_value();
    QThreadPool::globalInstance()->waitForDone();
}

TEST_F(FaceImageCompareTest, PictureDragsAreTakenByTheirNamesEnding)
{
    m_compare->ui.m_pBnByLocal->click();
    const struct
    {
        const char* shows;
        QList<QUrl> urls;
        bool accepted;
    } cases[] = {
        {"upper-case PNG", {QUrl::fromLocalFile("/tmp/FACE.PNG")}, true},
        {"jpeg", {QUrl::fromLocalFile("/tmp/face.jpeg")}, true},
        {"GIF", {QUrl::fromLocalFile("/tmp/face.gif")}, false},
        {"no URLs", {}, false},
    };
    for (const auto& c : cases) {
        QMimeData data;
        if (!c.urls.isEmpty())
            data.setUrls(c.urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QApplication::sendEvent(m_compare->ui.m_pFrameLocal1, &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted) << c.shows;
    }

    const QString notPicture = DataDir() + "notes.png";
    QFile file(notPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(notPicture)});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_compare->ui.m_pFrameLocal1, &drop);
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{"Selecting picture failed."});
}

// A dropped picture past the bound is not read, nor sent to the device.
TEST_F(FaceImageCompareTest, ADroppedPicturePastTheBoundGoesNowhere)
{
    ChooseRoof();
    Face("model-dropped");
    m_compare->ui.m_pBnByLocal->click();
    const QString path = Picture("dropped.png");
    ASSERT_TRUE(QFile::resize(path, Corvane::OutsideFile::kMaxBytes + 1));
    Site().ClearJournal();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_compare->ui.m_pFrameLocal1, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_compare->ui.m_pFrameLocal1, &drop);
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{"Selecting picture failed."});
    EXPECT_TRUE(Site().GetCalls("Featrix.GetFCRecognitionTargetsList").empty());
    std::string model = "none";
    m_compare->ui.m_pFrameLocal1->GetCompareData(model);
    EXPECT_EQ(model, "none");
}

TEST_F(FaceImageCompareTest, OnlyTheOwnWindowsSnapshotBecomesTheCapture)
{
    ChooseRoof();
    Face("model-capture");
    const QString snapshot = Picture("snapshot.png");
    QWidget otherWindow;
    auto* information = CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    emit information->SignalShowSnapshotAtScreenRightBottom(snapshot, &otherWindow);
    emit information->SignalShowSnapshotAtScreenRightBottom(snapshot, nullptr);
    std::string model = "none";
    m_compare->ui.m_pCameraInnerWgt->GetCompareData(model);
    EXPECT_EQ(model, "none") << "another window's snapshot";
    EXPECT_EQ(m_compare->ui.m_pCameraStackedWgt->currentWidget(), m_compare->ui.m_pCameraWgt);

    auto* own = m_compare->findChild<CStreamPlayWindow*>();
    ASSERT_NE(own, nullptr);
    emit information->SignalShowSnapshotAtScreenRightBottom(DataDir() + "gone.png", own);
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{"Selecting picture failed."});
    emit information->SignalShowSnapshotAtScreenRightBottom(snapshot, own);
    m_compare->ui.m_pCameraInnerWgt->GetCompareData(model);
    EXPECT_EQ(model, "model-capture");
    EXPECT_EQ(m_compare->ui.m_pCameraStackedWgt->currentWidget(), m_compare->ui.m_pCameraWgt2);

    emit m_compare->ui.m_pCameraInnerWgt->SignalWidgetHide();
    EXPECT_EQ(m_compare->ui.m_pCameraStackedWgt->currentWidget(), m_compare->ui.m_pCameraWgt)
        << "closing the capture goes back to live view";
}

}  // namespace face_image_compare_test
