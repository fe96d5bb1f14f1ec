#pragma once

#include <vector>

#include <QObject>
#include <QString>

#include "CorvaGUIToolkit/ObjectSingleton.h"

class QStandardItemModel;

namespace CorvaGUIToolkit {
class CComboBox;
}

namespace Corvane {

// One vehicle brand: its name in the operator's language and the code
// devices use for it.
struct _CAR_MAPPING_LOGO_
{
    QString strBrandName;
    int nBrandCode = 0;
};

// The vocabulary of the vehicle search: the brand table with the devices'
// brand codes (entry 0 "ALL" stands for any brand), and the colour and type
// keywords of the devices' HTTP API. Brand names are translated when the
// object is built; the one instance lives in CObjectSingleton for the page
// that uses it. GUI thread.
class CVehicleDataPublic : public QObject, public CorvaGUIToolkit::CObjectSingleton<CVehicleDataPublic>
{
    Q_OBJECT

public:
    explicit CVehicleDataPublic(QObject* parent = nullptr);
    ~CVehicleDataPublic() override;

    static CVehicleDataPublic* Instance(QObject* parent);

    // Rows 0 to 246 of column 0 become the brand names, not editable;
    // rows already there are replaced.
    void InitVehicleBrand(QStandardItemModel* model) const;
    // Each appends one item per choice, "All" with the empty keyword first
    // (text and tool tip translated, the keyword as Qt::UserRole data); the
    // box is not cleared.
    static void InitVehicleColor(CorvaGUIToolkit::CComboBox* comboBox);
    static void InitVehicleType(CorvaGUIToolkit::CComboBox* comboBox);
    // Replaces brands by a copy of the brand table.
    void GetVehicleBrandMap(std::vector<_CAR_MAPPING_LOGO_>& brands) const;
    // The brand's name as devices spell it, untranslated; null for a code
    // no brand has (also "ALL" and "Other").
    static const char* GetBrandSourceName(int brandCode);

private:
    std::vector<_CAR_MAPPING_LOGO_> m_vecVehicleBrand;
};

}  // namespace Corvane
