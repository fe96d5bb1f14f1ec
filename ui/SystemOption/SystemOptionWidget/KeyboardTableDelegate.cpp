#include "ui/SystemOption/SystemOptionWidget/KeyboardTableDelegate.h"

#include <QAbstractItemView>

#include "ui/SystemOption/SystemOptionWidget/JoystickLineEdit.h"
#include "ui/SystemOption/SystemOptionWidget/KeyboardLineEdit.h"

namespace Corvane {

namespace {

template <class Edit>
QWidget* CaptureEditor(QWidget* parent, const QModelIndex& index)
{
    auto* edit = new Edit(parent);
    edit->setReadOnly(true);
    edit->setText(index.data(Qt::DisplayRole).toString());
    return edit;
}

}  // namespace

CKeyboardTableDelegate::CKeyboardTableDelegate(QAbstractItemView* view) : CorvaGUIToolkit::CTableDelegate(view) {}

QWidget* CKeyboardTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    if (!index.isValid() || !index.model())
        return nullptr;
    if (index.data(kKeyboardCaptureRole).isValid())
        return CaptureEditor<CKeyboardLineEdit>(parent, index);
    if (index.data(kJoystickCaptureRole).isValid())
        return CaptureEditor<CJoystickLineEdit>(parent, index);
    return CorvaGUIToolkit::CTableDelegate::createEditor(parent, option, index);
}

}  // namespace Corvane
