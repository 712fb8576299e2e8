// The settings' registry values: read back whatever is there without failing, written when the
// player changes a setting.
#include "store.h"

#include "winutil.h"

#include <windows.h>

namespace tovrin::win32 {

std::string storedText(const wchar_t* name) {
    // Room for the longest setting's text; a longer value is none of the game's.
    wchar_t text[16] = {};
    DWORD size = sizeof(text);
    if (RegGetValueW(HKEY_CURRENT_USER, kStoreKey, name, RRF_RT_REG_SZ | RRF_NOEXPAND, nullptr,
                     text, &size) != ERROR_SUCCESS) {
        return {};
    }
    return utf8(text);
}

bool storeText(const wchar_t* name, std::string_view text) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kStoreKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const std::wstring value = wide(text);
    const LONG status =
        RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

} // namespace tovrin::win32
