#pragma once

// Inside the library only: asking a device for a capability document and
// reading the small elements such documents are made of. A missing element
// reads as false, empty or absent; a malformed document as no document.

#include <optional>
#include <string>
#include <vector>

#include "Featrix/EventCapability.h"
#include "Featrix/FeatrixXml.h"
#include "Featrix/PlaybackCapability.h"

namespace Featrix {
class PTZAbility;
}

namespace Featrix::details {

// The preset, patrol, pattern and wiper-status parts of a PTZ ability document.
void ReadPTZParts(const xmlNode* root, PTZAbility& ability);

// The document of that kind from the device logged in under loginID, for the
// channel (-1 for the whole device); false, with the error, when the source
// does not answer.
bool AskCapability(int loginID, int channelNo, const char* kind, std::string& document, CapabilityError& error);

// The ability read from the device's document of that kind; false, with the
// error, when there is none.
template <class Ability>
bool AskAbility(Ability& ability, CapabilityError& error, int loginID, int channelNo, const char* kind)
{
    std::string document;
    if (!AskCapability(loginID, channelNo, kind, document, error))
        return false;
    ability = Ability(document);
    return true;
}

// The same for the queries that give the caller the error code alone
// (0 after an answer).
template <class Ability>
bool AskAbility(Ability& ability, unsigned int& word, int loginID, int channelNo, const char* kind)
{
    CapabilityError error;
    const bool answered = AskAbility(ability, error, loginID, channelNo, kind);
    word = static_cast<unsigned int>(error.iCode);
    return answered;
}

// The document when the text is one with that root; null for an empty text
// (the defaults) and, logged, for a malformed one.
XmlDocument ReadCapability(const std::string& text, const char* root);
// The root of a read document; null for none.
const xmlNode* CapabilityRoot(const XmlDocument& document);

const xmlNode* FirstChild(const xmlNode* parent, const char* name);
// The child's text is "true".
bool ChildFlag(const xmlNode* parent, const char* name);
// A comma list: items in order, empty ones left out.
std::vector<std::string> ListOf(const std::string& text);
// A comma list of numbers; an item that is no number is left out (logged).
std::vector<int> NumbersOf(const std::string& text);
// The child's text as a number; none when there is no such child or it is no number.
std::optional<int> ChildNumber(const xmlNode* parent, const char* name);
// <name> with <min> and <max>, when both are numbers and min <= max; a
// broken one is logged and left out.
std::optional<AbilityBounds> ReadBounds(const xmlNode* parent, const char* name);
// The same for the element itself (name only for the log).
std::optional<AbilityBounds> BoundsOf(const xmlNode* node, const char* name);
AbilityRange ReadRange(const xmlNode* parent, const char* name);
// The device's number when it is one the records can hold, else the fallback
// (logged when the device gave another).
int ReadBoundedNumber(const xmlNode* parent, const char* name, int low, int high, int fallback);
// A count of what a record holds at most: more is taken as most, a negative or
// no number as 0 (logged); 0 when there is no such element.
int ReadClampedCount(const xmlNode* parent, const char* name, int most);

}  // namespace Featrix::details
