/*
 * Checks two functions on status text: redactToken, which returns the text with token values
 * masked, and parseStatusObject, which returns the parsed object or an empty result. The redaction
 * rows compare whole strings, so spacing, key order and escapes outside the masked value must
 * survive. The parser test covers accepted objects first, then a list of texts that must be
 * refused.
 */
#include "com/qiv/sdk/extension/StatusText.h"

#include <gtest/gtest.h>

using com::qiv::sdk::extension::parseStatusObject;
using com::qiv::sdk::extension::redactToken;

namespace {

TEST(StatusText, RedactsTheTokenValueAndKeepsEverythingElseAsGiven) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"token":"abc"})", R"({"token":"***"})"},
        {R"({ "isSuc" : true , "token" :  "a\"b\\c" , "userID":"u"})",
         R"({ "isSuc" : true , "token" :  "***" , "userID":"u"})"},
        {R"({"token":12345,"x":1})", R"({"token":"***","x":1})"},
        {R"({"token":{"a":"}","b":[1,2]},"x":1})", R"({"token":"***","x":1})"},
        {R"({"token":["t1","t2"]})", R"({"token":"***"})"},
        {R"({"\u0074oken":"abc"})", R"({"\u0074oken":"***"})"},
        {R"({"a":{"token":"inner"},"token":"outer"})", R"({"a":{"token":"***"},"token":"***"})"},
        // Not a key: left alone.
        {R"({"name":"token","tokens":"abc","Token":"x"})",
         R"({"name":"token","tokens":"abc","Token":"x"})"},
        {R"(["token","abc"])", R"(["token","abc"])"},
        // Broken texts are still redacted as far as they go.
        {R"({"token":"abc)", R"({"token":"***")"},
        {R"({"token":)", R"({"token":)"},
        {R"({"token")", R"({"token")"},
        {R"("token":)", R"("token":)"},
        {R"({"token":"x\)", R"({"token":"***")"},
        {"", ""},
        {"plain text", "plain text"},
        {"\"", "\""},
        {"\"\\", "\"\\"},
        {R"("\u00)", R"("\u00)"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(redactToken(in), out) << in;
}

TEST(StatusText, ParsesOnlyJsonObjectsOfSaneDepth) {
    EXPECT_EQ(parseStatusObject(R"({"videoResult":1})")->at("videoResult"), 1);
    EXPECT_TRUE(parseStatusObject(" {} ")->empty());
    EXPECT_TRUE(parseStatusObject(R"({"a":)" + std::string(20, '[') + std::string(20, ']') + "}"));
    // Valid JSON that is not an object fails too, as do trailing text and a byte that is not
    // UTF-8. Twenty nested arrays pass above, a hundred do not.
    const std::string bad[] = {"",
                               "{",
                               "[]",
                               "1",
                               "\"s\"",
                               "null",
                               "{}x",
                               "{\"a\":\xff}",
                               "{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}"};
    for (const auto& text : bad)
        EXPECT_FALSE(parseStatusObject(text)) << text;
}

} // namespace
