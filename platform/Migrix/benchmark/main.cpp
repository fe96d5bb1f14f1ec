// Writes one benchmark database, an empty template of a layout, from its
// schema scripts: MakeBenchmarkDB <output> <script.sql>...
// The file is written under a temporary name and renamed when complete, so a
// failed build never leaves half a template behind.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool ReadScript(const char* path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

bool RunScripts(sqlite3* db, int count, char** scripts)
{
    for (int index = 0; index < count; ++index) {
        std::string text;
        if (!ReadScript(scripts[index], text)) {
            std::fprintf(stderr, "Cannot read %s\n", scripts[index]);
            return false;
        }
        char* message = nullptr;
        if (sqlite3_exec(db, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", scripts[index], message ? message : "failed");
            sqlite3_free(message);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output> <script.sql>...\n", argv[0]);
        return 2;
    }
    const std::string output = argv[1];
    const std::string building = output + ".building";
    std::remove(building.c_str());
    sqlite3* db = nullptr;
    bool written = sqlite3_open(building.c_str(), &db) == SQLITE_OK &&
                   sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
                   RunScripts(db, argc - 2, argv + 2) &&
                   sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    written = sqlite3_close(db) == SQLITE_OK && written;
    if (!written || std::rename(building.c_str(), output.c_str()) != 0) {
        std::fprintf(stderr, "Cannot write %s\n", output.c_str());
        std::remove(building.c_str());
        return 1;
    }
    return 0;
}
