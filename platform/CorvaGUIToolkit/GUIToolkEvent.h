#pragma once

#include <QEvent>

namespace CorvaGUIToolkit {

// The toolkit's own event to the application: type 1000 (QEvent::User) with
// one integer. The client's application-wide filter reads it (the value 0 or
// 1 turns the password-safety tip on or off).
class CGUIToolkEvent : public QEvent
{
public:
    static constexpr int kType = QEvent::User;

    explicit CGUIToolkEvent(int value) : QEvent(static_cast<QEvent::Type>(kType)), m_nValue(value) {}

    int GetValue() const { return m_nValue; }

private:
    int m_nValue;
};

}  // namespace CorvaGUIToolkit
