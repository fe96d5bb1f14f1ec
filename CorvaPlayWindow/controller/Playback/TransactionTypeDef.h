#pragma once

namespace CorvaPlayWindow {

// The transaction types of an ATM record search; the playback library knows 0 to 10.
class CTransactionTypeDef
{
public:
    enum Type : int
    {
        AllTransaction = 0,
        Inquiry = 1,
        Withdraw = 2,
        ChangePassword = 3,
        Payment = 4,
        Transfer = 5,
        DepositWithoutCard = 6,
        Deposit = 7,
        Refill = 8,
        SwallowCard = 9,
        Other = 10,
    };

    // The library's trade type: the value for 0 to 10, 0 for anything else.
    static int SwitchTradeType(Type type);
};

}  // namespace CorvaPlayWindow
