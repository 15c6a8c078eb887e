#pragma once
// Parameterised test rows are named after what they test; a test name may
// hold only letters, digits and '_'.
#include <cctype>
#include <string>

inline std::string TestName(std::string text)
{
    for (char& c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return text;
}
