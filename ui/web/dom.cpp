// The C++ side of the DOM calls: handlers kept by element, and the entry points face.js calls
// back with events.
#include "dom.h"

#include <algorithm>
#include <cstdint>
#include <emscripten/emscripten.h>
#include <map>
#include <string_view>
#include <utility>

// Implemented in face.js.
extern "C" {
// Elements cross this boundary as plain ints, flags as 0 or 1, and text as NUL-terminated
// pointers. The wrappers below do every conversion from twips, bools and std::string.
int tovrin_dom_create(const char* tag, int parent, const char* cssClass);
void tovrin_dom_remove(int e);
// A -1 pair leaves that part of the placement alone: moveTwips passes it for the size, and
// sizeTwips and sizePixels pass it for the position.
void tovrin_dom_place(int e, double left, double top, double width, double height);
void tovrin_dom_set_text(int e, const char* text);
void tovrin_dom_set_caption(int e, const char* before, const char* key, const char* after);
void tovrin_dom_set_access_key(int e, int key);
void tovrin_dom_set_attribute(int e, const char* name, const char* value);
void tovrin_dom_set_style(int e, const char* property, const char* value);
void tovrin_dom_set_disabled(int e, int disabled);
void tovrin_dom_set_hidden(int e, int hidden);
int tovrin_dom_contains(int outer, int inner);
int tovrin_dom_overflows(int e);
void tovrin_dom_drop_below(int e, int anchor, double margin);
int tovrin_dom_start_timer(int ms);
void tovrin_dom_stop_timer(int id);
void tovrin_dom_focus(int e);
int tovrin_dom_focused();
double tovrin_dom_width(int e);
void tovrin_dom_draw(int e, const std::uint32_t* argb, int width, int height);
void tovrin_dom_set_cursor(int e, const std::uint32_t* argb, int width, int height, int hotX,
                           int hotY);
void tovrin_dom_show_modal(int e);
void tovrin_dom_close_dialog(int e);
void tovrin_dom_select(int e);
void tovrin_dom_share(const char* text);
void tovrin_dom_listen_click(int e);
void tovrin_dom_keep_focus(int e);
void tovrin_dom_beep();
void tovrin_dom_vibrate(int ms);
// Writes four doubles into `out`, which screen() reads back.
void tovrin_dom_screen(double* out);
void tovrin_dom_hold_still(int e);
// In each storage call `local` is 1 for the page's lasting storage and 0 for the tab's session
// storage, as loadSetting and loadSession pass it.
int tovrin_dom_storage_length(int local, const char* key);
void tovrin_dom_storage_read(int local, const char* key, char* out, int size);
void tovrin_dom_storage_write(int local, const char* key, const char* value);
void tovrin_dom_close_window();
void tovrin_dom_set_title(const char* title);
// The length is the byte count of a newline-separated list, which languages_read then copies out;
// preferredLanguages splits it.
int tovrin_dom_languages_length();
void tovrin_dom_languages_read(char* out, int size);
void tovrin_dom_set_page_language(const char* tag);
int tovrin_dom_visible();
}

