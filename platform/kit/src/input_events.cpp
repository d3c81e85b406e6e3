#include "input_events.h"

#include <cstring>

#include "letterbox.h"

namespace kit {
namespace {

// The first code point of UTF-8 text; 0 for one beyond Latin-1, whose
// characters are the ones a byte can carry.
uint8_t latin1FromUtf8(const char* text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  if (s[0] < 0x80) return s[0];
  if ((s[0] & 0xE0) == 0xC0 && (s[1] & 0xC0) == 0x80) {
    unsigned code = ((s[0] & 0x1Fu) << 6) | (s[1] & 0x3Fu);
    return code < 256 ? static_cast<uint8_t>(code) : 0;
  }
  return 0;
}

uint8_t shifted(uint8_t c) {
  static const char kPlain[] = "1234567890-=[]\\;',./`";
  static const char kShifted[] = "!@#$%^&*()_+{}|:\"<>?~";
  const char* at = std::strchr(kPlain, c);
  return at != nullptr && c != 0 ? static_cast<uint8_t>(kShifted[at - kPlain]) : c;
}

uint32_t modifiersOf(Uint16 mod) {
  uint32_t m = 0;
  if (mod & KMOD_SHIFT) m |= kModifierShift;
  if (mod & KMOD_CTRL) m |= kModifierCtrl;
  if (mod & KMOD_ALT) m |= kModifierAlt;
  return m;
}

uint32_t buttonModifiers(Uint32 state) {
  uint32_t m = 0;
  if (state & SDL_BUTTON_LMASK) m |= kModifierLeftButton;
  if (state & SDL_BUTTON_RMASK) m |= kModifierRightButton;
  if (state & SDL_BUTTON_MMASK) m |= kModifierMiddleButton;
  return m;
}

uint32_t buttonNumber(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return button;
  }
}

void toMode(const EventScale& scale, int windowX, int windowY, InputEvent* out) {
  const Letterbox box = fitFrame(scale.modeWidth, scale.modeHeight, scale.windowWidth, scale.windowHeight);
  screenToFrame(box, scale.modeWidth, scale.modeHeight, windowX, windowY, &out->x, &out->y);
}

}  // namespace

uint8_t keyCharacter(const SDL_KeyboardEvent& key, const SDL_TextInputEvent* text) {
  if (text != nullptr) return latin1FromUtf8(text->text);
  SDL_Keycode code = key.keysym.sym;
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_ESCAPE: return 27;
    default: break;
  }
  if (code < 32 || code > 126) return 0;
  auto c = static_cast<uint8_t>(code);
  bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
  bool caps = (key.keysym.mod & KMOD_CAPS) != 0;
  uint8_t typed = shift ? shifted(c) : c;
  if (c >= 'a' && c <= 'z') typed = (shift != caps) ? static_cast<uint8_t>(c - 'a' + 'A') : c;
  // Ctrl turns the characters from '@' to '_' (letters in either case) into
  // their control codes, as Windows' keyboard translation does: Ctrl+A 1,
  // Ctrl+[ 27, Ctrl+_ 31.
  if ((key.keysym.mod & KMOD_CTRL) != 0) {
    const uint8_t upper = (typed >= 'a' && typed <= 'z') ? static_cast<uint8_t>(typed - 'a' + 'A') : typed;
    if (upper >= '@' && upper <= '_') return static_cast<uint8_t>(upper & 0x1F);
  }
  return typed;
}

bool translateInput(const SDL_Event& event, const SDL_Event* next, SDL_Keymod keyModifiers, const EventScale& scale,
                    InputEvent* out, bool* usedNext) {
  *usedNext = false;
  *out = InputEvent{};
  out->time = event.common.timestamp;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const SDL_KeyboardEvent& key = event.key;
      const SDL_TextInputEvent* text = nullptr;
      if (event.type == SDL_KEYDOWN && next != nullptr && next->type == SDL_TEXTINPUT) {
        text = &next->text;
        *usedNext = true;
      }
      if (event.type == SDL_KEYUP) out->code = kEventKeyUp;
      else out->code = key.repeat ? kEventKeyRepeat : kEventKeyDown;
      uint32_t scan = static_cast<uint32_t>(key.keysym.scancode) & 0xFF;
      out->message = keyCharacter(key, text) | (scan << 8);
      out->modifiers = modifiersOf(key.keysym.mod);
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      toMode(scale, x, y, out);
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      out->code = event.type == SDL_MOUSEBUTTONDOWN ? kEventMouseDown : kEventMouseUp;
      out->message = buttonNumber(b.button);
      toMode(scale, b.x, b.y, out);
      out->modifiers = modifiersOf(keyModifiers) |
                       (event.type == SDL_MOUSEBUTTONDOWN ? buttonModifiers(SDL_BUTTON(b.button)) : 0);
      return true;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& m = event.motion;
      out->code = kEventMouseMove;
      toMode(scale, m.x, m.y, out);
      out->modifiers = modifiersOf(keyModifiers) | buttonModifiers(m.state);
      return true;
    }
    default: return false;
  }
}

}  // namespace kit
