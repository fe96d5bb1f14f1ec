#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompareController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"
#include "support/PictureSearchSite.h"
#include "support/ShownNotices.h"

namespace face_image_compare_controller_test {

using Corvane::CFaceImageCompareController;
using Corvane::PictureData;
using simsite::CSite;

constexpr int kLogin = 33;

class FaceImageCompareControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSite::Instance()->Reset();
        ASSERT_TRUE(corvane::test::AddPictureSearchDevice(*CSite::Instance(), kLogin));
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
    }
    void TearDown() override
    {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
        CSite::Instance()->Reset();
    }

    static QByteArray Png(int width, int height, QColor colour)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    static bool Detect(CFaceImageCompareController& controller, const QByteArray& bytes, QList<PictureData>& faces)
    {
        unsigned int counter = 0;
        return controller.GetFaceCaptureData(faces, bytes.constData(), bytes.size(), counter, kLogin);
    }

    CFaceImageCompareController m_controller;
};

TEST_F(FaceImageCompareControllerTest, TheFaceCropTakesAFacesMarginOnEachSideWithinThePicture)
{
    const QImage picture(1000, 800, QImage::Format_RGB32);
    const struct
    {
        const char* shows;
        float x, y, w, h;
        QRect crop;
    } cases[] = {
        {"room on every side", 0.4F, 0.3F, 0.2F, 0.2F, QRect(200, 80, 600, 480)},
        {"left margin cut", 0.05F, 0.3F, 0.1F, 0.2F, QRect(0, 80, 250, 480)},
        {"right margin cut", 0.85F, 0.3F, 0.1F, 0.2F, QRect(750, 80, 250, 480)},
        {"top margin cut", 0.4F, 0.1F, 0.2F, 0.2F, QRect(200, 0, 600, 400)},
        {"bottom margin cut", 0.4F, 0.7F, 0.2F, 0.2F, QRect(200, 400, 600, 400)},
        {"too wide for both margins", 0.05F, 0.05F, 0.9F, 0.9F, QRect(0, 0, 1000, 800)},
        {"a box reaching out of the picture", 0.5F, 0.3F, 0.7F, 0.2F, QRect(0, 0, 1000, 800)},
        {"a box above the picture", 0.4F, -0.5F, 0.2F, 0.2F, QRect(0, 0, 1000, 800)},
    };
    for (const auto& c : cases) {
        const QImage crop = CFaceImageCompareController::NewGetSubFaceImage(picture, c.x, c.y, c.w, c.h);
        EXPECT_EQ(crop.size(), c.crop.size()) << c.shows;
        // The crop's first pixel is the picture's pixel at the crop's corner.
        QImage marked = picture;
        marked.fill(Qt::black);
        marked.setPixelColor(c.crop.topLeft(), Qt::white);
        EXPECT_EQ(CFaceImageCompareController::NewGetSubFaceImage(marked, c.x, c.y, c.w, c.h).pixelColor(0, 0),
                  QColor(Qt::white))
            << c.shows;
    }
}

TEST_F(FaceImageCompareControllerTest, EveryFaceTheDeviceFindsComesWithItsModelAndCrop)
{
    const QByteArray picture = Png(400, 300, Qt::darkCyan);
    const std::vector<std::uint8_t> bytes(picture.begin(), picture.end());
    const std::vector<simsite::TargetRect> expected = simsite::TargetsOfPicture(bytes);
    QList<PictureData> faces;
    faces.append(PictureData{});
    ASSERT_TRUE(Detect(m_controller, picture, faces));
    ASSERT_EQ(faces.size(), int(expected.size()) + 1) << "earlier entries stay in front";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const PictureData& face = faces[int(i) + 1];
        EXPECT_NEAR(face.fX, expected[i].x, 1e-4);
        EXPECT_NEAR(face.fHeight, expected[i].height, 1e-4);
        EXPECT_EQ(face.strModelData, simsite::ModelOfPicture(bytes, int(i) + 1));
        const QImage crop = CFaceImageCompareController::NewGetSubFaceImage(
            QImage::fromData(picture), face.fX, face.fY, face.fWidth, face.fHeight);
        EXPECT_EQ(face.pixFace.size(), crop.size());
    }
}

TEST_F(FaceImageCompareControllerTest, NoFaceRefusalAndUndecodablePictures)
{
    QList<PictureData> faces;
    ASSERT_TRUE(CSite::Instance()->SetCapability(kLogin, "TargetAnalysis", "<TargetList></TargetList>"));
    EXPECT_TRUE(Detect(m_controller, Png(40, 30, Qt::red), faces)) << "no face is an answer";
    EXPECT_TRUE(faces.isEmpty());

    CSite::Instance()->ScriptOutcome("Featrix.GetFCRecognitionTargetsList", simsite::Outcome::Failure(NVX_ERR_TIMEOUT));
    EXPECT_FALSE(Detect(m_controller, Png(40, 30, Qt::red), faces));
    EXPECT_EQ(Foundry::Error::GetLastError(), (Foundry::Error::_ErrorCode{Foundry::Error::kSourceNetSDK, int(NVX_ERR_TIMEOUT)}));
    EXPECT_TRUE(corvane::test::ShownNotices().isEmpty());

    // The device finds faces in any bytes; the client cannot decode these.
    ASSERT_TRUE(CSite::Instance()->SetCapability(
        kLogin, "TargetAnalysis",
        "<TargetList><Target><x>0.1</x><y>0.1</y><width>0.2</width><height>0.2</height>"
        "<modelData>m</modelData></Target></TargetList>"));
    EXPECT_FALSE(Detect(m_controller, QByteArray("not a picture"), faces));
    EXPECT_TRUE(faces.isEmpty());
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList{QStringLiteral("Selecting picture failed.")});
}

TEST_F(FaceImageCompareControllerTest, AFailedComparisonKeepsTheLastSimilarity)
{
    EXPECT_FLOAT_EQ(m_controller.GetImageCompareResult(), 0.0F);
    m_controller.SetImageModeData("model-a", "model-b");
    ASSERT_TRUE(m_controller.ImagesFaceCompare(kLogin));
    const float similarity = m_controller.GetImageCompareResult();
    EXPECT_FLOAT_EQ(similarity, simsite::SimilarityOfModels("model-a", "model-b"));

    m_controller.SetImageModeData("model-a", "model-a");
    CSite::Instance()->ScriptOutcome("Featrix.GetImagesComparision", simsite::Outcome::Failure(NVX_ERR_NOT_CONNECTED));
    EXPECT_FALSE(m_controller.ImagesFaceCompare(kLogin));
    EXPECT_FLOAT_EQ(m_controller.GetImageCompareResult(), similarity);
    EXPECT_EQ(Foundry::Error::GetLastError(), (Foundry::Error::_ErrorCode{Foundry::Error::kSourceNetSDK, int(NVX_ERR_NOT_CONNECTED)}));
    ASSERT_TRUE(m_controller.ImagesFaceCompare(kLogin));
    EXPECT_FLOAT_EQ(m_controller.GetImageCompareResult(), 1.0F);
}

}  // namespace face_image_compare_controller_test
