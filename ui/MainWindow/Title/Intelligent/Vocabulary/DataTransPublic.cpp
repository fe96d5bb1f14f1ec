// The attribute tables: one row per device keyword with its display text,
// its index code and its combo-box text. Rows stand in combo-box order; a
// row without combo text is offered in no box.
#include "ui/MainWindow/Title/Intelligent/Vocabulary/DataTransPublic.h"

#include <vector>

#include <QVariant>

#include "CorvaGUIToolkit/ComboBox.h"

#define DATA_TRANS(text) QT_TRANSLATE_NOOP("Corvane::CDataTransPublic", text)

namespace Corvane {

namespace {

constexpr char kDataTransUnknown[] = "unknown";

struct DataTransRow
{
    const char* keyword;
    const char* text;       // null for "unknown": its text is empty
    int index;              // 0 where the set has no index
    const char* comboText;  // null: no combo-box row
};

struct DataTransSet
{
    const char* prefix;  // null: the text alone
    std::vector<DataTransRow> rows;
};

const DataTransSet kAgeGroupSet{DATA_TRANS("Age Group: "),
                                {{kDataTransUnknown, nullptr, 0, DATA_TRANS("All")},
                                 {"infant", DATA_TRANS("Infant"), 5, DATA_TRANS("Infant")},
                                 {"kid", DATA_TRANS("Child"), 6, DATA_TRANS("Child")},
                                 {"child", DATA_TRANS("Youngster"), 1, DATA_TRANS("Youngster")},
                                 {"teenager", DATA_TRANS("Adolescent"), 7, DATA_TRANS("Adolescent")},
                                 {"young", DATA_TRANS("Youth"), 2, DATA_TRANS("Youth")},
                                 {"prime", DATA_TRANS("Prime"), 8, DATA_TRANS("Prime")},
                                 {"middle", DATA_TRANS("Middle-Life"), 3, DATA_TRANS("Middle-Life")},
                                 {"middleAged", DATA_TRANS("Middle-Age"), 9, DATA_TRANS("Middle-Age")},
                                 {"old", DATA_TRANS("Old-Age"), 4, DATA_TRANS("Old-Age")}}};

const DataTransSet kGenderSet{DATA_TRANS("Gender: "),
                              {{kDataTransUnknown, nullptr, 0, DATA_TRANS("Unknown")},
                               {"male", DATA_TRANS("Male"), 1, DATA_TRANS("Male")},
                               {"female", DATA_TRANS("Female"), 2, DATA_TRANS("Female")}}};

const DataTransSet kGlassSet{nullptr,
                             {{kDataTransUnknown, nullptr, 0, DATA_TRANS("Unknown")},
                              {"yes", DATA_TRANS("Wear Glasses"), 1, DATA_TRANS("Yes")},
                              {"no", DATA_TRANS("Not wear Glasses"), 2, DATA_TRANS("No")},
                              {"sunglasses", DATA_TRANS("With Sunglasses"), 3, nullptr}}};

const DataTransSet kMaskSet{nullptr,
                            {{kDataTransUnknown, nullptr, 0, DATA_TRANS("Unknown")},
                             {"yes", DATA_TRANS("With Gauze Mask"), 2, DATA_TRANS("Yes")},
                             {"no", DATA_TRANS("No Gauze Mask"), 1, DATA_TRANS("No")}}};

const DataTransSet kSmileSet{nullptr,
                             {{kDataTransUnknown, nullptr, 0, DATA_TRANS("Unknown")},
                              {"yes", DATA_TRANS("Smiling"), 0, DATA_TRANS("Yes")},
                              {"no", DATA_TRANS("No Facial Expression"), 0, DATA_TRANS("No")}}};

const DataTransSet kJacketColorSet{DATA_TRANS("Tops color:"),
                                   {{kDataTransUnknown, nullptr, 0, DATA_TRANS("All")},
                                    {"white", DATA_TRANS("White"), 0, DATA_TRANS("White")},
                                    {"silver", DATA_TRANS("Silver"), 0, DATA_TRANS("Silver")},
                                    {"gray", DATA_TRANS("Gray"), 0, DATA_TRANS("Gray")},
                                    {"black", DATA_TRANS("Black"), 0, DATA_TRANS("Black")},
                                    {"red", DATA_TRANS("Red"), 0, DATA_TRANS("Red")},
                                    {"deepBlue", DATA_TRANS("Dark Blue"), 0, DATA_TRANS("Dark Blue")},
                                    {"blue", DATA_TRANS("Blue"), 0, DATA_TRANS("Blue")},
                                    {"yellow", DATA_TRANS("Yellow"), 0, DATA_TRANS("Yellow")},
                                    {"green", DATA_TRANS("Green"), 0, DATA_TRANS("Green")},
                                    {"brown", DATA_TRANS("Brown"), 0, DATA_TRANS("Brown")},
                                    {"pink", DATA_TRANS("Pink"), 0, DATA_TRANS("Pink")},
                                    {"purple", DATA_TRANS("Purple"), 0, DATA_TRANS("Purple")},
                                    {"deepGray", DATA_TRANS("Dark Gray"), 0, DATA_TRANS("Dark Gray")},
                                    {"cyan", DATA_TRANS("Cyan"), 0, DATA_TRANS("Cyan")},
                                    {"orange", DATA_TRANS("Orange"), 0, DATA_TRANS("Orange")},
                                    {"mixture", DATA_TRANS("Mixed"), 0, DATA_TRANS("Mixed")}}};

// Bag and ride share their rows, not their prefix.
const std::vector<DataTransRow> kYesNoAllRows{{kDataTransUnknown, nullptr, 0, DATA_TRANS("All")},
                                              {"yes", DATA_TRANS("Yes"), 2, DATA_TRANS("Yes")},
                                              {"no", DATA_TRANS("No"), 1, DATA_TRANS("No")}};
const DataTransSet kBagSet{DATA_TRANS("Backpack:"), kYesNoAllRows};
const DataTransSet kRideSet{DATA_TRANS("Bicycle:"), kYesNoAllRows};

const DataTransSet kBeardSet{nullptr, {{"yes", DATA_TRANS("Yes"), 2, nullptr}, {"no", DATA_TRANS("No"), 1, nullptr}}};

const DataTransSet kExpressionSet{nullptr,
                                  {{"poker-faced", DATA_TRANS("Poker-faced"), 1, nullptr},
                                   {"happy", DATA_TRANS("Happy"), 2, nullptr},
                                   {"surprised", DATA_TRANS("Surprised"), 3, nullptr},
                                   {"disgusted", DATA_TRANS("Disgusted"), 4, nullptr},
                                   {"sad", DATA_TRANS("Sad"), 5, nullptr},
                                   {"angry", DATA_TRANS("Angry"), 6, nullptr},
                                   {"contemptuous", DATA_TRANS("Contemptuous"), 7, nullptr},
                                   {"panic", DATA_TRANS("Panicked"), 8, nullptr}}};

// "noerthSouth" is what devices send for north to south.
const DataTransSet kDirectionSet{nullptr,
                                 {{"eastWest", DATA_TRANS("From East to West"), 0, nullptr},
                                  {"westEast", DATA_TRANS("From West to East"), 0, nullptr},
                                  {"southNorth", DATA_TRANS("From South to North"), 0, nullptr},
                                  {"noerthSouth", DATA_TRANS("From North to South"), 0, nullptr},
                                  {"southeastToNorthwest", DATA_TRANS("From Southeast to Northwest"), 0, nullptr},
                                  {"northwestToSoutheast", DATA_TRANS("From Northwest to Southeast"), 0, nullptr},
                                  {"northeastToSouthwest", DATA_TRANS("From Northeast to Southwest"), 0, nullptr},
                                  {"southwestToNortheast", DATA_TRANS("From Southwest to Northeast"), 0, nullptr},
                                  {"forward", DATA_TRANS("Forward"), 0, nullptr},
                                  {"back", DATA_TRANS("Backward"), 0, nullptr}}};

const DataTransSet kSafeBeltSet{
    nullptr, {{"yes", DATA_TRANS("Buckled up"), 0, nullptr}, {"no", DATA_TRANS("Not Buckled up"), 0, nullptr}}};
const DataTransSet kSunBoardSet{nullptr,
                                {{"yes", DATA_TRANS("Lowered"), 0, nullptr}, {"no", DATA_TRANS("Raised"), 0, nullptr}}};
const DataTransSet kUserPhoneSet{
    nullptr, {{"yes", DATA_TRANS("On Phone"), 0, nullptr}, {"no", DATA_TRANS("Not on Phone"), 0, nullptr}}};

QString DataTransTr(const char* source)
{
    return CDataTransPublic::tr(source);
}

const DataTransRow* FindDataTransRow(const DataTransSet& set, const std::string& keyword)
{
    if (keyword == kDataTransUnknown)
        return nullptr;
    for (const DataTransRow& row : set.rows) {
        if (keyword == row.keyword)
            return &row;
    }
    return nullptr;
}

QString DataTransText(const DataTransSet& set, const std::string& keyword)
{
    const DataTransRow* row = FindDataTransRow(set, keyword);
    if (!row)
        return QString();
    const QString value = DataTransTr(row->text);
    return set.prefix ? DataTransTr(set.prefix) + value : value;
}

int DataTransIndex(const DataTransSet& set, const std::string& keyword)
{
    const DataTransRow* row = FindDataTransRow(set, keyword);
    return row ? row->index : 0;
}

void FillDataTransBox(const DataTransSet& set, CorvaGUIToolkit::CComboBox* comboBox)
{
    for (const DataTransRow& row : set.rows) {
        if (!row.comboText)
            continue;
        comboBox->AddItem(DataTransTr(row.comboText), DataTransTr(row.comboText),
                          QVariant(QString::fromLatin1(row.keyword)));
    }
}

}  // namespace

CDataTransPublic::CDataTransPublic(QObject* parent) : QObject(parent) {}

QString CDataTransPublic::GetAgeGroupTrans(std::string keyword) const
{
    return DataTransText(kAgeGroupSet, keyword);
}

int CDataTransPublic::GetAgeGroupTransIndex(std::string keyword) const
{
    return DataTransIndex(kAgeGroupSet, keyword);
}

QString CDataTransPublic::GetGenderTrans(std::string keyword) const
{
    return DataTransText(kGenderSet, keyword);
}

int CDataTransPublic::GetGenderTransIndex(std::string keyword) const
{
    return DataTransIndex(kGenderSet, keyword);
}

QString CDataTransPublic::GetGlassTrans(std::string keyword) const
{
    return DataTransText(kGlassSet, keyword);
}

int CDataTransPublic::GetGlassTransIndex(std::string keyword) const
{
    return DataTransIndex(kGlassSet, keyword);
}

QString CDataTransPublic::GetMaskTrans(std::string keyword) const
{
    return DataTransText(kMaskSet, keyword);
}

int CDataTransPublic::GetMaskTransIndex(std::string keyword) const
{
    return DataTransIndex(kMaskSet, keyword);
}

QString CDataTransPublic::GetSmileTrans(std::string keyword) const
{
    return DataTransText(kSmileSet, keyword);
}

QString CDataTransPublic::GetJacetColorTrans(std::string keyword) const
{
    return DataTransText(kJacketColorSet, keyword);
}

QString CDataTransPublic::GetBagTrans(std::string keyword) const
{
    return DataTransText(kBagSet, keyword);
}

int CDataTransPublic::GetBagTransIndex(std::string keyword) const
{
    return DataTransIndex(kBagSet, keyword);
}

QString CDataTransPublic::GetRideTrans(std::string keyword) const
{
    return DataTransText(kRideSet, keyword);
}

QString CDataTransPublic::GetVehicleDirectionTrans(std::string keyword) const
{
    return DataTransText(kDirectionSet, keyword);
}

QString CDataTransPublic::GetSafeBeltTrans(std::string keyword) const
{
    return DataTransText(kSafeBeltSet, keyword);
}

QString CDataTransPublic::GetSunBoardTrans(std::string keyword) const
{
    return DataTransText(kSunBoardSet, keyword);
}

QString CDataTransPublic::GetUserPhoneTrans(std::string keyword) const
{
    return DataTransText(kUserPhoneSet, keyword);
}

QString CDataTransPublic::GetExpressionTrans(std::string keyword) const
{
    return DataTransText(kExpressionSet, keyword);
}

int CDataTransPublic::GetExpressionTransIndex(std::string keyword) const
{
    return DataTransIndex(kExpressionSet, keyword);
}

QString CDataTransPublic::GetBeardTrans(std::string keyword) const
{
    return DataTransText(kBeardSet, keyword);
}

int CDataTransPublic::GetBeardTransIndex(std::string keyword) const
{
    return DataTransIndex(kBeardSet, keyword);
}

void CDataTransPublic::InitAgeGroupComboBox(CorvaGUIToolkit::CComboBox* comboBox)
{
    FillDataTransBox(kAgeGroupSet, comboBox);
}

void CDataTransPublic::InitGenderComboBox(CorvaGUIToolkit::CComboBox* comboBox)
{
    FillDataTransBox(kGenderSet, comboBox);
}

void CDataTransPublic::InitTopColorComboBox(CorvaGUIToolkit::CComboBox* comboBox)
{
    FillDataTransBox(kJacketColorSet, comboBox);
}

void CDataTransPublic::InitGlassComboBox(CorvaGUIToolkit::CComboBox* comboBox)
{
    FillDataTransBox(kGlassSet, comboBox);
}

void CDataTransPublic::InitBagComboBox(CorvaGUIToolkit::CComboBox* comboBox)
{
    FillDataTransBox(kBagSet, comboBox);
}

void CDataTransPublic::InitRideComboBox(CorvaGUIToolkit::CComboBox* comboBox)
{
    FillDataTransBox(kRideSet, comboBox);
}

void CDataTransPublic::InitSmileComboBox(CorvaGUIToolkit::CComboBox* comboBox)
{
    FillDataTransBox(kSmileSet, comboBox);
}

void CDataTransPublic::InitMaskComboBox(CorvaGUIToolkit::CComboBox* comboBox)
{
    FillDataTransBox(kMaskSet, comboBox);
}

int GetRideTransIndex(std::string keyword)
{
    return DataTransIndex(kRideSet, keyword);
}

}  // namespace Corvane

#undef DATA_TRANS
