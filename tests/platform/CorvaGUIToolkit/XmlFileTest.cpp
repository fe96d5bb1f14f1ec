#include "CorvaGUIToolkit/XmlFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>

#include "support/DataDirTest.h"
#include "support/DeepXml.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"

namespace xml_file_test {

namespace XmlFile = CorvaGUIToolkit::XmlFile;
using corvane::test::DeepXml;
using corvane::test::LogCapture;

const QString kCafe = QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac");  // é and the euro sign, not in Latin-1

class XmlFileTest : public corvane::test::DataDirTest
{
protected:
    QString Path(const QString& name) const { return DataDir() + name; }

    QString Write(const QString& name, const QByteArray& content) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return Path(name);
    }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(XmlFileTest, OnlyWellFormedDocumentsWithinTheDepthLimitAreParsed)
{
    struct Case
    {
        const char* what;
        QByteArray content;
        const char* error;  // part of the error text; null when the content parses
    };
    const Case cases[] = {
        {"a small document", "<?xml version=\"1.0\"?>\n<Config><Key><Value>1</Value></Key></Config>", nullptr},
        {"nesting at the limit", DeepXml("Config", {}, XmlFile::kMaxDepth), nullptr},
        {"an undeclared prefix, read without namespaces", "<Config><q:Key/></Config>", nullptr},
        {"a processing instruction of a name the reader takes only where no data follows it",
         "<?wol\xde\x91?>\n<Config/>", nullptr},
        {"a processing instruction inside a value", "<Config><Key><Value> 35<?p?> 2</Value></Key></Config>", nullptr},
        {"one level beyond the limit", DeepXml("Config", {}, XmlFile::kMaxDepth + 1),
         "elements nest deeper than 256 levels (line 2, column"},
        {"30,000 levels", DeepXml("Config"), "elements nest deeper than 256 levels (line 2, column"},
        {"tags that do not match", "<Config>\n<Key></Value></Config>", "not well-formed XML: "},
        {"no root element", "<?xml version=\"1.0\"?>\n<!-- nothing -->", "not well-formed XML: "},
        {"empty", "", "not well-formed XML: "},
        {"two root elements", "<A/><B/>", "not well-formed XML: "},
        {"an undeclared entity", "<Config>&nbsp;</Config>", "not well-formed XML: "},
        {"an unknown encoding", "<?xml version=\"1.0\" encoding=\"bogus\"?><Config/>", "not well-formed XML: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDomDocument document;
        document.setContent(QByteArray("<Before/>"));
        QString error;
        const bool parsed = XmlFile::Parse(c.content, document, error);
        if (!c.error) {
            EXPECT_TRUE(parsed) << error.toStdString();
            EXPECT_NE(document.documentElement().tagName(), "Before");
            QDomDocument again;
            EXPECT_TRUE(XmlFile::Parse(XmlFile::ToUtf8(document), again, error))
                << "what parses parses again once written: " << error.toStdString();
            EXPECT_EQ(again.documentElement().text(), document.documentElement().text()) << "and reads alike";
            continue;
        }
        EXPECT_FALSE(parsed);
        EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String("(line "))) << error.toStdString();
        EXPECT_EQ(document.documentElement().tagName(), "Before") << "a refused document leaves the old one";
    }
}

