// A sound module that plays nothing and records what the client asked of it,
// one line a call: "start <file>" and "stop <file>".
#include <string>
#include <vector>

#include <QtGlobal>

#include "ui/SoundModule/SoundModule.h"

namespace {

std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

}  // namespace

extern "C" {

Q_DECL_EXPORT void* CorvaneSoundStart(const char* utf8Path)
{
    Journal().push_back(std::string("start ") + utf8Path);
    return new std::string(utf8Path);
}

Q_DECL_EXPORT void CorvaneSoundStop(void* sound)
{
    auto* path = static_cast<std::string*>(sound);
    Journal().push_back("stop " + *path);
    delete path;
}

Q_DECL_EXPORT std::vector<std::string>* CorvaneSoundJournal()
{
    return &Journal();
}

}  // extern "C"
