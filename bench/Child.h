#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/// One of the programs beside this one, running with the software renderer until this object goes.
class Child {
public:
    explicit Child(std::vector<std::string> command);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    /// Waits until it has drawn a frame; false when it ended first.
    bool awaitFrame() const;
    /// The frames it has drawn since the last call.
    int framesDrawn() const;
    double cpuSeconds() const;
    pid_t id() const { return m_id; }

private:
    pid_t m_id = 0;
    int m_log = -1;
};

double residentMegabytes(pid_t process);
