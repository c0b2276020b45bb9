// The body of a received march message decoded as a record; none when it does not decode.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "net/SocketConnectEventArgs.h"
#include "net/proto/DataHelper.h"

namespace marchbody {

template <class T>
std::optional<T> DecodeBody(const Network::SocketConnectEventArgs* e) {
  return Network::DataHelper::BytesToObject<T>(e->bytesData, 0,
                                               static_cast<std::size_t>(std::max(e->bytesSize, 0)));
}

}  // namespace marchbody
