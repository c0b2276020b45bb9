/*
 * Parses a TMX document into a Map, or reports in the result why it could not. Read checks the
 * root element, then reads the tilesets and walks the layers, going down into groups. ReadLayer
 * picks a path from the encoding and compression attributes, and each path stores its cells
 * through SetCell, which parts the id from the flip bits. The helpers refuse input by throwing
 * Refused, which Read turns into the error text.
 */
#include "platform/tmx/TmxMap.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <charconv>
#include <climits>
#include <cstring>
#include <pugixml.hpp>
#include <stdexcept>

namespace tmx {

namespace {

constexpr uint32_t kFlipH = 0x80000000u;
constexpr uint32_t kFlipV = 0x40000000u;
constexpr uint32_t kFlipD = 0x20000000u;
constexpr uint32_t kHexRotated = 0x10000000u;
// The top four bits of a raw cell; the low 28 bits are the global id.
constexpr uint32_t kFlipBits = kFlipH | kFlipV | kFlipD | kHexRotated;

// A document the reader refuses; the message becomes ReadResult::error.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Removes whitespace inside the text as well as at its ends, because base64 data may be broken
// over lines and Base64 tests the length of what is left.
std::string Trimmed(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') out.push_back(c);
  return out;
}

// An owner without <properties> gives an empty map, since pugixml's null nodes have no children.
// When a name is repeated, the last value stays.
Properties ReadProperties(const pugi::xml_node& owner) {
  Properties properties;
  for (const auto& property : owner.child("properties").children("property")) {
    // A multi-line value is written as the element's text instead of the attribute.
    const auto value = property.attribute("value");
    properties[property.attribute("name").value()] = value ? value.value() : property.text().get();
  }
  return properties;
}

// A non-negative size attribute; refused when missing or out of range.
int Size(const pugi::xml_node& node, const char* attribute, const std::string& what) {
  const auto found = node.attribute(attribute);
  if (!found) throw Refused(what + " has no " + attribute);
  // Read as long long so that the range is tested before narrowing: 3000000000 is refused instead
  // of wrapping to a negative int.
  const long long value = found.as_llong(-1);
  if (value < 0 || value > INT_MAX) throw Refused(what + " has a bad " + attribute);
  return static_cast<int>(value);
}

std::vector<uint8_t> Base64(std::string_view text) {
  const std::string clean = Trimmed(text);
  if (clean.size() % 4 != 0) throw Refused("layer data is not base64");
  // Four characters decode to three bytes, so this is the most the decoder can write.
  std::vector<uint8_t> out(clean.size() / 4 * 3);
  const int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                      static_cast<int>(clean.size()));
  if (written < 0) throw Refused("layer data is not base64");
  // EVP_DecodeBlock counts padding as decoded zero bytes, so each '=' takes one off: "QUI=" is
  // reported as three bytes and cut to two.
  std::size_t padding = 0;
  if (!clean.empty() && clean.back() == '=') ++padding;
  if (clean.size() > 1 && clean[clean.size() - 2] == '=') ++padding;
  out.resize(static_cast<std::size_t>(written) - padding);
  return out;
}

// Inflates a zlib or gzip stream to exactly `expected` bytes.
std::vector<uint8_t> Inflate(const std::vector<uint8_t>& input, std::size_t expected) {
  // zlib's avail_in and avail_out are unsigned int, so a larger size would be cut short by the
  // casts below.
  if (input.size() > UINT_MAX || expected > UINT_MAX) throw Refused("layer data is too large");
  z_stream stream{};
  // Adding 32 to the window bits makes zlib detect the zlib or gzip header itself, so one function
  // serves both compressions.
  if (inflateInit2(&stream, 32 + MAX_WBITS) != Z_OK) throw Refused("layer data does not inflate");
  std::vector<uint8_t> out(expected + 1);  // one byte more tells a longer stream
  stream.next_in = const_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  // Z_FINISH expects the whole stream in this one call. Input that stops early, or output that
  // needs more room than the buffer has, does not reach Z_STREAM_END and is refused below.
  const int status = inflate(&stream, Z_FINISH);
  const std::size_t produced = stream.total_out;
  inflateEnd(&stream);
  if (status != Z_STREAM_END) throw Refused("layer data is truncated or damaged");
  if (produced != expected) throw Refused("layer data does not fit the layer");
  out.resize(produced);
  return out;
}

// Splits a raw value: 0x80000005 becomes id 5 with the horizontal flip set. The index is not
// checked here, so callers must keep it below the cell count and size both vectors first.
void SetCell(Layer& layer, std::size_t index, uint32_t raw) {
  layer.gids[index] = raw & ~kFlipBits;
  layer.flips[index] = {(raw & kFlipH) != 0, (raw & kFlipV) != 0, (raw & kFlipD) != 0,
                        (raw & kHexRotated) != 0};
}

void ReadCsv(Layer& layer, std::string_view text, std::size_t cells) {
  std::size_t index = 0;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while (at < end) {
    while (at < end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t')) ++at;
    if (at == end) break;
    uint32_t raw = 0;
    // from_chars skips no whitespace, hence the loops around it, and it reports a number beyond 32
    // bits as an error. Ids with the top flip bit set still fit, as raw is unsigned.
    const auto [next, error] = std::from_chars(at, end, raw);
    if (error != std::errc()) throw Refused("layer CSV holds a bad number");
    if (index >= cells) throw Refused("layer CSV is longer than the layer");
    SetCell(layer, index++, raw);
    at = next;
    while (at < end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t')) ++at;
    // A comma after the last number is accepted, because the loop then just ends.
    if (at < end && *at == ',') ++at;
  }
  if (index != cells) throw Refused("layer CSV is shorter than the layer");
}

void ReadBinary(Layer& layer, const std::vector<uint8_t>& bytes, std::size_t cells) {
  if (bytes.size() != cells * 4) throw Refused("layer data does not fit the layer");
  for (std::size_t i = 0; i < cells; ++i) {
    const uint8_t* p = bytes.data() + i * 4;
    // Cells are stored as 32-bit little-endian numbers. Building them from bytes gives the same
    // result on any host: 05 00 00 80 is 0x80000005.
    SetCell(layer, i,
            static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
  }
}

Layer ReadLayer(const pugi::xml_node& node) {
  Layer layer;
  layer.name = node.attribute("name").value();
  const std::string what = "layer \"" + layer.name + "\"";
  layer.width = Size(node, "width", what);
  layer.height = Size(node, "height", what);
  // Multiplied in 64 bits, as two int sizes can overflow an int, and tested before any memory is
  // reserved for the cells.
  const int64_t cells64 = static_cast<int64_t>(layer.width) * layer.height;
  if (cells64 > kMaxCells) throw Refused(what + " is too large");
  const auto cells = static_cast<std::size_t>(cells64);
  layer.properties = ReadProperties(node);
  // Sized now because the readers below write by index instead of appending.
  layer.gids.assign(cells, 0);
  layer.flips.assign(cells, Flips{});

  const auto data = node.child("data");
  if (!data) throw Refused(what + " has no data");
  if (data.child("chunk")) throw Refused(what + " is in chunks (an infinite map)");
  const std::string encoding = data.attribute("encoding").value();
  const std::string compression = data.attribute("compression").value();
  // Without an encoding, the cells are <tile> elements, one per cell; one without a gid counts as
  // 0, an empty cell.
  if (encoding.empty()) {
    if (!compression.empty()) throw Refused(what + ": compression without an encoding");
    std::size_t index = 0;
    for (const auto& tile : data.children("tile")) {
      if (index >= cells) throw Refused(what + " lists more tiles than it holds");
      SetCell(layer, index++, static_cast<uint32_t>(tile.attribute("gid").as_ullong(0)));
    }
    if (index != cells) throw Refused(what + " lists fewer tiles than it holds");
  } else if (encoding == "csv") {
    if (!compression.empty()) throw Refused(what + ": CSV is never compressed");
    ReadCsv(layer, data.text().get(), cells);
  } else if (encoding == "base64") {
    const auto bytes = Base64(data.text().get());
    if (compression.empty()) {
      ReadBinary(layer, bytes, cells);
    } else if (compression == "zlib" || compression == "gzip") {
      // The layer's size fixes the inflated length in advance, at most 64 MiB for 2^24 cells, so a
      // small compressed text cannot grow without bound.
      ReadBinary(layer, Inflate(bytes, cells * 4), cells);
    } else {
      throw Refused(what + ": compression \"" + compression + "\" is not supported");
    }
  } else {
    throw Refused(what + ": encoding \"" + encoding + "\" is not supported");
  }
  return layer;
}

Tileset ReadTileset(const pugi::xml_node& node) {
  if (node.attribute("source")) {
    throw Refused(std::string("tileset \"") + node.attribute("source").value() + "\" is external");
  }
  Tileset tileset;
  // A missing firstgid means 1. Zero is refused below because gid 0 stands for an empty cell.
  tileset.firstGid = node.attribute("firstgid").as_int(1);
  if (tileset.firstGid < 1) throw Refused("a tileset has a bad firstgid");
  tileset.name = node.attribute("name").value();
  tileset.imageSource = node.child("image").attribute("source").value();
  tileset.properties = ReadProperties(node);
  for (const auto& tile : node.children("tile")) {
    TilesetTile entry;
    entry.id = tile.attribute("id").as_int(0);
    if (entry.id < 0) throw Refused("tileset \"" + tileset.name + "\" has a tile with a bad id");
    entry.imageSource = tile.child("image").attribute("source").value();
    entry.properties = ReadProperties(tile);
    tileset.tiles.push_back(std::move(entry));
  }
  return tileset;
}

// The tile layers below a map or group, groups flattened, in document order.
void ReadLayers(const pugi::xml_node& parent, Map& map) {
  // Recursing at the group's own place keeps the layers in document order. The group's name and
  // properties are not kept, and other elements are passed over.
  for (const auto& child : parent.children()) {
    const std::string_view name = child.name();
    if (name == "layer") {
      map.layers.push_back(ReadLayer(child));
    } else if (name == "group") {
      ReadLayers(child, map);
    }
  }
}

}  // namespace

// The pointer leads into layers, so it is valid only while the map lives and that vector is not
// changed.
const Layer* Map::FindLayer(std::string_view name) const {
  for (const Layer& layer : layers)
    if (layer.name == name) return &layer;
  return nullptr;
}

ReadResult Read(std::string_view document) {
  ReadResult result;
  pugi::xml_document xml;
  const auto parsed = xml.load_buffer(document.data(), document.size());
  if (!parsed) {
    result.error = std::string("not a TMX document: ") + parsed.description();
    return result;
  }
  const auto root = xml.child("map");
  if (!root) {
    result.error = "not a TMX document: no <map>";
    return result;
  }
  // Only Refused becomes an error text; other exceptions, such as std::bad_alloc, pass on to the
  // caller.
  try {
    if (root.attribute("infinite").as_int(0) != 0) throw Refused("infinite maps are not supported");
    // Filled as a local and moved into the result last, so a refusal halfway leaves result.map
    // empty.
    Map map;
    map.width = Size(root, "width", "the map");
    map.height = Size(root, "height", "the map");
    // Each layer's size is tested on its own in ReadLayer and is not compared with the map's.
    if (static_cast<int64_t>(map.width) * map.height > kMaxCells) throw Refused("the map is too large");
    // Unlike width and height, a missing tile size is not refused and reads as 0.
    map.tileWidth = root.attribute("tilewidth").as_int(0);
    map.tileHeight = root.attribute("tileheight").as_int(0);
    map.orientation = root.attribute("orientation").value();
    map.properties = ReadProperties(root);
    for (const auto& tileset : root.children("tileset")) map.tilesets.push_back(ReadTileset(tileset));
    ReadLayers(root, map);
    result.map = std::move(map);
  } catch (const Refused& refused) {
    result.error = refused.what();
  }
  return result;
}

}  // namespace tmx
