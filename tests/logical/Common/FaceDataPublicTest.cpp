#include "logical/Common/FaceDataPublic.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <set>

#include "CorvaGUIToolkit/ComboBox.h"
#include "logical/Common/ProvinceCityTable.h"

namespace face_data_public_test {

using Corvane::CFaceDataPublic;

// Names every text by its translation context and source.
class CContextTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QString::fromUtf8(context) + "|" + QString::fromUtf8(source);
    }
};

TEST(FaceDataPublicTest, NothingIsFoundBeforeTheTableIsBuilt)
{
    const CFaceDataPublic vocabulary;
    EXPECT_EQ(vocabulary.GetProvinceName(11), "");
    EXPECT_EQ(vocabulary.GetCityName(11, 1), "");
}

TEST(FaceDataPublicTest, NamesProvincesAndTheirCitiesByCode)
{
    CFaceDataPublic vocabulary;
    vocabulary.InitProvinceCityMap();
    const struct
    {
        int province;
        int city;
        const char* provinceName;
        const char* cityName;
    } cases[] = {
        {11, 1, "Beijing", "ShiXiaQu"},
        {13, 1, "HebeiSheng", "Shijiazhuang"},
        {51, 9, "Sichuan", "Suining"},
        {51, 10, "Sichuan", "Neijiang"},
        {42, 28, "Hubei", "Enshi"},
        {42, 90, "Hubei", "ShengZhiXiaXianJiXingZhengQuHua"},
        {43, 31, "Hunan", "Xiangxi"},
        {53, 31, "Yunnan", "Dehong'an"},  // the one city the lookup names by another key
        {22, 2, "Jilin", "Jilin"},
        {71, 0, "Taiwan", "Taiwan"},
        {15, 22, "Neimenggu", "Xinganmen"},
        {15, 10, "Neimenggu", ""},  // the codes skip numbers
        {41, 18, "HenanSheng", ""},
        {41, 19, "HenanSheng", "Jiyuan"},
        {33, 100, "Zhejiang", ""},  // 100: none given
        {100, 1, "", ""},
        {99, 1, "", ""},
        {-11, -1, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vocabulary.GetProvinceName(c.province), c.provinceName) << c.province;
        EXPECT_EQ(vocabulary.GetCityName(c.province, c.city), c.cityName) << c.province << " " << c.city;
    }
}

TEST(FaceDataPublicTest, TheTableHoldsEveryRegionOnce)
{
    int cities = 0;
    std::set<int> provinces;
    for (const Corvane::RegionProvince& province : Corvane::ProvinceCityTable()) {
        EXPECT_TRUE(provinces.insert(province.code).second) << province.code;
        std::set<int> codes;
        for (const Corvane::RegionCity& city : province.cities)
            EXPECT_TRUE(codes.insert(city.code).second) << province.code << " " << city.code;
        cities += static_cast<int>(province.cities.size());
    }
    EXPECT_EQ(provinces.size(), 34u);
    EXPECT_EQ(cities, 344);
    EXPECT_EQ(provinces.count(100), 0u);
}

TEST(FaceDataPublicTest, NamesAreTranslatedWhenTheTableIsBuilt)
{
    CFaceDataPublic vocabulary;
    CContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    vocabulary.InitProvinceCityMap();
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(vocabulary.GetProvinceName(53), "QObject|Yunnan");
    EXPECT_EQ(vocabulary.GetCityName(53, 31), "Corvane::CFaceDataPublic|Dehong'an");
    EXPECT_EQ(vocabulary.GetProvinceName(100), "");

    vocabulary.InitProvinceCityMap();
    EXPECT_EQ(vocabulary.GetCityName(53, 31), "Dehong'an") << "built anew in the language loaded now";
}

