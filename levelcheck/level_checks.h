// What a level file gets wrong that the game would skip silently or could never finish.
#pragma once

#include <string>
#include <vector>

struct Finding {
    int line;  // from 1
    std::string message;
};

// The findings for one level file's text, in line order.
std::vector<Finding> CheckLevel(const std::string& text);
