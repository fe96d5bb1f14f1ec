#pragma once

#include <string>

#include <QObject>
#include <QString>

#include "CorvaGUIToolkit/ObjectSingleton.h"

namespace CorvaGUIToolkit {
class CComboBox;
}

namespace Corvane {

// The texts of the target attributes devices report ("male", "young",
// "deepBlue", ...). Keywords match exactly and case-sensitively; "unknown"
// and anything unmatched give an empty text and index 0. The object holds
// no state: the one instance lives in CObjectSingleton for the pages that
// use it, and the combo fillers need no instance at all. GUI thread.
class CDataTransPublic : public QObject, public CorvaGUIToolkit::CObjectSingleton<CDataTransPublic>
{
    Q_OBJECT

public:
    explicit CDataTransPublic(QObject* parent = nullptr);

    QString GetAgeGroupTrans(std::string keyword) const;
    int GetAgeGroupTransIndex(std::string keyword) const;
    QString GetGenderTrans(std::string keyword) const;
    int GetGenderTransIndex(std::string keyword) const;
    QString GetGlassTrans(std::string keyword) const;
    int GetGlassTransIndex(std::string keyword) const;
    QString GetMaskTrans(std::string keyword) const;
    int GetMaskTransIndex(std::string keyword) const;
    QString GetSmileTrans(std::string keyword) const;
    QString GetJacetColorTrans(std::string keyword) const;
    QString GetBagTrans(std::string keyword) const;
    int GetBagTransIndex(std::string keyword) const;
    QString GetRideTrans(std::string keyword) const;
    QString GetVehicleDirectionTrans(std::string keyword) const;
    QString GetSafeBeltTrans(std::string keyword) const;
    QString GetSunBoardTrans(std::string keyword) const;
    QString GetUserPhoneTrans(std::string keyword) const;
    QString GetExpressionTrans(std::string keyword) const;
    int GetExpressionTransIndex(std::string keyword) const;
    QString GetBeardTrans(std::string keyword) const;
    int GetBeardTransIndex(std::string keyword) const;

    // Each appends one item per choice (text and tool tip translated, the
    // keyword as Qt::UserRole data), "unknown" first; the box is not cleared.
    static void InitAgeGroupComboBox(CorvaGUIToolkit::CComboBox* comboBox);
    static void InitGenderComboBox(CorvaGUIToolkit::CComboBox* comboBox);
    static void InitTopColorComboBox(CorvaGUIToolkit::CComboBox* comboBox);
    static void InitGlassComboBox(CorvaGUIToolkit::CComboBox* comboBox);
    static void InitBagComboBox(CorvaGUIToolkit::CComboBox* comboBox);
    static void InitRideComboBox(CorvaGUIToolkit::CComboBox* comboBox);
    static void InitSmileComboBox(CorvaGUIToolkit::CComboBox* comboBox);
    static void InitMaskComboBox(CorvaGUIToolkit::CComboBox* comboBox);
};

// The index of a ride keyword ("no" 1, "yes" 2, else 0).
int GetRideTransIndex(std::string keyword);

}  // namespace Corvane
