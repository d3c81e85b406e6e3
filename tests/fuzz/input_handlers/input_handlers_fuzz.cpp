// The saver's input handlers, its password prompt and its frame loop, fed an
// event script. An input is
//   byte 0     the password flag: the byte less '0', as a signed byte ('0'
//              none, '1' a password; '2' or '/' are flags no settings dialog
//              writes, which the handlers take for none)
//   byte 1     the display mode: (byte - '0') mod 5 picks 640 x 480,
//              800 x 600, 641 x 480, 640 x 481 or 1280 x 1024
//   the password, up to a line feed: any length, set with setPassword (which
//              takes it to its first 0 byte), also when the flag is not 1
//   then events, a letter each with its operand bytes:
//     k c       key down with character c        r c   the same, key repeat
//     K c s     key down, scan code s in the message's second byte
//     t n ...   key downs of the next n bytes
//     p         key downs typing the password as it was set
//     b n       mouse button n down
//     m xx yy   mouse move to x, y (16 bits each, low byte first; taken
//               modulo the mode's size, as the kit gives only points inside)
//     d         focus lost                        a     focus back
//     w n       the timer runs on n tenths of a second
//     W xxxx    the timer runs on that many microseconds (low byte first)
//     .         the pass ends: the logic pass, then the draw pass unless the
//               focus is lost
//   any other byte is skipped; events behind the last '.' get a pass too.
// The run ends where the saver would: after the pass whose logic pass asked
// the loop to end, or at the process's exit on focus loss.
//
// After every step:
// - the typed text holds at most 43 characters from 31 to 126, is ended by
//   its 0 byte, and typedLength is its length; the typing rules hold;
// - SaverState and the prompt's timer state are each one of their values;
//   without a password the prompt never shows;
// - the saver asks to end (the loop's exit, or the process's exit on focus
//   loss) only after Enter with the right password, while nothing has undone
//   it since, or, without a password, after some input; and the right Enter
//   at the prompt, or without a password a click, always leads there;
// - the process ends only on focus loss without a password, with 0, the
//   timer stopped and the loop asked to end; otherwise focus changes change
//   nothing and the answer is StayActive;
// - a mouse move within 4 pixels of the first one changes nothing;
// - a draw pass presents one frame, draws the prompt's picture and one black
//   dot inside it per typed character exactly while the prompt shows,
//   leaves the timer far from its wrap, and changes the state only by the
//   prompt's timeout, which closes it exactly after more than 20 seconds;
// - nothing crashes, overflows or reads past a buffer (ASan, UBSan).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "checked_run.h"
#include "exit_seam.h"

namespace {

struct Mode {
  std::int32_t width;
  std::int32_t height;
};
constexpr Mode kModes[] = {{640, 480}, {800, 600}, {641, 480}, {640, 481}, {1280, 1024}};

class Script {
 public:
  Script(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool done() const { return at_ >= size_; }
  // 0 past the end.
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint32_t lowByteFirst(int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= std::uint32_t{byte()} << (8 * i);
    return value;
  }
  std::string line() {
    std::string text;
    while (!done()) {
      const std::uint8_t b = byte();
      if (b == '\n') break;
      text += static_cast<char>(b);
    }
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

void step(Script& script, CheckedRun& run) {
  switch (script.byte()) {
    case 'k': run.key(kEventKeyDown, script.byte()); break;
    case 'r': run.key(kEventKeyRepeat, script.byte()); break;
    case 'K': run.key(kEventKeyDown, script.lowByteFirst(2)); break;
    case 't':
      for (std::uint8_t n = script.byte(); n > 0 && !script.done(); --n) run.key(kEventKeyDown, script.byte());
      break;
    case 'p': run.typePassword(); break;
    case 'b': run.mouseDown(script.byte()); break;
    case 'm': {
      const std::uint32_t x = script.lowByteFirst(2);
      const std::uint32_t y = script.lowByteFirst(2);
      run.mouseMove(static_cast<std::int32_t>(x % static_cast<std::uint32_t>(run.width())),
                    static_cast<std::int32_t>(y % static_cast<std::uint32_t>(run.height())));
      break;
    }
    case 'd': run.focus(Deactivating); break;
    case 'a': run.focus(Reactivated); break;
    case 'w': run.runTimer(std::uint32_t{script.byte()} * 100000u); break;
    case 'W': run.runTimer(script.lowByteFirst(4)); break;
    case '.': run.pass(); break;
    default: break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Script script(data, size);
  const auto flag = static_cast<std::int16_t>(static_cast<std::int8_t>(script.byte() - '0'));
  const Mode mode = kModes[static_cast<std::uint8_t>(script.byte() - '0') % std::size(kModes)];
  const std::string password = script.line();

  exit_seam::beginInput();
  CheckedRun run(flag, password, mode.width, mode.height);
  while (!run.over() && !script.done()) step(script, run);
  run.finish();
  exit_seam::endInput();
  return 0;
}
