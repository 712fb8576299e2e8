// The settings' and records' registry values: read back whatever is there without failing,
// written when the player changes a setting or solves a game.
#include "store.h"

#include "winutil.h"

#include <algorithm>
#include <vector>
#include <windows.h>

namespace tovrin::win32 {

std::string storedText(const wchar_t* name, std::size_t longest) {
    // One character more than the longest text, for its terminator, and one more that stays 0:
    // a value stored without its terminator then still ends inside the buffer.
    std::vector<wchar_t> text(longest + 2, L'\0');
    DWORD size = static_cast<DWORD>((longest + 1) * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, kStoreKey, name, RRF_RT_REG_SZ | RRF_NOEXPAND, nullptr,
                     text.data(), &size) != ERROR_SUCCESS) {
        return {};
    }
    // Up to the first terminator within what was read, never past it.
    const std::wstring_view read(text.data(),
                                 std::min<std::size_t>(size / sizeof(wchar_t), longest + 1));
    return utf8(read.substr(0, read.find(L'\0')));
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
