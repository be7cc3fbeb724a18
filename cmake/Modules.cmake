# Makes the folder src/<name> a target. It is an object library, since types register themselves and nothing else
# would pull them out of an archive.
function(quorvel_module name type_namespace)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(quorvel_${name} OBJECT ${sources} cmake/empty.cpp)
  target_include_directories(quorvel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(quorvel_${name} PRIVATE QUORVEL_TYPE_NAMESPACE="${type_namespace}")

  set(closure quorvel_${name})
  foreach(used IN LISTS ARGN)
    target_link_libraries(quorvel_${name} PUBLIC quorvel_${used})
    get_target_property(inherited quorvel_${used} QUORVEL_CLOSURE)
    list(PREPEND closure ${inherited})
  endforeach()
  list(REMOVE_DUPLICATES closure)
  set_target_properties(quorvel_${name} PROPERTIES QUORVEL_CLOSURE "${closure}")
  set_property(GLOBAL APPEND PROPERTY QUORVEL_MODULES ${name})
endfunction()

# Links a program with a module and everything beneath it.
function(quorvel_link program module)
  get_target_property(closure quorvel_${module} QUORVEL_CLOSURE)
  target_link_libraries(${program} PRIVATE ${closure})
  set_property(GLOBAL APPEND PROPERTY QUORVEL_PROGRAMS ${program})
endfunction()
