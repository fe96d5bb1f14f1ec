#include "CorvaGUIToolkit/IntValidator.h"

namespace CorvaGUIToolkit {

CIntValidator::CIntValidator(int bottom, int top, QObject* parent) : QIntValidator(bottom, top, parent) {}

QValidator::State CIntValidator::validate(QString& input, int& position) const
{
    const State state = QIntValidator::validate(input, position);
    if (state != Intermediate)
        return state;
    // More digits only move a number further from zero.
    bool isNumber = false;
    const qlonglong value = locale().toLongLong(input, &isNumber);
    const bool beyondReach = (value > 0 && value > top()) || (value < 0 && value < bottom());
    return isNumber && beyondReach ? Invalid : Intermediate;
}

}  // namespace CorvaGUIToolkit
