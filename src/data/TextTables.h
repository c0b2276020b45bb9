// Rows of the texts, constants, message types, server error codes and push texts.
#pragma once

#include <string>

#include "data/ClientDataExt.h"

// One shown text by key, in both languages; texts may hold "{0}" placeholders and colour mark-up.
class TextData : public ClientDataExt {
 public:
  std::string id;  // the text key
  std::string CN;  // simplified-Chinese text
  std::string US;  // English text

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// One named setting; each user parses the value where it reads it.
class DataConfigData : public ClientDataExt {
 public:
  std::string name;   // the setting's key
  std::string value;  // its value as text

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return name; }
};

// The text key of a message type.
class MessageData : public ClientDataExt {
 public:
  int id = 0;        // message type
  std::string text;  // text key

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// How a server status code is shown.
class ErrorCodeData : public ClientDataExt {
 public:
  int id = 0;        // status code of a server reply
  int type = 0;      // 0 floating HUD text, 1 dialog that reconnects, 2 dialog that only logs
  std::string text;  // text key

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};

// A local push notification text.
class PnData : public ClientDataExt {
 public:
  int id = 0;
  int type = 0;
  int para = 0;      // hours ahead
  std::string text;  // text key

  void Init(const pugi::xml_node& node) override;
  RowKey Key() const override { return id; }
};
