#include "ui/ResourceManage/ChanPicFrame.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "CorvaGUIToolkit/TargetPath.h"
#include "ResourceOperatorTest.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/Permission.h"

namespace chan_pic_frame_test {

class ChanPicFrameTest : public resource_operator_test::ResourceOperatorTest
{
protected:
    void SetUp() override
    {
        ResourceOperatorTest::SetUp();
        m_camera = Tree().FindCameraByID(CameraID("Door_Lobby Recorder"));
        ASSERT_TRUE(m_camera);
        m_capture = QString::fromStdString(m_camera->GetCapturePath());
        ASSERT_FALSE(m_capture.isEmpty());
        QFile::remove(m_capture);
    }
    void WriteCapture()
    {
        QDir().mkpath(QFileInfo(m_capture).path());
        QImage picture(32, 24, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(m_capture, "JPG"));
    }
    static QString Placeholder()
    {
        return CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("ChannelCapture/example_pic.png"));
    }

    Foundry::CScopedRefptr<corvane::CCamera> m_camera;
    QString m_capture;
};

TEST_F(ChanPicFrameTest, TheCaptureShowsOnlyWhenItExistsAndMayBeSeen)
{
    struct Case
    {
        const char* what;
        bool captured;
        bool mayCapture;
        bool showsCapture;
    };
    const Case cases[] = {
        {"no capture yet", false, true, false},
        {"a capture", true, true, true},
        {"a capture without the picture right", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(m_capture);
        if (c.captured)
            WriteCapture();
        m_operator.refused.clear();
        if (!c.mayCapture)
            m_operator.refused.insert(corvane::Permission::Capture);
        CChanPicFrame frame(nullptr);
        frame.SetParam(m_camera);
        EXPECT_EQ(frame.ShownPicture(), c.showsCapture ? m_capture : Placeholder());
    }
}

TEST_F(ChanPicFrameTest, OnlyAReportedCaptureRepaints)
{
    CChanPicFrame frame(nullptr);
    frame.SetParam(m_camera);
    ASSERT_EQ(frame.ShownPicture(), Placeholder());
    WriteCapture();

    frame.UpdateCameraState({m_camera->GetID(), corvane::ICameraObserver::kNameChanged, ""});
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.ShownPicture(), Placeholder());

    frame.UpdateCameraState({m_camera->GetID(), corvane::ICameraObserver::kCaptureFinished, ""});
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.ShownPicture(), m_capture);
}

}  // namespace chan_pic_frame_test
