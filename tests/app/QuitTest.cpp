// The client program quits when its run ends even while a server answers it a few bytes at a
// time: what is under way is ended, not waited for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "assets/VersionCheckManage.h"
#include "tests/support/HttpContentServer.h"
#include "tests/support/ReleaseServer.h"
#include "tests/support/RunTool.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace {

TEST(Quit, AServerListStillDrippingInIsEndedWhenTheRunEnds) {
  support::HttpContentServer server;
  // A whole list, padded so that the drip (40 bytes a second) would take over a minute.
  std::string list = support::ServerListDocument(server.BaseUrl(), server.BaseUrl(), "3");
  list += "<!--" + std::string(3000, ' ') + "-->";
  server.Put("/serverlist.xml", list);
  server.SetFault("/serverlist.xml", support::HttpFault::Drip);
  testsupport::TempFolder writable;
  ::setenv(VersionCheckManage::kServerListEnvironment, (server.BaseUrl() + "serverlist.xml").c_str(), 1);
  const auto bin = testsupport::BinaryDir();
  const auto run = testsupport::RunProgram(
      (bin / "app" / "varnhold").string(),
      "--packaged " + testsupport::ShellQuoted((bin / "packaged").string()) + " --writable " +
          testsupport::ShellQuoted(writable.String()) + " --server 127.0.0.1:1 --frames 30");
  ::unsetenv(VersionCheckManage::kServerListEnvironment);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("exiting"), std::string::npos) << run.output;
  // The list was asked for, and its connection ended before the list was all sent.
  EXPECT_EQ(server.Gets("/serverlist.xml"), 1);
  EXPECT_GT(server.DrippedBytes("/serverlist.xml"), 0u);
  EXPECT_LT(server.DrippedBytes("/serverlist.xml"), list.size());
}

}  // namespace
