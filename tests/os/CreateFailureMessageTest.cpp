/*
 * Checks that a create-failure message quotes the path and then gives the system's description
 * with its trailing periods, spaces and control characters cut off.
 */
#include "os/CreateFailureMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace zengero;

namespace {

TEST(CreateFailureMessageTest, SystemDescriptionLosesTrailingPeriodsAndControls)
{
    // The last row trims to nothing, so that message ends right after the path's period and space.
    const std::pair<std::string, std::string> table[] = {
        {"Access is denied.\r\n", "Access is denied"},
        {"Is a directory", "Is a directory"},
        {"Odd. . .\t\x01", "Odd"},
        {"\xE9rv\xE9nytelen.", "\xE9rv\xE9nytelen"}, // bytes above 0x7F stay
        {". ", ""},
    };
    for (const auto &[description, trimmed] : table)
        EXPECT_EQ(os::CreateFailureMessage("/a b/kimenet.txt", description),
                  "Cannot create file \"/a b/kimenet.txt\". " + trimmed);
}

} // namespace
