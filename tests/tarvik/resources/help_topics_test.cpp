// SPDX-FileCopyrightText: 2026 The Tarvik and Oculix developers
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tarvik/resources/command_table.h"

namespace {

// The topic names of the help's topic map, one "name file" pair per line.
std::set<std::string> HelpTopicNames() {
    std::ifstream map(TEST_FIXTURES_DIR "/../../tarvik/resources/help/topics.txt");
    std::set<std::string> names;
    std::string line;
    while (std::getline(map, line)) {
        std::istringstream fields(line);
        std::string name;
        if (fields >> name) names.insert(name);
    }
    return names;
}

}  // namespace

// Context help opens the page of a command by the command's name, so each needs a topic.
TEST(HelpTopics, EveryCommandHasATopicByItsName) {
    const auto topics = HelpTopicNames();
    ASSERT_FALSE(topics.empty()) << "topics.txt not found or empty";
    for (const auto& command : tarvik::CommandTable())
        EXPECT_TRUE(topics.count(command.name)) << command.name << " has no help topic";
}
