// The password's stored form: a libsodium Argon2id hash string, salt and
// costs inside, zero-padded to kPasswordDigestBytes.
#ifndef VORTALINE_SAVER_PASSWORD_FORM_H
#define VORTALINE_SAVER_PASSWORD_FORM_H

#include <cstddef>
#include <string>

// The stored form of a text of `length` bytes, at the costs every new stored
// form gets. False (and `stored` untouched) when the hash could not be made.
bool makeStoredForm(const char* text, std::size_t length, std::string& stored);

// Whether `text` is the password whose stored form is `stored`.
bool storedFormMatches(const std::string& stored, const char* text, std::size_t length);

// Whether `stored` has the shape makeStoredForm gives, asks no more memory
// and no more passes of each check than makeStoredForm does, and is a hash
// string libsodium reads. A stored form from a file must pass this: one that
// asks for a gigabyte would make every check at the prompt take seconds, and
// one that cannot be checked would leave no way to end by the password.
bool isAcceptableStoredForm(const std::string& stored);

#endif
