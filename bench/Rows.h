#pragma once

#include <span>

namespace bench {

/// Scales the work down for a check that the benchmark runs. The figures then mean nothing.
struct Size {
    bool tiny = false;

    int of(int count) const { return tiny ? count / 100 : count; }
    int repetitions(int count) const { return tiny ? 1 : count; }
};

/// Measures one kind of work and prints its lines of the table. Each repetition measures both sides of a
/// ratio one after the other, so that a busy spell of the machine slows them alike.
struct Row {
    const char* name;
    void (*measure)(Size size);
};

std::span<const Row> AllRows();

} // namespace bench
