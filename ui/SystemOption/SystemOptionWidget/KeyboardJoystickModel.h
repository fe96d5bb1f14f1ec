#pragma once

#include <QFont>
#include <QStandardItemModel>
#include <QStringList>

namespace Corvane {

// The key table of the keyboard-and-joystick page: one row per client
// feature, with the key that triggers it on the PC keyboard, the USB joystick
// and the USB keyboard. A key stays on one feature per device: the newest
// assignment takes it from the feature that held it. Fixed cells show what
// cannot be changed. GUI thread only.
class CKeyboardJoystickModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Column
    {
        kNumberColumn,
        kNameColumn,
        kKeyboardColumn,
        kJoystickColumn,
        kUSBKeyboardColumn,
        kColumnCount
    };

    explicit CKeyboardJoystickModel(QObject* parent);

    // Rebuilds every row from the stored key maps; unsaved edits are dropped.
    void InitTableData();
    // Whether a key cell differs from what its map gives the feature.
    bool IsChanged() const;
    // Writes the cells into the three maps and stores them; always true.
    bool Save();
    // Read-only, grey cells from the next InitTableData on.
    void SetDisabled(bool disabled) { m_bDisabled = disabled; }

    // A cell's text as a key type of the device; -1 for no key.
    int CalcKeyboardKeyType(const QString& text) const;
    int CalcJoystickKeyType(const QString& text) const;
    int CalcUSBKeyboardKeyType(const QString& text) const;

private slots:
    void OnDataChanged(QModelIndex indexTopLeft, QModelIndex indexBottomRight);

private:
    struct Device;
    Device DeviceOf(int column) const;
    int KeyTypeOf(int column, const QString& text) const;
    QStandardItem* KeyCell(int row, int column) const;

    QStringList m_keyboardKeys;
    QStringList m_keyboardFixed;
    QStringList m_joystickKeys;
    QStringList m_joystickFixed;
    QStringList m_usbKeyboardKeys;
    QStringList m_usbKeyboardFixed;
    QStringList m_featureNames;
    QFont m_boldFont;
    bool m_bDisabled = false;
};

}  // namespace Corvane
