// The vehicle vocabulary: the brand table in the devices' order with their
// brand codes, and the colour and type keywords of the vehicle search.
#include "ui/MainWindow/Title/Intelligent/Vocabulary/VehicleDataPublic.h"

#include <iterator>

#include <QStandardItem>
#include <QStandardItemModel>
#include <QVariant>

#include "CorvaGUIToolkit/ComboBox.h"

#define VEHICLE_TEXT(text) QT_TRANSLATE_NOOP("Corvane::CVehicleDataPublic", text)

namespace Corvane {

namespace {

struct VehicleBrandRow
{
    int code;
    const char* name;
};

struct VehicleKeywordRow
{
    const char* text;
    const char* keyword;
};

// Passenger-car makers run from 1025, makers of buses, trucks and other
// vehicles from 1537; codes devices never assigned are skipped.
const VehicleBrandRow kVehicleBrandRows[] = {
    {65535, VEHICLE_TEXT("ALL")},
    {0, VEHICLE_TEXT("Other")},
    {1025, VEHICLE_TEXT("AC Schnitzer")},
    {1026, VEHICLE_TEXT("ALFA ROMEO")},
    {1027, VEHICLE_TEXT("ASTON MARTIN")},
    {1028, VEHICLE_TEXT("AUDI")},
    {1029, VEHICLE_TEXT("LA JOYA")},
    {1030, VEHICLE_TEXT("PORSCHE")},
    {1031, VEHICLE_TEXT("BUICK")},
    {1032, VEHICLE_TEXT("BAIC")},
    {1033, VEHICLE_TEXT("BAW")},
    {1034, VEHICLE_TEXT("Beiqi Weiwang")},
    {1035, VEHICLE_TEXT("BAIC YINXIANG")},
    {1036, VEHICLE_TEXT("BENZ")},
    {1037, VEHICLE_TEXT("BMW")},
    {1038, VEHICLE_TEXT("Baojun")},
    {1039, VEHICLE_TEXT("Baolong")},
    {1040, VEHICLE_TEXT("BENTLEY")},
    {1041, VEHICLE_TEXT("BRABUS")},
    {1042, VEHICLE_TEXT("BUGATTI")},
    {1043, VEHICLE_TEXT("HONDA")},
    {1044, VEHICLE_TEXT("PEUGEOT")},
    {1045, VEHICLE_TEXT("BYD")},
    {1046, VEHICLE_TEXT("Changhe")},
    {1047, VEHICLE_TEXT("Changfeng Liebao")},
    {1048, VEHICLE_TEXT("Changcheng")},
    {1049, VEHICLE_TEXT("Changan Saloon")},
    {1050, VEHICLE_TEXT("DS")},
    {1051, VEHICLE_TEXT("Dongnan")},
    {1053, VEHICLE_TEXT("Volkswagen")},
    {1054, VEHICLE_TEXT("DADI")},
    {1055, VEHICLE_TEXT("DETROIT Electric")},
    {1056, VEHICLE_TEXT("DODGE")},
    {1057, VEHICLE_TEXT("Dadi")},
    {1059, VEHICLE_TEXT("Dafa")},
    {1060, VEHICLE_TEXT("TOYOTA")},
    {1061, VEHICLE_TEXT("Fuqi")},
    {1062, VEHICLE_TEXT("FORMASARI")},
    {1063, VEHICLE_TEXT("FERRARI")},
    {1064, VEHICLE_TEXT("FORD")},
    {1066, VEHICLE_TEXT("FODAY")},
    {1067, VEHICLE_TEXT("FIAT")},
    {1068, VEHICLE_TEXT("FISKER")},
    {1069, VEHICLE_TEXT("MITSUOKA")},
    {1070, VEHICLE_TEXT("Guangzhou Yunbao")},
    {1071, VEHICLE_TEXT("TRUMPCHE")},
    {1073, VEHICLE_TEXT("Guangsheng")},
    {1074, VEHICLE_TEXT("QOROS")},
    {1075, VEHICLE_TEXT("Huabei")},
    {1076, VEHICLE_TEXT("Huapu")},
    {1077, VEHICLE_TEXT("Huatai")},
    {1078, VEHICLE_TEXT("Huafei")},
    {1079, VEHICLE_TEXT("HUMMER")},
    {1080, VEHICLE_TEXT("Haima")},
    {1081, VEHICLE_TEXT("Hongqi")},
    {1083, VEHICLE_TEXT("GEELY")},
    {1084, VEHICLE_TEXT("JEEP")},
    {1085, VEHICLE_TEXT("JAGUAR")},
    {1086, VEHICLE_TEXT("Jiangnan")},
    {1088, VEHICLE_TEXT("CHRYSLER")},
    {1089, VEHICLE_TEXT("CADILLAC")},
    {1090, VEHICLE_TEXT("CARISSON")},
    {1091, VEHICLE_TEXT("KANDI")},
    {1092, VEHICLE_TEXT("KOENIGSEGG")},
    {1093, VEHICLE_TEXT("LAMBORGHINI")},
    {1094, VEHICLE_TEXT("Lifan")},
    {1095, VEHICLE_TEXT("Rolls-Royce")},
    {1096, VEHICLE_TEXT("LINCOLN")},
    {1097, VEHICLE_TEXT("Linian")},
    {1098, VEHICLE_TEXT("LOTUS")},
    {1099, VEHICLE_TEXT("LANCIA")},
    {1100, VEHICLE_TEXT("LOTUS NYO")},
    {1101, VEHICLE_TEXT("LAND ROVER")},
    {1102, VEHICLE_TEXT("SUZUKI")},
    {1103, VEHICLE_TEXT("LAND WIND")},
    {1104, VEHICLE_TEXT("LEXUS")},
    {1105, VEHICLE_TEXT("RENAULT")},
    {1106, VEHICLE_TEXT("MG")},
    {1107, VEHICLE_TEXT("MINI")},
    {1108, VEHICLE_TEXT("MASERATI")},
    {1109, VEHICLE_TEXT("Meiya")},
    {1110, VEHICLE_TEXT("McLaren")},
    {1111, VEHICLE_TEXT("MAYBACH")},
    {1112, VEHICLE_TEXT("MAZDA")},
    {1113, VEHICLE_TEXT("MORGAN")},
    {1114, VEHICLE_TEXT("LUXGEN")},
    {1115, VEHICLE_TEXT("Nanjing Jinlong")},
    {1116, VEHICLE_TEXT("OPEL")},
    {1117, VEHICLE_TEXT("ACURA")},
    {1118, VEHICLE_TEXT("PGO")},
    {1119, VEHICLE_TEXT("Venucia")},
    {1120, VEHICLE_TEXT("CHERY")},
    {1121, VEHICLE_TEXT("KIA")},
    {1122, VEHICLE_TEXT("Qiantu")},
    {1123, VEHICLE_TEXT("NISSAN")},
    {1124, VEHICLE_TEXT("RIICH")},
    {1125, VEHICLE_TEXT("ROEWE")},
    {1126, VEHICLE_TEXT("RUF")},
    {1127, VEHICLE_TEXT("Smart")},
    {1128, VEHICLE_TEXT("MITSUBISHI")},
    {1129, VEHICLE_TEXT("MAXUS")},
    {1130, VEHICLE_TEXT("SPYKER")},
    {1131, VEHICLE_TEXT("Shuanghuan")},
    {1132, VEHICLE_TEXT("SsangYong")},
    {1133, VEHICLE_TEXT("SUBARU")},
    {1134, VEHICLE_TEXT("SKODA")},
    {1135, VEHICLE_TEXT("SAAB")},
    {1136, VEHICLE_TEXT("CIIMO")},
    {1137, VEHICLE_TEXT("STARTECH")},
    {1138, VEHICLE_TEXT("Tianma")},
    {1139, VEHICLE_TEXT("Tesla")},
    {1140, VEHICLE_TEXT("TechArt")},
    {1141, VEHICLE_TEXT("DENZA")},
    {1142, VEHICLE_TEXT("WIESMANN")},
    {1143, VEHICLE_TEXT("Weilin")},
    {1144, VEHICLE_TEXT("VOLVO")},
    {1145, VEHICLE_TEXT("ENRANGER")},
    {1146, VEHICLE_TEXT("Xinkai")},
    {1147, VEHICLE_TEXT("Xin Da Di")},
    {1148, VEHICLE_TEXT("SOYAT")},
    {1149, VEHICLE_TEXT("HYUNDAI")},
    {1150, VEHICLE_TEXT("SEAT")},
    {1151, VEHICLE_TEXT("CHEVROLET")},
    {1152, VEHICLE_TEXT("CITROEN")},
    {1154, VEHICLE_TEXT("JONWAY")},
    {1155, VEHICLE_TEXT("ETERNITI")},
    {1156, VEHICLE_TEXT("INFINITI")},
    {1157, VEHICLE_TEXT("MUSTANG")},
    {1158, VEHICLE_TEXT("Youxia")},
    {1159, VEHICLE_TEXT("YOGOMO")},
    {1160, VEHICLE_TEXT("Zhongxing")},
    {1161, VEHICLE_TEXT("Zhonghua")},
    {1162, VEHICLE_TEXT("ZK Huabei")},
    {1163, VEHICLE_TEXT("ZOTYE")},
    {1164, VEHICLE_TEXT("Zhidou")},
    {1165, VEHICLE_TEXT("Kaiyi")},
    {1537, VEHICLE_TEXT("Ankai")},
    {1538, VEHICLE_TEXT("Ayvip")},
    {1539, VEHICLE_TEXT("Beijing Nongyong")},
    {1540, VEHICLE_TEXT("Beiben")},
    {1541, VEHICLE_TEXT("NORTH Bus")},
    {1544, VEHICLE_TEXT("Balong")},
    {1546, VEHICLE_TEXT("VICTORY")},
    {1547, VEHICLE_TEXT("Changlong")},
    {1548, VEHICLE_TEXT("Chunlan")},
    {1549, VEHICLE_TEXT("Chang'an Commercial")},
    {1552, VEHICLE_TEXT("Dongfeng")},
    {1553, VEHICLE_TEXT("Dongfeng")},
    {1554, VEHICLE_TEXT("DAEWOO")},
    {1555, VEHICLE_TEXT("Dayun")},
    {1556, VEHICLE_TEXT("Dima")},
    {1557, VEHICLE_TEXT("Dongwo")},
    {1559, VEHICLE_TEXT("FOTON")},
    {1560, VEHICLE_TEXT("FLM")},
    {1561, VEHICLE_TEXT("GMC")},
    {1562, VEHICLE_TEXT("GAC GONOW")},
    {1563, VEHICLE_TEXT("HINO Light Truck")},
    {1564, VEHICLE_TEXT("HINO Heavy Truck")},
    {1566, VEHICLE_TEXT("CAMC")},
    {1568, VEHICLE_TEXT("CHTC")},
    {1569, VEHICLE_TEXT("Hentong Bus")},
    {1570, VEHICLE_TEXT("Huizhong")},
    {1571, VEHICLE_TEXT("HIGER")},
    {1573, VEHICLE_TEXT("Haiou")},
    {1574, VEHICLE_TEXT("Hangtian Yuantong")},
    {1575, VEHICLE_TEXT("SPACE AUTO")},
    {1576, VEHICLE_TEXT("Huanghai")},
    {1577, VEHICLE_TEXT("Heibao")},
    {1578, VEHICLE_TEXT("Jiulong")},
    {1579, VEHICLE_TEXT("JAC")},
    {1580, VEHICLE_TEXT("Jianghuan Truck")},
    {1581, VEHICLE_TEXT("JMC")},
    {1582, VEHICLE_TEXT("JMCGL")},
    {1583, VEHICLE_TEXT("GOLDEN DRAGON")},
    {1584, VEHICLE_TEXT("Jinbei")},
    {1585, VEHICLE_TEXT("KING LONG")},
    {1586, VEHICLE_TEXT("Kaima")},
    {1587, VEHICLE_TEXT("Kawei")},
    {1588, VEHICLE_TEXT("KARRY")},
    {1590, VEHICLE_TEXT("UAES")},
    {1592, VEHICLE_TEXT("MAN")},
    {1594, VEHICLE_TEXT("Agricultural Vehicle")},
    {1595, VEHICLE_TEXT("NAVECO")},
    {1596, VEHICLE_TEXT("Nanjun")},
    {1597, VEHICLE_TEXT("ISUZU")},
    {1598, VEHICLE_TEXT("YOUNG MAN")},
    {1599, VEHICLE_TEXT("SANY")},
    {1600, VEHICLE_TEXT("Tri-Ring Shitong")},
    {1602, VEHICLE_TEXT("Tricycle")},
    {1603, VEHICLE_TEXT("HONG YAN")},
    {1604, VEHICLE_TEXT("Shangrao Bus")},
    {1605, VEHICLE_TEXT("Shili Bus")},
    {1606, VEHICLE_TEXT("Shaolin Bus")},
    {1607, VEHICLE_TEXT("FORLAND")},
    {1608, VEHICLE_TEXT("Shifeng")},
    {1609, VEHICLE_TEXT("SUNWIN")},
    {1610, VEHICLE_TEXT("Shenlong")},
    {1611, VEHICLE_TEXT("Shenye")},
    {1612, VEHICLE_TEXT("Shuchi Bus")},
    {1613, VEHICLE_TEXT("Shanqi")},
    {1614, VEHICLE_TEXT("SCANIA")},
    {1615, VEHICLE_TEXT("TKING")},
    {1616, VEHICLE_TEXT("Taihu Bus")},
    {1618, VEHICLE_TEXT("Tongxin Bus")},
    {1619, VEHICLE_TEXT("Wanfeng")},
    {1620, VEHICLE_TEXT("Wuzheng")},
    {1621, VEHICLE_TEXT("SGMW")},
    {1622, VEHICLE_TEXT("Wuyi")},
    {1624, VEHICLE_TEXT("Wuhuan")},
    {1626, VEHICLE_TEXT("Xugong")},
    {1629, VEHICLE_TEXT("FAW")},
    {1630, VEHICLE_TEXT("Yaxing Bus")},
    {1631, VEHICLE_TEXT("Iveco")},
    {1632, VEHICLE_TEXT("Youyi Bus")},
    {1633, VEHICLE_TEXT("Yutong")},
    {1634, VEHICLE_TEXT("YANGTSE")},
    {1635, VEHICLE_TEXT("Yantai")},
    {1636, VEHICLE_TEXT("Yuejin")},
    {1637, VEHICLE_TEXT("Yingtian")},
    {1639, VEHICLE_TEXT("CNHTC")},
    {1641, VEHICLE_TEXT("Zhongtong Bus")},
    {1642, VEHICLE_TEXT("POLARSUN")},
    {1643, VEHICLE_TEXT("CDW")},
    {1644, VEHICLE_TEXT("ZONDA")},
    {1645, VEHICLE_TEXT("CRANTON")},
    {1646, VEHICLE_TEXT("Jinggong Heavy Truck")},
    {1647, VEHICLE_TEXT("WUZHOULONG")},
    {1648, VEHICLE_TEXT("Gonglu Bus")},
    {1649, VEHICLE_TEXT("Light Truck")},
    {1650, VEHICLE_TEXT("Heavy Truck")},
    {1651, VEHICLE_TEXT("Pickup Truck")},
    {1652, VEHICLE_TEXT("Mudan")},
    {1653, VEHICLE_TEXT("Chufeng")},
    {1654, VEHICLE_TEXT("Jijiang")},
    {1655, VEHICLE_TEXT("Shangqi Yizheng")},
    {1656, VEHICLE_TEXT("Yuexi")},
    {1657, VEHICLE_TEXT("Shenma")},
    {1658, VEHICLE_TEXT("Jiangxi Xiaofang")},
    {1659, VEHICLE_TEXT("Shunfeng")},
    {1660, VEHICLE_TEXT("Hengshan")},
    {1674, VEHICLE_TEXT("DONG FANG HONG")},
    {1675, VEHICLE_TEXT("NEOPLAN")},
    {1676, VEHICLE_TEXT("QINGQI")},
    {1677, VEHICLE_TEXT("Truck")},
    {1678, VEHICLE_TEXT("Single-Unit Truck")},
    {1679, VEHICLE_TEXT("Tow Vehicle")},
    {1680, VEHICLE_TEXT("Motorcycle")},
};

const VehicleKeywordRow kVehicleColorRows[] = {
    {VEHICLE_TEXT("All"), ""},
    {VEHICLE_TEXT("White"), "white"},
    {VEHICLE_TEXT("Silver"), "silver"},
    {VEHICLE_TEXT("Gray"), "gray"},
    {VEHICLE_TEXT("Black"), "black"},
    {VEHICLE_TEXT("Red"), "red"},
    {VEHICLE_TEXT("Dark Blue"), "deepBlue"},
    {VEHICLE_TEXT("Blue"), "blue"},
    {VEHICLE_TEXT("Yellow"), "yellow"},
    {VEHICLE_TEXT("Green"), "green"},
    {VEHICLE_TEXT("Brown"), "brown"},
    {VEHICLE_TEXT("Pink"), "pink"},
    {VEHICLE_TEXT("Purple"), "purple"},
    {VEHICLE_TEXT("Dark Grey"), "deepGray"},
    {VEHICLE_TEXT("Cyan"), "cyan"},
    {VEHICLE_TEXT("Orange"), "orange"},
};

const VehicleKeywordRow kVehicleTypeRows[] = {
    {VEHICLE_TEXT("All"), ""},
    {VEHICLE_TEXT("Large-Size Coach"), "largeBus"},
    {VEHICLE_TEXT("Truck"), "truck"},
    {VEHICLE_TEXT("Saloon"), "vehicle"},
    {VEHICLE_TEXT("Minibus"), "van"},
    {VEHICLE_TEXT("Small-Size Truck"), "buggy"},
    {VEHICLE_TEXT("Pedestrian"), "pedestrian"},
    {VEHICLE_TEXT("Bicycle"), "twoWheelVehicle"},
    {VEHICLE_TEXT("Tricycle"), "threeWheelVehicle"},
    {VEHICLE_TEXT("SUV/MPV"), "SUVMPV"},
    {VEHICLE_TEXT("Medium-Size Coach"), "mediumBus"},
    {VEHICLE_TEXT("Motor Vehicle"), "motorVehicle"},
    {VEHICLE_TEXT("Non-Motor Vehicle"), "nonmotorVehicle"},
    {VEHICLE_TEXT("Sedan"), "smallCar"},
    {VEHICLE_TEXT("MiniCar"), "miniCar"},
    {VEHICLE_TEXT("Pickup Truck"), "pickupTruck"},
};

QString VehicleDataTr(const char* text)
{
    return CVehicleDataPublic::tr(text);
}

template <std::size_t N>
void FillVehicleKeywordBox(const VehicleKeywordRow (&rows)[N], CorvaGUIToolkit::CComboBox* comboBox)
{
    for (const VehicleKeywordRow& row : rows) {
        const QString text = VehicleDataTr(row.text);
        comboBox->AddItem(text, text, QString::fromLatin1(row.keyword));
    }
}

}  // namespace

CVehicleDataPublic::CVehicleDataPublic(QObject* parent) : QObject(parent)
{
    m_vecVehicleBrand.reserve(std::size(kVehicleBrandRows));
    for (const VehicleBrandRow& row : kVehicleBrandRows)
        m_vecVehicleBrand.push_back({VehicleDataTr(row.name), row.code});
}

CVehicleDataPublic::~CVehicleDataPublic() = default;

const char* CVehicleDataPublic::GetBrandSourceName(int brandCode)
{
    // The first two rows stand for no particular brand.
    for (auto row = std::begin(kVehicleBrandRows) + 2; row != std::end(kVehicleBrandRows); ++row) {
        if (row->code == brandCode)
            return row->name;
    }
    return nullptr;
}

CVehicleDataPublic* CVehicleDataPublic::Instance(QObject* parent)
{
    return InstanceWith(parent);
}

void CVehicleDataPublic::InitVehicleBrand(QStandardItemModel* model) const
{
    for (std::size_t row = 0; row < m_vecVehicleBrand.size(); ++row) {
        auto* item = new QStandardItem;
        item->setEditable(false);
        item->setData(m_vecVehicleBrand[row].strBrandName, Qt::DisplayRole);
        model->setItem(static_cast<int>(row), 0, item);
    }
}

void CVehicleDataPublic::InitVehicleColor(CorvaGUIToolkit::CComboBox* comboBox)
{
    FillVehicleKeywordBox(kVehicleColorRows, comboBox);
}

void CVehicleDataPublic::InitVehicleType(CorvaGUIToolkit::CComboBox* comboBox)
{
    FillVehicleKeywordBox(kVehicleTypeRows, comboBox);
}

void CVehicleDataPublic::GetVehicleBrandMap(std::vector<_CAR_MAPPING_LOGO_>& brands) const
{
    brands = m_vecVehicleBrand;
}

}  // namespace Corvane