TEST(FaceDataPublicTest, LocalNameJoinsProvinceAndKnownCity)
{
    CFaceDataPublic vocabulary;
    EXPECT_EQ(vocabulary.GetLocalName(33, 1), "") << "nothing before the table is built";
    vocabulary.InitProvinceCityMap();
    const struct
    {
        const char* shows;
        int province;
        int city;
        QString name;
    } cases[] = {
        {"province and city, no separator", 33, 1, vocabulary.GetProvinceName(33) + vocabulary.GetCityName(33, 1)},
        {"city 100: the province alone", 33, 100, vocabulary.GetProvinceName(33)},
        {"unknown city: the province alone", 33, 99, vocabulary.GetProvinceName(33)},
        {"province 100: nothing", 100, 1, ""},
        {"unknown province: nothing", 99, 1, ""},
        {"the region whose one city carries its own name", 71, 0, "TaiwanTaiwan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vocabulary.GetLocalName(c.province, c.city), c.name) << c.shows;
    EXPECT_FALSE(vocabulary.GetLocalName(33, 1).isEmpty());
}

TEST(FaceDataPublicTest, CertificateTypeKeywordsGiveTheirTranslatedTexts)
{
    const CFaceDataPublic vocabulary;
    CContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const struct
    {
        const char* keyword;
        const char* text;
    } cases[] = {
        {"ID", "Corvane::CFaceDataPublic|ID Card"},
        {"officerID", "Corvane::CFaceDataPublic|Officer ID"},
        {"passportID", "Corvane::CFaceDataPublic|Passport"},
        {"other", "Corvane::CFaceDataPublic|Other Card"},
        {"unlimited", "Corvane::CFaceDataPublic|Unknown"},
        {"id", ""},
        {"passport", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vocabulary.GetCertificateType(c.keyword), c.text) << c.keyword;
    QCoreApplication::removeTranslator(&translator);
}

// What a combo box shows: each item's text and code, and the current item.
struct ComboState
{
    QStringList texts;
    QList<int> codes;
    int current;
};

ComboState StateOf(const QComboBox& box)
{
    ComboState state{{}, {}, box.currentIndex()};
    for (int i = 0; i < box.count(); ++i) {
        state.texts << box.itemText(i);
        state.codes << box.itemData(i, Qt::UserRole).toInt();
    }
    return state;
}

void ExpectState(const QComboBox& box, const QStringList& texts, const QList<int>& codes, int current)
{
    const ComboState state = StateOf(box);
    EXPECT_EQ(state.texts, texts);
    EXPECT_EQ(state.codes, codes);
    EXPECT_EQ(state.current, current);
}

TEST(FaceDataPublicTest, KeywordCombosHoldTheKnownKeywordsInListOrder)
{
    using Type = CFaceDataPublic::ComboBoxType;
    const struct
    {
        const char* shows;
        std::vector<std::string> keywords;
        Type type;
        bool addNone;
        QStringList texts;
        QList<int> codes;
        int current;
    } cases[] = {
        {"sex in list order, Male chosen", {"female", "male"}, CFaceDataPublic::SexComboBox, false,
         {"Female", "Male"}, {2, 1}, 1},
        {"no code 1 and no Unknown: nothing chosen", {"female"}, CFaceDataPublic::SexComboBox, false,
         {"Female"}, {2}, -1},
        {"Unknown appended and chosen", {"passportID", "other", "ID"}, CFaceDataPublic::CertificateTypeComboBox,
         true, {"Passport", "Other Card", "ID Card", "Unknown"}, {3, 4, 1, 0}, 3},
        {"keywords differing in case are skipped", {"Male", "MALE", "id", "officerID"},
         CFaceDataPublic::CertificateTypeComboBox, false, {"Officer ID"}, {2}, -1},
        {"a keyword twice gives two items", {"male", "male"}, CFaceDataPublic::SexComboBox, false,
         {"Male", "Male"}, {1, 1}, 0},
        {"a region type leaves the box cleared", {"male"}, CFaceDataPublic::CityComboBox, true, {}, {}, -1},
        {"so does the province type", {"male"}, CFaceDataPublic::ProvinceComboBox, true, {}, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        CFaceDataPublic vocabulary;
        CorvaGUIToolkit::CComboBox box;
        box.addItem("earlier", 7);
        vocabulary.InitComboBox(&box, c.keywords, c.type, c.addNone);
        ExpectState(box, c.texts, c.codes, c.current);
    }
}

TEST(FaceDataPublicTest, NothingChangesWithoutABoxAKeywordOrAType)
{
    CFaceDataPublic vocabulary;
    CorvaGUIToolkit::CComboBox box;
    box.addItem("earlier", 7);
    vocabulary.InitComboBox(&box, {}, CFaceDataPublic::SexComboBox, true);
    vocabulary.InitComboBox(&box, {"male"}, CFaceDataPublic::ComboBoxType(-1), true);
    vocabulary.InitSex(&box, {}, true);
    vocabulary.InitCity(&box, -1);
    vocabulary.FillProvinceComboBox(&box, -1);
    ExpectState(box, {"earlier"}, {7}, 0);
    // A null box is no fault.
    vocabulary.InitComboBox(nullptr, {"male"}, CFaceDataPublic::SexComboBox, true);
    vocabulary.InitProvince(nullptr);
    vocabulary.InitCity(nullptr, 11);
    vocabulary.FillComboBoxByConfig(nullptr, "male", CFaceDataPublic::SexComboBox);
    vocabulary.FillCityComboBox(nullptr, 1);
    EXPECT_EQ(vocabulary.GetTextFromComboBox(nullptr, CFaceDataPublic::SexComboBox), "");
    EXPECT_EQ(vocabulary.GetCity(nullptr), "");
}

TEST(FaceDataPublicTest, RegionCombosEndWithUnknownChosen)
{
    CFaceDataPublic vocabulary;
    CorvaGUIToolkit::CComboBox provinces;
    vocabulary.InitProvince(&provinces);
    ASSERT_EQ(provinces.count(), 35);
    EXPECT_EQ(provinces.itemData(0).toInt(), 11);
    EXPECT_EQ(provinces.itemText(34), "Unknown");
    EXPECT_EQ(provinces.itemData(34).toInt(), 100);
    EXPECT_EQ(provinces.currentIndex(), 34);

    const struct
    {
        int province;
        QStringList texts;
        QList<int> codes;
    } cases[] = {
        {0, {"Unknown"}, {100}},
        {100, {"Unknown"}, {100}},
        {71, {"Taiwan", "Unknown"}, {0, 100}},
        {64, {"Yinchuan", "Shizuishan", "Wuzhong", "Guyuan", "Zhongwei", "Unknown"}, {1, 2, 3, 4, 5, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.province);
        CorvaGUIToolkit::CComboBox cities;
        vocabulary.InitCity(&cities, c.province);
        ExpectState(cities, c.texts, c.codes, c.texts.size() - 1);
    }
}

TEST(FaceDataPublicTest, ChosenItemsReadAsTheDeviceWritesThem)
{
    CFaceDataPublic vocabulary;
    CorvaGUIToolkit::CComboBox sex;
    vocabulary.InitComboBox(&sex, {"male", "female"}, CFaceDataPublic::SexComboBox, true);
    CorvaGUIToolkit::CComboBox certificate;
    vocabulary.InitComboBox(&certificate, {"ID", "officerID", "passportID", "other"},
                            CFaceDataPublic::CertificateTypeComboBox, true);
    CorvaGUIToolkit::CComboBox province;
    vocabulary.InitProvince(&province);
    CorvaGUIToolkit::CComboBox city;
    vocabulary.InitCity(&city, 71);
    CorvaGUIToolkit::CComboBox empty;

    const struct
    {
        const char* shows;
        CorvaGUIToolkit::CComboBox* box;
        CFaceDataPublic::ComboBoxType type;
        int code;  // selected first; -1 leaves the box as it is
        std::string text;
    } cases[] = {
        {"Unknown sex", &sex, CFaceDataPublic::SexComboBox, 0, "unlimited"},
        {"male", &sex, CFaceDataPublic::SexComboBox, 1, "male"},
        {"female", &sex, CFaceDataPublic::SexComboBox, 2, "female"},
        {"passport", &certificate, CFaceDataPublic::CertificateTypeComboBox, 3, "passportID"},
        {"other card", &certificate, CFaceDataPublic::CertificateTypeComboBox, 4, "other"},
        {"Unknown ID type", &certificate, CFaceDataPublic::CertificateTypeComboBox, 0, "unlimited"},
        {"Unknown province", &province, CFaceDataPublic::ProvinceComboBox, 100, ""},
        {"province 11", &province, CFaceDataPublic::ProvinceComboBox, 11, "11"},
        {"city 0 of region 71", &city, CFaceDataPublic::CityComboBox, 0, "00"},
        {"Unknown city", &city, CFaceDataPublic::CityComboBox, 100, ""},
        {"an empty sex combo", &empty, CFaceDataPublic::SexComboBox, -1, "unlimited"},
        {"an empty city combo: no city chosen", &empty, CFaceDataPublic::CityComboBox, -1, ""},
        {"an empty province combo", &empty, CFaceDataPublic::ProvinceComboBox, -1, ""},
        {"a type above 3", &sex, CFaceDataPublic::ComboBoxType(4), -1, ""},
        {"a negative type", &sex, CFaceDataPublic::ComboBoxType(-1), -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        if (c.code >= 0)
            c.box->setCurrentIndex(c.box->findData(c.code));
        EXPECT_EQ(vocabulary.GetTextFromComboBox(c.box, c.type), c.text);
    }

    CorvaGUIToolkit::CComboBox cities;
    vocabulary.InitCity(&cities, 11);
    cities.setCurrentIndex(cities.findData(1));
    EXPECT_EQ(vocabulary.GetCity(&cities), "01");
}

TEST(FaceDataPublicTest, SelectingByKeywordOrCodeKeepsTheItems)
{
    CFaceDataPublic vocabulary;
    CorvaGUIToolkit::CComboBox certificate;
    vocabulary.InitComboBox(&certificate, {"ID", "passportID"}, CFaceDataPublic::CertificateTypeComboBox, false);
    vocabulary.FillComboBoxByConfig(&certificate, "passportID", CFaceDataPublic::CertificateTypeComboBox);
    EXPECT_EQ(certificate.currentText(), "Passport");
    vocabulary.FillCertificateType(&certificate, "officerID");
    EXPECT_EQ(certificate.currentIndex(), -1) << "no item of that code";
    EXPECT_EQ(certificate.count(), 2);

    CorvaGUIToolkit::CComboBox sexWithNone;
    vocabulary.InitComboBox(&sexWithNone, {"male", "female"}, CFaceDataPublic::SexComboBox, true);
    sexWithNone.setCurrentIndex(0);
    vocabulary.FillSexComboBox(&sexWithNone, "alien");
    EXPECT_EQ(sexWithNone.currentText(), "Unknown");
    CorvaGUIToolkit::CComboBox sex;
    vocabulary.InitComboBox(&sex, {"male", "female"}, CFaceDataPublic::SexComboBox, false);
    vocabulary.FillSexComboBox(&sex, "alien");
    EXPECT_EQ(sex.currentIndex(), -1);
    vocabulary.FillComboBoxByConfig(&sex, "female", CFaceDataPublic::CityComboBox);
    EXPECT_EQ(sex.currentIndex(), -1) << "a region type selects nothing by keyword";

    CorvaGUIToolkit::CComboBox province;
    vocabulary.InitProvince(&province);
    vocabulary.FillProvinceComboBox(&province, 33);
    EXPECT_EQ(province.currentData().toInt(), 33);
    vocabulary.FillProvinceComboBox(&province, -1);
    EXPECT_EQ(province.currentData().toInt(), 33) << "a negative code changes nothing";
    vocabulary.FillProvinceComboBox(&province, 99);
    EXPECT_EQ(province.currentIndex(), -1);
    CorvaGUIToolkit::CComboBox city;
    vocabulary.InitCity(&city, 33);
    vocabulary.FillCityComboBox(&city, 2);
    EXPECT_EQ(city.currentText(), "Ningbo");
}

TEST(FaceDataPublicTest, SexKeywordsHaveDisplayTexts)
{
    CFaceDataPublic vocabulary;
    const struct
    {
        std::string keyword;
        const char* text;
    } cases[] = {{"male", "Male"}, {"female", "Female"}, {"unlimited", "Unknown"}, {"", "Unknown"},
                 {"Male", "Unknown"}};
    for (const auto& c : cases)
        EXPECT_EQ(vocabulary.GetSex(c.keyword), c.text) << c.keyword;

    CContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(vocabulary.GetSex(std::string("female")), "Corvane::CFaceDataPublic|Female");
    CorvaGUIToolkit::CComboBox box;
    vocabulary.InitProvince(&box);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(box.itemText(0), "Corvane::CFaceDataPublic|Beijing") << "combo texts in the class's own context";
}

}  // namespace face_data_public_test