namespace tovrin::web {
namespace {

// 1440 twips, one inch, come out as 96 CSS pixels.
constexpr double kTwipsPerPixel = 15.0;

// Divides in double, so 100 twips become about 6.667 CSS pixels and not 6.
double css(int twips) {
    return twips / kTwipsPerPixel;
}

// Function-local statics are built on first use, so both the registration calls and the extern "C"
// entry points can reach them at any time. Each is keyed by element, and one handler is kept per
// element.
std::map<Element, std::function<void()>>& clickHandlers() {
    static std::map<Element, std::function<void()>> handlers;
    return handlers;
}
// This slot and the ones below hold at most one handler each: setting another replaces it, and
// every entry point checks for an empty slot first.
std::function<bool(const KeyPress&)>& keyHandler() {
    static std::function<bool(const KeyPress&)> handler;
    return handler;
}
std::function<void()>& redrawHandler() {
    static std::function<void()> handler;
    return handler;
}
std::function<void(bool)>& visibleHandler() {
    static std::function<void(bool)> handler;
    return handler;
}
std::function<void(Element)>& pressHandler() {
    static std::function<void(Element)> handler;
    return handler;
}
std::function<bool(Element, double, double)>& swipeHandler() {
    static std::function<bool(Element, double, double)> handler;
    return handler;
}

std::function<void(Shared)>& sharedHandler() {
    static std::function<void(Shared)> handler;
    return handler;
}

// Keyed by the id face.js returns from tovrin_dom_start_timer.
std::map<int, std::function<void()>>& timerHandlers() {
    static std::map<int, std::function<void()>> handlers;
    return handlers;
}

} // namespace

Element create(const char* tag, Element parent, const char* cssClass) {
    return tovrin_dom_create(tag, parent, cssClass);
}

void remove(Element e) {
    tovrin_dom_remove(e); // forgets the handlers of e and all below it
}

void placeTwips(Element e, int left, int top, int width, int height) {
    tovrin_dom_place(e, css(left), css(top), css(width), css(height));
}

void moveTwips(Element e, int left, int top) {
    tovrin_dom_place(e, css(left), css(top), -1, -1);
}

void sizeTwips(Element e, int width, int height) {
    tovrin_dom_place(e, -1, -1, css(width), css(height));
}

void placePixels(Element e, double left, double top, double width, double height) {
    tovrin_dom_place(e, left, top, width, height);
}

void sizePixels(Element e, double width, double height) {
    tovrin_dom_place(e, -1, -1, width, height);
}

void setText(Element e, const std::string& text) {
    tovrin_dom_set_text(e, text.c_str());
}

// Traced on "Save && &Quit": the "&&" adds "&" to `before`, and the lone "&" makes "Q" the key, so
// `before` is "Save & " and `after` is "uit". Once the key is taken, both "&&" and "&x" keep only
// the character after "&". A final "&" stays as it is.
void setCaption(Element e, const char* caption) {
    // "&&" stands for "&"; the first lone "&" marks the key, which may take up to four bytes.
    std::string before, key, after;
    const std::string_view text = caption;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Text goes into `before` until the key is found and into `after` from then on.
        std::string& into = key.empty() ? before : after;
        if (text[i] != '&' || i + 1 == text.size()) {
            into += text[i];
        } else if (text[i + 1] == '&' || !key.empty()) {
            into += text[++i];
        } else {
            const auto lead = static_cast<unsigned char>(text[++i]);
            // The lead byte gives the UTF-8 length: 0xF0 and up is 4 bytes, 0xE0 is 3, 0xC0 is 2,
            // and everything else is 1. For "&Ä" (bytes 0xC3 0x84) the key is two bytes. substr
            // stops at the end of the text if the sequence is cut short.
            const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            key = text.substr(i, length);
            // The key is never empty here, because the first branch above ensured another byte
            // follows. This skips the key's remaining bytes, and the loop's ++i moves past the
            // last one.
            i += key.size() - 1;
        }
    }
    // With no marked key, the whole caption goes through as plain text, "&&" already reduced to
    // "&".
    if (key.empty()) {
        setText(e, before);
        return;
    }
    tovrin_dom_set_caption(e, before.c_str(), key.c_str(), after.c_str());
}

void setAccessKey(Element e, char32_t key) {
    tovrin_dom_set_access_key(e, static_cast<int>(key));
}

void setAttribute(Element e, const char* name, const std::string& value) {
    tovrin_dom_set_attribute(e, name, value.c_str());
}

void setStyle(Element e, const char* property, const std::string& value) {
    tovrin_dom_set_style(e, property, value.c_str());
}

void setDisabled(Element e, bool disabled) {
    tovrin_dom_set_disabled(e, disabled ? 1 : 0);
}

void setHidden(Element e, bool hidden) {
    tovrin_dom_set_hidden(e, hidden ? 1 : 0);
}

bool overflows(Element e) {
    return tovrin_dom_overflows(e) != 0;
}

bool contains(Element outer, Element inner) {
    return tovrin_dom_contains(outer, inner) != 0;
}

void dropBelow(Element e, Element anchor, double margin) {
    tovrin_dom_drop_below(e, anchor, margin);
}

void focus(Element e) {
    tovrin_dom_focus(e);
}

Element focused() {
    return tovrin_dom_focused();
}

