// The target-attribute texts: keyword to translated text, the index codes,
// and the combo boxes the search pages fill with keywords as item data.
#include "ui/MainWindow/Title/Intelligent/Vocabulary/DataTransPublic.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QTranslator>

#include <functional>

#include "CorvaGUIToolkit/ComboBox.h"

namespace data_trans_public_test {

using Corvane::CDataTransPublic;

// Marks every text with its translation context.
class CContextTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QString::fromUtf8(context) == "Corvane::CDataTransPublic" ? "<" + QString::fromUtf8(source) + ">"
                                                                         : QString();
    }
};

using TextOf = std::function<QString(const CDataTransPublic&, std::string)>;
using IndexOf = std::function<int(const CDataTransPublic&, std::string)>;

struct TextCase
{
    const char* what;
    TextOf text;
    std::string keyword;
    const char* expected;
};

TEST(DataTransPublicTest, KeywordsBecomeTheirTextsWithThePrefixRunningStraightIn)
{
    const CDataTransPublic texts;
    const TextCase cases[] = {
        {"age", &CDataTransPublic::GetAgeGroupTrans, "kid", "Age Group: Child"},
        {"age", &CDataTransPublic::GetAgeGroupTrans, "child", "Age Group: Youngster"},
        {"age", &CDataTransPublic::GetAgeGroupTrans, "middleAged", "Age Group: Middle-Age"},
        {"age", &CDataTransPublic::GetAgeGroupTrans, "old", "Age Group: Old-Age"},
        {"gender", &CDataTransPublic::GetGenderTrans, "female", "Gender: Female"},
        {"gender", &CDataTransPublic::GetGenderTrans, "male", "Gender: Male"},
        {"glass", &CDataTransPublic::GetGlassTrans, "sunglasses", "With Sunglasses"},
        {"glass", &CDataTransPublic::GetGlassTrans, "no", "Not wear Glasses"},
        {"mask", &CDataTransPublic::GetMaskTrans, "yes", "With Gauze Mask"},
        {"smile", &CDataTransPublic::GetSmileTrans, "no", "No Facial Expression"},
        {"jacket", &CDataTransPublic::GetJacetColorTrans, "deepGray", "Tops color:Dark Gray"},
        {"jacket", &CDataTransPublic::GetJacetColorTrans, "mixture", "Tops color:Mixed"},
        {"bag", &CDataTransPublic::GetBagTrans, "yes", "Backpack:Yes"},
        {"ride", &CDataTransPublic::GetRideTrans, "no", "Bicycle:No"},
        {"direction", &CDataTransPublic::GetVehicleDirectionTrans, "noerthSouth", "From North to South"},
        {"direction", &CDataTransPublic::GetVehicleDirectionTrans, "back", "Backward"},
        {"belt", &CDataTransPublic::GetSafeBeltTrans, "no", "Not Buckled up"},
        {"sun visor", &CDataTransPublic::GetSunBoardTrans, "yes", "Lowered"},
        {"sun visor", &CDataTransPublic::GetSunBoardTrans, "no", "Raised"},
        {"phone", &CDataTransPublic::GetUserPhoneTrans, "yes", "On Phone"},
        {"beard", &CDataTransPublic::GetBeardTrans, "yes", "Yes"},
        // Nothing, or something a device did not mean.
        {"unknown", &CDataTransPublic::GetAgeGroupTrans, "unknown", ""},
        {"unknown", &CDataTransPublic::GetGenderTrans, "unknown", ""},
        {"unknown", &CDataTransPublic::GetBagTrans, "unknown", ""},
        {"empty", &CDataTransPublic::GetGenderTrans, "", ""},
        {"capital U", &CDataTransPublic::GetGlassTrans, "Unknown", ""},
        {"capitals", &CDataTransPublic::GetGenderTrans, "MALE", ""},
        {"misspelt", &CDataTransPublic::GetVehicleDirectionTrans, "northSouth", ""},
        {"another set's", &CDataTransPublic::GetJacetColorTrans, "male", ""},
        {"trailing blank", &CDataTransPublic::GetSmileTrans, "yes ", ""},
    };
    for (const TextCase& one : cases)
        EXPECT_EQ(one.expected, one.text(texts, one.keyword)) << one.what << " '" << one.keyword << "'";
}

