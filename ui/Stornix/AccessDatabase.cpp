#include "ui/Stornix/AccessDatabase.h"

#include <cstring>

bool AccessDatabase::Init(const char* path, const char* /*password*/)
{
    return path && std::strlen(path) > 4;
}
