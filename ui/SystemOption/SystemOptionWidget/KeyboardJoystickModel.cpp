#include "ui/SystemOption/SystemOptionWidget/KeyboardJoystickModel.h"

#include <functional>
#include <iterator>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "libFoundry/Singleton.h"
#include "logical/System/KeyMapConfig.h"
#include "logical/System/SystemManager.h"

namespace Corvane {

namespace {

// A key cell of a row: editable, empty and fixed, or fixed showing the
// device's fixed key of that index.
constexpr int kEditable = -2;
constexpr int kEmpty = -1;

struct FeatureRow
{
    int operation;
    int cells[3];  // PC keyboard, USB joystick, USB keyboard
};

constexpr int E = kEditable;
constexpr int N = kEmpty;

// The 48 features in row order, by the key maps' operation numbers.
constexpr FeatureRow kRows[] = {
    {1, {4, E, 11}},  {2, {E, E, N}},   {3, {E, E, N}},   {4, {E, E, E}},  {5, {E, E, E}},  {6, {E, E, 8}},
    {7, {E, E, 9}},   {8, {E, E, E}},   {9, {E, E, E}},   {10, {E, E, E}}, {11, {E, E, E}}, {12, {E, E, E}},
    {13, {N, E, N}},  {14, {0, 0, 0}},  {15, {N, 1, 1}},  {16, {1, 2, 2}}, {17, {N, 3, 3}},  {18, {2, 4, 4}},
    {19, {N, 5, 5}},  {20, {3, 6, 6}},  {21, {N, 7, 7}},  {22, {E, E, E}}, {23, {E, E, E}},  {24, {N, N, 10}},
    {25, {N, N, E}},  {26, {N, N, E}},  {101, {E, E, E}}, {102, {E, E, E}}, {103, {E, E, E}}, {104, {E, E, E}},
    {105, {E, E, E}}, {106, {E, E, E}}, {107, {E, E, E}}, {108, {E, E, E}}, {109, {E, E, E}}, {110, {E, E, E}},
    {111, {E, E, E}}, {112, {E, E, E}}, {113, {E, E, E}}, {114, {E, E, E}}, {115, {E, E, E}}, {116, {E, E, E}},
    {117, {5, N, N}}, {501, {E, E, E}}, {502, {E, E, E}}, {503, {E, E, E}}, {504, {E, E, E}}, {601, {E, E, E}},
};

const char* const kPlainNames[] = {
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Snapshot"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Fast"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Slow"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Focus Near (+)"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Focus Far (-)"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Zoom In (+)"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Zoom Out (-)"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "IRIS Open (+)"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "IRIS Close (-)"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Light Power On"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Wipre Power On"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Pan Auto"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Preview PTZ Switch"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Upward"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "To Upper Right"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Rightward"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "To Lower Right"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Downward"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "To Lower Left"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Leftward"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "To Upper Left"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "One-Touch Focus"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Lens Initialization"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Record"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Previous"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Next"),
};

const char* const kDirections[] = {
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Up"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "UpperRight"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Right"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "LowerRight"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Down"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "LowerLeft"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "Left"),
    QT_TRANSLATE_NOOP("Corvane::CKeyboardJoystickModel", "UpperLeft"),
};

const QColor kEditableColour(0, 0, 255);

corvane::CSystemManager* Manager()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance();
}

// One device's map behind a common face.
struct MapAccess
{
    std::function<int(int operation)> keyOf;
    std::function<void(int key, int operation)> set;
    std::function<void()> save;
};

template <class Map>
MapAccess AccessOf(Map* map)
{
    if (!map)
        return {[](int) { return -1; }, [](int, int) {}, [] {}};
    return {[map](int operation) { return int(map->GetKeyType(operation)); },
            [map](int key, int operation) { map->SetOperationType(key, operation); }, [map] { map->Save(); }};
}

MapAccess MapOf(int column)
{
    switch (column) {
        case CKeyboardJoystickModel::kKeyboardColumn:
            return AccessOf(Manager()->GetKeyboardConfig());
        case CKeyboardJoystickModel::kJoystickColumn:
            return AccessOf(Manager()->GetJoystickConfig());
        default:
            return AccessOf(Manager()->GetUSBKeyboardConfig());
    }
}

constexpr int kKeyColumns[] = {CKeyboardJoystickModel::kKeyboardColumn, CKeyboardJoystickModel::kJoystickColumn,
                               CKeyboardJoystickModel::kUSBKeyboardColumn};

}  // namespace

