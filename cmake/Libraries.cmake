find_package(PkgConfig REQUIRED)
find_package(Bullet REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
                  sdl2 glesv2 freetype2 harfbuzz stb zlib openal vorbisfile theoradec ogg sqlite3 libutf8proc)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)

# The two libraries whose headers any file may include.
add_library(quorvel_public_libraries INTERFACE)
target_link_libraries(quorvel_public_libraries INTERFACE fmt::fmt glm::glm)
target_compile_definitions(quorvel_public_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# The libraries that the engine wraps.
add_library(quorvel_engine_libraries INTERFACE)
target_include_directories(quorvel_engine_libraries SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(quorvel_engine_libraries INTERFACE
                      PkgConfig::Platform Threads::Threads ${BULLET_LIBRARIES} Recast Detour DetourCrowd tinygltf)
