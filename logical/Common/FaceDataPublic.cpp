#include "logical/Common/FaceDataPublic.h"

#include <QCoreApplication>
#include <QIcon>
#include <QWidget>

#include <utility>

#include "CorvaGUIToolkit/ComboBox.h"
#include "logical/Common/ProvinceCityTable.h"

namespace Corvane {

namespace {

constexpr char kFaceDataContext[] = "Corvane::CFaceDataPublic";
// The province names of the name table are kept with the general texts.
constexpr char kProvinceNameContext[] = "QObject";

constexpr int kNoneCode = 0;
constexpr int kFirstChoiceCode = 1;
constexpr int kRegionUnknownCode = 100;
constexpr char kNoneKeyword[] = "unlimited";
const char* const kUnknownKey = QT_TRANSLATE_NOOP("Corvane::CFaceDataPublic", "Unknown");

// One keyword of a device vocabulary, its code in the combo and its display key.
struct FaceKeyword
{
    const char* keyword;
    int code;
    const char* key;
};

using FaceVocabulary = std::vector<FaceKeyword>;

const FaceVocabulary& SexVocabulary()
{
    static const FaceVocabulary vocabulary{
        {"male", 1, QT_TRANSLATE_NOOP("Corvane::CFaceDataPublic", "Male")},
        {"female", 2, QT_TRANSLATE_NOOP("Corvane::CFaceDataPublic", "Female")},
    };
    return vocabulary;
}

const FaceVocabulary& CertificateVocabulary()
{
    static const FaceVocabulary vocabulary{
        {"ID", 1, QT_TRANSLATE_NOOP("Corvane::CFaceDataPublic", "ID Card")},
        {"officerID", 2, QT_TRANSLATE_NOOP("Corvane::CFaceDataPublic", "Officer ID")},
        {"passportID", 3, QT_TRANSLATE_NOOP("Corvane::CFaceDataPublic", "Passport")},
        {"other", 4, QT_TRANSLATE_NOOP("Corvane::CFaceDataPublic", "Other Card")},
    };
    return vocabulary;
}

QString Translated(const char* key)
{
    return QCoreApplication::translate(kFaceDataContext, key);
}

void AddCodeItem(CorvaGUIToolkit::CComboBox* box, const char* key, int code)
{
    box->addItem(QIcon(), Translated(key), code);
}

int CurrentCode(const CorvaGUIToolkit::CComboBox* box)
{
    return box->currentData(Qt::UserRole).toInt();
}

void SelectCode(CorvaGUIToolkit::CComboBox* box, int code)
{
    box->setCurrentIndex(box->findData(code, Qt::UserRole));
}

void FillKeywords(CorvaGUIToolkit::CComboBox* box, const std::vector<std::string>& keywords,
                  const FaceVocabulary& vocabulary, bool addNoneItem)
{
    if (!box || keywords.empty())
        return;
    for (const std::string& keyword : keywords) {
        for (const FaceKeyword& entry : vocabulary) {
            if (keyword == entry.keyword)
                AddCodeItem(box, entry.key, entry.code);
        }
    }
    if (addNoneItem)
        AddCodeItem(box, kUnknownKey, kNoneCode);
    SelectCode(box, addNoneItem ? kNoneCode : kFirstChoiceCode);
}

// The keyword the device reads for the chosen code; empty for a code that
// is none of the vocabulary's.
std::string KeywordOfBox(const CorvaGUIToolkit::CComboBox* box, const FaceVocabulary& vocabulary)
{
    if (!box)
        return std::string();
    const int code = CurrentCode(box);
    if (code == kNoneCode)
        return kNoneKeyword;
    for (const FaceKeyword& entry : vocabulary) {
        if (entry.code == code)
            return entry.keyword;
    }
    return std::string();
}

int CodeOfKeyword(const std::string& keyword, const FaceVocabulary& vocabulary)
{
    for (const FaceKeyword& entry : vocabulary) {
        if (keyword == entry.keyword)
            return entry.code;
    }
    return kNoneCode;
}

// A region code goes to the device as two digits at least. A box without a
// current item has no region chosen, as "Unknown" has none.
std::string RegionOfBox(const CorvaGUIToolkit::CComboBox* box)
{
    if (!box || box->currentIndex() < 0)
        return std::string();
    const int code = CurrentCode(box);
    if (code < 0 || code == kRegionUnknownCode)
        return std::string();
    return QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0')).toStdString();
}

void SelectRegion(CorvaGUIToolkit::CComboBox* box, int code)
{
    if (box && code >= 0)
        SelectCode(box, code);
}

}  // namespace

CFaceDataPublic::CFaceDataPublic(QWidget* parent) : QObject(parent) {}

void CFaceDataPublic::InitComboBox(CorvaGUIToolkit::CComboBox* box, std::vector<std::string> keywords,
                                   ComboBoxType type, bool addNoneItem)
{
    if (!box || type < 0 || keywords.empty())
        return;
    box->clear();
    if (type == SexComboBox)
        InitSex(box, std::move(keywords), addNoneItem);
    else if (type == CertificateTypeComboBox)
        InitCertificateType(box, std::move(keywords), addNoneItem);
}

void CFaceDataPublic::InitSex(CorvaGUIToolkit::CComboBox* box, std::vector<std::string> keywords, bool addNoneItem)
{
    FillKeywords(box, keywords, SexVocabulary(), addNoneItem);
}

void CFaceDataPublic::InitCertificateType(CorvaGUIToolkit::CComboBox* box, std::vector<std::string> keywords,
                                          bool addNoneItem)
{
    FillKeywords(box, keywords, CertificateVocabulary(), addNoneItem);
}

void CFaceDataPublic::InitProvince(CorvaGUIToolkit::CComboBox* box)
{
    if (!box)
        return;
    box->clear();
    for (const RegionProvince& province : ProvinceCityTable())
        AddCodeItem(box, province.key, province.code);
    AddCodeItem(box, kUnknownKey, kRegionUnknownCode);
    box->setCurrentIndex(box->count() - 1);
}

void CFaceDataPublic::InitCity(CorvaGUIToolkit::CComboBox* box, int provinceCode)
{
    if (!box || provinceCode < 0)
        return;
    box->clear();
    for (const RegionProvince& province : ProvinceCityTable()) {
        if (province.code != provinceCode)
            continue;
        for (const RegionCity& city : province.cities)
            AddCodeItem(box, city.key, city.code);
    }
    AddCodeItem(box, kUnknownKey, kRegionUnknownCode);
    box->setCurrentIndex(box->count() - 1);
}

std::string CFaceDataPublic::GetTextFromComboBox(CorvaGUIToolkit::CComboBox* box, ComboBoxType type)
{
    switch (type) {
        case SexComboBox:
            return GetSex(box);
        case CertificateTypeComboBox:
            return GetCertificateType(box);
        case CityComboBox:
            return GetCity(box);
        case ProvinceComboBox:
            return GetProvince(box);
    }
    return std::string();
}

std::string CFaceDataPublic::GetSex(CorvaGUIToolkit::CComboBox* box)
{
    return KeywordOfBox(box, SexVocabulary());
}

std::string CFaceDataPublic::GetCertificateType(CorvaGUIToolkit::CComboBox* box)
{
    return KeywordOfBox(box, CertificateVocabulary());
}

std::string CFaceDataPublic::GetProvince(CorvaGUIToolkit::CComboBox* box)
{
    return RegionOfBox(box);
}

std::string CFaceDataPublic::GetCity(CorvaGUIToolkit::CComboBox* box)
{
    return RegionOfBox(box);
}

QString CFaceDataPublic::GetSex(const std::string& keyword)
{
    for (const FaceKeyword& entry : SexVocabulary()) {
        if (keyword == entry.keyword)
            return Translated(entry.key);
    }
    return Translated(kUnknownKey);
}

void CFaceDataPublic::FillComboBoxByConfig(CorvaGUIToolkit::CComboBox* box, const std::string& keyword,
                                           ComboBoxType type)
{
    if (!box || type < 0)
        return;
    if (type == SexComboBox)
        FillSexComboBox(box, keyword);
    else if (type == CertificateTypeComboBox)
        FillCertificateType(box, keyword);
}

void CFaceDataPublic::FillSexComboBox(CorvaGUIToolkit::CComboBox* box, const std::string& keyword)
{
    if (box)
        SelectCode(box, CodeOfKeyword(keyword, SexVocabulary()));
}

void CFaceDataPublic::FillCertificateType(CorvaGUIToolkit::CComboBox* box, const std::string& keyword)
{
    if (box)
        SelectCode(box, CodeOfKeyword(keyword, CertificateVocabulary()));
}

void CFaceDataPublic::FillProvinceComboBox(CorvaGUIToolkit::CComboBox* box, int code)
{
    SelectRegion(box, code);
}

void CFaceDataPublic::FillCityComboBox(CorvaGUIToolkit::CComboBox* box, int code)
{
    SelectRegion(box, code);
}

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
