// Prints, as JSON, what the browser test compares the page with: the board pictures and the
// author dialog's cursor pixel by pixel, and the control table in twips.
#include "board.h"
#include "controls.h"
#include "pictures.h"

#include <cstdio>
#include <string>

namespace {

using namespace tovrin;

void image(const PixelImage& picture) {
    std::printf("{\"width\":%d,\"height\":%d,\"argb\":[", picture.width, picture.height);
    for (std::size_t i = 0; i < picture.argb.size(); ++i) {
        std::printf(i == 0 ? "%u" : ",%u", static_cast<unsigned>(picture.argb[i]));
    }
    std::printf("]}");
}

void rect(const char* name, controls::Rect r) {
    std::printf("\"%s\":{\"left\":%d,\"top\":%d,\"width\":%d,\"height\":%d}", name, r.left, r.top,
                r.width, r.height);
}

} // namespace

int main() {
    std::printf("{\"pictures\":[");
    for (int k = 0; k < kPictureCount; ++k) {
        if (k > 0) {
            std::printf(",");
        }
        image(boardPicture(k));
    }
    std::printf("],\"cursor\":");
    image(authorCursorImage());
    std::printf(",\"cursorHot\":[%d,%d],", kAuthorCursorHotX, kAuthorCursorHotY);
    std::printf("\"caption\":\"%s\",\"menu\":\"%s\",", controls::kFormCaption,
                controls::kMenuAuthor);
    std::printf("\"client\":[%d,%d],\"outerHeight\":%d,", controls::kFormClientWidth,
                controls::kFormClientHeight, controls::kFormOuterHeight);
    std::printf("\"authClient\":[%d,%d],\"authFace\":[%d,%d,%d],", controls::kAuthClientWidth,
                controls::kAuthClientHeight, controls::kAuthFace[0], controls::kAuthFace[1],
                controls::kAuthFace[2]);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const std::string name = "cell" + std::to_string(cellAt(row, column));
            rect(name.c_str(), controls::cellPlace(row, column));
            std::printf(",");
        }
    }
    for (const controls::Button& b :
         {controls::kCmdNone, controls::kCmdMix, controls::kCmdExit, controls::kCmdOK}) {
        rect(b.name, b.place);
        std::printf(",\"%sCaption\":\"%s\",", b.name, b.caption);
    }
    for (const controls::Label& l : {controls::kLabel1, controls::kLabel4}) {
        rect(l.name, l.place);
        std::printf(",\"%sCaption\":\"%s\",\"%sTip\":\"%s\",", l.name, l.caption, l.name, l.tip);
    }
    std::printf("\"CmdOKTip\":\"%s\",\"authName\":\"%s\",\"gameName\":\"%s\"}\n",
                controls::kCmdOKTip, controls::kAuthSpokenName, controls::kCmdNoneSpokenName);
    return 0;
}
