// Rows of the texts, constants, message types, server error codes and push texts.
#pragma once

#include <string>

#include "data/ClientDataExt.h"

// One shown text by key, in both languages; texts may hold "{0}" placeholders and colour mark-up.
#define VARNHOLD_TEXT_DATA_COLUMNS(X)              \
  X(std::string, id) /* the text key */            \
  X(std::string, CN) /* simplified-Chinese text */ \
  X(std::string, US) /* English text */
class TextData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_TEXT_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// One named setting; each user parses the value where it reads it.
#define VARNHOLD_DATA_CONFIG_DATA_COLUMNS(X)    \
  X(std::string, name)  /* the setting's key */ \
  X(std::string, value) /* its value as text */
class DataConfigData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_DATA_CONFIG_DATA_COLUMNS)

  RowKey Key() const override { return name; }
};

// The text key of a message type.
#define VARNHOLD_MESSAGE_DATA_COLUMNS(X)  \
  X(int, id)           /* message type */ \
  X(std::string, text) /* text key */
class MessageData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_MESSAGE_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// How a server status code is shown.
#define VARNHOLD_ERROR_CODE_DATA_COLUMNS(X)                                                         \
  X(int, id)           /* status code of a server reply */                                          \
  X(int, type)         /* 0 floating HUD text, 1 dialog that reconnects, 2 dialog that only logs */ \
  X(std::string, text) /* text key */
class ErrorCodeData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_ERROR_CODE_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};

// A local push notification text.
#define VARNHOLD_PN_DATA_COLUMNS(X)      \
  X(int, id)                             \
  X(int, type)                           \
  X(int, para)         /* hours ahead */ \
  X(std::string, text) /* text key */
class PnData : public ClientDataExt {
 public:
  VARNHOLD_ROW_COLUMNS(VARNHOLD_PN_DATA_COLUMNS)

  RowKey Key() const override { return id; }
};
