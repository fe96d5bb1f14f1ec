#pragma once

#include "logical/PublicInterface/IAbstractSlave.h"

namespace corvane {

// A sub-system of a matrix: its number on the board of the matrix it sits in.
class IAbstractSubsystem : public IAbstractSlave
{
public:
    virtual unsigned int GetSubSystemNo() const = 0;
    virtual unsigned int GetBoardNo() const = 0;
};

}  // namespace corvane
