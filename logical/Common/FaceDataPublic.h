#pragma once

#include <map>
#include <string>

#include <QObject>
#include <QString>

class QWidget;

namespace Corvane {

// The vocabulary of the face-library views. Devices describe where a person
// comes from by a province code and a city code; this object turns them back
// into names in the operator's language. The name table is empty until
// InitProvinceCityMap, which its owner calls before any lookup and not again
// while other threads may look up: lookups only read it, from any thread.
class CFaceDataPublic : public QObject
{
public:
    explicit CFaceDataPublic(QWidget* parent = nullptr);

    // Builds the name table anew, in the language loaded now.
    void InitProvinceCityMap();

    // Empty for the code 100 (none given) and for a code not in the table.
    QString GetProvinceName(int province) const;
    // Empty when either code is 100 or not in the table.
    QString GetCityName(int province, int city) const;
    // The province name directly followed by the city name; the city is left
    // off when its code is 100 or not among the province's, and the whole is
    // empty when the province is.
    QString GetLocalName(int provinceCode, int cityCode) const;
    // The display text of a device's certificate-type keyword (exact match);
    // empty for a keyword it does not know.
    QString GetCertificateType(std::string keyword) const;

private:
    struct ProvinceCityStruct
    {
        QString name;
        std::map<int, QString> cities;
    };

    std::map<int, ProvinceCityStruct> m_mapProvinceCity;
};

}  // namespace Corvane
