/*
 * Builds a narration clip's address from the request text. The request and its module part are
 * percent-encoded, so every byte other than a letter, a digit or - . _ ~ becomes %XX in upper-case
 * hex.
 */
#include "viewer/narration_clip.h"

namespace viewer {

namespace {

std::string PercentEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      out += ch;
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace

std::string NarrationClipURL(const std::string& fileLocn, const std::string& request) {
  // A request of one character or none gives an empty module; "v05ab" gives "05" and the address
  // fileLocn + "c05/v05ab.wav".
  const std::string module = request.size() > 1 ? request.substr(1, 2) : "";
  return fileLocn + "c" + PercentEncode(module) + "/" + PercentEncode(request) + ".wav";
}

}  // namespace viewer
