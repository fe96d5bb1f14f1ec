#pragma once

#include <QString>
#include <QStringList>

// The addresses of the add dialog's "IP Region" mode: from the start address
// to the end one, which takes the start's network part.
namespace StornixTable {

struct AddressRange
{
    enum class Refusal
    {
        None,
        Start,  // the start is no IPv4 or IPv6 address: "IP Address is not correct." at the start field
        End,    // the end is none, or not after the start: the message at the end field
        Mixed,  // one IPv4 and one IPv6 address: refused without a message
    };
    Refusal refusal = Refusal::None;
    // The end as the dialog writes it back to its field.
    QString end;
    QStringList addresses;
};

// IPv4: the last numbers count from the start's to the end's (at most 256
// addresses). IPv6: the last groups, read and written in hexadecimal.
AddressRange ExpandAddressRange(const QString& start, const QString& end);

}  // namespace StornixTable
