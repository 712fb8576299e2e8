// Board::restoreGame on any text: never a crash, and a text it takes is a game that saves back
// to the very same text on a board left consistent.
#include "board.h"
#include "fuzz_main.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace tovrin;

struct NoView final : CellView {
    void showPicture(Cell, Picture) override {}
    void setCellEnabled(Cell, bool) override {}
    void beep() override {}
};
struct Still final : RandomSource {
    void reseed() override {}
    double next() override { return 0.5; }
};
// Stopped, so that a restored game's time is what the text says.
struct Stopped final : Clock {
    std::int64_t nowMs() override { return 1'000; }
    Date today() override { return {2026, 12, 14}; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static NoView view;
    static Still random;
    static Stopped clock;
    Board board(view, random, clock);
    board.InitBoard();
    const std::string before = board.saveGame();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!board.restoreGame(text)) {
        FUZZ_CHECK(board.saveGame() == before);
        return 0;
    }
    FUZZ_CHECK(board.consistent());
    FUZZ_CHECK(board.saveGame() == text);
    FUZZ_CHECK(board.MovesMade() >= 0 && !(board.Closed() && !board.IsSolved()));
    return 0;
}
