# libzip, which reads the workbooks' zip container, built from Debian's source once per machine,
# when a build folder is configured. Every build links the same one, Debian 12's: the Debian 12
# package must run on Debian 13 too, and Debian 13's libzip source is not on every mirror. Linux
# links it statically, position-independent on the system's zlib, so that one .deb installs on
# releases that have different libzip packages; Windows gets a DLL cross-built with MinGW-w64 on
# Debian's zlib for Windows, which the program's folder carries. Workbooks need only deflate, so
# bzip2, lzma, zstd and encryption are left out. The build is kept where
# scripts/build-qt-windows.sh keeps Qt's (TOMBOLIX_CACHE, default /var/cache/tombolix as root,
# else ~/.cache/tombolix), named after the version and a hash of the options and the compiler.
include(${CMAKE_CURRENT_LIST_DIR}/GccCErrors.cmake)
block(PROPAGATE TOMBOLIX_LIBZIP_PREFIX)
set(version 1.7.3-1)
set(options
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_LIBDIR=lib
  -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF
  -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF
  -DENABLE_WINDOWS_CRYPTO=OFF
  -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_OSSFUZZ=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF)
set(c_flags ${TOMBOLIX_GCC14_C_ERRORS})
if(WIN32)
  set(flavour windows)
  set(toolchain ${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake)
  set(compiler ${CMAKE_C_COMPILER})
  list(APPEND options -DBUILD_SHARED_LIBS=ON -DCMAKE_TOOLCHAIN_FILE=${toolchain})
  # libzip 1.7.3 keeps Windows' ANSI and UTF-16 file functions in one table typed with void
  # pointers (lib/zip_source_file_win32_*.c); each is called with its own kind of string.
  list(APPEND c_flags -Wno-error=incompatible-pointer-types)
else()
  set(flavour linux)
  set(toolchain /dev/null)
  set(compiler cc)
  list(APPEND options -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON)
endif()
list(JOIN c_flags " " c_flags)
list(APPEND options "-DCMAKE_C_FLAGS=${c_flags}")

# The key hashes one line each of the version, the flavour and the options, then the toolchain
# file and the compiler's first --version line: a change to any builds a fresh one beside the old.
execute_process(COMMAND ${compiler} --version OUTPUT_VARIABLE compiler_version
  COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "^[^\n]*\n" compiler_version "${compiler_version}")
file(READ ${toolchain} toolchain_text)
string(JOIN "\n" key_text ${version} ${flavour} ${options})
string(SHA256 key "${key_text}\n${toolchain_text}${compiler_version}")
string(SUBSTRING ${key} 0 12 key)

if(NOT "$ENV{TOMBOLIX_CACHE}" STREQUAL "")
  set(cache $ENV{TOMBOLIX_CACHE})
else()
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(uid STREQUAL 0)
    set(cache /var/cache/tombolix)
  elseif(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(cache $ENV{XDG_CACHE_HOME}/tombolix)
  else()
    set(cache $ENV{HOME}/.cache/tombolix)
  endif()
endif()
set(TOMBOLIX_LIBZIP_PREFIX ${cache}/libzip-${version}-${flavour}-${key})
file(MAKE_DIRECTORY ${cache})
# Two build folders configured at once would build into the same work folder.
file(LOCK ${cache}/libzip.lock GUARD FILE)

if(NOT EXISTS ${TOMBOLIX_LIBZIP_PREFIX}/.complete)
  set(work ${cache}/work-libzip-${key})
  file(REMOVE_RECURSE ${work} ${TOMBOLIX_LIBZIP_PREFIX})
  set(pool http://deb.debian.org/debian/pool/main)
  if(NOT "$ENV{TOMBOLIX_DEBIAN_POOL}" STREQUAL "")
    set(pool $ENV{TOMBOLIX_DEBIAN_POOL})
  endif()
  string(REGEX REPLACE "-.*" "" upstream ${version})
  set(files libzip_${version}.dsc libzip_${upstream}.orig.tar.xz libzip_${version}.debian.tar.xz)
  set(sums
    2b905c3e6277bb4ae62c4464c5c7bbbd6661715d5b3c0f94523c34df6d1f4d1e
    a60473ffdb7b4260c08bfa19c2ccea0438edac11193c3afbbb1f17fbcf6c6132
    40e53fe29b6572f6a7e68d274e759487a72d44a8cb46bf4483f990b9b5683cae)
  foreach(file sum IN ZIP_LISTS files sums)
    file(DOWNLOAD ${pool}/libz/libzip/${file} ${work}/${file} EXPECTED_HASH SHA256=${sum}
      STATUS status)
    list(GET status 0 code)
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "libzip: downloading ${pool}/libz/libzip/${file} failed: ${status}")
    endif()
  endforeach()
  # dpkg-source applies Debian's patches; the sums above stand for the signature it would check.
  set(src ${work}/libzip)
  execute_process(COMMAND dpkg-source --no-check -x ${work}/libzip_${version}.dsc ${src}
    COMMAND_ERROR_IS_FATAL ANY)
  message(STATUS "libzip: building the ${flavour} flavour (options key ${key})")
  # The build folder's compiler and flags are not this library's, and are not in the key.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=CC --unset=CXX --unset=CFLAGS
      --unset=CXXFLAGS --unset=LDFLAGS --unset=CMAKE_TOOLCHAIN_FILE
      ${CMAKE_COMMAND} -S ${src} -B ${work}/build -G Ninja -Wno-dev
      -DCMAKE_INSTALL_PREFIX=${TOMBOLIX_LIBZIP_PREFIX} ${options}
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${work}/build COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${work}/build COMMAND_ERROR_IS_FATAL ANY)
  # Its licence asks that binaries carry its notice; the packages take it from here.
  file(COPY ${src}/LICENSE DESTINATION ${TOMBOLIX_LIBZIP_PREFIX}/share/doc/libzip)
  file(TOUCH ${TOMBOLIX_LIBZIP_PREFIX}/.complete)
  file(REMOVE_RECURSE ${work})
endif()
file(LOCK ${cache}/libzip.lock RELEASE)
endblock()
message(STATUS "libzip: ${TOMBOLIX_LIBZIP_PREFIX}")

# The static library's package names ZLIB::ZLIB without looking for it (libzip 1.7).
find_package(ZLIB REQUIRED)
# That prefix alone: not a libzip-dev installed on the machine, nor the folder of an older build
# that a reconfigured build folder remembers.
unset(libzip_DIR CACHE)
find_package(libzip CONFIG REQUIRED
  PATHS ${TOMBOLIX_LIBZIP_PREFIX} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
