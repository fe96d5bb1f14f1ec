#pragma once

#include <cstdint>

namespace corvane {

// A record handed to the plug-ins as is; the client neither builds nor reads
// it, so only its layout and defaults are fixed.
struct EventStruct
{
    static constexpr std::uint32_t kUnset = 0xFFFFFFFFu;

    EventStruct() = default;
    EventStruct(std::uint32_t leadingNumber, bool firstFlag, bool secondFlag, bool thirdFlag, bool fourthFlag,
                bool fifthFlag, std::uint32_t firstNumber, std::uint32_t secondNumber, bool sixthFlag)
        : FirstFlag(firstFlag), SecondNumber(secondNumber), SecondFlag(secondFlag), ThirdFlag(thirdFlag),
          FourthFlag(fourthFlag), FifthFlag(fifthFlag), FirstNumber(firstNumber), SixthFlag(sixthFlag),
          LeadingNumber(leadingNumber)
    {
    }

    bool FirstFlag = false;
    std::uint32_t SecondNumber = kUnset;
    bool SecondFlag = false;
    bool ThirdFlag = false;
    bool FourthFlag = false;
    bool FifthFlag = false;
    std::uint32_t FirstNumber = kUnset;
    bool SixthFlag = false;
    std::uint32_t LeadingNumber = kUnset;
};

}  // namespace corvane
