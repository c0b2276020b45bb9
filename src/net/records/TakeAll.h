// The elements of a repeated field of a wire record, moved out into a vector (the record keeps
// an empty list): how the login reply's long lists reach the stores without a copy.
#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <cstddef>
#include <utility>
#include <vector>

template <class T>
std::vector<T> TakeAll(google::protobuf::RepeatedPtrField<T>& list) {
  std::vector<T> out;
  out.reserve(static_cast<std::size_t>(list.size()));
  for (T& entry : list) out.push_back(std::move(entry));
  list.Clear();
  return out;
}
