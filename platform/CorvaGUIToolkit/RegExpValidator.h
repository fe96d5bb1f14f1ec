#pragma once

#include <QRegularExpressionValidator>

namespace CorvaGUIToolkit {

// The toolkit's input rules, chosen by kind number:
//  - 39: an IPv4 address in dotted form (four numbers 0 to 255);
//  - 48: an e-mail address: at most 254 characters, no white space, control
//    character or ';' ',' '<' '>' '"' (the address lists and mail headers
//    they go into are split and delimited by them);
//  - 50: the characters of an IPv6 address (hex digits, ':' and '.'), at most 45;
//  - any other kind n > 0: a name or password of at most n characters, none of
//    them a control character (16 is the rule of every user-name and password
//    field; 32, 64 ... of other names);
//  - n <= 0: any text without control characters.
// Partial input that can still become acceptable is Intermediate, as for any
// QRegularExpressionValidator, so typing is never blocked half way.
class CRegExpValidator : public QRegularExpressionValidator
{
    Q_OBJECT

public:
    enum Kind
    {
        kIpv4Address = 39,
        kEmailAddress = 48,
        kIpv6Address = 50,
    };

    explicit CRegExpValidator(int kind, QObject* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
