#include "CorvaPlayWindow/controller/Playback/TransactionTypeDef.h"

namespace CorvaPlayWindow {

int CTransactionTypeDef::SwitchTradeType(Type type)
{
    return type >= AllTransaction && type <= Other ? type : AllTransaction;
}

}  // namespace CorvaPlayWindow