TEST(DataTransPublicTest, EveryExpressionHasATextOfItsOwnAndItsIndex)
{
    const CDataTransPublic texts;
    const char* expressions[] = {"poker-faced", "happy", "surprised",    "disgusted",
                                 "sad",         "angry", "contemptuous", "panic"};
    QStringList shown;
    for (int index = 1; index <= 8; ++index) {
        const std::string keyword = expressions[index - 1];
        EXPECT_EQ(index, texts.GetExpressionTransIndex(keyword)) << keyword;
        const QString text = texts.GetExpressionTrans(keyword);
        EXPECT_FALSE(text.isEmpty()) << keyword;
        EXPECT_FALSE(shown.contains(text)) << keyword << " shares a text";
        shown << text;
    }
    EXPECT_EQ("", texts.GetExpressionTrans("unknown"));
    EXPECT_EQ(0, texts.GetExpressionTransIndex("smiling"));
}

TEST(DataTransPublicTest, IndexesAreCodesOfTheirOwnNotComboRows)
{
    const CDataTransPublic texts;
    const struct
    {
        const char* what;
        IndexOf index;
        std::string keyword;
        int expected;
    } cases[] = {
        {"age", &CDataTransPublic::GetAgeGroupTransIndex, "old", 4},
        {"age", &CDataTransPublic::GetAgeGroupTransIndex, "infant", 5},
        {"age", &CDataTransPublic::GetAgeGroupTransIndex, "child", 1},
        {"age", &CDataTransPublic::GetAgeGroupTransIndex, "middleAged", 9},
        {"gender", &CDataTransPublic::GetGenderTransIndex, "female", 2},
        {"glass", &CDataTransPublic::GetGlassTransIndex, "sunglasses", 3},
        {"mask", &CDataTransPublic::GetMaskTransIndex, "yes", 2},
        {"mask", &CDataTransPublic::GetMaskTransIndex, "no", 1},
        {"bag", &CDataTransPublic::GetBagTransIndex, "yes", 2},
        {"ride", [](const CDataTransPublic&, std::string keyword) { return Corvane::GetRideTransIndex(keyword); }, "no",
         1},
        {"beard", &CDataTransPublic::GetBeardTransIndex, "no", 1},
        {"unknown", &CDataTransPublic::GetAgeGroupTransIndex, "unknown", 0},
        {"capital U", &CDataTransPublic::GetGenderTransIndex, "Unknown", 0},
        {"empty", &CDataTransPublic::GetMaskTransIndex, "", 0},
        {"capitals", &CDataTransPublic::GetGenderTransIndex, "FEMALE", 0},
    };
    for (const auto& one : cases)
        EXPECT_EQ(one.expected, one.index(texts, one.keyword)) << one.what << " '" << one.keyword << "'";
}

TEST(DataTransPublicTest, TextsAreTranslatedInTheClassContext)
{
    CContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const CDataTransPublic texts;
    EXPECT_EQ("<Gender: ><Female>", texts.GetGenderTrans("female"));
    EXPECT_EQ("<Tops color:><Dark Blue>", texts.GetJacetColorTrans("deepBlue"));
    CorvaGUIToolkit::CComboBox box;
    CDataTransPublic::InitGlassComboBox(&box);
    EXPECT_EQ("<Unknown>", box.itemText(0));
    QCoreApplication::removeTranslator(&translator);
}

struct BoxCase
{
    const char* what;
    void (*fill)(CorvaGUIToolkit::CComboBox*);
    QStringList texts;
    QStringList keywords;
};

