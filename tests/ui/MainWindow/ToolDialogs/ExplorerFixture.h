#pragma once

#include <memory>
#include <string>

#include <QDateTime>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QTest>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/EncodeLogicModel.h"
#include "logical/Local/LocalFile.h"
#include "logical/PublicInterface/LocalDataManagerDelegate.h"
#include "logical/PublicInterface/SystemManagerDelegate.h"
#include "support/CameraGroupsSite.h"
#include "support/ShownNotices.h"
#include "support/VideoClip.h"
#include "ui/MainWindow/ToolDialogs/BaseDisplayCtrl.h"
#include "ui/MainWindow/ToolDialogs/Explorer.h"
#include "ui/ResourceManage/GroupMgr.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"

namespace corvane::test {

// The three accounts of LoggedInUsersTest, "super" logged in, over cameras 1
// to 3 in groups 1 and 2 (1 and 3 in group 1); pictures and clips are
// written into a folder of the test and indexed in the local store.
class ExplorerFixture : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        m_pCameras = std::make_unique<CCameraGroupsSite>(2, 3);
        Controller()->InitController(&m_systemManager, &m_localData, nullptr, m_pCameras->Groups());
        ASSERT_TRUE(Login("super"));
    }

    void TearDown() override
    {
        CloseToolkitNotices();
        CorvaGUIToolkit::CUiSingleton<CGroupMgr>::ReleaseInstance();
        // The controller gives its camera copies back while the cameras are there.
        Controller()->InitController(&m_systemManager, &m_localData, nullptr, nullptr);
        m_pCameras.reset();
        LoggedInUsersTest::TearDown();
    }

    static CLocalFile* Files() { return LocalData()->GetLocalFile(); }
    QString FolderPath(const QString& name) const { return m_folder.filePath(name); }

    // A picture file of about bytes bytes (a JPEG padded at its end) and its
    // record; the record's ID.
    unsigned AddPicture(unsigned cameraID, const QString& name, const QDateTime& when, qint64 bytes = 0,
                        unsigned kilobytes = 4)
    {
        const QString path = FolderPath(name);
        WritePicture(path, bytes);
        return Files()->AddPictureFile(cameraID, name.toStdString(), path.toStdString(), when.toSecsSinceEpoch(),
                                       kilobytes);
    }

    // A playable ten-second clip "name.mp4" with its thumbnail "name.jpg"; the record's ID.
    unsigned AddClip(unsigned cameraID, const QString& name, const QDateTime& when, unsigned kilobytes = 4)
    {
        const QString path = FolderPath(name + ".mp4");
        EXPECT_TRUE(WriteVideoClip(path.toStdString(), 10, 1000));
        WritePicture(FolderPath(name + ".jpg"), 0);
        return Files()->AddVideoFile(cameraID, (name + ".mp4").toStdString(), path.toStdString(), std::string(),
                                     when.toSecsSinceEpoch(), when.toSecsSinceEpoch(), when.toSecsSinceEpoch() + 10,
                                     kilobytes);
    }

    // A street-like picture: sky, road and the file's name as the camera's caption.
    static void WritePicture(const QString& path, qint64 bytes)
    {
        QImage image(352, 288, QImage::Format_RGB32);
        const int shade = int(qHash(path) % 120);
        QPainter painter(&image);
        painter.fillRect(0, 0, 352, 150, QColor(90 + shade, 150, 200));
        painter.fillRect(0, 150, 352, 138, QColor(70, 70 + shade / 2, 70));
        painter.fillRect(40 + shade, 110, 90, 60, QColor(200, 60 + shade, 40));
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
        painter.drawText(10, 24, QFileInfo(path).completeBaseName());
        painter.end();
        ASSERT_TRUE(image.save(path, "JPG"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        if (bytes > file.size())
            file.write(QByteArray(int(bytes - file.size()), '\0'));
    }

    // Makes the camera (or the group, with group set) current in the browser's tree.
    static void Choose(CExplorer& explorer, unsigned id, bool group = false)
    {
        auto* tree = explorer.findChild<CTreeViewWidget*>("m_pGroupTreeViewWidget");
        auto* model = qobject_cast<Dataloom::CLogicModel*>(tree->GetModel());
        ASSERT_NE(model, nullptr);
        const QModelIndex index = group ? model->FindGroupIndex(id) : model->GetCameraIndexByCameraID(id);
        ASSERT_TRUE(index.isValid()) << id;
        tree->SetCurrentGroupViewIndex(index);
    }

    static void SetRange(CExplorer& explorer, const QDateTime& start, const QDateTime& stop)
    {
        explorer.findChild<QDateTimeEdit*>("m_pEditStartDateTime")->setDateTime(start);
        explorer.findChild<QDateTimeEdit*>("m_pEditStopDateTime")->setDateTime(stop);
    }

    static void Search(CExplorer& explorer)
    {
        QTest::mouseClick(explorer.findChild<QPushButton*>("m_pSearchBtn"), Qt::LeftButton);
    }

    static CorvaGUIToolkit::CPicLabelList& List(CExplorer& explorer)
    {
        return *explorer.GetDisplayCtrl()->GetPicList();
    }

    // Selects the thumbnails of the current result by their place in it.
    static void Select(CExplorer& explorer, std::initializer_list<int> places)
    {
        const QList<unsigned>& ids = explorer.GetDisplayCtrl()->GetPicIDs();
        List(explorer).SetNoSelectedPic();
        for (int place : places)
            List(explorer).SetPicSelected(ids.at(place), true);
    }

    static void Press(CExplorer& explorer, const char* button)
    {
        QTest::mouseClick(explorer.findChild<QPushButton*>(button), Qt::LeftButton);
    }

    // Titles of the toolkit dialogs that came through, in order.
    static QStringList ShownDialogs()
    {
        QStringList titles;
        for (const CorvaGUIToolkit::CDialogScript::Shown& shown : CorvaGUIToolkit::CDialogScript::Journal())
            titles << shown.ClassName + ":" + shown.Title;
        return titles;
    }

    static const QDateTime& Day()
    {
        static const QDateTime day(QDate(2024, 2, 10), QTime(12, 0, 0));
        return day;
    }

    // The whole of February 2024, the month the pictures are of.
    static void SetFebruary(CExplorer& explorer)
    {
        SetRange(explorer, QDateTime(QDate(2024, 2, 1), QTime(0, 0)), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    }

    // Camera 1's files of February, searched.
    static void SearchCameraOne(CExplorer& explorer)
    {
        Choose(explorer, 1);
        SetFebruary(explorer);
        Search(explorer);
    }

    QTemporaryDir m_folder;

private:
    CSystemManagerDelegate m_systemManager;
    CLocalDataManagerDelegate m_localData;
    std::unique_ptr<CCameraGroupsSite> m_pCameras;
};

}  // namespace corvane::test
