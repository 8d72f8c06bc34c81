#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <istream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The baked form of an atlas, which the art baker writes and the game reads: an index,
// art/<atlas>.atlas, and a file for each page. Rows of pixels run from the bottom up.
namespace perch::atlas_file {

constexpr std::array<std::string_view, 4> STAGES{"spring", "summer", "autumn", "winter"};

// A packed page stops at the level where the padding between its drawings is one pixel.
constexpr int PACKED_LEVELS = 4;

struct Box {
  float x = 0, y = 0, width = 0, height = 0;
};

struct Point {
  float x = 0, y = 0;
};

struct Page {
  int width = 0, height = 0;
  bool staged = false;
  // A page that is not packed holds one drawing from edge to edge.
  bool packed = true;
  bool repeatX = false, repeatY = false;
};

// Lengths are in world units from the pivot.
struct Entry {
  std::string name;
  int page = 0;
  float pixelsPerUnit = 100;
  Box frame, trim, uv;
  // Left, bottom, right and top.
  std::array<float, 4> border{};
  std::vector<Point> points;
  std::vector<std::uint16_t> triangles;

  void Transfer(auto& archive) {
    archive(name, page, pixelsPerUnit, frame, trim, uv, border, points, triangles);
  }
};

struct Index {
  std::vector<Page> pages;
  std::vector<Entry> entries;

  void Transfer(auto& archive) { archive(pages, entries); }
};

// One mipmap level of premultiplied RGBA. Flat paint and empty room make long runs of one colour,
// which unpack many times faster than a PNG would.
struct Level {
  int width = 0, height = 0;
  std::vector<std::uint16_t> lengths;
  std::vector<std::uint32_t> colours;

  void Transfer(auto& archive) { archive(width, height, lengths, colours); }

  // Hands the pixels to `take` with the number of their first row, a band of whole rows at a time.
  // Touching fresh memory for a whole page would take longer than unpacking it.
  void Unpack(int bandRows, const auto& take) const {
    std::vector<std::uint32_t> band(static_cast<size_t>(width) * bandRows);
    const size_t runs = std::min(lengths.size(), colours.size());
    size_t run = 0, used = 0;
    for (int row = 0; row < height; row += bandRows) {
      const size_t size = static_cast<size_t>(width) * std::min(bandRows, height - row);
      for (size_t at = 0; at < size && run < runs;) {
        const size_t count = std::min<size_t>(lengths[run] - used, size - at);
        std::fill_n(band.data() + at, count, colours[run]);
        at += count;
        used += count;
        if (used == lengths[run]) used = 0, ++run;
      }
      take(row, std::span<const std::uint32_t>(band.data(), size));
    }
  }
};

inline std::string PageName(std::string_view atlas, size_t number, const Page& page, int stage) {
  return "art/" + std::string(atlas) + "." + std::to_string(number) +
         (page.staged ? "." + std::string(STAGES.at(stage)) : "") + ".page";
}

// Walks a value and hands its plain parts to `Side`, which writes or reads them.
template <class Side>
struct Archive {
  void operator()(auto&... values) { (Visit(values), ...); }

  template <class T>
  void Visit(T& value) {
    auto& side = static_cast<Side&>(*this);
    if constexpr (std::is_trivially_copyable_v<T>) {
      side.Bytes(&value, sizeof value);
    } else if constexpr (requires { value.Transfer(*this); }) {
      value.Transfer(*this);
    } else {
      auto count = static_cast<std::uint32_t>(value.size());
      Visit(count);
      side.Expect(count);
      value.resize(count);
      if constexpr (std::is_trivially_copyable_v<typename T::value_type>) {
        if (count > 0) side.Bytes(value.data(), count * sizeof value[0]);
      } else {
        for (auto& item : value) Visit(item);
      }
    }
  }
};

// Reads values one after another from a stream of `size` bytes, so that a large file is never in
// memory whole.
class Stream : public Archive<Stream> {
public:
  Stream(std::istream& from, size_t size) : _from(from), _rest(size) {}

  template <class T>
  T Next() {
    T value;
    (*this)(value);
    return value;
  }

  void Expect(size_t size) const {
    if (size > _rest) throw std::runtime_error("the baked file is cut short");
  }
  void Bytes(void* to, size_t size) {
    Expect(size);
    if (!_from.read(static_cast<char*>(to), static_cast<std::streamsize>(size))) {
      throw std::runtime_error("the baked file cannot be read");
    }
    _rest -= size;
  }

private:
  std::istream& _from;
  size_t _rest;
};

template <class T>
std::string Write(T value) {
  struct Writer : Archive<Writer> {
    std::string bytes;
    void Expect(size_t) const {}
    void Bytes(const void* from, size_t size) {
      bytes.append(static_cast<const char*>(from), size);
    }
  } writer;
  writer(value);
  return std::move(writer.bytes);
}

template <class T>
T Read(std::string_view bytes) {
  struct Reader : Archive<Reader> {
    std::string_view rest;
    void Expect(size_t size) const {
      if (size > rest.size()) throw std::runtime_error("the baked file is cut short");
    }
    void Bytes(void* to, size_t size) {
      Expect(size);
      std::memcpy(to, rest.data(), size);
      rest.remove_prefix(size);
    }
  } reader;
  reader.rest = bytes;
  T value;
  reader(value);
  return value;
}

}  // namespace perch::atlas_file
