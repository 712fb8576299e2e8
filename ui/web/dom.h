// The browser as the page's C++ sees it: a handful of DOM calls, implemented in face.js, and the
// events that come back. An element is a small positive number; 0 is none.
#pragma once

#include "fit.h"
#include "pictures.h"

#include <functional>
#include <string>
#include <vector>

namespace tovrin::web {

using Element = int;

// A new element of `tag` as the last child of `parent` (0: the page's body), with the CSS
// class `cssClass` (may be empty).
Element create(const char* tag, Element parent, const char* cssClass);
// Removes the element and all below it; their handlers go with them.
void remove(Element e);

// Places `e` absolutely, in twips of its parent's content box, at 15 twips to a CSS pixel.
void placeTwips(Element e, int left, int top, int width, int height);
// Only the position, leaving the size to the content.
void moveTwips(Element e, int left, int top);
void sizeTwips(Element e, int width, int height);
// The same in CSS pixels.
void placePixels(Element e, double left, double top, double width, double height);
void sizePixels(Element e, double width, double height);
void setText(Element e, const std::string& text);
// A caption with "&" before its access key: the key, a whole UTF-8 letter, shows underlined.
void setCaption(Element e, const char* caption);
// Tells a screen reader that Alt with `key`, a lower-case letter, presses `e`.
void setAccessKey(Element e, char32_t key);
void setAttribute(Element e, const char* name, const std::string& value);
void setStyle(Element e, const char* property, const std::string& value);
void setDisabled(Element e, bool disabled);
// A hidden element takes no room, shows nothing and is left out for a screen reader.
void setHidden(Element e, bool hidden);
void focus(Element e);
Element focused();
// The element's laid-out width in twips.
int widthTwips(Element e);
// Whether the text of `e` is wider or taller than its box.
bool overflows(Element e);
// Whether `inner` is `outer` or lies within it.
bool contains(Element outer, Element inner);
// Places the absolutely placed `e` right under `anchor`, its left edge on the anchor's, and
// no lower than `margin` CSS pixels above the viewport's bottom: what does not fit scrolls.
void dropBelow(Element e, Element anchor, double margin);

// Draws `picture` in the next frame into the canvas `e`, which fills its parent's box, in whole
// device-pixel blocks; where they leave a margin it takes the picture's top-left colour.
void drawPicture(Element canvas, const PixelImage& picture);
// The mouse pointer over `e` and everything in it.
void setCursor(Element e, const PixelImage& cursor, int hotX, int hotY);

void showModal(Element dialog);
void closeDialog(Element dialog);
// Selects the whole text of the text field `e`.
void selectText(Element e);

// How an offer of a line to share went.
enum class Shared {
    Refused,     // neither a share sheet nor the clipboard took it
    ToSheet,     // the system's share sheet took it
    ToClipboard, // it is on the clipboard
    Cancelled,   // the player closed the share sheet: no failure
};
// Offers `text` to the system's share sheet where the browser has one, else, or where the sheet
// fails, puts it on the clipboard; the handler of onShared() hears later how it went. Call it
// while a click or key is being handled: browsers allow both only then.
void share(const std::string& text);
void onShared(std::function<void(Shared)> handler);

// A short tone through Web Audio.
void beep();
// A short buzz where the browser can vibrate; nothing elsewhere.
void vibrate(int ms);
// The viewport and the pointer as they are now.
Screen screen();
// Long presses, text selection, scrolling and zooming over `e` do nothing: its presses are the
// game's alone.
void holdStill(Element e);
// The tab's storage, which lives as long as the tab, through reloads: the value kept under
// `key`, or "" when none. Writing "" forgets it. A browser that refuses storage keeps nothing.
std::string loadSession(const char* key);
void saveSession(const char* key, const std::string& value);
// The browser's storage for this page, which lives across visits as far as the browser keeps
// it: the same, and as forgiving.
std::string loadSetting(const char* key);
void saveSetting(const char* key, const std::string& value);
// Closes the tab where the browser lets a script do that; else nothing happens.
void closeWindow();
void setTitle(const char* title);
// The player's languages, best first, as the browser gives them ("de-DE").
std::vector<std::string> preferredLanguages();
// The page's language, a BCP 47 tag: what a screen reader speaks and fonts are chosen for.
void setPageLanguage(const std::string& tag);

// A click: a press and a release inside `e`, a key or an assistive technology's press.
void onClick(Element e, std::function<void()> handler);
// The mouse pressed on `e` leaves the focus where it is.
void keepFocusOnPress(Element e);

// A mouse or touch press anywhere in the page, before the click it may become: the innermost
// element made here that holds the place pressed, or 0.
void onPress(std::function<void(Element)> handler);

// A finger or a pen pressed on `start` (as onPress gives it) and lifted (dx, dy) CSS pixels
// away. The handler returns true when it took that as a swipe: no click follows then.
void onSwipe(std::function<bool(Element start, double dx, double dy)> handler);

// A key, from keydown anywhere in the page; a modifier key alone is none.
enum class Key { Other, Left, Right, Up, Down, Escape, Enter, Letter, F10, Space, Tab };
struct KeyPress {
    Key key;
    // For Key::Letter: the letter typed, a lower-case code point (0 if none), and the Latin
    // letter a..z the key stands for on a US layout (0 if none).
    char32_t letter;
    char place;
    bool alt, ctrl, shift, meta;
};
// Whether the press is the letter `key` (lower case): the letter typed, or where the layout
// types no Latin letter (Ctrl+Z on a Russian layout, Alt+M typing "µ"), the key's place.
bool isLetter(const KeyPress& press, char32_t key);
// Returns true when the key was used: the browser then does nothing more with it.
void onKey(std::function<bool(const KeyPress&)> handler);
// The device-pixel ratio or the page's place in the window changed: pictures must be drawn
// again on whole device pixels.
void onRedraw(std::function<void()> handler);
// Whether the page can be seen now: not a tab in the background, nor a locked phone's.
bool pageVisible();
// The page was hidden or shown again; also hidden (false) as the page is left or reloaded, the
// last moment to keep anything.
void onVisible(std::function<void(bool visible)> handler);

// Calls `handler` every `ms` milliseconds until stopTimer(id); returns id, never 0.
int startTimer(int ms, std::function<void()> handler);
// Nothing for 0 or a timer already stopped.
void stopTimer(int id);

} // namespace tovrin::web
