#include "core/helpers.h"

Text IntToStr(int value) {
    const std::string digits = std::to_string(value);
    return Text(digits.begin(), digits.end());
}
