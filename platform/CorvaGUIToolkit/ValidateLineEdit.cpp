#include "CorvaGUIToolkit/ValidateLineEdit.h"

#include <QValidator>

#include "CorvaGUIToolkit/ToolTip.h"

namespace CorvaGUIToolkit {

namespace {

// Invalid whenever the pattern matches somewhere in the text; it remembers
// the refusal, so that the field tells it apart from a refusal for length.
class CRefusingValidator : public QValidator
{
public:
    CRefusingValidator(const QRegExp& refused, QObject* parent) : QValidator(parent), m_refused(refused) {}

    State validate(QString& input, int& /*pos*/) const override
    {
        m_bRefused = m_refused.indexIn(input) >= 0;
        return m_bRefused ? Invalid : Acceptable;
    }
    bool TakeRefused()
    {
        const bool refused = m_bRefused;
        m_bRefused = false;
        return refused;
    }

private:
    QRegExp m_refused;
    mutable bool m_bRefused = false;
};

}  // namespace

CValidateLineEdit::CValidateLineEdit(QWidget* parent) : CLineEdit(parent) {}

void CValidateLineEdit::SetRegExp(const QRegExp& refused, const QString& message)
{
    auto* rule = new CRefusingValidator(refused, this);
    setValidator(rule);
    disconnect(m_refusalTip);
    m_refusalTip = connect(this, &QLineEdit::inputRejected, this, [this, rule, message] {
        if (validator() == rule && rule->TakeRefused())
            CToolTip::ShowUnder(*this, message);
    });
}

}  // namespace CorvaGUIToolkit
