# Every library comes from Debian's packages (see scripts/setup).
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
# Debian's libzip CMake file wants its command-line tools too: use pkg-config.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
find_package(SQLite3 REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(Threads REQUIRED)
if(DRELMOOR_TESTS)
  find_package(GTest REQUIRED)
  # The tests write their JPEG fixtures with SDL_image. Debian's SDL2_image
  # version file is broken: ask without a version.
  find_package(SDL2_image REQUIRED CONFIG)
endif()
if(DRELMOOR_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Warnings for our own targets only.
function(drelmoor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
