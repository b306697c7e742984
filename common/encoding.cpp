/*
 * Converts through iconv, with a shortcut that returns pure ASCII unchanged and needs no
 * converter.
 */
#include "common/encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

std::string ToWindows1250(std::string_view utf8) {
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; })) {
    return std::string(utf8);
  }
  // One converter per thread: opening one costs far more than a line.
  thread_local const iconv_t cd = iconv_open("WINDOWS-1250", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no Windows-1250 converter");
  // Null buffers reset the converter to its initial state, so a call that failed earlier leaves
  // nothing behind for this one.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  // A copy, because iconv takes a pointer to non-const input.
  std::string in(utf8);
  std::string out(in.size(), '\0');  // never longer than the UTF-8 text
  char* inPtr = in.data();
  char* outPtr = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  if (done == static_cast<std::size_t>(-1)) {
    throw std::runtime_error("text has no Windows-1250 form: " + std::string(utf8));
  }
  // Cuts the unused tail: a two-byte letter that becomes one byte leaves outLeft = 1, so the
  // length is 1.
  out.resize(out.size() - outLeft);
  return out;
}
