#pragma once
// What a command throws for bad input or a failed step: main prints the message as
// one line on stderr and exits with status 2.
#include <stdexcept>
#include <string>

class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The status every refused command exits with.
constexpr int kExitBadInput = 2;
