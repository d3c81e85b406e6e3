#include "saver/password_form.h"

#include <sodium.h>

#include <cstdint>
#include <cstring>

#include "saver/settings.h"

static_assert(kPasswordDigestBytes == crypto_pwhash_STRBYTES, "stored form is libsodium's hash string");
static_assert(kPasswordDigestBytes > kMaxPasswordChars && kPasswordDigestBytes <= 32767,
              "a stored form must never be mistaken for a clear-text record");

namespace {

constexpr unsigned long long kPasses = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kMemoryBytes = crypto_pwhash_MEMLIMIT_INTERACTIVE;
// Base64 without padding of the 16-byte salt and the 32-byte hash.
constexpr std::size_t kSaltChars = 22;
constexpr std::size_t kHashChars = 43;

// libsodium picks its fastest routines once; every later call is a no-op.
bool sodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// Walks a hash string from its start; every step fails once one has.
class FormReader {
 public:
  explicit FormReader(const std::string& text) : text_(text) {}

  bool ok() const { return ok_; }
  std::size_t position() const { return at_; }

  void literal(const char* expected) {
    const std::size_t length = std::strlen(expected);
    ok_ = ok_ && text_.compare(at_, length, expected) == 0;
    if (ok_) at_ += length;
  }
  // A decimal number as libsodium writes one (no sign, no leading zero),
  // no larger than `most`.
  void number(std::uint64_t most) {
    std::uint64_t value = 0;
    const std::size_t start = at_;
    while (ok_ && at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      value = value * 10 + static_cast<std::uint64_t>(text_[at_] - '0');
      ok_ = value <= most;
      ++at_;
    }
    ok_ = ok_ && at_ > start && !(text_[start] == '0' && at_ - start > 1);
  }
  void base64(std::size_t count) {
    for (std::size_t i = 0; ok_ && i < count; ++i, ++at_) {
      const char c = at_ < text_.size() ? text_[at_] : '\0';
      ok_ = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    }
  }
  void zerosToTheEnd() {
    for (; ok_ && at_ < text_.size(); ++at_) ok_ = text_[at_] == '\0';
  }

 private:
  const std::string& text_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

}  // namespace

bool makeStoredForm(const char* text, std::size_t length, std::string& stored) {
  // Zeroed first, so the bytes behind the hash string are always the same.
  char digest[crypto_pwhash_STRBYTES] = {};
  if (!sodiumReady() || crypto_pwhash_str(digest, text, length, kPasses, kMemoryBytes) != 0) return false;
  stored.assign(digest, sizeof digest);
  return true;
}

bool storedFormMatches(const std::string& stored, const char* text, std::size_t length) {
  if (stored.size() != static_cast<std::size_t>(kPasswordDigestBytes) || !sodiumReady()) return false;
  // c_str() ends the stored form with a 0 even when the file filled all of it.
  return crypto_pwhash_str_verify(stored.c_str(), text, length) == 0;
}

bool isAcceptableStoredForm(const std::string& stored) {
  if (stored.size() != static_cast<std::size_t>(kPasswordDigestBytes)) return false;
  FormReader form(stored);
  form.literal(crypto_pwhash_argon2id_STRPREFIX "v=19$m=");
  form.number(kMemoryBytes / 1024);  // the string counts kibibytes
  form.literal(",t=");
  form.number(kPasses);
  form.literal(",p=1$");
  form.base64(kSaltChars);
  form.literal("$");
  form.base64(kHashChars);
  const std::size_t hashStringEnd = form.position();
  form.zerosToTheEnd();
  // libsodium has the last word: it refuses costs below its minimums.
  return form.ok() && hashStringEnd < stored.size() && sodiumReady() &&
         crypto_pwhash_str_needs_rehash(stored.c_str(), kPasses, kMemoryBytes) != -1;
}
