# The libraries of the Debian packages that scripts/bootstrap installs.
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Protobuf REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(GTest REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(Lua 5.4 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
# libdeflate: the CRC-32 of bundles and pack entries (zlib's checksum, several times faster).
pkg_check_modules(LIBDEFLATE REQUIRED IMPORTED_TARGET libdeflate)
find_package(benchmark)

add_library(varnhold_deps INTERFACE)
# Standalone Asio: header only, no Boost.
target_compile_definitions(varnhold_deps INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED GLM_FORCE_CTOR_INIT)
target_include_directories(varnhold_deps SYSTEM INTERFACE ${LUA_INCLUDE_DIR})
target_link_libraries(varnhold_deps INTERFACE
  Threads::Threads ZLIB::ZLIB OpenSSL::Crypto CURL::libcurl fmt::fmt glm::glm
  nlohmann_json::nlohmann_json pugixml PkgConfig::LIBZIP PkgConfig::LIBDEFLATE ${LUA_LIBRARIES})

# cpp-httplib (header only): the loopback HTTP servers of tests and of the local demo.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(httplib_if INTERFACE)
target_link_libraries(httplib_if INTERFACE PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto Threads::Threads)
