#include "NuvexUtils/NuvexUtils.h"

#include <string>
#include <utility>
#include <vector>

#include "SimulatedSite/Site.h"

namespace {

bool Journal(const char* function, std::vector<std::string> arguments)
{
    return simsite::CSite::Instance()->Call(function, std::move(arguments)).succeed;
}

std::string Text(const char* text)
{
    return text ? text : "null";
}

}  // namespace

bool NUtils_Init()
{
    return Journal(__func__, {});
}

bool NUtils_Fini()
{
    return Journal(__func__, {});
}

bool NUtils_SetLibLoadPath(int kind, const char* path)
{
    return Journal(__func__, {std::to_string(kind), Text(path)});
}

bool NUtils_SetLogToFile(int level, const char* directory, bool autoDelete)
{
    return Journal(__func__, {std::to_string(level), Text(directory), autoDelete ? "1" : "0"});
}
