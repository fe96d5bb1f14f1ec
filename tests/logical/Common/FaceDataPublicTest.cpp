#include "logical/Common/FaceDataPublic.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <set>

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

}  // namespace face_data_public_test
