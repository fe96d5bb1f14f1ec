#pragma once

#include <map>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

class QWidget;

namespace CorvaGUIToolkit {
class CComboBox;
}

namespace Corvane {

// The vocabulary of the face-library views. Devices describe a person by a
// sex keyword, a certificate-type keyword and a province and a city code;
// this object fills combo boxes with those choices (each item carrying its
// code under Qt::UserRole), reads a chosen item back as the keyword or code
// text that goes to the device, and turns codes back into names in the
// operator's language. The name table is empty until InitProvinceCityMap,
// which its owner calls before any lookup and not again while other threads
// may look up: lookups only read it, from any thread. The combo operations
// run on the GUI thread and accept a null box (they then do nothing).
class CFaceDataPublic : public QObject
{
public:
    // Of int, so that a type from a caller outside the four stays a value
    // the operations can refuse.
    enum ComboBoxType : int
    {
        SexComboBox = 0,
        CertificateTypeComboBox = 1,
        CityComboBox = 2,
        ProvinceComboBox = 3,
    };

    explicit CFaceDataPublic(QWidget* parent = nullptr);

    // Clears the box and fills it with the vocabulary of the type; an empty
    // list or a negative type leaves the box as it is.
    void InitComboBox(CorvaGUIToolkit::CComboBox* box, std::vector<std::string> keywords, ComboBoxType type,
                      bool addNoneItem);
    // Append one item per known keyword, in list order, and select the
    // first of code 1, or the "Unknown" item appended when addNoneItem.
    void InitSex(CorvaGUIToolkit::CComboBox* box, std::vector<std::string> keywords, bool addNoneItem);
    void InitCertificateType(CorvaGUIToolkit::CComboBox* box, std::vector<std::string> keywords, bool addNoneItem);
    // The provinces, or the cities of one province, then "Unknown" (100), selected.
    void InitProvince(CorvaGUIToolkit::CComboBox* box);
    void InitCity(CorvaGUIToolkit::CComboBox* box, int provinceCode);

    // The chosen item as the device reads it; empty for a type above 3.
    std::string GetTextFromComboBox(CorvaGUIToolkit::CComboBox* box, ComboBoxType type);
    std::string GetSex(CorvaGUIToolkit::CComboBox* box);
    std::string GetCertificateType(CorvaGUIToolkit::CComboBox* box);
    // Two digits at least; empty for "Unknown" and for a box without a
    // current item.
    std::string GetProvince(CorvaGUIToolkit::CComboBox* box);
    std::string GetCity(CorvaGUIToolkit::CComboBox* box);

    // The display text of a sex keyword; "Unknown" for any other keyword.
    QString GetSex(const std::string& keyword);

    // Select the first item of the keyword's code (0 for an unknown keyword)
    // or of the region code; no current item when none has it.
    void FillComboBoxByConfig(CorvaGUIToolkit::CComboBox* box, const std::string& keyword, ComboBoxType type);
    void FillSexComboBox(CorvaGUIToolkit::CComboBox* box, const std::string& keyword);
    void FillCertificateType(CorvaGUIToolkit::CComboBox* box, const std::string& keyword);
    void FillProvinceComboBox(CorvaGUIToolkit::CComboBox* box, int code);
    void FillCityComboBox(CorvaGUIToolkit::CComboBox* box, int code);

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
