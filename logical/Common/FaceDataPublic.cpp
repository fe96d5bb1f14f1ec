#include "logical/Common/FaceDataPublic.h"

#include <QCoreApplication>
#include <QWidget>

#include <utility>

#include "logical/Common/ProvinceCityTable.h"

namespace Corvane {

namespace {

constexpr char kFaceDataContext[] = "Corvane::CFaceDataPublic";
// The province names of the name table are kept with the general texts.
constexpr char kProvinceNameContext[] = "QObject";

}  // namespace

CFaceDataPublic::CFaceDataPublic(QWidget* parent) : QObject(parent) {}

void CFaceDataPublic::InitProvinceCityMap()
{
    m_mapProvinceCity.clear();
    for (const RegionProvince& province : ProvinceCityTable()) {
        ProvinceCityStruct& entry = m_mapProvinceCity[province.code];
        entry.name = QCoreApplication::translate(kProvinceNameContext, province.key);
        for (const RegionCity& city : province.cities)
            entry.cities[city.code] = QCoreApplication::translate(kFaceDataContext, city.LookupKey());
    }
}

QString CFaceDataPublic::GetProvinceName(int province) const
{
    const auto found = m_mapProvinceCity.find(province);
    return found == m_mapProvinceCity.end() ? QString() : found->second.name;
}

QString CFaceDataPublic::GetCityName(int province, int city) const
{
    const auto foundProvince = m_mapProvinceCity.find(province);
    if (foundProvince == m_mapProvinceCity.end())
        return QString();
    const std::map<int, QString>& cities = foundProvince->second.cities;
    const auto foundCity = cities.find(city);
    return foundCity == cities.end() ? QString() : foundCity->second;
}

QString CFaceDataPublic::GetLocalName(int provinceCode, int cityCode) const
{
    const QString province = GetProvinceName(provinceCode);
    return province.isEmpty() ? QString() : province + GetCityName(provinceCode, cityCode);
}

QString CFaceDataPublic::GetCertificateType(std::string keyword) const
{
    static const std::pair<const char*, const char*> kCertificateTexts[] = {
        {"ID", QT_TRANSLATE_NOOP("Corvane::CFaceDataPublic", "ID Card")},
        {"officerID", QT_TRANSLATE_NOOP("Corvane::CFaceDataPublic", "Officer ID")},
        {"passportID", QT_TRANSLATE_NOOP("Corvane::CFaceDataPublic", "Passport")},
        {"other", QT_TRANSLATE_NOOP("Corvane::CFaceDataPublic", "Other Card")},
        {"unlimited", QT_TRANSLATE_NOOP("Corvane::CFaceDataPublic", "Unknown")},
    };
    for (const auto& [word, text] : kCertificateTexts) {
        if (keyword == word)
            return QCoreApplication::translate(kFaceDataContext, text);
    }
    return QString();
}

}  // namespace Corvane
