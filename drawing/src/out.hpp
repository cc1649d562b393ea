// The text of a drawing on its way to the caller's sink, gathered in pieces
// of a few hundred bytes so that the sink is called seldom.
#pragma once

#include <cstddef>

#include "drawing/drawing.hpp"

namespace drawing {

class Out {
public:
    explicit Out(const Sink& sink) : sink_(sink) {}
    ~Out() { flush(); }
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;

    void put(const char* text);
    void put(char c);
    // Writes text as XML character data or attribute value: & < > " ' as
    // entities, and characters that XML 1.0 does not allow (the controls but
    // tab, line feed and carriage return) as '?'.
    void xml(const char* text);
    // An integer in decimal, or in hexadecimal capitals.
    void integer(long long v);
    void hexadecimal(unsigned v);
    // Hands what is gathered to the sink.
    void flush();

private:
    Sink sink_;
    char pending_[512];
    std::size_t size_ = 0;
};

}  // namespace drawing
