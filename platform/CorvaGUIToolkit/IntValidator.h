#pragma once

#include <QIntValidator>

namespace CorvaGUIToolkit {

// Whole numbers from bottom to top. Digits that cannot lead into the range any
// more (70000 for a top of 65535) are refused while typing; a number below the
// bottom stays Intermediate, so the caller's own check names the range.
class CIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    CIntValidator(int bottom, int top, QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;
};

}  // namespace CorvaGUIToolkit
