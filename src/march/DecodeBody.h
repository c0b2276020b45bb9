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

// The same into a record the caller keeps (cleared first, its positions and texts reused); false,
// the record cleared, when the body does not decode.
inline bool DecodeBodyInto(const Network::SocketConnectEventArgs* e, google::protobuf::Message& record) {
  return Network::DataHelper::BytesToObject(e->bytesData, 0,
                                            static_cast<std::size_t>(std::max(e->bytesSize, 0)), record);
}

}  // namespace marchbody
