// The keys under which the game keeps its records, spelt out once for the tests that read or
// plant values in the store directly. Written out rather than taken from records/, so that a
// test notices when the stored layout moves.
#pragma once

#include <array>

inline constexpr const char* kPlayer1Key = "Software\\Marrowby\\Vantor\\Player1";
inline constexpr const char* kPlayer2Key = "Software\\Marrowby\\Vantor\\Player2";
inline constexpr const char* kCombinedKey = "Software\\Marrowby\\Vantor\\Combined";
// The high-score tables' keys by table index.
inline constexpr std::array<const char*, 3> kTableKeys{kPlayer1Key, kPlayer2Key, kCombinedKey};
