#include "value.h"

#include <algorithm>
#include <vector>

namespace kfo {

namespace {

// Released blocks wait here for the next string, so that a loop making and
// dropping strings stops allocating blocks after its first rounds. At most
// this many wait at once. The list is never destroyed: values released
// while the program exits may still return their blocks to it.
constexpr std::size_t spare_block_limit = 256;

std::vector<void*>& spare_blocks() {
  static auto* waiting = new std::vector<void*>();
  return *waiting;
}

}  // namespace

template_value::text_block* template_value::make_block(std::string&& bytes) {
  std::vector<void*>& waiting = spare_blocks();
  if (waiting.empty()) return new text_block{1, std::move(bytes)};
  auto* block = static_cast<text_block*>(waiting.back());
  waiting.pop_back();
  block->holders = 1;
  block->bytes = std::move(bytes);
  return block;
}

void template_value::free_block(text_block* block) {
  std::vector<void*>& waiting = spare_blocks();
  if (waiting.size() < spare_block_limit) {
    block->bytes.clear();
    waiting.push_back(block);
    return;
  }
  delete block;
}

void template_value::append(std::string_view more) {
  std::string& held = payload_.text->bytes;
  if (payload_.text->holders == 1) {
    if (held.capacity() - held.size() < more.size())
      held.reserve(std::max(held.size() + more.size(), 2 * held.capacity()));
    held += more;
    return;
  }
  std::string bytes;
  bytes.reserve(held.size() + more.size());
  bytes += held;
  bytes += more;
  release();
  payload_.text = make_block(std::move(bytes));
}

const std::string& template_value::no_bytes() {
  static const std::string none;
  return none;
}

std::string template_value::take_text(std::size_t room) {
  std::string bytes;
  if (kind_ == KIND_STRING && payload_.text != nullptr) {
    std::string& held = payload_.text->bytes;
    if (payload_.text->holders == 1) {
      bytes = std::move(held);
      if (bytes.capacity() - bytes.size() < room) bytes.reserve(std::max(bytes.size() + room, 2 * bytes.capacity()));
    } else {
      bytes.reserve(held.size() + room);
      bytes += held;
    }
    release();
  }
  kind_ = KIND_STRING;
  payload_.text = nullptr;
  return bytes;
}

}  // namespace kfo
