#include "cli/notices.h"

#include <iostream>

namespace {

std::function<void(const std::string& line)>& Taker() {
    static std::function<void(const std::string& line)> taker;
    return taker;
}

} // namespace

void TellNotice(const std::string& line) {
    if (Taker()) {
        Taker()(line);
        return;
    }
    // One write of the line and its end: lines of processes sharing standard error are not spliced.
    std::cerr << line + '\n' << std::flush;
}

NoticeTaker::NoticeTaker(std::function<void(const std::string& line)> take) : m_previous(std::move(Taker())) {
    Taker() = std::move(take);
}

NoticeTaker::~NoticeTaker() {
    Taker() = std::move(m_previous);
}
