#pragma once

#include <QtGlobal>

namespace Corvane {

struct tagTranslationLanguage
{
    // The row of the language table; a number read from the configuration
    // keeps its value even outside the table.
    enum LanguageType : qint32
    {
        English = 0,
        Chinese = 1,
        Greek = 2,
        Dutch = 3,
        Czech = 4,
        Slovak = 5,
        French = 6,
        Italian = 7,
        Russian = 8,
        Korean = 9,
        Thai = 10,
        TraditionalChinese = 11,
        Malay = 12,
        Hebrew = 13,
        Bulgarian = 14,
        Portuguese = 15,
        Spanish = 16,
        Polish = 17,
        Hungarian = 18,
        German = 19,
        Croatian = 20,
        Finnish = 21,
        Vietnamese = 22,
        Japanese = 23,
        Turkish = 24,
        Danish = 25,
        Norwegian = 26,
        Romanian = 27,
        Slovenian = 28,
        Serbian = 29,
        Estonian = 30,
        Swedish = 31,
        Lithuanian = 32,
    };
};

}  // namespace Corvane
