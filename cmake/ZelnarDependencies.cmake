# Every outside library the program uses, found once here.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Concurrent)
set(CMAKE_AUTOMOC ON)
find_package(OpenSSL 3 REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBXML2 REQUIRED IMPORTED_TARGET libxml-2.0)
