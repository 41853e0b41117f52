#pragma once
// The two ways a run of the command line fails, each with its exit status: bad input (2) and a failure
// while computing (1). The message is one line that names the argument and what was expected.
#include <stdexcept>
#include <string>
#include <string_view>

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitComputeFailure = 1;
inline constexpr int kExitBadInput = 2;

// The most of a typed text a message quotes, in characters.
inline constexpr std::size_t kMostQuoted = 100;

// `message` as it may be shown: each text in double quotes (what was typed) cut to kMostQuoted
// characters, with its whole length said after it, and so each word outside quotes (an option's name
// as typed); a NUL or another control character (but a line
// end) written as \0 or \xHH, so that nothing cuts or garbles the line. UTF-8 is kept whole.
std::string ShownToUser(std::string_view message);

// Bad input: `argument` is the option or field at fault ("--date", "date").
class InputError : public std::runtime_error {
public:
    InputError(std::string argument, const std::string& message)
        : std::runtime_error(ShownToUser(argument + ": " + message)), m_argument(std::move(argument)) {}
    const std::string& Argument() const { return m_argument; }

private:
    std::string m_argument;
};

// A computation that failed for input that was well formed (a moment the ephemeris cannot give).
class ComputeError : public std::runtime_error {
public:
    explicit ComputeError(const std::string& message) : std::runtime_error(ShownToUser(message)) {}
};
