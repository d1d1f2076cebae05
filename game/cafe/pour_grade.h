#pragma once
// The grade of one latte-art pour: the matched pattern ("" for a plain pour), the
// stars the cup shows and the pour's accuracy.

#include <string>

namespace game {

struct PourGrade {
    std::string pattern;
    int stars = 1;
    double accuracy = -0.5;
};

}  // namespace game
