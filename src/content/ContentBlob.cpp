/*
 * Turns the content parts into a flat run of bytes and back. Write goes through interface
 * pictures, items, skins and sounds in that order, and Read must take them in the same order, as
 * no tags mark the fields. Lists and texts carry their count in front, pictures their width and
 * height. Reader remembers the first refusal, so the reading functions run on with zeros and empty
 * values and Read judges the whole at its end.
 */
#include "content/ContentBlob.h"

#include <cstring>
#include <string>
#include <type_traits>

namespace ch {

namespace {

// No picture or clip of the content comes near these; a count past them is damage.
constexpr uint32_t kMostPixels = 8192;
constexpr uint32_t kMostEntries = 1 << 16;
// 4194304 samples, 16 MiB as floats, or about 95 seconds of one channel at 44100 Hz.
constexpr uint32_t kMostSamples = 1 << 22;

class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& out) : out_(out) {}
  // Copies the value's bytes as they lie in memory, so byte order and layout are those of the
  // machine that wrote them. Changing the type passed here changes the format, and the matching
  // Value call in Reader must change with it.
  template <class T>
  void Value(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    Bytes(&value, sizeof value);
  }
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    out_.insert(out_.end(), p, p + size);
  }
  void Text(const std::string& s) {
    Value(uint32_t(s.size()));
    Bytes(s.data(), s.size());
  }
  // The pixel bytes have no count of their own: Reader works it out as width x height x 4, so the
  // canvas must hold exactly that many.
  void Canvas(const PixelCanvas& c) {
    Value(int32_t(c.width()));
    Value(int32_t(c.height()));
    Bytes(c.rgba().data(), c.rgba().size());
  }

 private:
  std::vector<uint8_t>& out_;
};

// Keeps at_ within bytes_, so the subtraction giving the bytes left cannot wrap. Once ok_ is false
// it stays false and at_ no longer moves.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool ok() const { return ok_; }
  bool atEnd() const { return ok_ && at_ == bytes_.size(); }
  template <class T>
  T Value() {
    T value{};
    Bytes(&value, sizeof value);
    return value;
  }
  void Bytes(void* out, std::size_t size) {
    // With 10 bytes and at_ at 8, a 4-byte value finds 2 left: it is refused, out is untouched and
    // at_ stays 8.
    if (!ok_ || bytes_.size() - at_ < size) {
      ok_ = false;
      return;
    }
    if (size > 0) std::memcpy(out, bytes_.data() + at_, size);
    at_ += size;
  }
  // A count of at most `most` (and of no more entries than there are bytes left); 0 once
  // anything was refused.
  uint32_t Count(uint32_t most = kMostEntries) {
    uint32_t n = Value<uint32_t>();
    // Every entry takes at least one byte, so a count above the bytes left cannot be true, and
    // refusing it here keeps callers from resizing for it.
    if (n > most || n > bytes_.size() - at_) ok_ = false;
    return ok_ ? n : 0;
  }
  std::string Text() {
    std::string s(Count(), '\0');
    Bytes(s.data(), s.size());
    return s;
  }
  // Width and height, both 0..kMostPixels (false otherwise).
  bool Size(int& width, int& height) {
    width = Value<int32_t>();
    height = Value<int32_t>();
    ok_ = ok_ && width >= 0 && height >= 0 && uint32_t(width) <= kMostPixels && uint32_t(height) <= kMostPixels;
    return ok_;
  }
  // Nothing is allocated for more bytes than are left.
  std::vector<uint8_t> Pixels(int width, int height) {
    // Needs sides that passed Size: the largest product, 8192 x 8192 x 4 = 268435456, fits even a
    // 32-bit size_t.
    const std::size_t size = std::size_t(width) * std::size_t(height) * 4;
    ok_ = ok_ && size <= bytes_.size() - at_;
    if (!ok_) return {};
    const auto first = bytes_.begin() + std::ptrdiff_t(at_);
    at_ += size;
    return std::vector<uint8_t>(first, first + std::ptrdiff_t(size));
  }
  PixelCanvas Canvas() {
    int width = 0, height = 0;
    if (!Size(width, height)) return PixelCanvas(0, 0);
    std::vector<uint8_t> rgba = Pixels(width, height);
    return ok_ ? PixelCanvas(width, height, std::move(rgba)) : PixelCanvas(0, 0);
  }

 private:
  std::span<const uint8_t> bytes_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

// An estimate used only to reserve memory; if it falls short, the vector grows and the result is
// the same.
std::size_t PartsSize(const ContentParts& parts) {
  std::size_t size = parts.ui.pixels.rgba().size();
  for (const ItemPictures& kind : parts.items)
    for (const auto* canvases : {&kind.colour, &kind.black})
      for (const PixelCanvas& c : *canvases) size += c.rgba().size() + 8;
  for (const auto& skin : parts.skins) size += skin->rgba.size();
  for (const auto& clip : parts.sounds) size += clip->samples.size() * sizeof(float);
  return size + 64 * 1024;  // names and counts
}

