#include "CMarkup/MarkupSTL.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

TEST(MarkupSTLTest, SearchesGoForwardAndStayWhereTheyWereWhenNothingIsFound)
{
    CMarkupSTL xml;
    ASSERT_TRUE(xml.SetDoc("<root><a>1</a><b>2</b><a>3</a></root>"));
    ASSERT_TRUE(xml.FindElem("root"));
    ASSERT_TRUE(xml.IntoElem());
    ASSERT_TRUE(xml.FindElem("b"));
    EXPECT_EQ(xml.GetData(), "2");
    EXPECT_FALSE(xml.FindElem("c"));
    EXPECT_EQ(xml.GetData(), "2") << "a failed search keeps the position";
    ASSERT_TRUE(xml.FindElem("a"));
    EXPECT_EQ(xml.GetData(), "3") << "the first <a> lies behind the position";
    EXPECT_FALSE(xml.FindElem("a"));
    EXPECT_EQ(xml.GetSubDoc(), "<a>3</a>");
}

TEST(MarkupSTLTest, ChildrenAreFoundBelowTheMainPositionAndSteppedInto)
{
    CMarkupSTL xml("<Device><id>7</id><list><item><n>1</n></item><item><n>2</n></item></list><tail>t</tail></Device>");
    ASSERT_TRUE(xml.FindChildElem("id")) << "with no main position the first element is taken";
    EXPECT_EQ(xml.GetChildData(), "7");
    ASSERT_TRUE(xml.FindChildElem("list"));
    ASSERT_TRUE(xml.IntoElem());
    std::string items;
    while (xml.FindChildElem("item")) {
        ASSERT_TRUE(xml.IntoElem());
        items += xml.GetSubDoc();
        ASSERT_TRUE(xml.OutOfElem());
    }
    EXPECT_EQ(items, "<item><n>1</n></item><item><n>2</n></item>");
    ASSERT_TRUE(xml.OutOfElem());
    ASSERT_TRUE(xml.FindChildElem("tail")) << "the search goes on after the list";
    EXPECT_EQ(xml.GetChildData(), "t");
    ASSERT_TRUE(xml.OutOfElem() == false) << "the top level has no parent";
}

TEST(MarkupSTLTest, UnusableDocumentsAreRefusedAndLeaveNothingToFind)
{
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"malformed", "<reply><event>x</reply>"},
        {"empty", ""},
        {"not XML", "reply"},
        {"a document type", "<!DOCTYPE r [<!ENTITY e 'x'>]><r>&e;</r>"},
        {"a processing instruction hiding elements", "<r><?p ><a><a><a>?></r>"},
        {"a NUL byte", std::string("<r>a\0b</r>", 10)},
        {"nesting too deep", Nested(CMarkupSTL::kMaxDepth + 1)},
        {"nesting far too deep", Nested(200000)},
    };
    for (const auto& c : cases) {
        CMarkupSTL xml;
        EXPECT_FALSE(xml.SetDoc(c.text)) << c.name;
        EXPECT_FALSE(xml.FindElem()) << c.name;
        EXPECT_FALSE(xml.FindChildElem()) << c.name;
        EXPECT_EQ(xml.GetSubDoc(), "") << c.name;
    }
}

TEST(MarkupSTLTest, AcceptedDocuments)
{
    const struct
    {
        const char* name;
        std::string text;
        std::string data;
    } cases[] = {
        {"the deepest nesting allowed", Nested(CMarkupSTL::kMaxDepth), ""},
        {"a declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>x</a>", "x"},
        {"a byte-order mark", "\xEF\xBB\xBF<a>x</a>", "x"},
        {"escaped text", "<a>&lt;&amp;&gt;</a>", "<&>"},
        {"CDATA", "<a><![CDATA[<b>]]></a>", "<b>"},
        {"a comment", "<a><!-- <b> -->x</a>", "x"},
    };
    for (const auto& c : cases) {
        CMarkupSTL xml;
        ASSERT_TRUE(xml.SetDoc(c.text)) << c.name;
        ASSERT_TRUE(xml.FindElem("a")) << c.name;
        EXPECT_EQ(xml.GetData(), c.data) << c.name;
    }
}

TEST(MarkupSTLTest, AParamSetHeaderLeavesThePositionInsideDataForTheParameters)
{
    CMarkupSTL xml;
    ASSERT_TRUE(CMarkupSTL::AddParamSetHeader(xml, "3999"));
    ASSERT_TRUE(xml.AddElem("devparam"));
    ASSERT_TRUE(xml.SetAttrib("cfgKey", "clearParam"));
    ASSERT_TRUE(xml.AddElem("devparam")) << "a second one follows the first";
    const std::string doc = xml.GetDoc();
    EXPECT_NE(doc.find("encoding=\"UTF - 8\""), std::string::npos) << doc;
    EXPECT_NE(doc.find("<head version=\"1.0\" charset=\"utf - 8\" />"), std::string::npos) << doc;
    EXPECT_NE(doc.find("<params configCmd=\"3999\" />"), std::string::npos) << doc;
    EXPECT_NE(doc.find("<data>\n        <devparam cfgKey=\"clearParam\" />\n        <devparam />\n    </data>"),
              std::string::npos)
        << doc;
    EXPECT_FALSE(CMarkupSTL::AddParamSetHeader(xml, nullptr)) << "no command to set";
}

}  // namespace
