#include "cli/notices.h"

#include <iostream>
#include <unordered_set>

#include "cli/cli_errors.h"

namespace {

std::function<void(const std::string& line)>& Taker() {
    static std::function<void(const std::string& line)> taker;
    return taker;
}

} // namespace

void TellNotice(const std::string& line) {
    const std::string shown = ShownToUser(line);
    if (Taker()) {
        Taker()(shown);
        return;
    }
    // One write of the line and its end: lines of processes sharing standard error are not spliced.
    std::cerr << shown + '\n' << std::flush;
}

void TellNoticeOnce(const std::string& line) {
    static std::unordered_set<std::string> told;
    if (told.insert(line).second) TellNotice(line);
}

NoticeTaker::NoticeTaker(std::function<void(const std::string& line)> take) : m_previous(std::move(Taker())) {
    Taker() = std::move(take);
}

NoticeTaker::~NoticeTaker() {
    Taker() = std::move(m_previous);
}
