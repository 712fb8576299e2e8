// Small helpers both Win32 windows share: twips at a DPI, UTF-16 from the core's UTF-8 and back,
// fonts for the language shown and 32-bit top-down bitmaps from plain pixels.
#pragma once

#include "controls.h"
#include "pictures.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <windows.h>

namespace tovrin::win32 {

// Twips (1/1440 inch) to device pixels at `dpi` dots per inch.
inline int px(int twips, UINT dpi) {
    return MulDiv(twips, static_cast<int>(dpi), 1440);
}

inline RECT pxRect(const controls::Rect& place, UINT dpi) {
    const int left = px(place.left, dpi);
    const int top = px(place.top, dpi);
    return {left, top, left + px(place.width, dpi), top + px(place.height, dpi)};
}

// The core's texts are UTF-8; the windows are UTF-16.
inline std::wstring wide(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    std::wstring out(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, out.data(), static_cast<int>(out.size()));
    return out;
}

inline std::string utf8(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    std::string out(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), size,
                                                                 nullptr, 0, nullptr, nullptr)),
                    '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), static_cast<int>(out.size()),
                        nullptr, nullptr);
    return out;
}

// A window's whole text, however long.
inline std::wstring windowText(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

inline bool faceInstalled(const wchar_t* face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    std::wstring_view(face).copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(
        dc, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM flag) -> int {
            *reinterpret_cast<bool*>(flag) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

// The faces the table names have no Japanese glyphs, and a face the mapper finds by charset
// alone may be twice as wide: Windows' Japanese UI faces have both the glyphs and the Latin
// faces' metrics. Latin and Cyrillic keep the face they are given.
inline void fitToLanguage(LOGFONTW& font) {
    if (i18n::language() != "ja") {
        return;
    }
    static constexpr const wchar_t* kFaces[] = {L"Yu Gothic UI", L"Meiryo UI", L"MS UI Gothic"};
    font.lfCharSet = SHIFTJIS_CHARSET;
    std::fill(std::begin(font.lfFaceName), std::end(font.lfFaceName), L'\0');
    for (const wchar_t* face : kFaces) {
        if (faceInstalled(face)) {
            std::wstring_view(face).copy(font.lfFaceName, LF_FACESIZE - 1);
            return;
        }
    }
}

// A font of `points` at `dpi` for the language shown; the caller deletes it.
inline HFONT makeFont(const char* family, double points, bool bold, UINT dpi) {
    LOGFONTW font{};
    font.lfHeight = -static_cast<LONG>(points * dpi / 72.0 + 0.5);
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS; // a sans serif where the face is missing
    wide(family).copy(font.lfFaceName, LF_FACESIZE - 1);
    fitToLanguage(font);
    return CreateFontIndirectW(&font);
}

// The system's message font at `dpi`, for the language shown; the caller deletes it.
inline HFONT messageFont(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi);
    fitToLanguage(metrics.lfMessageFont);
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

// Where `hwnd` stands centred on its monitor (the primary one if it is on none), by its outer
// size as it is now.
inline POINT centredPosition(HWND hwnd) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcMonitor;
    RECT outer;
    GetWindowRect(hwnd, &outer);
    return {screen.left + (screen.right - screen.left - (outer.right - outer.left)) / 2,
            screen.top + (screen.bottom - screen.top - (outer.bottom - outer.top)) / 2};
}

// Header of a 32-bit top-down DIB of `image`'s size, ready for StretchDIBits.
inline BITMAPINFO dibHeader(const PixelImage& image) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -image.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

} // namespace tovrin::win32
