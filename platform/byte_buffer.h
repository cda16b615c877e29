// An owned block of uninitialised bytes that a text is read into, released the way it was
// obtained (the heap, or pages mapped for it).
#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace kovarine::platform {

class ByteBuffer {
 public:
  using Release = void (*)(char* data, std::size_t capacity);

  ByteBuffer() = default;
  ByteBuffer(char* data, std::size_t capacity, Release release)
      : data_(data), capacity_(capacity), release_(release) {}
  ~ByteBuffer() { Reset(); }
  ByteBuffer(ByteBuffer&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        capacity_(std::exchange(other.capacity_, 0)),
        release_(std::exchange(other.release_, nullptr)) {}
  ByteBuffer& operator=(ByteBuffer&& other) noexcept {
    if (this != &other) {
      Reset();
      data_ = std::exchange(other.data_, nullptr);
      capacity_ = std::exchange(other.capacity_, 0);
      release_ = std::exchange(other.release_, nullptr);
    }
    return *this;
  }
  ByteBuffer(const ByteBuffer&) = delete;
  ByteBuffer& operator=(const ByteBuffer&) = delete;

  // `capacity` bytes from the heap, uninitialised; empty when the heap has no room (or for 0).
  static ByteBuffer FromHeap(std::size_t capacity) {
    if (capacity == 0) return {};
    char* data = new (std::nothrow) char[capacity];
    if (data == nullptr) return {};
    return ByteBuffer(data, capacity, [](char* bytes, std::size_t) { delete[] bytes; });
  }

  char* data() const { return data_; }
  std::size_t capacity() const { return capacity_; }
  bool empty() const { return data_ == nullptr; }

 private:
  void Reset() {
    if (data_ != nullptr && release_ != nullptr) release_(data_, capacity_);
    data_ = nullptr;
    capacity_ = 0;
    release_ = nullptr;
  }

  char* data_ = nullptr;
  std::size_t capacity_ = 0;
  Release release_ = nullptr;
};

}  // namespace kovarine::platform
