#pragma once

#include <string>

namespace corvane {

// What an application plug-in's user interface offers a wizard that shows
// the plug-in's main page inside itself: embedding begins once the page is
// borrowed and ends once when it is given back; meanwhile the wizard picks
// the page's views and asks it questions by key. Implemented by the
// plug-ins, so the order of the operations is fixed. GUI thread.
class IEmbedWidget
{
public:
    virtual ~IEmbedWidget() = default;

    virtual bool BeginEmbed() = 0;
    virtual bool EndEmbed() = 0;
    // False for a view the page does not have.
    virtual bool ShowEmbedPage(int& view) = 0;
    // False, leaving answer alone, for a key the page does not know.
    virtual bool GetEmbedValue(const std::string& key, std::string& answer) = 0;
};

}  // namespace corvane
