// Argon2id at the costs every stored form gets takes about a tenth of a
// second and 64 MiB a call, which would hold the fuzzer to a few files a
// second wherever a file holds a clear-text password. This target's own
// crypto_pwhash_str, which the linker takes over libsodium's, makes the same
// kind of stored form at libsodium's lowest costs instead. The reader does
// the same with either: a stored form of lower costs is one it accepts.
#include <sodium.h>

extern "C" int crypto_pwhash_str(char out[crypto_pwhash_STRBYTES], const char* const passwd,
                                 unsigned long long passwdlen, unsigned long long, size_t) {
  return crypto_pwhash_argon2id_str(out, passwd, passwdlen, crypto_pwhash_argon2id_OPSLIMIT_MIN,
                                    crypto_pwhash_argon2id_MEMLIMIT_MIN);
}
