#pragma once

#include <string>
#include <string_view>

// Qt's DOM and TinyXML build and free their trees recursively, so a document
// nesting thousands of elements would overflow the stack. Every reader of
// outside XML first has the document read through by a streaming parser that
// counts the depth, and hands only a well-formed one within kMaxDepth on.
namespace Foundry::XmlCheck {

// Far deeper than any document of ours or of a device nests.
constexpr int kMaxDepth = 256;

// The parser the document goes to next, and so how its bytes are read.
enum class Reader
{
    // In the encoding the document declares (Qt's DOM).
    Declared,
    // One character per byte whatever the declaration, as TinyXML takes
    // them. Document types, processing instructions and NUL bytes are
    // refused too: TinyXML reads them differently from a conforming parser,
    // which would let elements hidden from the check reach its parser.
    TinyXml,
};

// The first fault of the document, with its line and column (a NUL byte has
// none): not well-formed XML, nesting deeper than kMaxDepth or, for TinyXML,
// what it reads differently. Empty when the document may be handed on.
std::string FindFault(std::string_view document, Reader reader);

}  // namespace Foundry::XmlCheck