// Adding 0.5 before truncating rounds to the nearest twip: 10.04 px gives 150.6, then 151.1, then
// 151.
int widthTwips(Element e) {
    return static_cast<int>(tovrin_dom_width(e) * kTwipsPerPixel + 0.5);
}

// Hands face.js a pointer into `picture.argb` together with the width and height, so the buffer
// must hold width times height values.
void drawPicture(Element canvas, const PixelImage& picture) {
    tovrin_dom_draw(canvas, picture.argb.data(), picture.width, picture.height);
}

void setCursor(Element e, const PixelImage& cursor, int hotX, int hotY) {
    tovrin_dom_set_cursor(e, cursor.argb.data(), cursor.width, cursor.height, hotX, hotY);
}

void showModal(Element dialog) {
    tovrin_dom_show_modal(dialog);
}

void closeDialog(Element dialog) {
    tovrin_dom_close_dialog(dialog);
}

void selectText(Element e) {
    tovrin_dom_select(e);
}

void share(const std::string& text) {
    tovrin_dom_share(text.c_str());
}

void onShared(std::function<void(Shared)> handler) {
    sharedHandler() = std::move(handler);
}

void beep() {
    tovrin_dom_beep();
}

void vibrate(int ms) {
    tovrin_dom_vibrate(ms);
}

Screen screen() {
    // Zero-initialised so that a slot face.js does not write reads as 0. The fourth slot is a flag
    // sent as a number, where nonzero means true.
    double values[4] = {};
    tovrin_dom_screen(values);
    return {values[0], values[1], values[2], values[3] != 0};
}

void holdStill(Element e) {
    tovrin_dom_hold_still(e);
}

namespace {

// A length of 0 or less gives "". Otherwise the buffer gets one extra byte for the terminating NUL
// the read writes, which resize then drops: "abc" has length 3 and a buffer of 4.
std::string load(bool local, const char* key) {
    const int length = tovrin_dom_storage_length(local ? 1 : 0, key);
    if (length <= 0) {
        return {};
    }
    std::string value(static_cast<std::size_t>(length) + 1, '\0');
    tovrin_dom_storage_read(local ? 1 : 0, key, value.data(), length + 1);
    value.resize(static_cast<std::size_t>(length));
    return value;
}

void save(bool local, const char* key, const std::string& value) {
    // An empty value is sent as nullptr, which is the path that forgets the key.
    tovrin_dom_storage_write(local ? 1 : 0, key, value.empty() ? nullptr : value.c_str());
}

} // namespace

std::string loadSession(const char* key) {
    return load(false, key);
}

void saveSession(const char* key, const std::string& value) {
    save(false, key, value);
}

std::string loadSetting(const char* key) {
    return load(true, key);
}

void saveSetting(const char* key, const std::string& value) {
    save(true, key, value);
}

void closeWindow() {
    tovrin_dom_close_window();
}

void setTitle(const char* title) {
    tovrin_dom_set_title(title);
}

// The list is newline-separated: "de-DE\nen" gives {"de-DE", "en"}. find returns npos on the last
// entry and min clamps it to the size. An empty list gives no entries, and a trailing newline adds
// none.
std::vector<std::string> preferredLanguages() {
    const int length = tovrin_dom_languages_length();
    std::string all(static_cast<std::size_t>(length) + 1, '\0');
    tovrin_dom_languages_read(all.data(), length + 1);
    all.resize(static_cast<std::size_t>(length));
    std::vector<std::string> languages;
    for (std::size_t from = 0; from < all.size();) {
        const std::size_t end = std::min(all.find('\n', from), all.size());
        languages.push_back(all.substr(from, end - from));
        from = end + 1;
    }
    return languages;
}

void setPageLanguage(const std::string& tag) {
    tovrin_dom_set_page_language(tag.c_str());
}

// Example of the fallback: Ctrl+Z on a Russian layout types 'я' with place 'z', so isLetter(press,
// U'z') holds. On AZERTY the key at the US 'q' place types 'a', which is Latin, so only 'a'
// matches.
bool isLetter(const KeyPress& press, char32_t key) {
    const bool latin = press.letter >= U'a' && press.letter <= U'z';
    return press.letter == key || (!latin && press.place != 0 && char32_t(press.place) == key);
}

