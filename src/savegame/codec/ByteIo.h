// Byte-wise little-endian writer and reader for the slot files, whatever the host's byte order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zentrix {

// Appends fields to a growing buffer, lowest byte first, with no padding between fields.
class ByteWriter {
 public:
  void WriteBytes(std::span<const uint8_t> bytes);
  void WriteInt16(int16_t value);
  void WriteInt32(int32_t value);
  void WriteFloat32(float value);
  void WriteDouble(double value);

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::vector<uint8_t> TakeBytes() { return std::move(bytes_); }

 private:
  void WriteUnsigned(uint64_t value, int byteCount);
  std::vector<uint8_t> bytes_;
};

// Reads fields in order from a buffer. A field that does not lie wholly inside the buffer reads
// as zero and the reader goes on, the way a slot file is read past its end; RanShort() tells that
// it happened. Fail() records a reason and the flag stays set: later reads give zeros.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  void ReadBytes(std::span<uint8_t> out);
  int16_t ReadInt16();
  int32_t ReadInt32();
  float ReadFloat32();
  double ReadDouble();

  // True when the last read lay (partly) past the end of the buffer.
  bool LastReadShort() const { return lastShort_; }
  bool RanShort() const { return ranShort_; }
  std::size_t Position() const { return position_; }

  void Fail(std::string reason);
  bool Failed() const { return failed_; }
  const std::string& FailReason() const { return reason_; }

 private:
  // The field's bytes when the whole field is present and the reader has not failed; else false.
  bool Take(std::span<uint8_t> out);
  uint64_t ReadUnsigned(int byteCount);

  std::span<const uint8_t> bytes_;
  std::size_t position_ = 0;
  bool lastShort_ = false;
  bool ranShort_ = false;
  bool failed_ = false;
  std::string reason_;
};

}  // namespace zentrix
