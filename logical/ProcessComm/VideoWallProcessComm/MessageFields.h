#pragma once

// Reads children of the current element into the fields of a record, in the
// order of a table: each search goes on after the child found last, so a
// child that comes before it in the document is not found.

#include <cstddef>
#include <string>

#include "CMarkup/MarkupSTL.h"
#include "logical/ProcessComm/VideoWallProcessComm/MessageNumber.h"

namespace Corvane {

template <class Record>
struct MessageField
{
    const char* name;
    void (*read)(Record& record, const std::string& text);
};

// True when at least one of the children was found.
template <class Record, std::size_t N>
bool ReadMessageFields(CMarkupSTL& xml, Record& record, const MessageField<Record> (&fields)[N])
{
    bool found = false;
    for (const MessageField<Record>& field : fields) {
        if (xml.FindChildElem(field.name)) {
            field.read(record, xml.GetChildData());
            found = true;
        }
    }
    return found;
}

// The text of the first of the named children that exists, tried in order.
template <std::size_t N>
bool ReadFirstChild(CMarkupSTL& xml, const char* const (&names)[N], std::string& text)
{
    for (const char* name : names) {
        if (xml.FindChildElem(name)) {
            text = xml.GetChildData();
            return true;
        }
    }
    return false;
}

}  // namespace Corvane
