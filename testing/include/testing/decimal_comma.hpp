// A locale whose decimal point is a comma, for the tests that show that the
// programs keep '.' whatever locale is in force.
#pragma once

namespace circ::testing {

// While an object lives, the German locale is in force where the system has
// it: for the calling thread on POSIX (de_DE.UTF-8, through uselocale), for
// the whole process on Windows (German_Germany.1252, through setlocale,
// msvcrt having no locale per thread). The destructor puts back what was in
// force before.
class DecimalComma {
public:
    DecimalComma();
    ~DecimalComma();
    DecimalComma(const DecimalComma&) = delete;
    DecimalComma& operator=(const DecimalComma&) = delete;

    // Whether the system has the locale, so that it is in force now.
    bool available() const { return german_ != nullptr; }
    // The locale's name, for the message of a test skipped without it.
    static const char* name();

private:
    void* german_;    // the locale in the system's terms; null when the system has none
    void* previous_;  // what the destructor puts back
};

}  // namespace circ::testing
