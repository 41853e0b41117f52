#include "shell/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// Watches every paint of the application for the first one in the window, then hands `work` to the
// event loop, which runs it once the whole paint is done and shown.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> work)
        : QObject(&window), m_window(&window), m_work(std::move(work)) {
        qApp->installEventFilter(this);
        QTimer::singleShot(kFirstPaintPatienceMs, this, [this] { Fire(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window)
            QTimer::singleShot(0, this, [this] { Fire(); });
        return false;
    }

private:
    void Fire() {
        if (!m_work) return;
        qApp->removeEventFilter(this);
        const std::function<void()> work = std::move(m_work);
        m_work = nullptr;
        deleteLater();
        work();
    }

    QPointer<QWidget> m_window;
    std::function<void()> m_work;
};

// Seconds since this process started, from its start time in clock ticks after boot (/proc/self/stat,
// field 22) and the time since boot (/proc/uptime): as fine as the clock tick, 10 ms.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The command name, field 2, is in parentheses and may hold spaces: count from its end.
    std::size_t at = line.rfind(')');
    if (at == std::string::npos) return -1.0;
    for (int field = 2; field < 22 && at != std::string::npos; ++field) at = line.find(' ', at + 1);
    if (at == std::string::npos) return -1.0;
    const double startTicks = std::stod(line.substr(at + 1));
    double uptime = 0.0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - startTicks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

} // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> work) {
    new FirstPaintWatch(window, std::move(work));
}

void LogFirstPaintWhenAsked(QWidget& window) {
    if (qEnvironmentVariableIsEmpty("KH_LOG_FIRST_PAINT")) return;
    AfterFirstPaint(window, [] {
        const double now =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        std::fprintf(stderr, "First paint at %.6f (Unix time), %.2f s after the process started.\n", now,
                     SecondsSinceProcessStart());
    });
}
