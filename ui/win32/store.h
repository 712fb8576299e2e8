// The player's settings and records in the registry, under HKEY_CURRENT_USER\Software\Tovrin,
// each a REG_SZ value holding the core's text for it.
#pragma once

#include "score.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tovrin::win32 {

inline constexpr wchar_t kStoreKey[] = L"Software\\Tovrin";
inline constexpr wchar_t kStoreDifficulty[] = L"Difficulty";
inline constexpr wchar_t kStoreSound[] = L"Sound";
inline constexpr wchar_t kStoreRecords[] = L"Records";

// Longer than any setting's text.
inline constexpr std::size_t kMaxSettingText = 15;
// Longer than any records' text: the tag, the generation, five entries of four numbers and
// today's puzzle's of seven fields, about 370 characters at most.
inline constexpr std::size_t kMaxRecordsText = 511;

// The value's text; "" where it is missing, of another type or longer than `longest`
// characters, which the core then reads as the default.
std::string storedText(const wchar_t* name, std::size_t longest = kMaxSettingText);
// False where the store cannot be written; the game plays on as chosen all the same.
bool storeText(const wchar_t* name, std::string_view text);

// The records' store for the keeper: the value Records.
class RegistryStore final : public score::Store {
public:
    std::string read() override { return storedText(kStoreRecords, kMaxRecordsText); }
    void write(const std::string& text) override { storeText(kStoreRecords, text); }
};

} // namespace tovrin::win32
