#pragma once
// Whole numbers as texts: written as the generators and dialog fields show them, read as
// dialog fields, command lines and stored texts hold them. Each reading rule is one
// function here, named for its rule.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/text.h"

// The value in decimal, as "%d" formats it.
Text IntToStr(int value);

// Blanks around the number, an optional sign and at least one digit; false for anything
// else and for numbers an int cannot hold.
bool ParseWholeNumber(const Text& text, int& value);

// An optional minus sign and at least one digit, nothing around them (no blanks, no plus);
// false for anything else and for numbers an int cannot hold.
bool ParsePlainWholeNumber(std::u16string_view text, int& value);

// An optional sign and one to ten digits with nothing around them, within [min, max]: a
// 32-bit value of either signedness as a command line writes it in decimal.
bool ParseBoundedNumber(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& value);

// One to eight hexadecimal digits of either case and nothing else: 32 bits.
bool ParseHexDigits(std::string_view digits, std::uint32_t& value);

// The number at the start of a text as the C library's integer reading takes it: white
// space (blank, tab, line feed, vertical tab, form feed, carriage return), an optional
// sign, then the digits up to the first non-digit. Beyond the int range the value stops
// at its ends.
struct LeadingNumber {
    int value = 0;            // 0 when no digit follows
    std::size_t length = 0;   // characters read, white space and sign included; 0 when no digit follows
    bool clamped = false;     // the digits stand for a number an int cannot hold
};
LeadingNumber ReadLeadingNumber(std::u16string_view text);
LeadingNumber ReadLeadingNumber(std::string_view text);