TEST_F(XmlFileTest, OnlyRegularFilesOfBoundedSizeAreRead)
{
    QDomDocument document;
    QString error;
    EXPECT_TRUE(XmlFile::Read(Write("good.xml", "<Config/>"), document, error)) << error.toStdString();
    EXPECT_EQ(document.documentElement().tagName(), "Config");

    EXPECT_FALSE(XmlFile::Read(Path("absent.xml"), document, error));
    EXPECT_FALSE(error.isEmpty());

    EXPECT_FALSE(XmlFile::Read(QStringLiteral("/dev/zero"), document, error)) << "it would be read for ever";
    EXPECT_EQ(error, "it is no regular file");

    QFile large(Path("large.xml"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize(XmlFile::kMaxBytes + 1));  // sparse: nothing is written
    large.close();
    EXPECT_FALSE(XmlFile::Read(large.fileName(), document, error));
    EXPECT_TRUE(error.startsWith("it is larger than")) << error.toStdString();

    EXPECT_FALSE(XmlFile::Read(Write("deep.xml", DeepXml("Config")), document, error));
    EXPECT_TRUE(error.contains("nest deeper than")) << error.toStdString();
    EXPECT_EQ(document.documentElement().tagName(), "Config") << "the last good document stays";
}

// However the file declared itself, the text written is UTF-8 and says so;
// its values read back unchanged, save after save.
TEST_F(XmlFileTest, WrittenDocumentsAreUtf8UnderAUtf8Declaration)
{
    struct Case
    {
        const char* what;
        QByteArray declaration;
        QByteArray written;  // the declaration in the written file
    };
    const Case cases[] = {
        {"none", "", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
        {"UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
        {"Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
        {"UTF-7", "<?xml version='1.0' encoding='UTF-7'?>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
        {"standalone", "<?xml version=\"1.0\" encoding=\"windows-1252\" standalone=\"yes\"?>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDomDocument document;
        ASSERT_TRUE(document.setContent(c.declaration + "\n<Config><Name><Value/></Name></Config>"));
        document.documentElement().firstChildElement().firstChildElement().appendChild(document.createTextNode(kCafe));
        const QString declared =
            document.firstChild().isProcessingInstruction() ? document.firstChild().nodeValue() : QString();
        const QString path = Path("written.xml");
        for (int save = 1; save <= 2; ++save) {
            QString error;
            ASSERT_TRUE(XmlFile::Write(path, document, error)) << error.toStdString();
            const QByteArray written = Read(path);
            EXPECT_TRUE(written.startsWith(c.written + "\n")) << written.left(80).toStdString();
            EXPECT_EQ(written.count("<?xml"), 1);
            EXPECT_TRUE(written.contains(kCafe.toUtf8())) << "save " << save;
            ASSERT_TRUE(XmlFile::Read(path, document, error)) << error.toStdString();
            EXPECT_EQ(document.documentElement().text(), kCafe) << "save " << save;
        }
        QDomDocument original;
        ASSERT_TRUE(original.setContent(c.declaration + "<Config/>"));
        XmlFile::ToUtf8(original);
        EXPECT_EQ(original.firstChild().isProcessingInstruction() ? original.firstChild().nodeValue() : QString(),
                  declared)
            << "the document written keeps its own declaration";
    }
}

TEST_F(XmlFileTest, AFileThatCannotBeMadeIsNotWritten)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QByteArray("<New/>")));
    QString error;
    EXPECT_FALSE(XmlFile::Write(Path("missing/new.xml"), document, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(Path("missing/new.xml")));
}

TEST_F(XmlFileTest, ADocumentLargerThanTheDiskAllowsLeavesTheFileWhole)
{
    const QString path = Write("full.xml", "<Old/>");
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QByteArray("<New>") + QByteArray(200, 'x') + "</New>"));
    QString error;
    {
        const corvane::test::FileSizeLimit full(100);
        EXPECT_FALSE(XmlFile::Write(path, document, error));
    }
    EXPECT_EQ(Read(path), "<Old/>");
    EXPECT_EQ(QDir(DataDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"full.xml"});
}

TEST_F(XmlFileTest, ADamagedFileIsKeptAsideUnderADatedName)
{
    const QByteArray damaged = DeepXml("Config");
    const QString path = Write("Setup.xml", damaged);
    LogCapture log;
    const QString keptAs = XmlFile::KeepDamaged(path, "Test");
    EXPECT_FALSE(QFile::exists(path));
    const QStringList kept = QDir(DataDir()).entryList({"Setup.xml.damaged-*"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(keptAs, Path(kept[0]));
    const QRegularExpression dated(QRegularExpression::anchoredPattern("Setup\\.xml\\.damaged-\\d{8}-\\d{6}(-\\d+)?"));
    EXPECT_TRUE(dated.match(kept[0]).hasMatch()) << kept[0].toStdString();
    EXPECT_EQ(Read(Path(kept[0])), damaged);
    EXPECT_TRUE(log.Contains("was kept as")) << log.Text();

    EXPECT_TRUE(XmlFile::KeepDamaged(path, "Test").isEmpty()) << "nothing left to keep";
    EXPECT_TRUE(log.Contains("could not be kept aside")) << log.Text();
}

}  // namespace xml_file_test
