#pragma once
// The two ways a run of the command line fails, each with its exit status: bad input (2) and a failure
// while computing (1). The message is one line that names the argument and what was expected.
#include <stdexcept>
#include <string>

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitComputeFailure = 1;
inline constexpr int kExitBadInput = 2;

// Bad input: `argument` is the option or field at fault ("--date", "date").
class InputError : public std::runtime_error {
public:
    InputError(std::string argument, const std::string& message)
        : std::runtime_error(argument + ": " + message), m_argument(std::move(argument)) {}
    const std::string& Argument() const { return m_argument; }

private:
    std::string m_argument;
};

// A computation that failed for input that was well formed (a moment the ephemeris cannot give).
class ComputeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
