/*
 * Carries narration requests through BKwav: the exam writes the encoded text over the whole block,
 * and the viewer decodes its copy only after clearing the mark with no write in between.
 */
#include "links/narration.h"
#include "links/request_text.h"

namespace links {

void SendToViewer(NamedBlock& bkwav, const std::string& request) {
  bkwav.Write(EncodeRequestText(request));
}

std::optional<std::string> TakeRequest(NamedBlock& bkwav) {
  const std::vector<std::uint8_t> copy = bkwav.Read();
  if (copy.empty() || copy[0] == 0) return std::nullopt;
  if (!bkwav.ClearMarkIfUnchanged(copy)) return std::nullopt;
  return DecodeRequestText(copy);
}

}  // namespace links
