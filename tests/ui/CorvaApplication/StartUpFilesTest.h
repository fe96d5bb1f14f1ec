#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/CustomConfigMgr.h"
#include "support/BuildPaths.h"
#include "support/DataDirTest.h"
#include "ui/CorvaApplication/ProgramDirectory.h"

namespace corvane::test {

using ConfigValues = QList<QPair<QString, QString>>;

// The element name of a client configuration key.
inline QString Name(int key)
{
    return Dataloom::CClientConfigManager::GetKeyName(Dataloom::CClientConfigManager::ConfigKey(key));
}

// A fresh data directory and a program directory of the test's own for the
// shipped files; the data controller's configuration is forgotten after each
// test.
class StartUpFilesTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        ASSERT_TRUE(m_programDir.isValid());
        Corvane::SetProgramDirectory(m_programDir.path());
    }

    void TearDown() override
    {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::ReleaseInstance();
        CorvaGUIToolkit::CUiSingleton<Dataloom::CCustomConfigMgr>::ReleaseInstance();
        Corvane::SetProgramDirectory(QString());
        DataDirTest::TearDown();
    }

    QString ProgramFile(const QString& name) const { return m_programDir.filePath(name); }
    QString DataFile(const QString& name) const { return DataDir() + name; }

    // A file shipped in the tree's resources folder.
    static QString ShippedFile(const QString& name) { return SourcePath(QStringLiteral("resources/") + name); }

    static void WriteFile(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(content);
    }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A client configuration: one key element with a "Value" per entry; no
    // "Version" attribute for a null version.
    static void WriteConfig(const QString& path, const QString& version, const ConfigValues& values)
    {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ClientConfig";
        if (!version.isNull())
            xml += " Version=\"" + version.toUtf8() + "\"";
        xml += ">\n";
        for (const auto& value : values)
            xml += "    <" + value.first.toUtf8() + "><Value>" + value.second.toHtmlEscaped().toUtf8() + "</Value></" +
                   value.first.toUtf8() + ">\n";
        xml += "</ClientConfig>\n";
        WriteFile(path, xml);
    }

    // Setup.xml in the data directory, loaded by the data controller as the
    // start-up does.
    void LoadClientConfig(const ConfigValues& values)
    {
        WriteConfig(DataFile(QStringLiteral("Setup.xml")), QStringLiteral("2.8.0.0"), values);
        CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->LoadConfigXml(
            DataFile(QStringLiteral("Setup.xml")));
    }

    // The installation's branding file, loaded by the data controller.
    void LoadBranding(const QByteArray& items)
    {
        const QString path = ProgramFile(QStringLiteral("CustomConfig.xml"));
        WriteFile(path, "<Custom>" + items + "</Custom>");
        CorvaGUIToolkit::CUiSingleton<Dataloom::CCustomConfigMgr>::Instance()->LoadCustomConfig(path);
    }

private:
    QTemporaryDir m_programDir;
};

}  // namespace corvane::test