void WriteUi(Writer& w, const UiSheet& ui) {
  w.Canvas(ui.pixels);
  w.Value(uint32_t(ui.placements.size()));
  for (const UiSheet::Placement& p : ui.placements) {
    w.Text(p.name);
    w.Value(p.uv);
    w.Value(p.border);
    w.Value(p.size);
  }
}

void ReadUi(Reader& r, UiSheet& ui) {
  ui.pixels = r.Canvas();
  ui.placements.resize(r.Count());
  for (UiSheet::Placement& p : ui.placements) {
    p.name = r.Text();
    p.uv = r.Value<Vec4>();
    p.border = r.Value<float>();
    p.size = r.Value<Vec2>();
  }
}

void WriteItems(Writer& w, const ItemPictures& kind) {
  w.Text(kind.kind);
  w.Value(uint32_t(kind.items.size()));
  // The colour and black lists run parallel to items and must be at least as long.
  for (std::size_t i = 0; i < kind.items.size(); ++i) {
    w.Value(int32_t(kind.items[i].id));
    w.Text(kind.items[i].name);
    w.Canvas(kind.colour[i]);
    w.Canvas(kind.black[i]);
  }
}

void ReadItems(Reader& r, ItemPictures& kind) {
  kind.kind = r.Text();
  const uint32_t count = r.Count();
  // Stops at the first refusal; the three lists grow together, so they stay equally long even
  // then.
  for (uint32_t i = 0; i < count && r.ok(); ++i) {
    CatalogueItem item;
    item.id = r.Value<int32_t>();
    item.name = r.Text();
    kind.items.push_back(std::move(item));
    kind.colour.push_back(r.Canvas());
    kind.black.push_back(r.Canvas());
  }
}

void WriteTexture(Writer& w, const Texture& t) {
  w.Text(t.name);
  w.Value(int32_t(t.width));
  w.Value(int32_t(t.height));
  w.Bytes(t.rgba.data(), t.rgba.size());
}

// Never returns null: after a refusal the texture may have sides but no pixels, and is only fit to
// be dropped with the other parts.
std::unique_ptr<Texture> ReadTexture(Reader& r) {
  auto t = Texture::Create(r.Text());
  if (r.Size(t->width, t->height)) t->rgba = r.Pixels(t->width, t->height);
  return t;
}

void WriteClip(Writer& w, const AudioClip& clip) {
  w.Text(clip.name);
  w.Value(int32_t(clip.sampleRate));
  w.Value(uint32_t(clip.samples.size()));
  w.Bytes(clip.samples.data(), clip.samples.size() * sizeof(float));
}

std::unique_ptr<AudioClip> ReadClip(Reader& r) {
  auto clip = AudioClip::Create(r.Text());
  clip->sampleRate = r.Value<int32_t>();
  // Count allows one byte a sample, but each takes four: with 1000 bytes left, 900 passes here and
  // the 3600 bytes are refused by the next call.
  clip->samples.resize(r.Count(kMostSamples));
  r.Bytes(clip->samples.data(), clip->samples.size() * sizeof(float));
  return clip;
}

}  // namespace

std::vector<uint8_t> ContentBlob::Write(const ContentParts& parts) {
  std::vector<uint8_t> out;
  out.reserve(PartsSize(parts));
  Writer w(out);
  WriteUi(w, parts.ui);
  w.Value(uint32_t(parts.items.size()));
  for (const ItemPictures& kind : parts.items) WriteItems(w, kind);
  w.Value(uint32_t(parts.skins.size()));
  for (const auto& skin : parts.skins) WriteTexture(w, *skin);
  w.Value(uint32_t(parts.sounds.size()));
  for (const auto& clip : parts.sounds) WriteClip(w, *clip);
  return out;
}

// Appends to the lists inside parts, so it expects them empty.
bool ContentBlob::Read(std::span<const uint8_t> bytes, ContentParts& parts) {
  Reader r(bytes);
  ReadUi(r, parts.ui);
  parts.items.resize(r.Count());
  for (ItemPictures& kind : parts.items) ReadItems(r, kind);
  const uint32_t skins = r.Count();
  for (uint32_t i = 0; i < skins && r.ok(); ++i) parts.skins.push_back(ReadTexture(r));
  const uint32_t sounds = r.Count();
  for (uint32_t i = 0; i < sounds && r.ok(); ++i) parts.sounds.push_back(ReadClip(r));
  // Bytes left over after the last clip count as failure too, as does any earlier refusal.
  return r.atEnd();
}

}  // namespace ch
