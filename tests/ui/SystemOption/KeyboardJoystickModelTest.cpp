#include "ui/SystemOption/SystemOptionWidget/KeyboardJoystickModel.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>
#include <functional>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/ClientConfigManager.h"
#include "OptionPagesTest.h"
#include "libFoundry/Singleton.h"
#include "logical/System/DatabaseSession/KeyMapSession.h"
#include "logical/System/KeyMapConfig.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "support/Screenshot.h"
#include "ui/Public/ClientObjects.h"
#include "ui/SystemOption/SystemOptionWidget.h"
#include "ui/SystemOption/SystemOptionWidget/JoystickLineEdit.h"
#include "ui/SystemOption/SystemOptionWidget/KeyboardLineEdit.h"
#include "ui/SystemOption/SystemOptionWidget/KeyboardTableDelegate.h"
#include "SystemOption/SystemOptionWidget/ui_SysOptWidget.h"

namespace corvane::test {

namespace {

using Model = Corvane::CKeyboardJoystickModel;

CSystemManager& KeyMapManager()
{
    return *Foundry::CSingleton<CSystemManager>::Instance();
}

QString Cell(const QStandardItemModel& model, int number, int column)
{
    return model.index(number - 1, column).data().toString();
}

}  // namespace

class KeyboardJoystickModelTest : public OptionPagesTest
{
protected:
    void SetUp() override
    {
        OptionPagesTest::SetUp();
        m_model.InitTableData();
    }
    // The operator picks a key in the editor of the row's cell.
    void Choose(int number, int column, const QString& key)
    {
        m_model.setData(m_model.index(number - 1, column), key);
    }

