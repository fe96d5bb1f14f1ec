#include "Featrix/CapabilityDocument.h"

#include <mutex>
#include <sstream>

#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"

namespace Featrix {

namespace {

using details::kFeatrixLogger;

// The device does not answer the kind of document asked for.
constexpr int kCapabilityUnavailable = 23;

std::mutex& CapabilitySourceMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The simulated site's device logged in under loginID answers with the
// document its description gives for the kind on that channel ("Kind:2"),
// else for the kind, and with an empty one when it gives neither (a PTZ
// channel of the site answers the PTZ ability with its bare support). Each
// request is journalled as "Featrix_<kind>" and takes its scripted outcome.
// The code a scripted refusal of the site gave the calling thread's request.
thread_local std::uint32_t t_siteRefusal = 0;

bool AskSite(int loginID, int channelNo, const std::string& kind, std::string& document)
{
    simsite::CSite* site = simsite::CSite::Instance();
    const simsite::Outcome outcome = site->Call("Featrix_" + kind, {std::to_string(loginID), std::to_string(channelNo)});
    if (!outcome.succeed) {
        t_siteRefusal = outcome.errorCode;
        return false;
    }
    const std::optional<simsite::DeviceInfo> device = site->FindDevice(loginID);
    if (!device)
        return false;
    auto found = device->capabilities.find(kind + ":" + std::to_string(channelNo));
    if (found == device->capabilities.end())
        found = device->capabilities.find(kind);
    document = found == device->capabilities.end() ? std::string() : found->second;
    // A channel the site lists among its PTZ channels has PTZ, whether or not
    // its description spells the ability out.
    if (document.empty() && kind == "PTZAbility" && site->PTZ().Find(simsite::ChannelRef{device->guid, channelNo}))
        document = "<PTZAbility><isSupport>true</isSupport></PTZAbility>";
    return true;
}

CapabilitySource& CurrentCapabilitySource()
{
    static CapabilitySource source = AskSite;
    return source;
}

}  // namespace

void SetCapabilitySource(CapabilitySource source)
{
    std::lock_guard<std::mutex> lock(CapabilitySourceMutex());
    CurrentCapabilitySource() = source ? std::move(source) : CapabilitySource(AskSite);
}

namespace details {

bool AskCapability(int loginID, int channelNo, const char* kind, std::string& document, CapabilityError& error)
{
    CapabilitySource source;
    {
        std::lock_guard<std::mutex> lock(CapabilitySourceMutex());
        source = CurrentCapabilitySource();
    }
    t_siteRefusal = 0;
    if (source && loginID >= 0 && source(loginID, channelNo, kind, document)) {
        error = CapabilityError();
        return true;
    }
    // A device's own refusal keeps its code; anything else is "not offered".
    error.iCode = t_siteRefusal != 0 ? int(t_siteRefusal) : kCapabilityUnavailable;
    error.strText = std::string("The device offers no ") + kind + ".";
    FOUNDRY_LOG_INFO(kFeatrixLogger, "Login %d channel %d: no %s.", loginID, channelNo, kind);
    return false;
}

XmlDocument ReadCapability(const std::string& text, const char* root)
{
    return text.empty() ? nullptr : ReadDocument(text, root, root);
}

const xmlNode* CapabilityRoot(const XmlDocument& document)
{
    return document ? xmlDocGetRootElement(document.get()) : nullptr;
}

const xmlNode* FirstChild(const xmlNode* parent, const char* name)
{
    for (const xmlNode* child = parent ? parent->children : nullptr; child; child = child->next) {
        if (IsElement(child, name))
            return child;
    }
    return nullptr;
}

bool ChildFlag(const xmlNode* parent, const char* name)
{
    return parent && ChildText(parent, name) == "true";
}

std::vector<std::string> ListOf(const std::string& text)
{
    std::vector<std::string> items;
    std::istringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) {
        if (!item.empty())
            items.push_back(item);
    }
    return items;
}

std::vector<int> NumbersOf(const std::string& text)
{
    std::vector<int> numbers;
    for (const std::string& item : ListOf(text)) {
        try {
            numbers.push_back(std::stoi(item));
        } catch (const std::exception&) {
            FOUNDRY_LOG_WARN(kFeatrixLogger, "\"%s\" is no number; left out.", item.c_str());
        }
    }
    return numbers;
}

std::optional<int> ChildNumber(const xmlNode* parent, const char* name)
{
    if (!FirstChild(parent, name))
        return std::nullopt;
    const std::vector<int> numbers = NumbersOf(ChildText(parent, name));
    return numbers.size() == 1 ? std::optional<int>(numbers.front()) : std::nullopt;
}

std::optional<AbilityBounds> BoundsOf(const xmlNode* node, const char* name)
{
    const std::optional<int> minimum = ChildNumber(node, "min");
    const std::optional<int> maximum = ChildNumber(node, "max");
    if (!minimum || !maximum || *minimum > *maximum) {
        FOUNDRY_LOG_WARN(kFeatrixLogger, "The %s range is no range; left out.", name);
        return std::nullopt;
    }
    return AbilityBounds{*minimum, *maximum};
}

std::optional<AbilityBounds> ReadBounds(const xmlNode* parent, const char* name)
{
    const xmlNode* node = FirstChild(parent, name);
    return node ? BoundsOf(node, name) : std::nullopt;
}

AbilityRange ReadRange(const xmlNode* parent, const char* name)
{
    const std::optional<AbilityBounds> bounds = ReadBounds(parent, name);
    return bounds ? AbilityRange{true, bounds->iMin, bounds->iMax} : AbilityRange();
}

int ReadBoundedNumber(const xmlNode* parent, const char* name, int low, int high, int fallback)
{
    if (!FirstChild(parent, name))
        return fallback;
    const std::optional<int> number = ChildNumber(parent, name);
    if (number && *number >= low && *number <= high)
        return *number;
    FOUNDRY_LOG_WARN(kFeatrixLogger, "%s \"%s\" is not within %d to %d; %d is taken.", name,
                     ChildText(parent, name).c_str(), low, high, fallback);
    return fallback;
}

int ReadClampedCount(const xmlNode* parent, const char* name, int most)
{
    if (!FirstChild(parent, name))
        return 0;
    const std::optional<int> count = ChildNumber(parent, name);
    if (count && *count >= 0 && *count <= most)
        return *count;
    const int taken = count && *count > most ? most : 0;
    FOUNDRY_LOG_WARN(kFeatrixLogger, "%s \"%s\" is not within 0 to %d; %d is taken.", name,
                     ChildText(parent, name).c_str(), most, taken);
    return taken;
}

}  // namespace details

}  // namespace Featrix
