#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

// What the site's store tests read back: a file's bytes, a JSON text parsed.
namespace corvane::test {

// The file's bytes; empty when it cannot be read.
inline std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The JSON the text holds; a failure of the test when it holds none.
inline Json::Value Parsed(const std::string& text)
{
    Json::Value value;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors;
    return value;
}

}  // namespace corvane::test