// Calling this again for `e` replaces its handler, and face.js is asked to listen again.
void onClick(Element e, std::function<void()> handler) {
    clickHandlers()[e] = std::move(handler);
    tovrin_dom_listen_click(e);
}

void keepFocusOnPress(Element e) {
    tovrin_dom_keep_focus(e);
}

void onKey(std::function<bool(const KeyPress&)> handler) {
    keyHandler() = std::move(handler);
}

void onRedraw(std::function<void()> handler) {
    redrawHandler() = std::move(handler);
}

bool pageVisible() {
    return tovrin_dom_visible() != 0;
}

void onVisible(std::function<void(bool)> handler) {
    visibleHandler() = std::move(handler);
}

void onSwipe(std::function<bool(Element, double, double)> handler) {
    swipeHandler() = std::move(handler);
}

void onPress(std::function<void(Element)> handler) {
    pressHandler() = std::move(handler);
}

// The handler is stored under the id face.js returns. tovrin_timer ignores any id that is not in
// the map.
int startTimer(int ms, std::function<void()> handler) {
    const int id = tovrin_dom_start_timer(ms);
    timerHandlers()[id] = std::move(handler);
    return id;
}

// The entry is erased after the browser timer stops, so a tick that arrives later finds no
// handler.
void stopTimer(int id) {
    if (id != 0) {
        tovrin_dom_stop_timer(id);
        timerHandlers().erase(id);
    }
}

} // namespace tovrin::web

using namespace tovrin::web;

// Called by face.js.
extern "C" {

// A click on an element with no handler, such as one already forgotten, does nothing.
EMSCRIPTEN_KEEPALIVE void tovrin_clicked(int e) {
    const auto found = clickHandlers().find(e);
    if (found != clickHandlers().end()) {
        // A copy: the handler may remove its own element.
        const std::function<void()> handler = found->second;
        handler();
    }
}

// Called from face.js as elements are removed, so tovrin_clicked never reaches a handler whose
// element is gone.
EMSCRIPTEN_KEEPALIVE void tovrin_forget(int e) {
    clickHandlers().erase(e);
}

// Returns 0 when no handler is set, which leaves the key to the browser. `place` is narrowed to
// char, which holds a..z or 0.
EMSCRIPTEN_KEEPALIVE int tovrin_key(int key, int letter, int place, int alt, int ctrl, int shift,
                                    int meta) {
    if (!keyHandler()) {
        return 0;
    }
    const KeyPress press{static_cast<Key>(key),
                         static_cast<char32_t>(letter),
                         static_cast<char>(place),
                         alt != 0,
                         ctrl != 0,
                         shift != 0,
                         meta != 0};
    // Calls a copy, so the handler can replace itself through onKey while it runs.
    const std::function<bool(const KeyPress&)> handler = keyHandler();
    return handler(press) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tovrin_pressed(int e) {
    if (pressHandler()) {
        const std::function<void(Element)> handler = pressHandler();
        handler(e);
    }
}

// Returns 0 when no handler is set, so the press is never taken as a swipe and its click goes
// ahead.
EMSCRIPTEN_KEEPALIVE int tovrin_swiped(int e, double dx, double dy) {
    if (!swipeHandler()) {
        return 0;
    }
    const std::function<bool(Element, double, double)> handler = swipeHandler();
    return handler(e, dx, dy) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tovrin_timer(int id) {
    const auto found = timerHandlers().find(id);
    if (found != timerHandlers().end()) {
        // A copy: the handler may stop its own timer.
        const std::function<void()> handler = found->second;
        handler();
    }
}

EMSCRIPTEN_KEEPALIVE void tovrin_visible(int visible) {
    if (visibleHandler()) {
        const std::function<void(bool)> handler = visibleHandler();
        handler(visible != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void tovrin_shared(int result) {
    // Any result outside 0..Cancelled is dropped. The enumerators run from 0 in declaration order,
    // with Cancelled last.
    if (sharedHandler() && result >= 0 && result <= static_cast<int>(Shared::Cancelled)) {
        const std::function<void(Shared)> handler = sharedHandler();
        handler(static_cast<Shared>(result));
    }
}

// Does nothing until onRedraw has set a handler.
EMSCRIPTEN_KEEPALIVE void tovrin_redraw() {
    if (redrawHandler()) {
        redrawHandler()();
    }
}
}
