find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS DBus Gui Multimedia Qml Quick Svg)

# What the platform layer and the game may use.
pkg_check_modules(Basics REQUIRED IMPORTED_TARGET fmt icu-i18n icu-uc libcrypto libpcre2-8 libzip pugixml spdlog zlib)
# What only the backends use.
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
