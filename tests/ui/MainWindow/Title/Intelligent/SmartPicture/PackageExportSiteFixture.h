#pragma once

// The picture-search site with the picture recorder building result packages:
// a folder picked in the folder dialog, the package files read back, and the
// package the device builds of a window asked straight of it.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <string>

#include "Featrix/PictureSearchCapability.h"
#include "SmartPictureWndSiteFixture.h"
#include "tests/ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficTestSupport.h"
#include "support/ShownNotices.h"

namespace corvane::test {

class PackageExportSiteFixture : public SmartPictureWndSiteFixture
{
public:
    void SetUp() override
    {
        SmartPictureWndSiteFixture::SetUp();
        SetCapability(kPictureGUID, "FaceDataLibraryCap",
                      {"isSupportFCSearchByPicture", "isSupportMultiChannel", "isSupportExportPackage",
                       "isSupportFCSearchAllCaptures"});
        CloseNotices();
    }
    void TearDown() override
    {
        CloseNotices();
        SmartPictureWndSiteFixture::TearDown();
    }

    static void CloseNotices()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<CorvaGUIToolkit::CInformationDlg*>(widget))
                widget->close();
        }
    }

    // The lines of the one package file in folder; empty when there is none.
    static QStringList PackageRows(const QString& folder)
    {
        const QStringList files = QDir(folder).entryList({"ExportAlarmResult*.xls"}, QDir::Files);
        EXPECT_EQ(files.size(), 1) << files.join(", ").toStdString();
        if (files.size() != 1)
            return {};
        QFile file(QDir(folder).filePath(files.front()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // The package the recorder builds of that window, asked straight of it.
    QStringList DevicePackage(Featrix::FCRecognitionSearchDescriptionXML description, int position, int count)
    {
        description.iSearchResultPosition = position;
        description.iMaxResults = count;
        NVX_XML_CONFIG_OUTPUT output{};
        unsigned int status = 0;
        EXPECT_TRUE(Featrix::ConfigCapXML::GetFCDataPackage(description, output, status, m_logins.at(kPictureGUID)));
        const char* bytes = static_cast<const char*>(output.lpOutBuffer);
        const QString text = QString::fromUtf8(bytes, static_cast<int>(output.dwReturnedXMLSize));
        delete[] bytes;
        return text.split('\n', Qt::SkipEmptyParts);
    }

    // The notice of the export once the thread's end has arrived.
    static QStringList NoticesAfterTheEnd()
    {
        EXPECT_TRUE(QTest::qWaitFor([] { return !ShownToolkitNotices().isEmpty(); }, 10000));
        return ShownToolkitNotices();
    }
};

}  // namespace corvane::test