// What the table knows of one input device's keys.
struct CKeyboardJoystickModel::Device
{
    const QStringList& assignable;  // ending with the empty entry
    const QStringList& fixed;
    int base;                   // key type of the first assignable key
    int fixedSearched;          // how many fixed entries stand for key types
};

CKeyboardJoystickModel::CKeyboardJoystickModel(QObject* parent) : QStandardItemModel(parent)
{
    m_keyboardKeys = QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                 QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                                 QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("-"), QStringLiteral("+"),
                                 QStringLiteral("Home"), QStringLiteral("End"), QStringLiteral("Page Up"),
                                 QStringLiteral("Page Down"), QString()};
    m_keyboardFixed = QStringList{QStringLiteral("Up"), QStringLiteral("Right"), QStringLiteral("Down"),
                                  QStringLiteral("Left"), QStringLiteral("Ctrl + Print Screen"), QStringLiteral("[N]")};
    for (int button = 1; button <= 15; ++button)
        m_joystickKeys << QString::number(button);
    m_joystickKeys << QString();
    for (const char* direction : kDirections)
        m_joystickFixed << tr(direction);
    m_usbKeyboardKeys = QStringList{QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"), QString()};
    m_usbKeyboardFixed = m_joystickFixed;
    m_usbKeyboardFixed << tr("Clockwise Rotation") << tr("Anti-clockwise Rotation") << tr("Left Button")
                       << tr("Right Button");

    for (const char* name : kPlainNames)
        m_featureNames << tr(name);
    for (int preset = 1; preset <= 16; ++preset)
        m_featureNames << tr("Preset") + QString::number(preset);
    m_featureNames << tr("Preset") + QStringLiteral("N");
    for (int cruise = 1; cruise <= 4; ++cruise)
        m_featureNames << tr("Cruise") + QString::number(cruise);
    m_featureNames << tr("Track") + QString::number(1);
    m_boldFont.setWeight(75);
    connect(this, &QStandardItemModel::dataChanged, this, &CKeyboardJoystickModel::OnDataChanged);
}

CKeyboardJoystickModel::Device CKeyboardJoystickModel::DeviceOf(int column) const
{
    switch (column) {
        case kKeyboardColumn:
            // The PC keyboard's "[N]" is a label, not a key.
            return {m_keyboardKeys, m_keyboardFixed, 5, int(m_keyboardFixed.size()) - 1};
        case kJoystickColumn:
            return {m_joystickKeys, m_joystickFixed, 8, int(m_joystickFixed.size())};
        default:
            return {m_usbKeyboardKeys, m_usbKeyboardFixed, 12, int(m_usbKeyboardFixed.size())};
    }
}

int CKeyboardJoystickModel::KeyTypeOf(int column, const QString& text) const
{
    const Device device = DeviceOf(column);
    const int assignable = device.assignable.mid(0, device.assignable.size() - 1).indexOf(text);
    if (assignable >= 0)
        return assignable + device.base;
    const int fixed = device.fixed.mid(0, device.fixedSearched).indexOf(text);
    return fixed >= 0 ? fixed : -1;
}

int CKeyboardJoystickModel::CalcKeyboardKeyType(const QString& text) const
{
    return KeyTypeOf(kKeyboardColumn, text);
}

int CKeyboardJoystickModel::CalcJoystickKeyType(const QString& text) const
{
    return KeyTypeOf(kJoystickColumn, text);
}

int CKeyboardJoystickModel::CalcUSBKeyboardKeyType(const QString& text) const
{
    return KeyTypeOf(kUSBKeyboardColumn, text);
}

QStandardItem* CKeyboardJoystickModel::KeyCell(int row, int column) const
{
    return item(row, column);
}

