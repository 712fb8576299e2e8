// The player's two settings, kept between games by each front-end in its platform's own
// store, and how their stored text is read back: anything that is not a value gives the
// default, so a damaged store never stops the game.
#pragma once

#include "board.h"

#include <string_view>

namespace tovrin::settings {

// The names the values are kept under.
inline constexpr const char* kDifficultyKey = "difficulty";
inline constexpr const char* kSoundKey = "sound";

inline constexpr Difficulty kDefaultDifficulty = Difficulty::Any;
inline constexpr bool kDefaultSound = true;

// How a difficulty is stored: "any", "easy", "medium", "hard", "hardest".
constexpr std::string_view difficultyText(Difficulty d) {
    switch (d) {
    case Difficulty::Any:
        break;
    case Difficulty::Easy:
        return "easy";
    case Difficulty::Medium:
        return "medium";
    case Difficulty::Hard:
        return "hard";
    case Difficulty::Hardest:
        return "hardest";
    }
    return "any";
}
constexpr Difficulty difficultyFrom(std::string_view stored) {
    for (const Difficulty d : kDifficulties) {
        if (stored == difficultyText(d)) {
            return d;
        }
    }
    return kDefaultDifficulty;
}

// How the sound setting is stored: "true" or "false".
constexpr std::string_view soundText(bool on) {
    return on ? "true" : "false";
}
constexpr bool soundFrom(std::string_view stored) {
    return stored == "false" ? false : stored == "true" ? true : kDefaultSound;
}

} // namespace tovrin::settings
