// Names for the cases of parameterised tables, so that `ctest -N` and every failure say which case
// it was. A case type also gets a PrintTo (beside it, where gtest looks) so that its failures and its
// ctest entry print the case instead of its bytes.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// A test name from text: each run of characters a test name may not hold becomes one '_'. With
// `spell`, signs, points and commas are written out instead, since in a printed value they matter.
inline std::string TestNameFrom(const std::string& text, bool spell = false) {
    std::string name;
    for (const char c : text) {
        const char* word = !spell     ? nullptr
                           : c == '-' ? "minus"
                           : c == '+' ? "plus"
                           : c == '.' ? "point"
                           : c == ',' ? "comma"
                                      : nullptr;
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (word)
            name += word;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "empty" : name;
}

// The name generator for tables whose cases have a `name`.
struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return TestNameFrom(info.param.name);
    }
};

// The name generator for tables of cases named by their PrintTo.
struct PrintedName {
    template <typename Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return TestNameFrom(testing::PrintToString(info.param));
    }
};

// The same for numbers, or cases printed with them, where a sign or a point tells cases apart.
struct ValueName {
    template <typename Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return TestNameFrom(testing::PrintToString(info.param), true);
    }
};

// The name generator for tables of strings: the string itself.
struct StringName {
    template <typename Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return TestNameFrom(std::string(info.param));
    }
};
