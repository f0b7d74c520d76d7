// The floor for the course-table benchmarks: the same work as the viewer's table reading and
// finding functions on the same data, in plain memory. It keeps the read texts and stores an
// offset and length per field, numbers each page file once at read time, removes repeats with
// a stamp array and compares prefixes in place. Results are rows, as the real functions give.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

class TableFloor {
 public:
  // Reads "files.bk" and "words.bk" texts as the search window does; the texts must outlive
  // the floor (the window keeps what it read).
  void Read(std::string_view files, std::string_view words);
  std::vector<int> SearchPages(std::string_view text);
  std::vector<int> FilterWords(std::string_view text) const;
  // Reads the history text and matches it against the files table read last.
  std::vector<int> MatchHistory(std::string_view history) const;

 private:
  struct Field {
    std::uint32_t Offset = 0, Length = 0;
  };
  std::string_view File(int row) const;
  std::string_view Title(int row) const;
  std::string_view Word(int row) const;
  std::string_view Pages(int row) const;
  template <typename Fn>
  void ForEachHit(std::string_view upperWord, Fn&& fn) const;

  std::string_view files_, words_;
  std::vector<Field> file_, title_, word_, pages_;
  std::vector<int> number_;
  std::vector<unsigned> stamp_;
  unsigned generation_ = 0;
};

}  // namespace bench
