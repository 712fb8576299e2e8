// Test doubles for the board: a view that records the cell operations, a seeded and a
// scripted random source, a clock that moves only when told, and a store in memory.
#pragma once

#include "board.h"
#include "score.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tovrin::testing {

// Keeps what a window would show, and logs each operation as "show C K", "enable C",
// "disable C" or "beep".
class RecordingView : public CellView {
public:
    void showPicture(Cell c, Picture k) override {
        pictures[c] = k;
        record("show " + std::to_string(c) + " " + std::to_string(k));
    }
    void setCellEnabled(Cell c, bool on) override {
        enabled[c] = on;
        record((on ? "enable " : "disable ") + std::to_string(c));
    }
    void beep() override {
        ++beeps;
        record("beep");
    }
    // Not logged: it draws nothing, and comes after nearly every call.
    void commandsChanged() override { ++changes; }
    void record(std::string op) {
        if (logging) {
            log.push_back(std::move(op));
        }
    }

    std::array<int, kCellTableSize> pictures = filled(-1);
    std::array<bool, kCellTableSize> enabled = filled(true);
    std::vector<std::string> log;
    bool logging = true;
    int beeps = 0;
    int changes = 0;

private:
    template <typename T> static std::array<T, kCellTableSize> filled(T value) {
        std::array<T, kCellTableSize> a;
        a.fill(value);
        return a;
    }
};

// Draws from a seeded generator, so that a failing run can be replayed; reseeding from the clock
// is the game's business, not what these tests are about.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    void reseed() override {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937 engine_;
};

// Gives the values it was handed, in turn and then over again, and logs "reseed" in the
// view's log so that tests can see when the board reseeds.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(RecordingView& view) : view_(view) {}

    // Values that make the board draw the partner tiles js (1..8) in turn.
    void drawPartners(std::vector<int> js) {
        values.clear();
        for (int j : js) {
            values.push_back((j - 1 + 0.5) / 8);
        }
    }
    void reseed() override {
        ++reseeds;
        view_.record("reseed");
    }
    double next() override { return values[draws++ % values.size()]; }

    std::vector<double> values = {0.5};
    std::size_t draws = 0;
    int reseeds = 0;

private:
    RecordingView& view_;
};

// Time stands still, and the date stays, until a test moves them.
class FakeClock : public Clock {
public:
    std::int64_t nowMs() override { return now; }
    Date today() override { return date; }
    std::int64_t now = 0;
    Date date{2026, 12, 14};
};

// The records' store, shared by the keepers a test gives it to, as two windows share one.
class MemoryStore : public score::Store {
public:
    std::string read() override { return text; }
    void write(const std::string& t) override {
        text = t;
        ++writes;
    }
    std::string text;
    int writes = 0;
};

} // namespace tovrin::testing
