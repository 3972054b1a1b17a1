// Test helper: level files hard for the autopilot's planner.
#pragma once

#include <cmath>
#include <string>

namespace testing_support {

// `planets` red planets on a circle of radius 300 round the field's centre, the ship in the middle:
// any of them could take a cable from any other.
inline std::string RingLevel(int planets) {
    std::string text = "Name=Ring of " + std::to_string(planets) + "\nPlayer=512,384\n";
    for (int i = 0; i < planets; ++i) {
        const double angle = i * 2 * 3.14159265358979 / planets;
        text += "Planet=" + std::to_string(static_cast<int>(512 + 300 * std::cos(angle))) + "," +
                std::to_string(static_cast<int>(384 + 300 * std::sin(angle))) + ",0\n";
    }
    return text;
}

// 35 planets 137 by 140 px apart, the three colours running diagonally: a dozen of each.
inline std::string PackedLevel() {
    std::string text = "Name=Packed\nPlayer=40,40\n";
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            text += "Planet=" + std::to_string(100 + x * 137) + "," + std::to_string(100 + y * 140) + "," +
                    std::to_string((x + y) % 3) + "\n";
    return text;
}

}  // namespace testing_support
