# Source globbing: every .cpp below a folder belongs to that folder's target, so adding a file
# needs no edit here. CONFIGURE_DEPENDS makes the build notice new and removed files.
function(varnhold_sources out dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER found EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${ex}/")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Compiles .proto files with protoc into ${CMAKE_BINARY_DIR}/generated/net/proto and adds the
# generated sources to the target. Generated code gets no project warnings.
function(varnhold_protobuf target)
  set(gen_dir ${CMAKE_BINARY_DIR}/generated/net/proto)
  file(MAKE_DIRECTORY ${gen_dir})
  set(generated)
  foreach(proto IN LISTS ARGN)
    get_filename_component(name ${proto} NAME_WE)
    set(cc ${gen_dir}/${name}.pb.cc)
    set(h ${gen_dir}/${name}.pb.h)
    add_custom_command(
      OUTPUT ${cc} ${h}
      COMMAND protobuf::protoc --proto_path=${CMAKE_SOURCE_DIR}/src/net/proto --cpp_out=${gen_dir} ${proto}
      DEPENDS ${proto} protobuf::protoc
      COMMENT "protoc ${name}.proto"
      VERBATIM)
    list(APPEND generated ${cc})
    set_source_files_properties(${cc} PROPERTIES COMPILE_OPTIONS "-w")
  endforeach()
  target_sources(${target} PRIVATE ${generated})
endfunction()

# One of the project's libraries, which may still be empty while its folder is being filled. It is
# static unless VARNHOLD_SHARED_LIBS is on.
function(varnhold_library name)
  set(sources ${ARGN})
  if(NOT sources)
    set(stub ${CMAKE_BINARY_DIR}/generated/${name}_empty.cpp)
    file(WRITE ${stub} "// ${name} has no sources yet\n")
    set(sources ${stub})
  endif()
  if(VARNHOLD_SHARED_LIBS)
    add_library(${name} SHARED ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
endfunction()
