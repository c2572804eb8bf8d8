// Little-endian field encoding for the slot files.
#include "savegame/codec/ByteIo.h"

#include <algorithm>
#include <utility>

#include "game/BitCast.h"

namespace zentrix {

void ByteWriter::WriteBytes(std::span<const uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

// Lowest byte first: WriteUnsigned(0x0102, 2) appends 0x02 then 0x01; bytes above byteCount are
// dropped.
void ByteWriter::WriteUnsigned(uint64_t value, int byteCount) {
  for (int i = 0; i < byteCount; ++i) {
    bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
}

void ByteWriter::WriteInt16(int16_t value) {
  // Signed values pass through the unsigned type of the same width, so their two's-complement bits
  // are written: -1 becomes FF FF.
  WriteUnsigned(static_cast<uint16_t>(value), 2);
}
void ByteWriter::WriteInt32(int32_t value) {
  WriteUnsigned(static_cast<uint32_t>(value), 4);
}
void ByteWriter::WriteFloat32(float value) {
  WriteUnsigned(BitCast<uint32_t>(value), 4);
}
void ByteWriter::WriteDouble(double value) {
  WriteUnsigned(BitCast<uint64_t>(value), 8);
}

// Zeroing the field before any check means every failing path hands back zeros.
bool ByteReader::Take(std::span<uint8_t> out) {
  std::fill(out.begin(), out.end(), uint8_t{0});
  lastShort_ = false;
  if (failed_) {
    return false;
  }
  // Comparing against the bytes left, not adding to position_, keeps a large size from
  // overflowing; position_ never passes bytes_.size().
  if (out.size() > bytes_.size() - position_) {
    // Past the end: the whole field reads as zero, and so does everything after it.
    position_ = bytes_.size();
    lastShort_ = true;
    ranShort_ = true;
    return false;
  }
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), out.size(), out.begin());
  position_ += out.size();
  return true;
}

void ByteReader::ReadBytes(std::span<uint8_t> out) {
  Take(out);
}

uint64_t ByteReader::ReadUnsigned(int byteCount) {
  uint8_t raw[8] = {};
  // byteCount may be at most 8, the size of raw.
  Take(std::span<uint8_t>(raw, static_cast<std::size_t>(byteCount)));
  uint64_t value = 0;
  for (int i = 0; i < byteCount; ++i) {
    value |= static_cast<uint64_t>(raw[i]) << (8 * i);
  }
  return value;
}

int16_t ByteReader::ReadInt16() {
  // The low 16 bits are taken as signed, so FF FF reads back as -1.
  return static_cast<int16_t>(ReadUnsigned(2));
}
int32_t ByteReader::ReadInt32() {
  return static_cast<int32_t>(ReadUnsigned(4));
}
float ByteReader::ReadFloat32() {
  return BitCast<float>(static_cast<uint32_t>(ReadUnsigned(4)));
}
double ByteReader::ReadDouble() {
  return BitCast<double>(ReadUnsigned(8));
}

void ByteReader::Fail(std::string reason) {
  // Only the first reason is kept; later calls leave it as it was.
  if (!failed_) {
    failed_ = true;
    reason_ = std::move(reason);
  }
}

}  // namespace zentrix