TEST(DataTransPublicTest, ComboFillersAppendTheChoicesWithKeywordsUnknownFirst)
{
    const BoxCase cases[] = {
        {"age",
         &CDataTransPublic::InitAgeGroupComboBox,
         {"All", "Infant", "Child", "Youngster", "Adolescent", "Youth", "Prime", "Middle-Life", "Middle-Age",
          "Old-Age"},
         {"unknown", "infant", "kid", "child", "teenager", "young", "prime", "middle", "middleAged", "old"}},
        {"gender", &CDataTransPublic::InitGenderComboBox, {"Unknown", "Male", "Female"}, {"unknown", "male", "female"}},
        {"glass", &CDataTransPublic::InitGlassComboBox, {"Unknown", "Yes", "No"}, {"unknown", "yes", "no"}},
        {"mask", &CDataTransPublic::InitMaskComboBox, {"Unknown", "Yes", "No"}, {"unknown", "yes", "no"}},
        {"smile", &CDataTransPublic::InitSmileComboBox, {"Unknown", "Yes", "No"}, {"unknown", "yes", "no"}},
        {"bag", &CDataTransPublic::InitBagComboBox, {"All", "Yes", "No"}, {"unknown", "yes", "no"}},
        {"ride", &CDataTransPublic::InitRideComboBox, {"All", "Yes", "No"}, {"unknown", "yes", "no"}},
        {"top colour",
         &CDataTransPublic::InitTopColorComboBox,
         {"All", "White", "Silver", "Gray", "Black", "Red", "Dark Blue", "Blue", "Yellow", "Green", "Brown", "Pink",
          "Purple", "Dark Gray", "Cyan", "Orange", "Mixed"},
         {"unknown", "white", "silver", "gray", "black", "red", "deepBlue", "blue", "yellow", "green", "brown", "pink",
          "purple", "deepGray", "cyan", "orange", "mixture"}},
    };
    for (const BoxCase& one : cases) {
        CorvaGUIToolkit::CComboBox box;
        one.fill(&box);
        QStringList texts;
        QStringList keywords;
        for (int row = 0; row < box.count(); ++row) {
            texts << box.itemText(row);
            keywords << box.itemData(row, Qt::UserRole).toString();
            EXPECT_EQ(box.itemText(row), box.itemData(row, Qt::ToolTipRole).toString()) << one.what << row;
        }
        EXPECT_EQ(one.texts, texts) << one.what;
        EXPECT_EQ(one.keywords, keywords) << one.what;
        EXPECT_EQ(-1, box.findData("sunglasses")) << one.what << ": sunglasses are offered in no box";
    }
}

TEST(DataTransPublicTest, AFillerAppendsAndTheChosenKeywordReadsBack)
{
    CorvaGUIToolkit::CComboBox box;
    box.addItem("already there");
    CDataTransPublic::InitBagComboBox(&box);
    CDataTransPublic::InitBagComboBox(&box);
    EXPECT_EQ(7, box.count()) << "neither cleared nor deduplicated";
    EXPECT_EQ("already there", box.itemText(0));
    box.setCurrentIndex(box.findData("no"));
    EXPECT_EQ("no", box.currentData(Qt::UserRole).toString());
    EXPECT_EQ("No", box.currentText());
}

TEST(DataTransPublicTest, TheSingletonLivesWithItsParentAndIsMadeAgainAfterIt)
{
    auto* page = new QObject;
    CDataTransPublic* first = CDataTransPublic::InstanceWith(page);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(page, first->parent());
    EXPECT_EQ(first, CDataTransPublic::InstanceWith(page)) << "one instance while it lives";
    delete page;
    EXPECT_EQ(nullptr, CDataTransPublic::ExistingInstance()) << "gone with the page";
    CDataTransPublic* again = CDataTransPublic::InstanceWith(nullptr);
    ASSERT_NE(nullptr, again);
    EXPECT_EQ("Gender: Male", again->GetGenderTrans("male"));
    CDataTransPublic::ReleaseInstance();
}

}  // namespace data_trans_public_test