void CKeyboardJoystickModel::InitTableData()
{
    removeRows(0, rowCount());
    setColumnCount(0);
    setColumnCount(kColumnCount);
    const char* const headers[] = {QT_TR_NOOP("Number"), QT_TR_NOOP("Feature Name"), QT_TR_NOOP("PC Keyboard"),
                                   QT_TR_NOOP("USB Joystick"), QT_TR_NOOP("USB Keyboard")};
    for (int column = 0; column < kColumnCount; ++column) {
        setHeaderData(column, Qt::Horizontal, tr(headers[column]));
        setHeaderData(column, Qt::Horizontal, Qt::AlignCenter, Qt::TextAlignmentRole);
    }
    const MapAccess maps[] = {MapOf(kKeyboardColumn), MapOf(kJoystickColumn), MapOf(kUSBKeyboardColumn)};
    for (int row = 0; row < int(std::size(kRows)); ++row) {
        QList<QStandardItem*> cells;
        auto* number = new QStandardItem(QString::number(row + 1));
        auto* name = new QStandardItem(m_featureNames.value(row));
        for (QStandardItem* plain : {number, name}) {
            plain->setEditable(false);
            plain->setTextAlignment(Qt::AlignCenter);
            plain->setEnabled(!m_bDisabled);
        }
        cells << number << name;
        for (int device = 0; device < 3; ++device) {
            const int column = kKeyColumns[device];
            const Device keys = DeviceOf(column);
            const int spec = kRows[row].cells[device];
            auto* cell = new QStandardItem;
            cell->setTextAlignment(Qt::AlignCenter);
            if (spec == kEditable) {
                cell->setEditable(true);
                cell->setForeground(kEditableColour);
                cell->setFont(m_boldFont);
                cell->setData(keys.assignable, CorvaGUIToolkit::ChoiceListRole);
                // A stored key outside the column's assignable keys shows nothing.
                const int key = maps[device].keyOf(kRows[row].operation) - keys.base;
                if (key >= 0 && key < keys.assignable.size() - 1)
                    cell->setText(keys.assignable.at(key));
            } else {
                cell->setEditable(false);
                cell->setToolTip(tr("The default configuration can not be modified."));
                if (spec >= 0)
                    cell->setText(keys.fixed.value(spec));
            }
            if (m_bDisabled) {
                cell->setForeground(Qt::gray);
                cell->setEnabled(false);
            }
            cells << cell;
        }
        appendRow(cells);
    }
}

bool CKeyboardJoystickModel::IsChanged() const
{
    const MapAccess maps[] = {MapOf(kKeyboardColumn), MapOf(kJoystickColumn), MapOf(kUSBKeyboardColumn)};
    for (int row = 0; row < rowCount(); ++row) {
        for (int device = 0; device < 3; ++device) {
            const int column = kKeyColumns[device];
            const QStandardItem* cell = KeyCell(row, column);
            if (maps[device].keyOf(kRows[row].operation) != KeyTypeOf(column, cell ? cell->text() : QString()))
                return true;
        }
    }
    return false;
}

bool CKeyboardJoystickModel::Save()
{
    const MapAccess maps[] = {MapOf(kKeyboardColumn), MapOf(kJoystickColumn), MapOf(kUSBKeyboardColumn)};
    for (int row = 0; row < rowCount(); ++row) {
        const int operation = kRows[row].operation;
        for (int device = 0; device < 3; ++device) {
            const int column = kKeyColumns[device];
            const QStandardItem* cell = KeyCell(row, column);
            const int now = KeyTypeOf(column, cell ? cell->text() : QString());
            const int before = maps[device].keyOf(operation);
            if (now == before)
                continue;
            // The map refuses keys it does not let change (and -1).
            maps[device].set(before, 0);
            if (now != -1)
                maps[device].set(now, operation);
        }
    }
    for (const MapAccess& map : maps)
        map.save();
    return true;
}

void CKeyboardJoystickModel::OnDataChanged(QModelIndex indexTopLeft, QModelIndex /*indexBottomRight*/)
{
    const QStandardItem* changed = itemFromIndex(indexTopLeft);
    if (!changed || changed->text().isEmpty())
        return;
    const int column = indexTopLeft.column();
    if (column < kKeyboardColumn || column > kUSBKeyboardColumn)
        return;
    const QString key = changed->text();
    for (QStandardItem* holder : findItems(key, Qt::MatchExactly, column)) {
        if (holder != changed)
            holder->setText(QString());
    }
}

}  // namespace Corvane
