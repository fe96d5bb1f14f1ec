#include "CorvaGUIToolkit/GenericDS.h"

#include <gtest/gtest.h>

#include <fstream>

#include <QFile>

#include "support/DataDirTest.h"
#include "support/DeepXml.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"

namespace generic_ds_test {

using corvane::test::LogCapture;

class GenericDSTest : public corvane::test::DataDirTest
{
protected:
    QString Write(const QString& name, const std::string& content)
    {
        std::ofstream(DataPath(name)) << content;
        return QString::fromStdString(DataPath(name));
    }
};

TEST_F(GenericDSTest, LoadedDocumentGivesTheRootAndItsChildrenInOrder)
{
    const QString path = Write("doc.xml",
                               "<?xml version=\"1.0\"?>\n<Config>\n  <!-- a comment -->\n"
                               "  <First kind=\"a\"> 3</First>\n  <Second>two<Inner>x</Inner></Second>\n</Config>\n");
    CorvaGUIToolkit::CGenericDS document;
    ASSERT_TRUE(document.LoadXML(path));
    EXPECT_EQ(document.GetName(), "Config");
    ASSERT_EQ(document.GetChildrenCount(), 2) << "only elements are children";

    const CorvaGUIToolkit::CGenericDS first = document.GetChild(0);
    EXPECT_EQ(first.GetName(), "First");
    EXPECT_EQ(first.GetValue(), " 3") << "blanks around the text are kept";
    EXPECT_EQ(first.GetAttribute("kind"), "a");
    EXPECT_EQ(first.GetAttribute("missing", "fallback"), "fallback");

    const CorvaGUIToolkit::CGenericDS second = document.GetChild(1);
    EXPECT_EQ(second.GetName(), "Second");
    EXPECT_EQ(second.GetChildrenCount(), 1);
    EXPECT_EQ(second.GetChild(0).GetValue(), "x");

    for (int outOfRange : {-1, 2}) {
        const CorvaGUIToolkit::CGenericDS none = document.GetChild(outOfRange);
        EXPECT_TRUE(none.IsNull()) << outOfRange;
        EXPECT_TRUE(none.GetName().isEmpty());
        EXPECT_EQ(none.GetChildrenCount(), 0);
    }
}

TEST_F(GenericDSTest, EveryChildOfALargeDocumentComesAtItsIndex)
{
    constexpr int kWindows = 20000;
    std::string xml = "<ClientRestoreConfig>";
    for (int i = 0; i < kWindows; ++i)
        xml += "<Views n=\"" + std::to_string(i) + "\"><View FrameID=\"F" + std::to_string(i) + "\"/></Views>";
    CorvaGUIToolkit::CGenericDS document;
    ASSERT_TRUE(document.LoadXML(Write("large.xml", xml + "</ClientRestoreConfig>")));

    ASSERT_EQ(document.GetChildrenCount(), kWindows);
    int misplaced = 0;
    for (int i = 0; i < document.GetChildrenCount(); ++i) {
        const CorvaGUIToolkit::CGenericDS views = document.GetChild(i);
        if (views.GetAttribute("n") != QString::number(i) || views.GetChildrenCount() != 1 ||
            views.GetChild(0).GetAttribute("FrameID") != "F" + QString::number(i))
            ++misplaced;
    }
    EXPECT_EQ(misplaced, 0);
    for (int i : {kWindows - 1, 0, kWindows / 2})
        EXPECT_EQ(document.GetChild(i).GetAttribute("n"), QString::number(i)) << "out of order too";
    EXPECT_TRUE(document.GetChild(kWindows).IsNull());
}

TEST_F(GenericDSTest, ChildrenMadeAfterAWalkAreWalkedToo)
{
    CorvaGUIToolkit::CGenericDS root;
    ASSERT_TRUE(root.CreateASRoot("Layout"));
    root.CreateChild("First");
    ASSERT_EQ(root.GetChildrenCount(), 1);

    CorvaGUIToolkit::CGenericDS copy = root;
    copy.CreateChild("Second");
    CorvaGUIToolkit::CGenericDS first = root.GetChild(0);
    EXPECT_EQ(first.GetChildrenCount(), 0);
    first.CreateChild("Inner");
    ASSERT_EQ(root.GetChildrenCount(), 2) << "made through a copy";
    EXPECT_EQ(root.GetChild(1).GetName(), "Second");
    EXPECT_EQ(root.GetChild(0).GetChild(0).GetName(), "Inner");
    EXPECT_EQ(first.GetChildrenCount(), 1);

    ASSERT_TRUE(root.LoadXML(Write("other.xml", "<Other><A/><B/><C/></Other>")));
    EXPECT_EQ(root.GetChildrenCount(), 3) << "a new document, new children";
    EXPECT_EQ(root.GetChild(2).GetName(), "C");
    EXPECT_EQ(copy.GetChildrenCount(), 2) << "the copy keeps the document it had";
}

TEST_F(GenericDSTest, AChildOutlivesTheObjectItCameFrom)
{
    const QString path = Write("doc.xml", "<Root><Item>kept</Item></Root>");
    CorvaGUIToolkit::CGenericDS child;
    {
        CorvaGUIToolkit::CGenericDS document;
        ASSERT_TRUE(document.LoadXML(path));
        child = document.GetChild(0);
    }
    EXPECT_EQ(child.GetValue(), "kept");
}

TEST_F(GenericDSTest, UnreadableOrMalformedFilesLeaveTheObjectAsItWas)
{
    CorvaGUIToolkit::CGenericDS document;
    ASSERT_TRUE(document.LoadXML(Write("good.xml", "<Root><Item/></Root>")));

    EXPECT_FALSE(document.LoadXML(QString::fromStdString(DataPath("absent.xml"))));
    EXPECT_FALSE(document.LoadXML(Write("bad.xml", "<Root><Item></Root>")));
    EXPECT_FALSE(document.LoadXML(Write("empty.xml", "")));
    LogCapture log;
    EXPECT_FALSE(document.LoadXML(Write("deep.xml", corvane::test::DeepXml("Root").toStdString())));
    EXPECT_TRUE(log.Contains("deep.xml' cannot be read: elements nest deeper than 256 levels")) << log.Text();
    EXPECT_EQ(document.GetName(), "Root");
    EXPECT_EQ(document.GetChildrenCount(), 1);

    EXPECT_TRUE(CorvaGUIToolkit::CGenericDS().IsNull()) << "nothing loaded";
}

TEST_F(GenericDSTest, AWrittenDocumentReadsBackAsBuilt)
{
    CorvaGUIToolkit::CGenericDS root;
    EXPECT_FALSE(root.CreateASRoot(QString()));
    ASSERT_TRUE(root.CreateASRoot("Layout"));
    CorvaGUIToolkit::CGenericDS window = root.CreateChild("Window");
    window.SetAttribute("Name", "a \"quoted\" <name> & more");
    window.CreateChild("Tab").SetAttribute("ID", QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
    root.CreateChild("Window");
    const QString path = QString::fromStdString(DataPath("written.xml"));
    ASSERT_TRUE(root.SaveXML(path));

    CorvaGUIToolkit::CGenericDS read;
    ASSERT_TRUE(read.LoadXML(path));
    EXPECT_EQ(read.GetName(), "Layout");
    ASSERT_EQ(read.GetChildrenCount(), 2);
    EXPECT_EQ(read.GetChild(0).GetAttribute("Name"), "a \"quoted\" <name> & more");
    EXPECT_EQ(read.GetChild(0).GetChild(0).GetAttribute("ID"), QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
    EXPECT_EQ(read.GetChild(1).GetChildrenCount(), 0);

    // A null element takes no child and no attribute.
    CorvaGUIToolkit::CGenericDS none;
    EXPECT_TRUE(none.CreateChild("Child").IsNull());
    none.SetAttribute("Name", "x");
    EXPECT_TRUE(none.GetAttribute("Name").isEmpty());
}

TEST_F(GenericDSTest, AttributesAreWrittenInTheOrderTheyWereSet)
{
    const QString path = QString::fromStdString(DataPath("ordered.xml"));
    const auto save = [&path]() {
        CorvaGUIToolkit::CGenericDS root;
        EXPECT_TRUE(root.CreateASRoot("Layout"));
        for (int window = 0; window < 3; ++window) {
            CorvaGUIToolkit::CGenericDS views = root.CreateChild("Views");
            for (const char* name : {"Screen", "CurrentIndex", "WindowFullScreen", "X", "Y", "Width", "Height"})
                views.SetAttribute(name, QString::number(window));
            views.SetAttribute("Screen", "again");  // a second value keeps the first place
        }
        EXPECT_TRUE(root.SaveXML(path));
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    const QByteArray first = save();
    EXPECT_TRUE(first.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Layout>")) << first.toStdString();
    EXPECT_EQ(first.count("<Views Screen=\"again\" CurrentIndex=\"1\" WindowFullScreen=\"1\" X=\"1\" Y=\"1\" "
                          "Width=\"1\" Height=\"1\"/>"),
              1)
        << first.toStdString();
    EXPECT_EQ(first.count("<Views Screen=\"again\" CurrentIndex="), 3);
    EXPECT_EQ(save(), first) << "the same document always gives the same file";
}

TEST_F(GenericDSTest, ALoadedDocumentIsSavedWholeWithItsAttributesInAFixedOrder)
{
    const QString path = Write("loaded.xml",
                               "<?xml version=\"1.0\"?>\n<Config zeta=\"1\" alpha=\"2\">\n"
                               "  <!-- kept --><?target data?>\n  <Item b=\"x\" a=\"y\">text &amp; more</Item>\n"
                               "  <Raw><![CDATA[<not an element>]]></Raw>\n</Config>\n");
    CorvaGUIToolkit::CGenericDS document;
    ASSERT_TRUE(document.LoadXML(path));
    document.SetAttribute("new", "3");
    document.SetAttribute("alpha", "4");
    const QString saved = QString::fromStdString(DataPath("saved.xml"));
    ASSERT_TRUE(document.SaveXML(saved));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Attributes that were set come first, in the order they were set; those only read follow by name.
    EXPECT_TRUE(content.contains("<Config new=\"3\" alpha=\"4\" zeta=\"1\">")) << content.toStdString();
    EXPECT_TRUE(content.contains("<Item a=\"y\" b=\"x\">text &amp; more</Item>")) << content.toStdString();
    EXPECT_TRUE(content.contains("<!-- kept -->"));
    EXPECT_TRUE(content.contains("<?target data?>"));
    EXPECT_TRUE(content.contains("<![CDATA[<not an element>]]>"));
    EXPECT_EQ(content.count("<?xml"), 1) << "one declaration only";

    CorvaGUIToolkit::CGenericDS read;
    ASSERT_TRUE(read.LoadXML(saved));
    EXPECT_EQ(read.GetChild(0).GetValue(), "text & more");
    EXPECT_EQ(read.GetChild(1).GetValue(), "<not an element>");
}

TEST_F(GenericDSTest, ADocumentReadInAnotherEncodingIsSavedAsUtf8)
{
    const QString path = Write("latin1.xml",
                               "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                               "<Config><Name>Caf\xe9</Name></Config>\n");
    CorvaGUIToolkit::CGenericDS document;
    ASSERT_TRUE(document.LoadXML(path));
    ASSERT_TRUE(document.SaveXML(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")) << content.toStdString();
    EXPECT_TRUE(content.contains("<Name>Caf\xc3\xa9</Name>")) << content.toStdString();
    ASSERT_TRUE(document.LoadXML(path));
    EXPECT_EQ(document.GetChild(0).GetValue(), QString::fromUtf8("Caf\xc3\xa9"));
}

TEST_F(GenericDSTest, ADocumentNeverMadeIsNotWritten)
{
    const QString path = QString::fromStdString(DataPath("nothing.xml"));
    LogCapture log;
    EXPECT_FALSE(CorvaGUIToolkit::CGenericDS().SaveXML(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(log.Contains("No XML document to write")) << log.Text();
}

TEST_F(GenericDSTest, ADocumentLargerThanTheDiskAllowsLeavesTheFileWhole)
{
    const QString path = Write("full.xml", "<Old/>");
    CorvaGUIToolkit::CGenericDS root;
    ASSERT_TRUE(root.CreateASRoot("New"));
    root.CreateChild("Child").SetAttribute("text", QString(200, 'x'));
    {
        const corvane::test::FileSizeLimit full(100);
        EXPECT_FALSE(root.SaveXML(path)) << "the short write shows";
    }
    CorvaGUIToolkit::CGenericDS read;
    ASSERT_TRUE(read.LoadXML(path));
    EXPECT_EQ(read.GetName(), "Old");
}

TEST_F(GenericDSTest, WritingWhereNoFileCanBeMadeFails)
{
    const QString path = Write("kept.xml", "<Root/>");
    CorvaGUIToolkit::CGenericDS root;
    ASSERT_TRUE(root.CreateASRoot("Other"));
    EXPECT_FALSE(root.SaveXML(path + "/inside-a-file.xml"));
    EXPECT_FALSE(root.SaveXML(QString::fromStdString(DataPath("missing-folder/doc.xml"))));
    CorvaGUIToolkit::CGenericDS read;
    ASSERT_TRUE(read.LoadXML(path));
    EXPECT_EQ(read.GetName(), "Root");
}

TEST_F(GenericDSTest, AValueIsSetOnlyWhereTheElementHoldsText)
{
    const QString path =
        Write("values.xml", "<Root><Port> 1 <!-- old --></Port><Empty/><Block><Inner>x</Inner></Block></Root>");
    CorvaGUIToolkit::CGenericDS root;
    ASSERT_TRUE(root.LoadXML(path));
    EXPECT_TRUE(root.GetChild(0).SetValue("8080"));
    EXPECT_TRUE(root.GetChild(1).SetValue("a & b"));
    EXPECT_FALSE(root.GetChild(2).SetValue("lost")) << "an element holding elements keeps them";
    EXPECT_FALSE(root.GetChild(7).SetValue("nowhere"));
    ASSERT_TRUE(root.SaveXML(path));

    CorvaGUIToolkit::CGenericDS read;
    ASSERT_TRUE(read.LoadXML(path));
    EXPECT_EQ(read.GetChild(0).GetValue(), "8080") << "the old text and comment are replaced";
    EXPECT_EQ(read.GetChild(1).GetValue(), "a & b");
    EXPECT_EQ(read.GetChild(2).GetChild(0).GetValue(), "x");
}

}  // namespace generic_ds_test
