// The player's settings in the registry, under HKEY_CURRENT_USER\Software\Tovrin, each a REG_SZ
// value holding the core's text for it.
#pragma once

#include <string>
#include <string_view>

namespace tovrin::win32 {

inline constexpr wchar_t kStoreKey[] = L"Software\\Tovrin";
inline constexpr wchar_t kStoreDifficulty[] = L"Difficulty";
inline constexpr wchar_t kStoreSound[] = L"Sound";

// The value's text; "" where it is missing, of another type or longer than any setting's text,
// which the core then reads as the default.
std::string storedText(const wchar_t* name);
// False where the store cannot be written; the game plays on as chosen all the same.
bool storeText(const wchar_t* name, std::string_view text);

} // namespace tovrin::win32
