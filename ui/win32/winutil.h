// Small helpers both Win32 windows share: twips at a DPI, wide strings from the control
// table, fonts and 32-bit top-down bitmaps from plain pixels.
#pragma once

#include "controls.h"
#include "pictures.h"

#include <string>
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

// The control table's texts are plain ASCII.
inline std::wstring wide(const std::string& text) {
    return std::wstring(text.begin(), text.end());
}

// A font of `points` at `dpi`; the caller deletes it.
inline HFONT makeFont(const char* family, double points, bool bold, UINT dpi) {
    LOGFONTW font{};
    font.lfHeight = -static_cast<LONG>(points * dpi / 72.0 + 0.5);
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS; // a sans serif where the face is missing
    const std::wstring face = wide(family);
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&font);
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
