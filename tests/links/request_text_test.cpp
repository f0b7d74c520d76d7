// RequestText as the exam writes it and the viewer reads it, and the play request's building.
#include "links/request_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "links/narration.h"

namespace {

using links::DecodeRequestText;
using links::EncodeRequestText;
using links::RequestBytes;

// The block as UTF-16LE units of the given text, blank-padded, cut to 255 bytes.
RequestBytes Expected(const std::u16string& units) {
  RequestBytes bytes;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char16_t u = i / 2 < units.size() ? units[i / 2] : u' ';
    bytes[i] = static_cast<std::uint8_t>(i % 2 == 0 ? u & 0xFF : u >> 8);
  }
  return bytes;
}

TEST(RequestText, FiveCharacterRequestFillsTheBlockWithBlanks) {
  const RequestBytes bytes = EncodeRequestText("v2302");
  const std::vector<std::uint8_t> request = {'v', 0, '2', 0, '3', 0, '0', 0, '2', 0};
  EXPECT_TRUE(std::equal(request.begin(), request.end(), bytes.begin()));
  for (std::size_t i = 10; i < 254; i += 2) {  // 122 blanks
    EXPECT_EQ(bytes[i], 0x20) << i;
    EXPECT_EQ(bytes[i + 1], 0x00) << i;
  }
  EXPECT_EQ(bytes[254], 0x20);  // the low byte of one more blank
}

TEST(RequestText, EncodingTable) {
  struct Case {
    std::string request;
    std::u16string units;
  } cases[] = {
      {"v0000", u"v0000"},
      {"", u""},                            // all blanks: byte 0 is 0x20, still pending
      {"v\u00e9\u20ac", u"v\u00e9\u20ac"},  // beyond ASCII: one unit each
      {"\U0001F600", u"\xD83D\xDE00"},      // beyond the BMP: a surrogate pair
      {"v\xff"
       "1",
       u"v?1"},                                            // not UTF-8: '?'
      {std::string(130, 'x'), std::u16string(128, u'x')},  // cut at the block's end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeRequestText(c.request), Expected(c.units)) << c.request;
  }
}

TEST(RequestText, DecodingTable) {
  struct Case {
    RequestBytes bytes;
    std::string text;
  };
  // 126 units of "a", then "bc": the block holds 127 units, so "c" is cut. Set unit by unit:
  // GCC 12 sees false overflows in copying into a long string here.
  std::u16string longUnits(128, u'a');
  longUnits[126] = u'b';
  longUnits[127] = u'c';
  std::string longText(127, 'a');
  longText[126] = 'b';
  const std::vector<Case> cases = {
      {Expected(u"v2302"), "v2302"},
      {Expected(u"   v2316"), "v2316"},  // blanks trimmed at the left too
      {Expected(u"v 23 "), "v 23"},      // inner blanks stay
      {Expected(u""), ""},
      {Expected(u"v\u00e9"), "v\u00e9"},
      {Expected(u"\xD83D\xDE00!"), "\U0001F600!"},
      {Expected(u"\xDE00x"), "?x"},  // half a pair
      {Expected(longUnits), longText},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeRequestText(c.bytes), c.text) << c.text;
  }
}

TEST(RequestText, TheOddLastByteIsNotPartOfTheText) {
  RequestBytes bytes = Expected(u"v2302");
  bytes[254] = 'Z';
  EXPECT_EQ(DecodeRequestText(bytes), "v2302");
}

TEST(NarrationRequest, ModuleAndSectionPartsTable) {
  struct Case {
    std::string sectionRef;
    std::string request;
  } cases[] = {
      {"23-2", "v2302"},     {" 23-2 ", "v2302"}, {"23-16", "v2316"}, {"5-7", "v0507"},
      {"20-10", "v2010"},    {"9-10", "v0910"},   {"23-", "v230"},    {"23", "v230"},
      {"23-2-1", "v2302-1"},  // only the first "-" parts them
      {"ab-2", "v0ab02"},     // a part that is no number counts as 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(links::NarrationRequest(c.sectionRef), c.request) << c.sectionRef;
  }
}

TEST(NarrationRequest, RoundTripThroughTheBlock) {
  for (const std::string ref : {" 23-2 ", "23-16", "20-1"}) {
    const std::string request = links::NarrationRequest(ref);
    EXPECT_EQ(DecodeRequestText(EncodeRequestText(request)), request);
  }
}

}  // namespace
