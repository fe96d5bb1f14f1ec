#include "CorvaGUIToolkit/GenericDS.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/DataDirTest.h"

namespace generic_ds_test {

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

}  // namespace generic_ds_test
