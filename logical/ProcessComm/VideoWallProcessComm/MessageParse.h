#pragma once

// The one way a received message becomes its object: the document must have
// the given root and an "event" whose text names a rule; the rule's class
// reads the rest, and a message that is not valid then is dropped.

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "CMarkup/MarkupSTL.h"

namespace Corvane {

template <class Message>
struct MessageRule
{
    const char* event;
    std::unique_ptr<Message> (*make)(CMarkupSTL& xml);
};

template <class Concrete, class Message>
std::unique_ptr<Message> MakeMessage(CMarkupSTL& xml)
{
    return std::make_unique<Concrete>(xml);
}

template <class Message, std::size_t N>
std::unique_ptr<Message> ParseMessage(const std::string& text, const char* root,
                                      const MessageRule<Message> (&rules)[N])
{
    CMarkupSTL xml;
    if (!xml.SetDoc(text) || !xml.FindElem(root) || !xml.IntoElem() || !xml.FindElem("event"))
        return nullptr;
    const std::string event = xml.GetData();
    for (const MessageRule<Message>& rule : rules) {
        if (event == rule.event) {
            std::unique_ptr<Message> message = rule.make(xml);
            return message->IsValid() ? std::move(message) : nullptr;
        }
    }
    return nullptr;
}

}  // namespace Corvane