    QObject m_parent;
    Model m_model{&m_parent};
};

TEST_F(KeyboardJoystickModelTest, TheBuiltInMapsShowInTheirRows)
{
    const struct
    {
        const char* name;
        int number;
        int column;
        const char* text;
    } cases[] = {
        {"snapshot is fixed on the PC keyboard", 1, Model::kKeyboardColumn, "Ctrl + Print Screen"},
        {"focus near on Home", 4, Model::kKeyboardColumn, "Home"},
        {"zoom in on +", 6, Model::kKeyboardColumn, "+"},
        {"iris close on Page Down", 9, Model::kKeyboardColumn, "Page Down"},
        {"upward on the up arrow", 14, Model::kKeyboardColumn, "Up"},
        {"a diagonal has no PC key", 15, Model::kKeyboardColumn, ""},
        {"leftward on the left arrow", 20, Model::kKeyboardColumn, "Left"},
        {"preset 1 on 1", 27, Model::kKeyboardColumn, "1"},
        {"preset 9 on 9", 35, Model::kKeyboardColumn, "9"},
        {"preset N is a label", 43, Model::kKeyboardColumn, "[N]"},
        {"cruise 1 on 0", 44, Model::kKeyboardColumn, "0"},
        {"the PTZ switch on button 12", 13, Model::kJoystickColumn, "12"},
        {"preset 12 on button 13", 38, Model::kJoystickColumn, "13"},
        {"preset 14 on button 15", 40, Model::kJoystickColumn, "15"},
        {"a joystick diagonal", 15, Model::kJoystickColumn, "UpperRight"},
        {"record on the left button", 24, Model::kUSBKeyboardColumn, "Left Button"},
        {"previous on F1", 25, Model::kUSBKeyboardColumn, "F1"},
        {"preset 1 on F3", 27, Model::kUSBKeyboardColumn, "F3"},
        {"preset 2 has no USB key", 28, Model::kUSBKeyboardColumn, ""},
        {"numbered from 1", 27, Model::kNumberColumn, "27"},
        {"presets named with their number", 27, Model::kNameColumn, "Preset1"},
        {"preset N named with the letter", 43, Model::kNameColumn, "PresetN"},
        {"the last row is the track", 48, Model::kNameColumn, "Track1"},
    };
    EXPECT_EQ(m_model.rowCount(), 48);
    for (const auto& c : cases)
        EXPECT_EQ(Cell(m_model, c.number, c.column), QString::fromLatin1(c.text)) << c.name;
    EXPECT_FALSE(m_model.IsChanged());
}

TEST_F(KeyboardJoystickModelTest, AKeyChosenForAFeatureLeavesTheFeatureThatHeldIt)
{
    Choose(2, Model::kKeyboardColumn, QStringLiteral("5"));
    EXPECT_EQ(Cell(m_model, 2, Model::kKeyboardColumn), QStringLiteral("5"));
    EXPECT_EQ(Cell(m_model, 31, Model::kKeyboardColumn), QString()) << "Preset5 lost its key";
    EXPECT_EQ(Cell(m_model, 31, Model::kJoystickColumn), QStringLiteral("5")) << "other devices keep theirs";
    EXPECT_TRUE(m_model.IsChanged());

    ASSERT_TRUE(m_model.Save());
    const int key5 = 9;
    EXPECT_EQ(KeyMapManager().GetKeyboardConfig()->GetKeyType(2), key5);
    EXPECT_EQ(KeyMapManager().GetKeyboardConfig()->GetKeyType(105), -1);
    EXPECT_FALSE(m_model.IsChanged());
}

TEST_F(KeyboardJoystickModelTest, TheEmptyChoiceFreesTheKeyOnSave)
{
    const struct
    {
        const char* name;
        int number;
        int column;
        int operation;
        std::function<int(int)> keyOf;
    } cases[] = {
        {"PC key of focus near", 4, Model::kKeyboardColumn, 4,
         [](int op) { return KeyMapManager().GetKeyboardConfig()->GetKeyType(op); }},
        {"joystick button of preset 3", 29, Model::kJoystickColumn, 103,
         [](int op) { return KeyMapManager().GetJoystickConfig()->GetKeyType(op); }},
        {"USB key of next", 26, Model::kUSBKeyboardColumn, 26,
         [](int op) { return KeyMapManager().GetUSBKeyboardConfig()->GetKeyType(op); }},
    };
    for (const auto& c : cases) {
        Choose(c.number, c.column, QString());
        ASSERT_TRUE(m_model.Save()) << c.name;
        EXPECT_EQ(c.keyOf(c.operation), -1) << c.name;
    }
}

TEST_F(KeyboardJoystickModelTest, KeyTextsConvertWithinTheirColumnOnly)
{
    const struct
    {
        const char* name;
        int (Model::*calc)(const QString&) const;
        const char* text;
        int key;
    } cases[] = {
        {"PC digit", &Model::CalcKeyboardKeyType, "1", 5},
        {"PC zero", &Model::CalcKeyboardKeyType, "0", 14},
        {"PC page down", &Model::CalcKeyboardKeyType, "Page Down", 20},
        {"PC print screen is fixed", &Model::CalcKeyboardKeyType, "Ctrl + Print Screen", 4},
        {"[N] is no key", &Model::CalcKeyboardKeyType, "[N]", -1},
        {"empty is no key", &Model::CalcKeyboardKeyType, "", -1},
        {"joystick button 15", &Model::CalcJoystickKeyType, "15", 22},
        {"joystick direction", &Model::CalcJoystickKeyType, "LowerLeft", 5},
        {"an F key is no joystick key", &Model::CalcJoystickKeyType, "F1", -1},
        {"USB F3", &Model::CalcUSBKeyboardKeyType, "F3", 14},
        {"USB right button", &Model::CalcUSBKeyboardKeyType, "Right Button", 11},
        {"a digit is no USB key", &Model::CalcUSBKeyboardKeyType, "1", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ((m_model.*c.calc)(QString::fromLatin1(c.text)), c.key) << c.name;
}

TEST_F(KeyboardJoystickModelTest, AStoredKeyOutsideTheAssignableOnesShowsNothing)
{
    // A map written elsewhere: the joystick's lower-right direction gives "Fast".
    JoystickStruct stored = DefaultKeyMap<JoystickStruct>();
    stored.operations[3] = 2;
    KeyMapSession<JoystickStruct>::ClearAndInsert(stored);
    KeyMapManager().GetJoystickConfig()->InitConfig();
    m_model.InitTableData();
    EXPECT_EQ(Cell(m_model, 2, Model::kJoystickColumn), QString());
    EXPECT_EQ(Cell(m_model, 17, Model::kJoystickColumn), QStringLiteral("LowerRight"));
}

TEST_F(KeyboardJoystickModelTest, ADisabledTableIsGreyAndReadOnly)
{
    m_model.SetDisabled(true);
    m_model.InitTableData();
    for (int row = 0; row < m_model.rowCount(); ++row) {
        for (int column = 0; column < Model::kColumnCount; ++column) {
            const QStandardItem* cell = m_model.item(row, column);
            EXPECT_FALSE(cell->isEnabled()) << row << "," << column;
            if (column >= Model::kKeyboardColumn) {
                EXPECT_EQ(cell->foreground().color(), QColor(Qt::gray)) << row << "," << column;
            }
        }
    }
}

TEST_F(KeyboardJoystickModelTest, FixedCellsCannotBeEditedAndSayWhy)
{
    const QStandardItem* fixed = m_model.item(0, Model::kKeyboardColumn);
    EXPECT_FALSE(fixed->isEditable());
    EXPECT_EQ(fixed->toolTip(), QStringLiteral("The default configuration can not be modified."));
    const QStandardItem* editable = m_model.item(1, Model::kKeyboardColumn);
    EXPECT_TRUE(editable->isEditable());
    EXPECT_EQ(editable->data(CorvaGUIToolkit::ChoiceListRole).toStringList().size(), 17);
}

TEST(KeyCaptureLineEditTest, OnlyTheirKeysShowAndNoneEditsTheField)
{
    const auto keyboard = [] { return std::unique_ptr<QLineEdit>(new Corvane::CKeyboardLineEdit); };
    const auto joystick = [] { return std::unique_ptr<QLineEdit>(new Corvane::CJoystickLineEdit); };
    const struct
    {
        const char* name;
        std::function<std::unique_ptr<QLineEdit>()> make;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    } cases[] = {
        {"keyboard: Ctrl and 7", keyboard, Qt::Key_7, Qt::ControlModifier, "Ctrl + 7"},
        {"keyboard: Ctrl and the = key", keyboard, Qt::Key_Equal, Qt::ControlModifier, "Ctrl + +"},
        {"keyboard: Ctrl and minus", keyboard, Qt::Key_Minus, Qt::ControlModifier, "Ctrl + -"},
        {"keyboard: Ctrl and Page Down", keyboard, Qt::Key_PageDown, Qt::ControlModifier, "Ctrl + Page Down"},
        {"keyboard: Ctrl and Print", keyboard, Qt::Key_Print, Qt::ControlModifier, "Ctrl + Print Screen"},
        {"keyboard: Ctrl, Shift and 7", keyboard, Qt::Key_7, Qt::ControlModifier | Qt::ShiftModifier, "before"},
        {"keyboard: a letter", keyboard, Qt::Key_A, Qt::NoModifier, "before"},
        {"keyboard: Ctrl and a letter", keyboard, Qt::Key_A, Qt::ControlModifier, "before"},
        {"joystick: Page Up", joystick, Qt::Key_PageUp, Qt::NoModifier, "Page Up"},
        {"joystick: Ctrl and Page Up", joystick, Qt::Key_PageUp, Qt::ControlModifier, "Ctrl + Page Up"},
        {"joystick: Page Down", joystick, Qt::Key_PageDown, Qt::NoModifier, "before"},
        {"joystick: a letter", joystick, Qt::Key_B, Qt::NoModifier, "before"},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<QLineEdit> edit = c.make();
        edit->setText(QStringLiteral("before"));
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        QCoreApplication::sendEvent(edit.get(), &press);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.text)) << c.name;
    }
}

TEST(KeyboardTableDelegateTest, TheCellsMarksChooseTheEditor)
{
    QTableView view;
    QStandardItemModel model(1, 1);
    view.setModel(&model);
    Corvane::CKeyboardTableDelegate delegate(&view);
    const QModelIndex cell = model.index(0, 0);
    const struct
    {
        const char* name;
        std::vector<int> roles;
        const char* editorClass;
    } cases[] = {
        {"keyboard capture", {Corvane::CKeyboardTableDelegate::kKeyboardCaptureRole}, "Corvane::CKeyboardLineEdit"},
        {"keyboard capture wins over joystick",
         {Corvane::CKeyboardTableDelegate::kKeyboardCaptureRole, Corvane::CKeyboardTableDelegate::kJoystickCaptureRole},
         "Corvane::CKeyboardLineEdit"},
        {"joystick capture", {Corvane::CKeyboardTableDelegate::kJoystickCaptureRole}, "Corvane::CJoystickLineEdit"},
        {"a key list", {CorvaGUIToolkit::ChoiceListRole}, "QComboBox"},
    };
    for (const auto& c : cases) {
        model.setItem(0, 0, new QStandardItem);
        for (int role : c.roles)
            model.setData(cell, role == CorvaGUIToolkit::ChoiceListRole ? QVariant(QStringList{"1", "2"}) : QVariant(1),
                          role);
        std::unique_ptr<QWidget> editor(delegate.createEditor(view.viewport(), QStyleOptionViewItem(), cell));
        ASSERT_NE(editor, nullptr) << c.name;
        EXPECT_STREQ(editor->metaObject()->className(), c.editorClass) << c.name;
    }
    EXPECT_EQ(delegate.createEditor(view.viewport(), QStyleOptionViewItem(), QModelIndex()), nullptr);
}

class SysOptKeyboardJoystickTest : public OptionPagesTest
{
protected:
    void SetUp() override
    {
        OptionPagesTest::SetUp();
        Corvane::ClientConfig()->SaveConfigXml(Dataloom::CClientConfigManager::EnableNetAndJoystickCheck,
                                               QStringLiteral("true"), false);
    }
};

TEST_F(SysOptKeyboardJoystickTest, ThePortIsShownAndStored)
{
    SystemConfig().SetCOMJoystick(ISystemConfig::COMJoystick(2));
    ASSERT_TRUE(SystemConfig().Save());
    CSystemOptionWidget dialog(nullptr, SystemOptionType::KeyboardAndJoystick);
    auto* port = Field<QComboBox>(dialog, "m_pCmbCOMJoystick2");
    EXPECT_EQ(port->currentText(), QStringLiteral("COM2"));
    Corvane::CBaseSysOpt* page = dialog.CurrentPage();
    EXPECT_FALSE(page->IsChanged());
    port->setCurrentIndex(0);
    EXPECT_TRUE(page->IsChanged()) << "the port alone is a change";
    Field<QPushButton>(dialog, "m_pSaveBtn")->click();
    EXPECT_EQ(int(SystemConfig().GetCOMJoystick()), 0);
    Screenshot(QStringLiteral("SystemOptionKeyboard"), &dialog);
}

TEST_F(SysOptKeyboardJoystickTest, WithoutTheKeyboardSwitchTheEmailModeStillFindsItsPage)
{
    const struct
    {
        const char* name;
        const char* enabled;
        int rows;
    } cases[] = {{"with the keyboard page", "true", 8}, {"without it", "false", 7}};
    for (const auto& c : cases) {
        Corvane::ClientConfig()->SaveConfigXml(Dataloom::CClientConfigManager::EnableNetAndJoystickCheck,
                                               QString::fromLatin1(c.enabled), false);
        CSystemOptionWidget dialog(nullptr, SystemOptionType::AlarmSound);
        auto* list = Field<QListWidget>(dialog, "m_pListWidget");
        EXPECT_EQ(list->count(), c.rows) << c.name;
        EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Alarm Sound")) << c.name;
        auto* stack = Field<QStackedWidget>(dialog, "m_pStackedWidget");
        EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("pageAlarm")) << c.name;
    }
}

TEST_F(SysOptKeyboardJoystickTest, AnOperatorWithoutTheRightSeesThePageReadOnly)
{
    LogInOperator();
    CSystemOptionWidget dialog(nullptr, SystemOptionType::KeyboardAndJoystick);
    EXPECT_FALSE(Field<QComboBox>(dialog, "m_pCmbCOMJoystick2")->isEnabled());
    auto* table = Field<QTreeView>(dialog, "m_pTableView");
    const QModelIndex key = table->model()->index(1, Model::kKeyboardColumn);
    EXPECT_FALSE(key.flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(Field<QPushButton>(dialog, "m_pSaveBtn")->isEnabled());
}

}  // namespace corvane::test
