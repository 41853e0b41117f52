#pragma once
// The notices of a run: what it tells on standard error without stopping (the one place taken of
// several a name shares, the zone of the nearest place, a preference file read in part). Each is one
// line, written whole.
#include <functional>
#include <string>

// Tells `line` (without a line end; what was typed in it cut as ShownToUser cuts it): on standard
// error, or to the taker in place while one lives.
void TellNotice(const std::string& line);

// Tells `line` as TellNotice does, unless this process told the same line by this function before: a
// batch of ten thousand births in one town says once that its name is shared.
void TellNoticeOnce(const std::string& line);

// While it lives, the notices go to `take` in place of standard error: the Python package gathers
// them, to give each as a warning of its own.
class NoticeTaker {
public:
    explicit NoticeTaker(std::function<void(const std::string& line)> take);
    ~NoticeTaker();
    NoticeTaker(const NoticeTaker&) = delete;
    NoticeTaker& operator=(const NoticeTaker&) = delete;

private:
    std::function<void(const std::string& line)> m_previous;
};
